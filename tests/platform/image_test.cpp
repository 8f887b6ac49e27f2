/*
 * Holds the in-memory bitmap to the byte layout of a Windows DIB: rows padded to four bytes, the
 * bottom one first. The cases fill images by hand, from GDI bitmaps or with noise, then read them
 * back as pixels or raw bits. Refused input must leave the earlier image in place.
 */
#include "tavro/pixmill/image.h"

#include <gmock/gmock.h>

#include <cstring>

#include "support/images.h"

using namespace tavro::test;
using namespace tavro::windows;
using testing::ElementsAre;

TEST(Image, RefusesImpossibleSizesAndKeepsWhatItHad) {
    CxImage image(3, 2, 4);
    // 65536 * 65536 bytes wrap to 0 in 32 bits. 0x80000000 pixels of one bit need only 256 MB, but
    // that width does not fit a signed 32-bit field.
    constexpr std::uint32_t kRefused[][3] = {
        {0, 1, 8}, {1, 0, 8}, {1, 1, 16}, {65536, 65536, 8}, {0xFFFFFFFF, 0xFFFFFFFF, 24}, {0x80000000, 1, 1}};
    for (auto const [width, height, bpp] : kRefused) EXPECT_FALSE(image.Create(width, height, bpp)) << width;
    EXPECT_EQ(image.GetSize(), 40 + 16 * 4 + 2 * 4);
}

TEST(Image, PacksPixelsAsADibAndIgnoresWhatLiesOutside) {
    CxImage mono(10, 2, 1), nibbles(3, 1, 4), color(1, 1, 24);
    mono.SetPixelIndex(0, 1, 1);
    mono.SetPixelIndex(9, 1, 1);
    // Pixel 10 would be bit 0x20 of the row's padding, so a missing width check would show in the
    // bits.
    mono.SetPixelIndex(10, 1, 1);
    mono.SetPixelIndex(1, 1, 2);
    EXPECT_THAT(mono.GetBits(), ElementsAre(0, 0, 0, 0, 0x80, 0x40, 0, 0));
    EXPECT_EQ(mono.GetPixelIndex(0, 2), CxImage::kNoIndex);

    nibbles.SetPixelIndex(1, 0, 7);
    nibbles.SetPixelColor(2, 0, {250, 250, 250});
    EXPECT_THAT(nibbles.GetBits(), ElementsAre(0x07, 0xF0, 0, 0));

    color.SetPixelColor(0, 0, {.rgbBlue = 1, .rgbGreen = 2, .rgbRed = 3});
    color.SetTransparentIndex(0);
    EXPECT_THAT(color.GetBits(), ElementsAre(1, 2, 3, 0));
    EXPECT_FALSE(color.HasTransparentColor());
}

TEST(Image, IsMadeFromABitmapOfEitherDirection) {
    void* bits = nullptr;
    auto const topDown =
        CreateDIBSection({{.biWidth = 1, .biHeight = -2, .biBitCount = 32, .biXPelsPerMeter = 2835}, {}}, &bits);
    // The negative height puts the top row first, so the copy has to swap the rows, drop each
    // fourth byte and pad again.
    std::memcpy(bits, "\1\2\3\4\5\6\7\10", 8);
    CxImage image;
    ASSERT_TRUE(image.CreateFromDIB(topDown));
    EXPECT_THAT(image.GetBits(), ElementsAre(5, 6, 7, 0, 1, 2, 3, 0));
    // 2835 pixels per metre * 0.0254 = 72.009.
    EXPECT_EQ(image.GetXDPI(), 72);

    // With a positive height the first byte belongs to the bottom row, where 0x40 gives pixel 1
    // the palette entry 1.
    auto const indexed = CreateDIBSection({{.biWidth = 2, .biHeight = 2, .biBitCount = 1}, {{}, {7, 8, 9}}}, &bits);
    *static_cast<std::uint8_t*>(bits) = 0x40;
    ASSERT_TRUE(image.CreateFromDIB(indexed));
    EXPECT_EQ(image.GetPixelColor(1, 0), (RGBQUAD{7, 8, 9}));

    DeleteObject(topDown);
    DeleteObject(indexed);
    EXPECT_FALSE(image.CreateFromDIB(indexed));
    EXPECT_EQ(image.GetWidth(), 2);
}

TEST(Image, ReducesFewColorsExactlyAndKeepsTheRest) {
    // 256 pixels have at most 256 colors, so a palette can hold each of them exactly.
    auto const source = withAlpha(noiseImage(16, 16, 24));
    auto reduced = source;
    ASSERT_TRUE(reduced.ReduceTo8Bpp());
    EXPECT_EQ(reduced.GetBpp(), 8);
    EXPECT_EQ(reduced.GetYDPI(), 150);
    for (std::uint32_t pixel = 0; pixel < 256; ++pixel) {
        ASSERT_EQ(reduced.GetPixelColor(pixel % 16, pixel / 16), source.GetPixelColor(pixel % 16, pixel / 16));
        ASSERT_EQ(reduced.GetAlphaPlane()[pixel], source.GetAlphaPlane()[pixel]);
    }
}

TEST(Image, DiffusesTheErrorOfReducingManyColors) {
    CxImage image(256, 256, 24);
    for (unsigned pixel = 0; pixel < 256 * 256; ++pixel) {
        image.SetPixelColor(pixel % 256, pixel / 256, {90, std::uint8_t(pixel / 256), std::uint8_t(pixel % 256)});
    }
    ASSERT_TRUE(image.ReduceTo8Bpp());
    // Without diffusion a column would show one of about 16 reds, up to 8 away from its own.
    for (int x = 16; x < 240; ++x) {
        double red = 0;
        for (int y = 0; y < 256; ++y) red += image.GetPixelColor(x, y).rgbRed / 256.0;
        ASSERT_NEAR(red, x, 3);
    }
}
