/*
 * Writes an image as a Windows bitmap: file header, info header, palette and pixel rows. Without
 * an alpha plane the palette and rows go out as they lie in memory; with one, each pixel is
 * widened to 32 bits behind a longer header. Both ways keep the bottom row first, as the image
 * does.
 */
#include <bit>
#include <limits>

#include "platform/pixmill/encoders.h"

namespace tavro::pixmill {
namespace {

using windows::BITMAPINFOHEADER;
using windows::RGBQUAD;

static_assert(std::endian::native == std::endian::little, "records are written as they lie in memory");

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kSrgb = 0x73524742;

/// What the fourth version of the header adds. Only with it do readers take a pixel's fourth byte for its alpha.
struct HeaderExtension {
    std::uint32_t redMask = 0x00FF0000;
    std::uint32_t greenMask = 0x0000FF00;
    std::uint32_t blueMask = 0x000000FF;
    std::uint32_t alphaMask = 0xFF000000;
    std::uint32_t colorSpace = kSrgb;
    std::uint32_t unusedCalibration[12] = {};
};

template <class Record>
void put(Bytes& file, Record const& record) {
    auto const* const bytes = reinterpret_cast<std::uint8_t const*>(&record);
    file.insert(file.end(), bytes, bytes + sizeof record);
}

void putHeaders(Bytes& file, BITMAPINFOHEADER const& header) {
    // With a 40-byte header and 256 colours the pixels start at 14 + 40 + 256 * 4 = 1078.
    std::uint32_t const bitsOffset = kFileHeaderSize + header.biSize + header.biClrUsed * sizeof(RGBQUAD);
    std::uint32_t const fileSize = bitsOffset + header.biSizeImage;
    file.reserve(fileSize);
    // The fields go out one by one, since a struct would be padded after the two letters and
    // exceed 14 bytes.
    file.push_back('B');
    file.push_back('M');
    put(file, fileSize);
    put(file, std::uint32_t{0});
    put(file, bitsOffset);
    put(file, header);
}

bool encodeWithAlpha(CxImage const& image, Bytes& file) {
    // The alpha plane has one byte for each pixel, so its size is the number of pixels.
    std::uint64_t const bitsSize = image.GetAlphaPlane().size() * sizeof(RGBQUAD);
    if (bitsSize > std::numeric_limits<std::int32_t>::max()) return false;
    auto header = *image.GetHeader();
    // The extension has 17 fields of 4 bytes, which makes 40 + 68 = 108.
    header.biSize += sizeof(HeaderExtension);
    header.biBitCount = 32;
    header.biCompression = kBitFields;
    header.biSizeImage = bitsSize;
    header.biClrUsed = 0;
    putHeaders(file, header);
    put(file, HeaderExtension{});
    for (std::uint32_t y = 0; y < image.GetHeight(); ++y) {
        for (std::uint32_t x = 0; x < image.GetWidth(); ++x) {
            auto pixel = image.GetPixelColor(x, y);
            pixel.rgbReserved = opacityAt(image, x, y);
            // Rows of 4-byte pixels end on a 32-bit boundary by themselves and need no padding.
            put(file, pixel);
        }
    }
    return true;
}

}  // namespace

bool encodeBmp(CxImage const& image, Bytes& file) {
    if (image.HasAlpha()) return encodeWithAlpha(image, file);
    putHeaders(file, *image.GetHeader());
    for (auto const& color : image.GetPalette()) put(file, color);
    return append(file, image.GetBits());
}

}  // namespace tavro::pixmill
