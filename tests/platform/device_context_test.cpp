/*
 * Draws with GDI-style calls on a small canvas and compares the pixels as rows of text, 'p' for
 * pen ink and 'b' for brush ink. Most drawing combines by XOR, which makes a pixel painted twice
 * turn blank again and so exposes double painting. Other tests cover saved states, refused
 * handles, bitmaps on shared memory and drawing from several threads.
 */
#include "tavro/windows/device_context.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <thread>

#include "support/canvas.h"

namespace {

using namespace tavro::windows;
using tavro::test::Canvas;
using testing::ElementsAre;

constexpr COLORREF kPenInk = RGB(1, 2, 3);
constexpr COLORREF kBrushInk = RGB(40, 50, 60);

class DeviceContext : public testing::Test {
protected:
    ~DeviceContext() override {
        DeleteObject(pen_);
        DeleteObject(brush_);
    }

    // Meant to be called once in a test: pen_ and brush_ hold one handle each, and a second call
    // would overwrite those that the destructor has to delete.
    void invertWith(PenStyle style, int width) {
        LOGBRUSH const look{BS_SOLID, kBrushInk};
        SelectObject(canvas_, pen_ = CreatePen(style, width, kPenInk));
        SelectObject(canvas_, brush_ = CreateBrushIndirect(&look));
        SetROP2(canvas_, R2_XORPEN);
    }
    auto picture() const { return canvas_.picture({{kPenInk, 'p'}, {kBrushInk, 'b'}}); }

