/*
 * Measures contours before and after they are flattened, clipped or split, mostly by bounds and
 * signed area, so that the tests do not depend on the order of the resulting points. The clipping
 * calls change their first contour in place and return 1 or 0. Smaller tests cover dash patterns
 * and the refusal of watermark numbers that are not finite.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "support/contours.h"
#include "tavro/folix/clipper.h"
#include "tavro/folix/point_bucket.h"
#include "tavro/folix/stroke.h"
#include "tavro/folix/watermark_options.h"

namespace {

using namespace tavro::test;
using Contour = __CTavroContour;
using Clipper = CTavroTavroClipper;
using enum CTavroGraphicsSegment::Kind;

/// An arch 10 wide and 7.5 high that encloses 60 with its base.
CTavroSubpath arch() { return {{{Curves, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}}}, true}; }
// The diagonals cross at (5, 5) and leave two triangles of area 25 that wind in opposite
// directions, so either fill rule paints 50.
CTavroSubpath bowTie() { return polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}); }

TEST(Contour, BoundsFollowCurvesAndNotTheirControlPoints) {
    EXPECT_EQ(Contour{}.GetBounds(nullptr), CTavroRect());
    EXPECT_EQ(Contour{arch()}.GetBounds(nullptr), CTavroRect(0, 7.5, 10, 0));
    // Maps (x, y) to (100 - y, x), so the arch's height of 7.5 becomes the left edge at 100 - 7.5
    // = 92.5.
    CGSMatrix const quarterTurn{0, 1, -1, 0, 100, 0};
    EXPECT_EQ(Contour{arch()}.GetBounds(&quarterTurn), CTavroRect(92.5, 10, 100, 0));
    // The curve lists only three points because it starts where the lines end, at (10, 3). Its
    // lowest point is 3 - 0.75 * 8 = -3, above the control points at -5.
    CTavroSubpath const continued({{Lines, {{20, 3}, {10, 3}}}, {Curves, {{10, -5}, {2, -5}, {2, 3}}}}, false);
    EXPECT_EQ(Contour{continued}.GetBounds(nullptr), CTavroRect(2, 3, 20, -3));
}

TEST(Contour, FlattensIntoABucketUntilItIsFull) {
    using namespace TavroGDIHelper;
    // Seven points are just enough: the polyline takes two, as its repeated point is dropped, and
    // the box takes five, as its start is repeated to close it. The arch then finds no room.
    CGDIPlusBucket bucket(7);
    EXPECT_TRUE(DrawPathToGDIPlusBucketPolyline({polyline({{1, 1}, {1, 1}, {2, 3}})}, bucket, 2));
    EXPECT_TRUE(bucket.isLine());
    EXPECT_EQ(bucket.points()[1], (CGDIPlusBucket::Point{4, 6}));
    EXPECT_TRUE(DrawPathToGDIPlusBucketPolyline({box(5, 5, 6, 6)}, bucket, 1));
    EXPECT_FALSE(bucket.isLine());
    EXPECT_EQ(bucket.kinds()[2], CGDIPlusBucket::PointKind::Start);
    EXPECT_EQ(bucket.points()[6], bucket.points()[2]);
    EXPECT_FALSE(DrawPathToGDIPlusBucketPolyline({arch()}, bucket, 1));
}

TEST(Clipper, ResultsHaveTheAreaThatEachRulePaints) {
    struct {
        char const* name;
        Contour contour;
        double evenOdd;
        double winding;
    } const cases[] = {
        {"overlapping", {box(0, 0, 10, 10), box(5, 5, 15, 15)}, 150, 175},
        {"nested", {box(0, 0, 10, 10), box(2, 2, 8, 8)}, 64, 100},
        {"nested the other way round", {box(0, 0, 10, 10), box(8, 2, 2, 8)}, 64, 64},
        {"island in a hole", {box(0, 0, 10, 10), box(2, 2, 8, 8), box(4, 4, 6, 6)}, 68, 100},
        {"bow tie", {bowTie()}, 50, 50},
        {"loop", {polygon({{0, 0}, {6, 0}, {6, 6}, {2, 6}, {2, 2}, {8, 2}, {8, 8}, {0, 8}})}, 44, 60},
        {"curved", {arch()}, 60, 60},
        {"a line", {polyline({{0, 0}, {5, 5}})}, 0, 0},
        {"empty", {}, 0, 0},
    };
    // In the loop case the outline covers 64 - 4 = 60, and the square from (2, 2) to (6, 6) is
    // wound twice, so even-odd loses another 16 and gives 44.
    for (auto const& [name, contour, evenOdd, winding] : cases) {
        for (bool const alternate : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (alternate ? ", even-odd" : ", winding"));
            Contour outline = contour, clipped = contour, stencilled{box(-50, -50, 50, 50)};
            auto const transform = alternate ? Clipper::SelfAlternateTransform : Clipper::SelfWindingTransform;
            EXPECT_TRUE(transform(outline, 1, 1, nullptr, false));
            // Has to come before the next line, which cuts the large box down to the contour;
            // until then the box contains the whole contour and must not change its area.
            EXPECT_EQ(Clipper::ClipBy(clipped, nullptr, stencilled, nullptr, alternate, false), 1);
            EXPECT_EQ(Clipper::ClipBy(stencilled, nullptr, contour, nullptr, alternate, false), 1);
            for (Contour const& result : {outline, clipped, stencilled}) {
                // The tolerance leaves room for the arch, whose curve need not come back with an
                // area of exactly 60.
                EXPECT_NEAR(signedArea(result), alternate ? evenOdd : winding, 0.15);
            }
        }
    }
}

TEST(Clipper, CutsBetweenMappedContours) {
    CGSMatrix const doubled{.a = 2, .d = 2}, shifted{.e = 15, .f = 10};
    Contour inside{box(0, 0, 10, 10)};
    inside.flag = 6;
    Contour outside = inside;
    // In mapped coordinates the subject spans 0 to 20 and the other box 15 to 45 by 10 to 40. They
    // share 5 by 10, so cutting that away below leaves 400 - 50 = 350.
    Clipper::ClipBy(inside, &doubled, {box(0, 0, 30, 30)}, &shifted, false, false);
    EXPECT_EQ(inside.GetBounds(nullptr), CTavroRect(15, 20, 20, 10));
    EXPECT_EQ(inside.flag, 6U);
    Clipper::ClipBy(outside, &doubled, {box(0, 0, 30, 30)}, &shifted, false, true);
    EXPECT_EQ(signedArea(outside), 350);
    // An empty result is still a success; 0 is kept for input that is refused.
    EXPECT_EQ(Clipper::ClipBy(inside, nullptr, {box(0, 0, 1, 1)}, nullptr, false, false), 1);
    EXPECT_TRUE(inside.empty());
}

TEST(Clipper, PiecesKeepTheirHoles) {
    Contour contour{box(0, 0, 10, 10), box(2, 2, 8, 8), box(4, 4, 6, 6)};
    std::vector<Contour> pieces;
    // With true as the last argument the areas come out negative. The ring keeps its hole as one
    // piece, 100 - 36 = 64, and the island of 4 is a piece of its own.
    Clipper::SelfAlternateTransform(contour, 1, 1, &pieces, true);
    EXPECT_THAT(pieces, testing::ElementsAre(testing::ResultOf(signedArea, -64), testing::ResultOf(signedArea, -4)));
}

TEST(Clipper, RefusesCoordinatesItCannotHold) {
    // 1e300 is finite but still refused, and a refusal must leave the subject as it was.
    for (double const bad : {std::nan(""), HUGE_VAL, 1e300}) {
        Contour subject{box(0, 0, 10, 10)};
        EXPECT_EQ(Clipper::ClipBy(subject, nullptr, {box(0, 0, bad, 5)}, nullptr, false, false), 0);
        EXPECT_EQ(subject, Contour{box(0, 0, 10, 10)});
    }
}

TEST(Clipper, FindsSelfIntersections) {
    CTavroSubpath const zigzag = polyline({{0, 0}, {10, 0}, {0, 10}, {10, 10}});
    struct {
        char const* name;
        Contour contour;
        bool intersecting;
    } const cases[] = {
        {"box", {box(0, 0, 10, 10)}, false},
        {"arch", {arch()}, false},
        {"straight on and back to the start", {polyline({{0, 0}, {5, 0}, {9, 0}, {5, 5}, {0, 0}})}, false},
        {"nested", {box(0, 0, 10, 10), box(2, 2, 8, 8)}, false},
        {"open zigzag", {zigzag}, false},
        {"bow tie", {bowTie()}, true},
        {"overlapping", {box(0, 0, 10, 10), box(5, 5, 15, 15)}, true},
        {"retraced", {polyline({{0, 0}, {10, 0}, {5, 0}})}, true},
        {"ends on itself", {polyline({{0, 0}, {10, 0}, {5, 5}, {5, 0}})}, true},
        {"looped curve", {CTavroSubpath({{Curves, {{0, 0}, {20, 10}, {-10, 10}, {10, 0}}}}, false)}, true},
    };
    for (auto const& [name, contour, intersecting] : cases) {
        EXPECT_EQ(Clipper::IsSelfIntersectingContour(contour), intersecting) << name;
    }
    // The closing line from (10, 10) to (0, 0) crosses the middle stroke at (5, 5), which the open
    // zigzag above does not do.
    EXPECT_TRUE(Clipper::IsSelfIntersectingPath(zigzag, Contour::kImplicitlyClosed));
}

TEST(Dashing, IsMeasuredInLineWeights) {
    using enum tavro::DashKind;
    struct {
        std::vector<double> dashes;
        double weight;
        tavro::DashKind kind;
    } const cases[] = {
        {{}, 1, Solid},         {{5, 0}, 1, Solid},          {{2}, 2, ShortDot},
        {{8, 6}, 2, Dash},      {{8, 6}, 1, Custom},         {{4, 3, 4, 3.01}, 0, Dash},
        {{4, 3, 1}, 1, Custom}, {{4, 3, 1, 3}, -1, DashDot}, {{NAN, 1}, 1, Custom},
    };
    // Lengths are divided by the weight first: {8, 6} at weight 2 is 4 to 3, a Dash, but at weight
    // 1 it is Custom. A weight of 0 must not spoil the result, and 3.01 is close enough to 3.
    for (auto const& [dashes, weight, kind] : cases) {
        EXPECT_EQ(CalcDashing(dashes, weight), kind) << testing::PrintToString(dashes);
    }
}

TEST(WatermarkOptions, RefuseNumbersThatAreNotFinite) {
    TavroWatermark::CTavroWatermarkCommonOptBase options;
    EXPECT_TRUE(options.setWatermarkRotationAngle(45));
    // The chain goes on only while the setters return false, so a single false result shows that
    // all four refused.
    EXPECT_FALSE(options.setWatermarkRotationAngle(NAN) || options.setWatermarkMatrix({.e = HUGE_VAL}) ||
                 options.setWatermarkBoundBox({NAN, 0, 0, 0}) || options.setWatermarkScaleFactorInfo({1, NAN}));
    EXPECT_EQ(options.getWatermarkRotationAngle(), 45);
}

}  // namespace
