// Every format is read back by its own library.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

// It needs <cstdio> before it.
#include <jpeglib.h>

#include "support/images.h"
#include "support/resource_limit.h"
#include "support/scratch_folder.h"

using namespace tavro::test;
using std::filesystem::path;

namespace {

using Rgba = std::array<std::uint8_t, 4>;

struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::vector<Rgba> pixels;  ///< Top row first.
    long xDpi = 0, yDpi = 0;
    std::uint16_t compression = 0;
};

Decoded readPng(path const& file) {
    auto* const stream = std::fopen(file.c_str(), "rb");
    auto* png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = png_create_info_struct(png);
    png_init_io(png, stream);
    png_read_png(png, info, PNG_TRANSFORM_EXPAND, nullptr);
    Decoded result{png_get_image_width(png, info),
                   png_get_image_height(png, info),
                   {},
                   png_get_x_pixels_per_inch(png, info),
                   png_get_y_pixels_per_inch(png, info)};
    int const channels = png_get_channels(png, info);
    for (auto const* row : std::span(png_get_rows(png, info), result.height)) {
        for (std::uint32_t x = 0; x < result.width; ++x, row += channels) {
            result.pixels.push_back({row[0], row[1], row[2], channels == 4 ? row[3] : CxImage::kOpaque});
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(stream);
    return result;
}

Decoded readJpeg(path const& file) {
    auto const bytes = readFile(file);
    jpeg_decompress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<unsigned char const*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    Decoded result{jpeg.output_width, jpeg.output_height, std::vector<Rgba>(jpeg.output_width * jpeg.output_height),
                   jpeg.X_density, jpeg.Y_density};
    EXPECT_EQ(jpeg.density_unit, 1);
    while (jpeg.output_scanline < jpeg.output_height) {
        auto* row = result.pixels[jpeg.output_scanline * result.width].data();
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    EXPECT_EQ(errors.num_warnings, 0);
    jpeg_destroy_decompress(&jpeg);
    return result;
}

Decoded readTiff(path const& file) {
    auto* const tiff = TIFFOpen(file.c_str(), "r");
    Decoded result;
    float xDpi = 0, yDpi = 0;
    std::uint16_t samples = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &result.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &result.height);
    TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &xDpi);
    TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &yDpi);
    TIFFGetField(tiff, TIFFTAG_COMPRESSION, &result.compression);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    result.xDpi = std::lround(xDpi);
    result.yDpi = std::lround(yDpi);
    result.pixels.resize(result.width * result.height);
    if (samples == 4) {  // The general reader would premultiply.
        for (std::uint32_t y = 0; y < result.height; ++y) TIFFReadScanline(tiff, &result.pixels[y * result.width], y);
    } else {
        TIFFReadRGBAImageOriented(tiff, result.width, result.height,
                                  reinterpret_cast<std::uint32_t*>(result.pixels.data()), ORIENTATION_TOPLEFT);
    }
    TIFFClose(tiff);
    return result;
}

Decoded readGif(path const& file) {
    auto* const gif = DGifOpenFileName(file.c_str(), nullptr);
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    GraphicsControlBlock control;
    DGifSavedExtensionToGCB(gif, 0, &control);
    Decoded result{std::uint32_t(gif->SWidth), std::uint32_t(gif->SHeight), {}};
    for (auto const index : std::span(gif->SavedImages[0].RasterBits, result.width * result.height)) {
        auto const [red, green, blue] = gif->SColorMap->Colors[index];
        result.pixels.push_back(index == control.TransparentColor ? Rgba{} : Rgba{red, green, blue, 255});
    }
    DGifCloseFile(gif, nullptr);
    return result;
}

Decoded readBmp(path const& file) {
    auto const bytes = readFile(file);
    auto const number = [&](std::size_t offset, std::size_t size = 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, &bytes.at(offset + size - 1) + 1 - size, size);
        return value;
    };
    EXPECT_TRUE(bytes.starts_with("BM"));
    EXPECT_EQ(number(2), bytes.size());
    Decoded result{number(18), number(22), {}, std::lround(number(38) * 0.0254), std::lround(number(42) * 0.0254)};
    auto const bpp = number(28, 2);
    for (auto y = result.height; y-- > 0;) {
        for (std::uint32_t x = 0; x < result.width; ++x) {
            auto pixel = number(10) + y * ((result.width * bpp + 31) / 32 * 4) + x * bpp / 8;
            if (bpp <= 8)
                pixel = 14 + number(14) + 4 * (number(pixel, 1) >> (8 - bpp - x * bpp % 8) & ((1 << bpp) - 1));
            auto const byte = [&](int offset) { return std::uint8_t(number(pixel + offset, 1)); };
            result.pixels.push_back({byte(2), byte(1), byte(0), bpp == 32 ? byte(3) : CxImage::kOpaque});
        }
    }
    return result;
}