    Canvas const canvas_{8, 7};
    HPEN pen_ = nullptr;
    HBRUSH brush_ = nullptr;
};

TEST_F(DeviceContext, ThinLinesLeaveOutTheirLastPixel) {
    invertWith(PS_SOLID, 0);
    MoveToEx(canvas_, 1, 1);
    LineTo(canvas_, 5, 1);
    // Starts on the pixel that the line before left out, so the corner (5, 1) is painted exactly
    // once; painting it twice would blank it under XOR.
    LineTo(canvas_, 1, 5);
    LineTo(canvas_, 1, 3);
    // The distance between these ends does not fit in an int, yet column 7 must be filled from top
    // to bottom.
    MoveToEx(canvas_, 7, INT_MIN);
    LineTo(canvas_, 7, INT_MAX);
    EXPECT_THAT(picture(),
                ElementsAre(".......p", ".ppppp.p", "....p..p", "...p...p", ".pp....p", ".p.....p", ".......p"));
}

TEST_F(DeviceContext, ARectangleChangesEachPixelOnceWithinTheClip) {
    invertWith(PS_SOLID, 1);
    // The right edge is exclusive: column 4 is the last one painted, which cuts off the right side
    // of the outline.
    PixelRegion const clip{-5, 0, 5, 99};
    SelectClipRgn(canvas_, &clip);
    Rectangle(canvas_, 1, 1, 6, 4);
    EXPECT_THAT(picture(),
                ElementsAre("........", ".pppp...", ".pbbb...", ".pbbb...", ".pppp...", "........", "........"));
    Rectangle(canvas_, 1, 1, 6, 4);
    EXPECT_TRUE(canvas_.isBlank());
}

TEST_F(DeviceContext, AnInsideFrameStaysInsideAndScalesWithTheTransform) {
    invertWith(PS_INSIDEFRAME, 2000);
    XFORM const flip{1, 0, 0, -1, 0, 7};
    XFORM const thousandths{0.001F, 0, 0, 0.001F};
    SetWorldTransform(canvas_, &flip);
    // Left multiplication applies the scaling before the flip: y = 1000 becomes 1 and then 7 - 1 =
    // 6. The pen of 2000 becomes 2 pixels wide and leaves 2 by 2 pixels for the brush.
    ModifyWorldTransform(canvas_, &thousandths, MWT_LEFTMULTIPLY);
    BeginPath(canvas_);
    Rectangle(canvas_, 1000, 1000, 7000, 7000);
    EXPECT_FALSE(StrokeAndFillPath(canvas_)) << "the path is still open";
    EndPath(canvas_);
    EXPECT_TRUE(canvas_.isBlank());
    EXPECT_TRUE(StrokeAndFillPath(canvas_));
    EXPECT_THAT(picture(),
                ElementsAre(".pppppp.", ".pppppp.", ".ppbbpp.", ".ppbbpp.", ".pppppp.", ".pppppp.", "........"));
    EXPECT_FALSE(StrokePath(canvas_)) << "the path is used up";
}

TEST_F(DeviceContext, RestoringGoesBackToALevelAndForgetsTheLaterOnes) {
    HGDIOBJ const firstPen = GetCurrentObject(canvas_, OBJ_PEN);
    int const level = SaveDC(canvas_);
    invertWith(PS_SOLID, 3);
    XFORM transform{2, 0, 0, 2, 5, 5};
    SetWorldTransform(canvas_, &transform);
    EXPECT_EQ(SaveDC(canvas_), 2);

    EXPECT_TRUE(RestoreDC(canvas_, level));
    // Going back to the first level also dropped the second, so there is no saved state left to
    // restore.
    EXPECT_FALSE(RestoreDC(canvas_, -1));
    GetWorldTransform(canvas_, &transform);
    EXPECT_EQ(transform, XFORM{});
    EXPECT_EQ(GetCurrentObject(canvas_, OBJ_PEN), firstPen);
    // SetROP2 returns the mode it replaces, which shows that XOR was undone along with the pen and
    // the transform.
    EXPECT_EQ(SetROP2(canvas_, R2_COPYPEN), R2_COPYPEN);
}

TEST_F(DeviceContext, BadHandlesAndValuesAreRefused) {
    invertWith(PS_SOLID, 1);
    HDC const stale = createDeviceContext(1, 1, Technology::RasterPrinter);
    EXPECT_EQ(GetDeviceCaps(stale, TECHNOLOGY), Technology::RasterPrinter);
    HGDIOBJ const surface = GetCurrentObject(stale, OBJ_BITMAP);
    EXPECT_FALSE(DeleteObject(stale));
    EXPECT_TRUE(DeleteDC(stale));
    // The pen is a live handle of the wrong kind, so checking that a handle exists is not enough.
    for (HDC const bad : {HDC{}, stale, reinterpret_cast<HDC>(pen_)}) {
        EXPECT_FALSE(LineTo(bad, 1, 1) || SaveDC(bad) || SelectObject(bad, pen_) || DeleteDC(bad));
        EXPECT_EQ(GetDeviceCaps(bad, TECHNOLOGY), Technology::Unknown);
    }
    EXPECT_EQ(SelectObject(canvas_, surface), nullptr);
    XFORM const notFinite{NAN};
    EXPECT_FALSE(SetWorldTransform(canvas_, &notFinite));
    EXPECT_EQ(readPixel(canvas_, 8, 0), CLR_INVALID);
    EXPECT_EQ(createDeviceContext(INT_MAX, INT_MAX), nullptr);
}

TEST(DibSection, SharesItsSectionAndTakesNewColors) {
    BITMAPINFO const info{{.biWidth = 2, .biHeight = 2, .biBitCount = 1}, {}};
    // A row of two 1-bit pixels is padded to four bytes, so two rows need 8 and a section of 7 is
    // refused.
    SharedPixels const section{std::make_unique<std::uint8_t[]>(8), 8};
    EXPECT_EQ(CreateDIBSection(info, nullptr, {section.data, 7}), nullptr);
    void* bits = nullptr;
    HBITMAP const bitmap = CreateDIBSection(info, &bits, section);
    EXPECT_EQ(bits, section.data.get());
    section.data[0] = 0x40;  // The right pixel of the bottom row.

    HDC const context = CreateCompatibleDC(nullptr);
    ASSERT_NE(SelectObject(context, bitmap), nullptr);
    RGBQUAD const colors[] = {{3, 2, 1}, {9, 9, 9}};
    // Asks for two entries from index 1, but a 1-bit table ends there, so one is stored. Its bytes
    // 3, 2, 1 are blue, green and red, hence RGB(1, 2, 3) below.
    EXPECT_EQ(SetDIBColorTable(context, 1, 2, colors), 1U);
    EXPECT_THAT(readBitmap(bitmap)->info.bmiColors, ElementsAre(RGBQUAD{}, colors[0]));
    // The bitmap's handle stops working at once, but the context that has it selected can still
    // read and draw its pixels.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(readBitmap(bitmap));
    EXPECT_EQ(readPixel(context, 1, 1), RGB(1, 2, 3));
    EXPECT_EQ(readPixel(context, 1, 0), 0U);

    Rectangle(context, -1, -1, 1, 9);  // White inside, whose nearest entry is 1; the black outline on column 1.
    EXPECT_EQ(section.data[0], 0x80);
    DeleteDC(context);
}

TEST(DeviceContextThreads, DrawOnTheirOwnContextsAtOnce) {
    std::vector<std::jthread> threads;
    for (int count = 0; count < 4; ++count) {
        threads.emplace_back([] {
            Canvas const canvas(16, 16);
            SetROP2(canvas, R2_XORPEN);
            // The number of rounds must be even, as XOR brings the canvas back to blank only after
            // every second rectangle.
            for (int round = 0; round < 100; ++round) {
                HPEN const pen = CreatePen(PS_SOLID, 3, kPenInk);
                HGDIOBJ const previous = SelectObject(canvas, pen);
                // The order matters: the previous pen is put back before the new one is deleted.
                EXPECT_TRUE(Rectangle(canvas, 2, 2, 12, 12) && SelectObject(canvas, previous) && DeleteObject(pen));
            }
            EXPECT_TRUE(canvas.isBlank());
        });
    }
}

}  // namespace
