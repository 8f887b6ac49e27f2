/*
 * Draws selection items onto a small canvas and checks single pixels, the answer of draw and the
 * state left in the device context. The fixture's world transform doubles and flips page
 * coordinates, so the expected pixels tell a width kept in points from one kept in pixels. Visible
 * items run through expectToToggle, where a second draw has to wipe out the first. The last two
 * tests cover contexts and items that must leave the canvas blank.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "support/canvas.h"
#include "support/contours.h"
#include "support/document_test.h"
#include "support/recording_device.h"
#include "tavro/graphics/graphic_shape.h"
#include "tavro/graphics/selection_item.h"

namespace tavro::test {
namespace {

using namespace windows;
using Folix_Export::PDFRECT;

constexpr COLORREF kBrown = RGB(102, 62, 37);
constexpr COLORREF kAreaFrame = RGB(178, 158, 146);
constexpr COLORREF kFrame = RGB(156, 101, 24);
constexpr COLORREF kGrip = RGB(187, 147, 98);

/// Two pixels to a point with y upward: the page's (x, y) is the pixel (2x, 100 - 2y).
class Highlight : public DocumentTest {
protected:
    struct Ink {
        int x;
        int y;
        COLORREF color;
    };

    Highlight() {
        XFORM const zoomed{2, 0, 0, -2, 0, 100};
        SetWorldTransform(canvas, &zoomed);
        shape->AssignGraphic({box(0, 0, 30, 20)});
        // The fraction serves the outline test: the left edge falls at 2 * 10.3 = 20.6 and the
        // right one at 80.6, which truncate to 20 and 80 but would round to 21 and 81.
        shape->SetTransformMatrix({.e = 10.3, .f = 10});
    }

    /// From the pixel (20, 80) to (80, 40).
    template <class Item>
    static Item around(double left = 10) {
        // Only the first corner takes `left`, so passing NAN spoils a single coordinate.
        return Item(nullptr, {left, 10}, {40, 10}, {40, 30}, {10, 30});
    }

    // SetROP2 answers the mode it replaces and RestoreDC fails when nothing is saved, so comparing
    // two of these tuples also catches a changed drawing mode and a SaveDC without its RestoreDC.
    // The call itself leaves R2_COPYPEN set.
    auto contextState() const {
        XFORM transform;
        GetWorldTransform(canvas, &transform);
        return std::tuple(transform, GetCurrentObject(canvas, OBJ_PEN), GetCurrentObject(canvas, OBJ_BRUSH),
                          SetROP2(canvas, R2_COPYPEN), RestoreDC(canvas, -1));
    }

    void expectToToggle(TavroSelectionItem&& item, std::vector<Ink> const& inks) {
        auto const before = contextState();
        EXPECT_TRUE(item.draw(&info, nullptr, nullptr));
        EXPECT_EQ(contextState(), before);
        for (auto const [x, y, color] : inks) EXPECT_EQ(canvas.inkAt(x, y), color) << x << ", " << y;
        EXPECT_TRUE(item.draw(&info, nullptr, nullptr));
        EXPECT_TRUE(canvas.isBlank());
    }

    RecordingDevice device;
    Canvas const canvas{100, 100};
    RecordingInfo const info{device, canvas};
    CTDBObjectPtrT<CTavroGraphicShape> const shape = adopt(CTavroGraphicShape::Create(&document));
};

TEST_F(Highlight, AnAreaIsFilledInsideAFrameOfTwoPoints) {
    // Two points make four pixels here, so the frame covers x from 20 to 23 and the fill starts at
    // 24. The lower edge at y = 80 is itself excluded.
    expectToToggle(
        around<CTavroRectSelectionItem>(),
        {{19, 60, 0}, {20, 60, kAreaFrame}, {23, 60, kAreaFrame}, {24, 60, kBrown}, {50, 79, kAreaFrame}, {50, 80, 0}});
}

TEST_F(Highlight, AFrameIsTwoPixelsWideAtAnyZoom) {
    // The line straddles the edge: at x = 20 it takes the pixels 19 and 20, although the transform
    // doubles page lengths.
    expectToToggle(around<CTavroSimpleBBoxSelectionItem>(), {{18, 60, 0},
                                                             {19, 60, kFrame},
                                                             {20, 60, kFrame},
                                                             {21, 60, 0},
                                                             {50, 40, kFrame},
                                                             {80, 60, kFrame},
                                                             {50, 80, kFrame}});
}

TEST_F(Highlight, GripsSitOnTheCornersAndTheMiddlesOfTheEdges) {
    std::vector<Ink> inks{{30, 40, kFrame}, {50, 60, 0}};
    // The centre (50, 60) is absent because it must stay blank. A grip reaches from x - 2 to x +
    // 2, so the one at 20 ends at 22 and leaves the frame visible at 30.
    for (auto const& [x, y] :
         {std::pair{20, 40}, {50, 40}, {80, 40}, {20, 60}, {80, 60}, {20, 80}, {50, 80}, {80, 80}}) {
        inks.insert(inks.end(), {{x - 2, y - 2, kGrip}, {x + 2, y + 1, kGrip}, {x + 3, y + 1, 0}});
    }
    expectToToggle(around<CTavroBBoxSelectionItem>(), inks);
}

TEST_F(Highlight, AShapeIsOutlinedInTruncatedPixels) {
    expectToToggle(CTavroShapeSelectionItem(shape->GetReference()), {{20, 80, kBrown},
                                                                     {20, 40, kBrown},
                                                                     {80, 40, kBrown},
                                                                     {80, 80, kBrown},
                                                                     {50, 80, kBrown},
                                                                     {21, 60, 0},
                                                                     {81, 60, 0}});
}

TEST_F(Highlight, OnAMetafileOnlyAShapeShowsByBeingDrawnAgain) {
    RecordingInfo const metafile(device, canvas, CTavroDeviceContextType::EMFThroughGDI);
    // The device is told to answer 1 to the graphic call, through which the shape is shown here
    // without touching a pixel.
    device.answers["graphic"] = 1;
    EXPECT_TRUE(CTavroShapeSelectionItem(shape->GetReference()).draw(&metafile, nullptr, nullptr));
    EXPECT_THAT(device.calls, testing::Contains("graphic"));
    EXPECT_FALSE(around<CTavroBBoxSelectionItem>().draw(&metafile, nullptr, nullptr));
    EXPECT_TRUE(canvas.isBlank());
}

TEST_F(Highlight, WhatCannotBeShownLeavesThePixelsAlone) {
    CTavroShapeSelectionItem item(shape->GetReference());
    // The rectangle ends at 5 and the shape starts at 10, so there is nothing to paint. That still
    // counts as success, unlike the stale reference and the NAN corner below.
    PDFRECT const elsewhere{0, 0, 5, 5};
    EXPECT_TRUE(item.draw(&info, nullptr, &elsewhere));
    EXPECT_FALSE(CTavroShapeSelectionItem(staleReference()).draw(&info, nullptr, nullptr));
    EXPECT_FALSE(around<CTavroRectSelectionItem>(NAN).draw(&info, nullptr, nullptr));

    RecordingInfo const withoutHandle(device);
    RecordingInfo const otherKind(device, canvas, CTavroDeviceContextType::WithoutContext);
    for (RecordingInfo const* const unfit : {&withoutHandle, &otherKind, static_cast<RecordingInfo const*>(nullptr)}) {
        EXPECT_FALSE(item.draw(unfit, nullptr, nullptr));
        EXPECT_FALSE(around<CTavroRectSelectionItem>().draw(unfit, nullptr, nullptr));
        EXPECT_FALSE(around<CTavroSimpleBBoxSelectionItem>().draw(unfit, nullptr, nullptr));
    }
    EXPECT_TRUE(canvas.isBlank());
}

}  // namespace
}  // namespace tavro::test
