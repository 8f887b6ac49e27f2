/*
 * Checks rectangle and matrix arithmetic with small numbers, and the angles and scales read back
 * from a matrix. Rectangles are given as left, top, right, bottom, with top the larger y.
 */
#include "tavro/folix/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tavro::test {
namespace {

TEST(Geometry, UnitesAndTransformsRectangles) {
    EXPECT_EQ(CTavroRect(0, 10, 10, 0).Union({5, 20, 15, 5}), CTavroRect(0, 20, 15, 0));
    // The negative scale turns y = 10 into -10, so top and bottom must be swapped to keep top the
    // larger.
    EXPECT_EQ((CGSMatrix{2, 0, 0, -1, 5, 0}).TransformRect({0, 10, 20, 0}), CTavroRect(5, 0, 45, -10));
    EXPECT_EQ((CGSMatrix{0, 1, -1, 0, 0, 3}).TransformRect({0, 10, 20, 0}), CTavroRect(-10, 23, 0, 3));
}

TEST(Geometry, RoundsOnlyMatricesThatRotateOrSkew) {
    EXPECT_EQ((CGSMatrix{0.1, 0, 0, 1, 0, 0}).TransformRect({0, 0, 1, 0}).right, 0.1);
    EXPECT_EQ((CGSMatrix{0.1, 1, 0, 1, 0, 0}).TransformRect({0, 0, 1, 0}).right, double{0.1F});
}

TEST(Geometry, ConcatenatesInOrderOfApplication) {
    CGSMatrix moved{1, 0, 0, 1, 3, 4};
    EXPECT_EQ(moved.Concat({2, 0, 0, 2, 0, 0}), (CGSMatrix{2, 0, 0, 2, 6, 8}));
    // The matrix is its own argument, so its old values must be read before they are overwritten:
    // 6 * 2 + 6 = 18.
    EXPECT_EQ(moved.Concat(moved), (CGSMatrix{4, 0, 0, 4, 18, 24}));
}

TEST(Geometry, ReadsRotationSkewAndScale) {
    double const angle = std::numbers::pi / 6;
    CGSMatrix const turned{2 * std::cos(angle), 2 * std::sin(angle), -3 * std::sin(angle), 3 * std::cos(angle), 9, 9};
    EXPECT_NEAR(GetRotationAngle(turned), angle, 1e-6);
    EXPECT_NEAR(GetSkewAngle(turned), 0, 1e-6);
    EXPECT_NEAR(GetScaleX(turned), 2, 1e-6);
    EXPECT_NEAR(GetScaleY(turned), 3, 1e-6);
    // Deviations as small as 0.0009 count as no rotation.
    EXPECT_EQ(GetRotationAngle({1.0009, 0.0009, 0, 1, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(GetSkewAngle({1, 0, 1, 1, 0, 0}), std::numbers::pi / 4);
}

}  // namespace
}  // namespace tavro::test
