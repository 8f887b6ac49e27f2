/*
 * Decodes image files into one common form, so that tests can compare what was written whatever
 * the format. PNG, JPEG, TIFF and GIF go through their usual libraries; BMP is taken apart by
 * hand. Each reader delivers RGBA pixels with the top row first, and all but the GIF reader also
 * give the resolution in dots per inch.
 */
#include "support/image_files.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cmath>
#include <cstdio>
#include <cstring>

// It needs <cstdio> before it.
#include <jpeglib.h>

#include "support/scratch_folder.h"

namespace tavro::test {
namespace {

using std::filesystem::path;

Decoded readPng(path const& file) {
    auto* const stream = std::fopen(file.c_str(), "rb");
    auto* png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = png_create_info_struct(png);
    png_init_io(png, stream);
    // Expanding turns palette indices into RGB and a transparency table into an alpha channel, so
    // a color image arrives with three or four channels.
    png_read_png(png, info, PNG_TRANSFORM_EXPAND, nullptr);
    Decoded result{png_get_image_width(png, info),
                   png_get_image_height(png, info),
                   {},
                   png_get_x_pixels_per_inch(png, info),
                   png_get_y_pixels_per_inch(png, info)};
    int const channels = png_get_channels(png, info);
    // `row` is a copy of the library's pointer, so stepping it through the pixels leaves the row
    // table intact. The rows belong to `png` and must be read before it is destroyed.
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
    // The decoder reads straight from this buffer, which therefore has to outlive it.
    auto const bytes = readFile(file);
    jpeg_decompress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<unsigned char const*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    // Has to stand between reading the header, which sets a default, and starting, which fixes the
    // output format. This libjpeg-turbo color space fills alpha with 255.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    Decoded result{jpeg.output_width, jpeg.output_height, std::vector<Rgba>(jpeg.output_width * jpeg.output_height),
                   jpeg.X_density, jpeg.Y_density};
    // Unit 1 means dots per inch; with another unit the densities could not be compared as DPI.
    EXPECT_EQ(jpeg.density_unit, 1);
    // `jpeg_read_scanlines` advances `output_scanline`, which ends the loop.
    while (jpeg.output_scanline < jpeg.output_height) {
        auto* row = result.pixels[jpeg.output_scanline * result.width].data();
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    // libjpeg counts damaged data as warnings and carries on, so success alone would not reveal
    // it.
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
        // Packs each pixel with red in the lowest byte, so on a little-endian machine memory holds
        // R, G, B, A, as `Rgba` expects. Without the orientation argument the bottom row would
        // come first.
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
        // Transparent pixels become all zeros, whatever color their palette entry has. Without a
        // transparent index the field is -1, which no unsigned index equals.
        result.pixels.push_back(index == control.TransparentColor ? Rgba{} : Rgba{red, green, blue, 255});
    }
    DGifCloseFile(gif, nullptr);
    return result;
}

Decoded readBmp(path const& file) {
    auto const bytes = readFile(file);
    // Reads a little-endian number. `at` checks its last byte, so a field that runs past the end
    // of the file throws; the pointer then steps back to the first byte.
    auto const number = [&](std::size_t offset, std::size_t size = 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, &bytes.at(offset + size - 1) + 1 - size, size);
        return value;
    };
    EXPECT_TRUE(bytes.starts_with("BM"));
    EXPECT_EQ(number(2), bytes.size());
    Decoded result{number(18), number(22), {}, std::lround(number(38) * 0.0254), std::lround(number(42) * 0.0254)};
    auto const bpp = number(28, 2);
    // BMP stores the bottom row first, so counting down delivers the top row first.
    for (auto y = result.height; y-- > 0;) {
        for (std::uint32_t x = 0; x < result.width; ++x) {
            // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 *
            // 4 = 12 bytes.
            auto pixel = number(10) + y * ((result.width * bpp + 31) / 32 * 4) + x * bpp / 8;
            // For palette images `pixel` moves from the index to its color entry, so the lines
            // below serve both cases. At 1 bit, x = 9 lies in the second byte and is shifted by 8
            // - 1 - 1 = 6. With a 40-byte header, index 7 leads to offset 14 + 40 + 28 = 82.
            if (bpp <= 8)
                pixel = 14 + number(14) + 4 * (number(pixel, 1) >> (8 - bpp - x * bpp % 8) & ((1 << bpp) - 1));
            auto const byte = [&](int offset) { return std::uint8_t(number(pixel + offset, 1)); };
            result.pixels.push_back({byte(2), byte(1), byte(0), bpp == 32 ? byte(3) : CxImage::kOpaque});
        }
    }
    return result;
}

}  // namespace

// The caller's format picks the reader, not the file's content; a value without a case of its own
// is read as TIFF.
Decoded readImageFile(path const& file, CxImageFormat format) {
    switch (format) {
        case CxImageFormat::Bmp: return readBmp(file);
        case CxImageFormat::Gif: return readGif(file);
        case CxImageFormat::Jpeg: return readJpeg(file);
        case CxImageFormat::Png: return readPng(file);
        default: return readTiff(file);
    }
}

}  // namespace tavro::test
