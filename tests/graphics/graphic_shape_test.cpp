/*
 * Checks graphic shapes and clip shapes: their bounds, their links to clip, layer and content,
 * what they hand to a device when drawn, and when they count as visible or hit. The fixture's
 * helpers build the shapes in the test document, and a recording device logs its calls and passes
 * each graphic record to onGraphic. Many of the expected boxes are the path's box widened by half
 * the line weight on each side. Clip shapes count their users, and several tests follow that count
 * through linking, cloning, copying and failed creation.
 */
#include "tavro/graphics/graphic_shape.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/canvas.h"
#include "support/contours.h"
#include "support/document_test.h"
#include "support/recording_device.h"
#include "tavro/core/layer.h"
#include "tavro/graphics/pdf_content.h"

namespace tavro::test {
namespace {

using Folix_Export::PDFRECT;
using Contour = __CTavroContour;
using testing::ElementsAre;

constexpr unsigned kStroke = CTavroGraphicShape::kStroke;
constexpr unsigned kFill = CTavroGraphicShape::kFill;
constexpr unsigned kClip = CTavroGraphicShape::kClip;

class GraphicShape : public DocumentTest {
protected:
    template <class Shape = CTavroGraphicShape>
    CTDBObjectPtrT<Shape> newShape(Contour const& path, unsigned operation = kStroke, double weight = 0) {
        auto shape = adopt(Shape::Create(&document));
        shape->AssignGraphic(path);
        shape->SetOperation(operation);
        shape->SetLineWeight(weight);
        return shape;
    }

    /// A 10 by 20 box with a line of weight 2, moved to (7, 6).
    CTDBObjectPtrT<CTavroGraphicShape> newWholeShape(std::vector<double> const& dashes, TavroRef clip = nullptr,
                                                     TavroRef layer = nullptr, CTavroPDFContent* content = nullptr) {
        CTavroTextWatermarkFill const fill;
        // The horizontal offset 7 replaces the 5 of the matrix, while the vertical alignment does
        // not use the offset 99 and leaves the 6.
        return adopt(CTavroGraphicShape::Create(
            &document, content, clip, layer, {.e = 5, .f = 6}, CShapeHorAnchoringType(2), CShapeHorAlignment::ByOffset,
            7, CShapeVertAnchoringType(3), CShapeVertAlignment(1), 99, {box(0, 0, 10, 20)}, dashes, 1.5,
            kStroke | kFill, 2, 4, CGSLineCapStyle::Round, CGSLineJoin::Bevel, 0x123456, &fill));
    }

