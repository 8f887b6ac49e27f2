/*
 * Runs a table of rectangles against one fixed square to check how their relation is classified,
 * and then follows the clip shape that a device context cache holds. Whether a shape is open shows
 * in its getter, which throws once the shape is closed.
 */
#include "support/document_test.h"
#include "support/recording_device.h"
#include "tavro/graphics/shape.h"

namespace tavro::test {
namespace {

TEST(RectRelation, TellsHowTwoRectanglesLie) {
    using enum TavroRectRelation;
    struct Case {
        Folix_Export::PDFRECT second;
        TavroRectRelation relation;
    };
    // The first rectangle is 0, 0, 10, 10 in each row. Differences of 0.00005 are ignored, so a
    // left edge at 10.00005 still counts as Overlapping, while 10.001 is Apart.
    constexpr Case kCases[] = {
        {{0, 0, 10, 10}, Equal},
        {{0.00005, 0, 10, 10.00005}, Equal},
        {{2, 2, 5, 5}, SecondInside},
        {{0, 0, 10, 9}, SecondInside},
        {{-1, -1, 11, 11}, FirstInside},
        {{0, 0, 10, 11}, FirstInside},
        {{5, 5, 15, 15}, Overlapping},
        {{-1, -1, 11, 9}, Overlapping},
        {{10.00005, 0, 12, 10}, Overlapping},
        {{10.001, 0, 12, 10}, Apart},
        {{0, -5, 10, -1}, Apart},
    };
    for (Case const& row : kCases) {
        EXPECT_EQ(ClassifyRectRelation({0, 0, 10, 10}, row.second), row.relation) << "case " << &row - kCases;
    }
}

using DeviceCache = DocumentTest;

TEST_F(DeviceCache, KeepsOnlyTheLatestClipShapeOpen) {
    auto const newClosedShape = [&] { return adopt(CTavroShape::CreateShape(&document)).get(); };
    CTavroShape const* const first = newClosedShape();
    CTavroShape const* const second = newClosedShape();
    {
        TavroDeviceContextCache cache;
        EXPECT_EQ(cache.GetClipShapeCache(first->GetReference()).get(), first);
        EXPECT_EQ(cache.GetClipShapeCache(first->GetReference()).get(), first);
        EXPECT_NO_THROW(first->GetWidth());
        // A reference that opens nothing still pushes out the shape held before, so first is
        // closed here.
        EXPECT_FALSE(cache.GetClipShapeCache(staleReference()));
        EXPECT_THROW(first->GetWidth(), CTDBException);
        EXPECT_EQ(cache.GetClipShapeCache(second->GetReference()).get(), second);
    }
    // The cache closed the shape when it went out of scope.
    EXPECT_THROW(second->GetWidth(), CTDBException);
}

}  // namespace
}  // namespace tavro::test
