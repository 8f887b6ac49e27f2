/*
 * Writes images in several formats, reads the files back and compares them pixel by pixel with
 * what the format can hold. One helper saves and decodes, the other works out the expected pixels
 * from the image in memory. Lossless formats must match exactly and JPEG closely, and a failed
 * save must leave the folder as it was.
 */
#include "support/image_files.h"

#include <gtest/gtest.h>
#include <tiff.h>

#include <cmath>

#include "support/images.h"
#include "support/resource_limit.h"
#include "support/scratch_folder.h"

using namespace tavro::test;
using std::filesystem::path;

namespace {

Decoded saveAndRead(CxImage const& image, CxImageFormat format) {
    ScratchFolder const folder;
    // The name has no extension, so the format can come only from the argument, and the ï tests a
    // path outside ASCII.
    auto const file = folder / "bïld";
    CxMemoryFile memory;
    EXPECT_TRUE(image.Save(file.u16string().c_str(), format));
    EXPECT_TRUE(image.Encode(&memory, format));
    // Saving to a file and encoding to memory must give the same bytes, so decoding the file
    // covers both.
    EXPECT_TRUE(readFile(file) == std::string(memory.GetBytes().begin(), memory.GetBytes().end()));
    return readImageFile(file, format);
}

/// The pixels as a file of that format can hold them.
std::vector<Rgba> pixelsOf(CxImage const& image, CxImageFormat format) {
    std::vector<Rgba> pixels;
    // Row 0 is the bottom one, so counting down lists the top row first. Testing before the
    // decrement stops the unsigned counter at 0 and also copes with an empty image.
    for (auto y = image.GetHeight(); y-- > 0;) {
        for (std::uint32_t x = 0; x < image.GetWidth(); ++x) {
            auto const color = image.GetPixelColor(x, y);
            Rgba pixel{color.rgbRed, color.rgbGreen, color.rgbBlue, image.GetPixelAlpha(x, y)};
            bool const keyed = image.HasTransparentColor() && image.GetPixelIndex(x, y) == image.GetTransparentIndex();
            // BMP keeps the pixel's own alpha here, as the transparent index is not expected to
            // survive in that format.
            if (keyed && format != CxImageFormat::Bmp) pixel[3] = 0;
            // GIF pixels are either opaque or clear: alpha 127 becomes a pixel of zeros, and 128
            // becomes 255.
            if (format == CxImageFormat::Gif) pixel = pixel[3] < 128 ? Rgba{} : Rgba{pixel[0], pixel[1], pixel[2], 255};
            pixels.push_back(pixel);
        }
    }
    return pixels;
}

}  // namespace

TEST(ImageFiles, LosslessFormatsKeepPixelsResolutionAndTransparency) {
    for (auto const format : {CxImageFormat::Bmp, CxImageFormat::Gif, CxImageFormat::Png, CxImageFormat::Tiff}) {
        for (std::uint32_t const bpp : {1, 4, 8, 24}) {
            // At 1 bit, a width of 13 leaves part of the second byte of a row unused, while 32
            // fills four bytes exactly.
            for (std::uint32_t const width : {1, 13, 32}) {
                auto const plain = noiseImage(width, 7, bpp);
                auto keyed = plain;
                keyed.SetTransparentIndex(plain.GetPixelIndex(0, 0));
                for (auto const& image : {plain, keyed, withAlpha(plain)}) {
                    SCOPED_TRACE(testing::Message()
                                 << "format " << int(format) << ", " << bpp << " bits, width " << width << ", key "
                                 << image.HasTransparentColor() << ", alpha " << image.HasAlpha());
                    auto const decoded = saveAndRead(image, format);
                    EXPECT_EQ(decoded.width, width);
                    EXPECT_EQ(decoded.pixels, pixelsOf(image, format));
                    // GIF has no field for resolution in dots per inch, so the checks below cannot
                    // apply to it.
                    if (format == CxImageFormat::Gif) continue;
                    EXPECT_EQ(decoded.xDpi, 300);
                    EXPECT_EQ(decoded.yDpi, 150);
                }
            }
        }
    }
}

TEST(ImageFiles, JpegComesCloseInColorAndInGrey) {
    for (std::uint32_t const bpp : {8, 24}) {
        CxImage image(201, 199, bpp);
        image.SetXDPI(72);
        // The counters are 8 bits wide, which is enough for 199 and 201; a side of 256 or more
        // would never end its loop.
        for (std::uint8_t y = 0; y < 199; ++y) {
            for (std::uint8_t x = 0; x < 201; ++x) image.SetPixelColor(x, y, {30, y, x});
        }
        auto const decoded = saveAndRead(image, CxImageFormat::Jpeg);
        // Taken from the image after its pixels were set, so rounding to an 8-bit palette is not
        // blamed on JPEG.
        auto const expected = pixelsOf(image, CxImageFormat::Jpeg);
        EXPECT_EQ(decoded.xDpi, 72);
        EXPECT_EQ(decoded.yDpi, 96);
        ASSERT_EQ(decoded.pixels.size(), expected.size());
        // Runs through single channels: sample 5 is pixel 1, channel 1. The size check above keeps
        // the index in range.
        for (std::size_t sample = 0; sample < expected.size() * 4; ++sample) {
            ASSERT_NEAR(decoded.pixels[sample / 4][sample % 4], expected[sample / 4][sample % 4], 6) << sample;
        }
    }
}