    RecordingDevice device;
    Canvas const canvas{1, 1};
    // Built from device and canvas, so it must be declared after them.
    RecordingInfo const info{device, canvas};
    TavroDeviceContextCache cache;
    PDFRECT const view{0, 0, 100, 100};
};

TEST(Graphic, ChoosesTheFillRuleByItsFlag) {
    Contour const nested{box(0, 0, 10, 10), box(2, 2, 8, 8)};
    for (bool const alternate : {true, false}) {
        Contour outline = nested, clipped = nested;
        CTavroGraphic::SelfTransform(outline, alternate, 1, 1);
        CTavroGraphic::ClipBy(clipped, {box(0, 0, 5, 10)}, alternate ? 7 : 0);
        // The outer box has an area of 100 and the inner one of 36. The alternate rule leaves the
        // inner one out: 100 - 36 = 64.
        EXPECT_EQ(signedArea(outline), alternate ? 64 : 100);
        // The clip keeps the left half, 50, in which the inner box covers 3 by 6: 50 - 18 = 32.
        EXPECT_EQ(signedArea(clipped), alternate ? 32 : 50);
    }
}

TEST_F(GraphicShape, BoundsFollowThePathAndTheStroke) {
    auto const shape = newShape({box(1, 2, 11, 22)}, kFill, 4);
    // A shape that is filled but not stroked ignores its weight of 4.
    EXPECT_EQ(shape->getShapeBounds(), CTavroRect(1, 22, 11, 2));
    shape->SetOperation(kStroke);
    // A path with a NaN is refused and the old one stays, so the bounds below are those of the
    // first box, widened by 4 / 2 = 2.
    EXPECT_EQ(shape->AssignGraphic({box(0, 0, NAN, 1)}), 0);
    EXPECT_EQ(shape->getShapeBounds(), CTavroRect(-1, 24, 13, 0));

    shape->SetLineWeight(0.0001);
    // Writing to the path directly doesn't refresh the bounds. Assigning does, even when the
    // argument is the shape's own path.
    shape->GetGraphicRootForWrite().push_back(box(0, 0, 50, 50));
    EXPECT_EQ(shape->getShapeBounds(), CTavroRect(1, 22, 11, 2));
    shape->AssignGraphic(shape->GetGraphicRoot());
    EXPECT_EQ(shape->getShapeBounds(), CTavroRect(0, 50, 50, 0));
}

TEST_F(GraphicShape, SizeCountsSubpathsSegmentsAndPoints) {
    CTavroSubpath subpath = box(0, 0, 1, 1);
    subpath.push_back(polyline({{1, 1}, {2, 2}, {3, 3}}).front());
    // Measured against a plain shape, so a change to the size of the base class doesn't upset the
    // number.
    EXPECT_EQ(newShape({subpath})->SizeOf(true), adopt(CTavroShape::CreateShape(&document))->SizeOf(true) + 351);
}

TEST_F(GraphicShape, TheLongFactoryLinksTheShapeOrLeavesNothing) {
    auto const content = adopt(new CTavroPDFContent(&document, nullptr));
    auto const layer = adopt(CTavroLayer::createTavroLayer(&document, u"L"));
    auto const clip = adopt(CTavroClipShape::Create(&document, nullptr, nullptr, {}, {}, {}, 0, {}, {}, 0, {}, kClip));
    EXPECT_EQ(clip->GetMiterLimit(), 0);
    EXPECT_EQ(clip->GetLineColor(), 0U);

    auto const shape = newWholeShape({}, clip->GetReference(), layer->GetReference(), content.get());
    EXPECT_EQ(shape->GetTavroPDFLayerRef(), layer->GetReference());
    // Both start with other values so that the test can see them cleared: without dashes, the
    // phase of 1.5 given to the factory is dropped.
    std::vector<double> dashes{1};
    double phase = 1;
    EXPECT_EQ(shape->GetLineStyle(dashes, phase), 0);
    EXPECT_TRUE(dashes.empty() && phase == 0);

    // Each attempt below has one unfit argument: a layer as the clip, a clip as the layer, a NaN
    // among the dashes. None may leave behind an object, a child of content or a use of the clip.
    auto const objects = document.ObjectsNum();
    EXPECT_FALSE(newWholeShape({}, layer->GetReference(), nullptr, content.get()));
    EXPECT_FALSE(newWholeShape({}, clip->GetReference(), clip->GetReference(), content.get()));
    EXPECT_FALSE(newWholeShape({NAN}, clip->GetReference(), nullptr, content.get()));
    EXPECT_EQ(document.ObjectsNum(), objects);
    EXPECT_THAT(childrenOf(*content), ElementsAre(shape->GetReference()));
    EXPECT_EQ(clip->getAttachCount(), 1);
}

TEST_F(GraphicShape, ClipShapesCountWhoNamesThem) {
    auto const first = newShape<CTavroClipShape>({});
    auto const second = newShape<CTavroClipShape>({});
    auto const user = newWholeShape({}, first->GetReference());
    adopt(user->Clone(&document, Details::SameDocument));
    // A clone made with SameDocument is not counted. The next one, made with OtherDocument, is,
    // which gives 2, and a clone of the clip itself takes that number over.
    EXPECT_EQ(first->getAttachCount(), 1);
    adopt(user->Clone(&document, Details::OtherDocument));
    EXPECT_EQ(adopt<CTavroClipShape>(first->Clone(&document, Details::SameDocument))->getAttachCount(), 2);

    EXPECT_EQ(user->SetTavroClipPolygonRef(staleReference()), 0);
    // Naming the clip that the shape already has succeeds without counting it twice.
    EXPECT_EQ(user->SetTavroClipPolygonRef(first->GetReference()), 1);
    EXPECT_EQ(first->getAttachCount(), 2);
    user->SetTavroClipPolygonRef(second->GetReference());
    // The use that remains is that of the clone made with OtherDocument.
    EXPECT_EQ(first->getAttachCount(), 1);
    EXPECT_EQ(second->getAttachCount(), 1);
    second->RemoveObject();
    // Letting go of a clip that has been removed still succeeds.
    EXPECT_EQ(user->SetTavroClipPolygonRef(nullptr), 1);
}

TEST_F(GraphicShape, KeepsItsLayerAndClipWhenOfferedAnythingElse) {
    auto const layer = adopt(CTavroLayer::createTavroLayer(&document, u"L"));
    auto const clip = newShape<CTavroClipShape>({});
    auto const user = newWholeShape({}, clip->GetReference(), layer->GetReference());
    // Each pair is a wrong layer and a wrong clip: stale references, objects of another kind, and
    // last a plain graphic shape, which won't do as a clip.
    std::pair<TavroRef, TavroRef> const kLayersAndClips[] = {{staleReference(), staleReference()},
                                                             {newParagraph()->GetReference(), layer->GetReference()},
                                                             {clip->GetReference(), newShape({})->GetReference()}};
    for (auto const& [notALayer, notAClip] : kLayersAndClips) {
        EXPECT_EQ(user->SetTavroPDFLayerRef(notALayer), 0);
        EXPECT_EQ(user->SetTavroClipPolygonRef(notAClip), 0);
    }
    EXPECT_EQ(user->GetTavroPDFLayerRef(), layer->GetReference());
    EXPECT_EQ(user->GetTavroClipPolygonRef(), clip->GetReference());
    EXPECT_EQ(clip->getAttachCount(), 1);
}

TEST_F(GraphicShape, ACopyGetsNoLayerOrClipThatItsSourceHasLost) {
    auto const ownClip = newShape<CTavroClipShape>({});
    auto const copy = newWholeShape({}, ownClip->GetReference(),
                                    adopt(CTavroLayer::createTavroLayer(&document, u"own"))->GetReference());
    auto const source = newWholeShape({}, newShape<CTavroClipShape>({})->GetReference(),
                                      adopt(CTavroLayer::createTavroLayer(&document, u"lost"))->GetReference());
    openForWrite(source->GetTavroClipPolygonRef())->RemoveObject();
    openForWrite(source->GetTavroPDFLayerRef())->RemoveObject();
    // The first round already gives up ownClip; the second must not lower its count again.
    for (Details const details : {Details::OtherDocument, Details::WithChildren}) {
        copy->CopyObject(*source, details);
        EXPECT_EQ(copy->GetTavroPDFLayerRef(), nullptr);
        EXPECT_EQ(copy->GetTavroClipPolygonRef(), nullptr);
    }
    EXPECT_EQ(ownClip->getAttachCount(), 0);
}

TEST_F(GraphicShape, ItsCloneDrawsARecordWithEverything) {
    auto const clip = newShape<CTavroClipShape>({box(0, 0, 3, 4)}, kClip | kStroke, 9);
    auto const source = newWholeShape({5, 1}, clip->GetReference());
    source->SetStrokingOpacity(10);
    source->SetNonStrokingOpacity(20);
    source->SetBlendMode(enGSBlendMode(3));
    auto const shape = adopt<CTavroGraphicShape>(source->Clone(&document, Details::SameDocument));
    // These checks run inside draw; the list of calls compared afterwards proves that they were
    // reached.
    device.onGraphic = [&](TavroGraphicInfo const& record) {
        EXPECT_EQ(*record.contour, Contour{box(0, 0, 10, 20)});
        EXPECT_EQ(*record.matrix, (CGSMatrix{.e = 7, .f = 6}));
        // The box grows by half the weight, 1, and stays in the shape's own space; the move to (7,
        // 6) is in the matrix alone.
        EXPECT_EQ(*record.boundingBox, CTavroRect(-1, 21, 11, -1));
        EXPECT_EQ(record.brushBounds, CTavroRect(0, 20, 10, 0));
        EXPECT_EQ(std::tie(record.shapeFlags, record.penColor, record.penWidth, record.penStyle, record.dashPhase),
                  std::tuple(3U, 0x123456U, 2, 11U, 1.5));
        EXPECT_THAT(record.dashArray, ElementsAre(5, 1));
        EXPECT_EQ(std::tie(record.miterLimit, record.lineCap, record.lineJoin, record.strokingOpacity,
                           record.nonStrokingOpacity, record.penBlendMode, record.brushBlendMode),
                  std::tuple(4, 1, 2, 10, 20, enGSBlendMode(3), enGSBlendMode(3)));
        EXPECT_EQ(record.fill->GetFillKind(), TavroFillKind::TextWatermark);
        EXPECT_EQ(std::tie(record.object, record.deviceInfo, record.clipViewRect, record.brushViewRect),
                  std::tuple(shape.get(), &info, &view, &view));
        // The clip's rectangle is that of its path, without the stroke of weight 9. The flags 5
        // are its kClip and kStroke together.
        EXPECT_EQ(std::tie(record.clipContour, record.clipMatrix, *record.clipRect, record.clipFlags, record.isClip),
                  std::tuple(&clip->GetGraphicRoot(), &clip->GetTransformMatrix(), CTavroRect(0, 4, 3, 0), 5U, false));
    };
    EXPECT_TRUE(shape->draw(&info, &cache, &view));
    EXPECT_EQ(device.calls, (Calls{"<", "<", ">", "graphic", ">"}));

    // This pattern is passed on as the pen's Dash kind, so the record carries neither an array nor
    // a phase.
    shape->SetLineStyle({8, 6}, 1);
    device.onGraphic = [](TavroGraphicInfo const& record) {
        EXPECT_EQ(DashKind(record.penStyle), DashKind::Dash);
        EXPECT_TRUE(record.dashArray.empty() && record.dashPhase == 0);
    };
    EXPECT_TRUE(shape->draw(&info, &cache, &view));
}

TEST_F(GraphicShape, AClipShapeIsAnnouncedWhereverItLies) {
    auto const clip = newShape<CTavroClipShape>({box(500, 500, 600, 600)}, kClip);
    device.onGraphic = [&](TavroGraphicInfo const& record) {
        // A clip shape's path travels as clipContour and leaves nothing to paint. It begins at
        // 500, well outside the view that ends at 100, and is reported all the same.
        EXPECT_TRUE(record.isClip && record.contour->empty() && record.boundingBox->IsEmpty());
        EXPECT_EQ(std::tie(record.clipContour, record.clipFlags, record.shapeFlags, record.brushViewRect),
                  std::tuple(&clip->GetGraphicRoot(), kClip, 0U, &view));
    };
    EXPECT_TRUE(clip->draw(&info, nullptr, &view));
    EXPECT_EQ(device.calls, (Calls{"<", "graphic", ">"}));
}

TEST_F(GraphicShape, DrawingNothingSucceedsAndFailuresKeepBeginAndEndPaired) {
    // Neither operation paints anything on a plain graphic shape, and that counts as success, as
    // does lying outside the view.
    for (unsigned const operation : {0U, kClip}) {
        EXPECT_TRUE(newShape({box(1, 1, 5, 5)}, operation)->draw(&info, &cache, &view));
    }
    EXPECT_TRUE(newShape({box(200, 1, 205, 5)})->draw(&info, &cache, &view));
    auto const clip = newShape<CTavroClipShape>({});
    auto const clipped = newWholeShape({}, clip->GetReference());
    // A clipped shape needs the cache. Without it, or once the clip is removed, draw fails before
    // it reaches the graphic call.
    EXPECT_FALSE(clipped->draw(&info, nullptr, &view));
    clip->RemoveObject();
    EXPECT_FALSE(clipped->draw(&info, &cache, &view));
    EXPECT_THAT(device.calls, testing::Not(testing::Contains("graphic")));

    auto const shape = newWholeShape({});
    EXPECT_FALSE(shape->draw(nullptr, &cache, &view));
    device.answers["graphic"] = 1;
    EXPECT_FALSE(shape->draw(&info, &cache, &view));
    // An exception from the device comes out of draw as false, and what was begun is still ended.
    device.throwsIn = "graphic";
    device.calls.clear();
    EXPECT_FALSE(shape->draw(&info, &cache, &view));
    EXPECT_EQ(device.calls, (Calls{"<", "<", ">", "graphic", ">"}));
}

/// A line of that many corners that passes around the clip without touching it.
CTavroSubpath detour(int corners) {
    // The first line runs from (100, 0) to (0, 0.01), below the clip, and the rest climbs along x
    // = 0 to its left, up to 81.91 for 8192 corners. The bounds cover the clip, so a look at the
    // single lines is needed to see that none touches it.
    std::vector<CTavroVertex> points{{100, 0}};
    for (int index = 1; index < corners; ++index) points.push_back({0, 0.01 * index});
    return polyline(points);
}

TEST_F(GraphicShape, VisibilityFollowsTheOutline) {
    windows::XFORM const doubled{2, 0, 0, 2};
    // Shapes are now drawn at twice their size, so the clip has to be brought into their space
    // before the two are compared.
    windows::SetWorldTransform(canvas, &doubled);
    PDFRECT const clip{40, 40, 20, 20};  // From 10 to 20 in the shapes' space.
    // An edge at 9 with weight 2 reaches 9 + 1 = 10 and touches the clip; from 8.9 it ends at 9.9.
    // The dot at (9, 9) is about 1.41 away from the corner (10, 10), within half its weight of 4.
    // The line from (0, 12) to (30, 18) is at 14 where it enters the clip and at 16 where it
    // leaves. With more than 8192 corners the outline isn't tested and the shape counts as
    // visible.
    struct {
        char const* name;
        CTavroSubpath path;
        unsigned operation;
        double weight;
        bool visible;
    } const cases[] = {
        {"elsewhere", box(30, 30, 40, 40), kFill, 0, false},
        {"inside", box(12, 12, 18, 18), kStroke, 0, true},
        {"stroked around it", box(0, 0, 30, 30), kStroke, 1, false},
        {"filled around it", box(0, 0, 30, 30), kFill, 0, true},
        {"a filled line that passes by", polyline({{0, 15}, {15, 0}}), kFill, 0, false},
        {"crossing with both ends outside", polyline({{0, 12}, {30, 18}}), kStroke, 0, true},
        {"only the closing line crosses", polygon({{0, 0}, {30, 0}, {30, 30}}), kStroke, 0, true},
        {"the same left open", polyline({{0, 0}, {30, 0}, {30, 30}}), kStroke, 0, false},
        {"the stroke just reaches", box(9, 0, 30, 30), kStroke, 2, true},
        {"the stroke falls short", box(8.9, 0, 30, 30), kStroke, 2, false},
        {"a dot", polyline({{9, 9}}), kStroke, 4, true},
        {"as long as can be tested", detour(8192), kStroke, 0, false},
        {"too long to test", detour(8193), kStroke, 0, true},
    };
    for (auto const& [name, path, operation, weight, visible] : cases) {
        auto const shape = newShape({path}, operation, weight);
        EXPECT_EQ(shape->objectIsVisible(&info, shape->getShapeBounds(), &clip, nullptr), visible) << name;
    }
}

TEST_F(GraphicShape, IsMeasuredWithItsStrokeAndHitOnItsOutline) {
    auto const shape = newShape({box(10, 10, 50, 50)}, kStroke, 2);
    std::vector<TavroBBox> boxes;
    EXPECT_TRUE(shape->getBBox(&info, {0, 0, 1, 1}, boxes));
    ASSERT_EQ(boxes.size(), 1U);
    // Half the weight is added on each side: 10 - 1 = 9 and 50 + 1 = 51.
    EXPECT_EQ(boxes[0].rectangle, (PDFRECT{9, 9, 51, 51}));

    auto const page = adopt(new Page(&document));
    // The hit below names the page as its enclosing object, so the shape needs this parent first.
    page->AddChild(shape.get());
    Selection hits;
    // The shape isn't filled, so its inside is no hit, yet the call itself succeeds.
    EXPECT_TRUE(shape->identify(&info, {20, 20, 22, 22}, CTavroSelectionType::Rectangle, hits, nullptr));
    EXPECT_TRUE(hits.empty());
    // Lies between 9 and 9.5, outside the path but within its stroke, which starts at 9.
    EXPECT_TRUE(shape->identify(&info, {20, 9, 22, 9.5}, CTavroSelectionType::Rectangle, hits, nullptr));
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0]->getEnclosingObjectRef(), page->GetReference());
}

}  // namespace
}  // namespace tavro::test