Decoded saveAndRead(CxImage const& image, CxImageFormat format) {
    ScratchFolder const folder;
    auto const file = folder / "bïld";
    CxMemoryFile memory;
    EXPECT_TRUE(image.Save(file.u16string().c_str(), format));
    EXPECT_TRUE(image.Encode(&memory, format));
    EXPECT_TRUE(readFile(file) == std::string(memory.GetBytes().begin(), memory.GetBytes().end()));
    switch (format) {
        case CxImageFormat::Bmp: return readBmp(file);
        case CxImageFormat::Gif: return readGif(file);
        case CxImageFormat::Jpeg: return readJpeg(file);
        case CxImageFormat::Png: return readPng(file);
        default: return readTiff(file);
    }
}

/// The pixels as a file of that format can hold them.
std::vector<Rgba> pixelsOf(CxImage const& image, CxImageFormat format) {
    std::vector<Rgba> pixels;
    for (auto y = image.GetHeight(); y-- > 0;) {
        for (std::uint32_t x = 0; x < image.GetWidth(); ++x) {
            auto const color = image.GetPixelColor(x, y);
            Rgba pixel{color.rgbRed, color.rgbGreen, color.rgbBlue, image.GetPixelAlpha(x, y)};
            bool const keyed = image.HasTransparentColor() && image.GetPixelIndex(x, y) == image.GetTransparentIndex();
            if (keyed && format != CxImageFormat::Bmp) pixel[3] = 0;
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
        for (std::uint8_t y = 0; y < 199; ++y) {
            for (std::uint8_t x = 0; x < 201; ++x) image.SetPixelColor(x, y, {30, y, x});
        }
        auto const decoded = saveAndRead(image, CxImageFormat::Jpeg);
        auto const expected = pixelsOf(image, CxImageFormat::Jpeg);
        EXPECT_EQ(decoded.xDpi, 72);
        EXPECT_EQ(decoded.yDpi, 96);
        ASSERT_EQ(decoded.pixels.size(), expected.size());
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
    for (auto const [bpp, first, second, asked, written] : kCases) {
        auto image = noiseImage(301, 250, bpp);
        image.GetPalette()[0] = {first, first, first};
        image.GetPalette()[1] = {second, second, second};
        image.SetTiffCompression(asked);
        auto const decoded = saveAndRead(image, CxImageFormat::Tiff);
        EXPECT_EQ(decoded.compression, written);
        EXPECT_TRUE(decoded.pixels == pixelsOf(image, CxImageFormat::Tiff));
    }
}

TEST(ImageFiles, GifWithAFullPaletteGivesItsRarestColorUpForTransparency) {
    CxImage image(256, 2, 8);
    image.CreateAlpha();
    for (unsigned pixel = 0; pixel < 512; ++pixel) image.SetPixelIndex(pixel % 256, pixel / 256, pixel % 256);
    image.SetPixelAlpha(100, 0, 0);
    auto expected = pixelsOf(image, CxImageFormat::Gif);
    expected[100] = {99, 99, 99, 255};
    EXPECT_EQ(saveAndRead(image, CxImageFormat::Gif).pixels, expected);
}

TEST(ImageFiles, AFailureLeavesTheOldFileAndNoOther) {
    ScratchFolder const folder;
    auto const file = (folder / "image").u16string();
    writeFile(file, "old");
    auto const image = noiseImage(100, 100, 24);
    CxImage const tooWide(70'000, 1, 1);

    EXPECT_FALSE(tooWide.Save(file.c_str(), CxImageFormat::Jpeg));
    EXPECT_FALSE(tooWide.Save(file.c_str(), CxImageFormat::Gif));
    EXPECT_FALSE(CxImage().Save(file.c_str(), CxImageFormat::Png));
    EXPECT_FALSE(image.Save(file.c_str(), CxImageFormat{5}));
    EXPECT_FALSE(image.Save((folder / "missing/image").u16string().c_str(), CxImageFormat::Png));
    EXPECT_FALSE(image.Save(u"/dev/full", CxImageFormat::Png));
    EXPECT_FALSE(image.Save(nullptr, CxImageFormat::Png));
    EXPECT_FALSE(image.Encode(nullptr, CxImageFormat::Png));
    bool const savedOnFullDisk = (ResourceLimit(RLIMIT_FSIZE, 1000), image.Save(file.c_str(), CxImageFormat::Bmp));
    EXPECT_FALSE(savedOnFullDisk);

    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}