TEST(ImageFiles, TiffUsesGroup4OnlyForOneBit) {
    struct Case {
        std::uint32_t bpp;
        std::uint8_t firstGrey, secondGrey;
        CxTiffCompression asked;
        int written;
    };
    constexpr Case kCases[] = {
        {1, 0, 255, CxTiffCompression::Group4, COMPRESSION_CCITTFAX4},
        {1, 255, 0, CxTiffCompression::Group4, COMPRESSION_CCITTFAX4},
        {1, 40, 200, CxTiffCompression::Group4, COMPRESSION_CCITTFAX4},
        {1, 0, 255, CxTiffCompression::Lzw, COMPRESSION_LZW},
        {8, 0, 255, CxTiffCompression::Group4, COMPRESSION_LZW},
        {8, 0, 255, CxTiffCompression::None, COMPRESSION_NONE},
    };
    // Group 4 asked for at 8 bits falls back to LZW. The 1-bit palettes include a reversed one and
    // two greys, whose colors must all survive.
    for (auto const [bpp, first, second, asked, written] : kCases) {
        auto image = noiseImage(301, 250, bpp);
        image.GetPalette()[0] = {first, first, first};
        image.GetPalette()[1] = {second, second, second};
        image.SetTiffCompression(asked);
        auto const decoded = saveAndRead(image, CxImageFormat::Tiff);
        EXPECT_EQ(decoded.compression, written);
        // Compared inside EXPECT_TRUE so that a failure does not print the 75,250 pixels.
        EXPECT_TRUE(decoded.pixels == pixelsOf(image, CxImageFormat::Tiff));
    }
}

TEST(ImageFiles, GifWithAFullPaletteGivesItsRarestColorUpForTransparency) {
    CxImage image(256, 2, 8);
    image.CreateAlpha();
    for (unsigned pixel = 0; pixel < 512; ++pixel) image.SetPixelIndex(pixel % 256, pixel / 256, pixel % 256);
    // Each index is used twice, so clearing one pixel leaves 100 with a single visible use, the
    // fewest of all.
    image.SetPixelAlpha(100, 0, 0);
    auto expected = pixelsOf(image, CxImageFormat::Gif);
    // Rows are listed from the top, so this is the pixel at (100, 1), still visible but moved to
    // the neighboring grey 99. The cleared one is at 356.
    expected[100] = {99, 99, 99, 255};
    EXPECT_EQ(saveAndRead(image, CxImageFormat::Gif).pixels, expected);
}

TEST(ImageFiles, AFailureLeavesTheOldFileAndNoOther) {
    ScratchFolder const folder;
    auto const file = (folder / "image").u16string();
    writeFile(file, "old");
    auto const image = noiseImage(100, 100, 24);
    // JPEG and GIF store the width in 16 bits, which end at 65,535.
    CxImage const tooWide(70'000, 1, 1);

    EXPECT_FALSE(tooWide.Save(file.c_str(), CxImageFormat::Jpeg));
    EXPECT_FALSE(tooWide.Save(file.c_str(), CxImageFormat::Gif));
    EXPECT_FALSE(CxImage().Save(file.c_str(), CxImageFormat::Png));
    EXPECT_FALSE(image.Save(file.c_str(), CxImageFormat{5}));
    EXPECT_FALSE(image.Save((folder / "missing/image").u16string().c_str(), CxImageFormat::Png));
    // On Linux this device accepts being opened but fails writes as if the disk were full.
    EXPECT_FALSE(image.Save(u"/dev/full", CxImageFormat::Png));
    EXPECT_FALSE(image.Save(nullptr, CxImageFormat::Png));
    EXPECT_FALSE(image.Encode(nullptr, CxImageFormat::Png));
    // The comma keeps the temporary limit alive until Save returns and ends it with the statement.
    // The pixels alone need 30,000 bytes, so writing fails partway.
    bool const savedOnFullDisk = (ResourceLimit(RLIMIT_FSIZE, 1000), image.Save(file.c_str(), CxImageFormat::Bmp));
    EXPECT_FALSE(savedOnFullDisk);

    EXPECT_EQ(readFile(file), "old");
    // A single entry means that no partly written file was left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}
