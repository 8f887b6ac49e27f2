/*
 * Stores the pixels of an image and gives access to them by index, colour and alpha. `Create` lays
 * out the storage that the accessors rely on: rows from the bottom up, padded to 32 bits, that
 * hold palette indexes for up to 8 bits a pixel and blue, green and red bytes for 24. Alpha lies
 * in a plane of its own, one byte a pixel, and exists only on request. Setters ignore coordinates
 * outside the image, and getters answer them with a neutral value.
 */
#include "tavro/pixmill/image.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/pixmill/colors.h"
#include "tavro/tpal/failure.h"
#include "tavro/tpal/numeric.h"

using namespace tavro;
using namespace tavro::pixmill;

namespace {

constexpr std::int32_t kDefaultDpi = 96;
constexpr std::uint64_t kLargestSize = std::numeric_limits<std::int32_t>::max();
/// An inch and a metre in tenths of a millimetre.
constexpr std::int32_t kInch = 254;
constexpr std::int32_t kMetre = 10'000;
constexpr unsigned kBitsPerByte = 8;
/// Rows are padded to whole 32-bit words.
constexpr std::uint64_t kRowAlignmentBits = 32;

// Rounds to the nearest: 96 dpi is 3779.5 and gives 3780, which `DPIFromPelsPerMeter` turns back
// into 96. Negative values become 0.
std::int32_t pelsPerMeter(std::int32_t dpi) {
    return truncateTo<std::int32_t>(std::max(dpi, 0) * double{kMetre} / kInch + 0.5);
}

// Rounds up to whole words: 10 pixels of 24 bits are 240 bits, which take 8 words or 32 bytes. The
// 64-bit width keeps the product from wrapping.
std::uint64_t strideOf(std::uint64_t width, unsigned bpp) {
    return (width * bpp + kRowAlignmentBits - 1) / kRowAlignmentBits * (kRowAlignmentBits / kBitsPerByte);
}

std::uint64_t packedSize(std::size_t colors, std::uint64_t bitsSize) {
    return sizeof(CxImage::BITMAPINFOHEADER) + colors * sizeof(RGBQUAD) + bitsSize;
}

/// Where a pixel of at most 8 bits lies in its row.
struct PackedPixel {
    // The leftmost pixel has the highest bits. With 4 bits a pixel, x = 4 gives byte 2, shift 4
    // and mask 0xF0, and x = 5 gives byte 2, shift 0 and mask 0x0F.
    PackedPixel(std::uint32_t x, unsigned bpp)
        : byte(std::size_t{x} * bpp / kBitsPerByte),
          shift(kBitsPerByte - bpp - std::size_t{x} * bpp % kBitsPerByte),
          mask(((1u << bpp) - 1) << shift) {}

    // Members are initialised in this order, and `mask` needs `shift`.
    std::size_t byte;
    unsigned shift;
    unsigned mask;
};

}  // namespace

bool CxImage::Create(std::uint32_t width, std::uint32_t height, std::uint32_t bpp) noexcept {
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24) return false;
    // The width needs a limit of its own: at 1 bit a pixel the stride would still be small for a
    // width that `biWidth` cannot hold.
    if (width == 0 || height == 0 || width > kLargestSize) return false;
    std::uint32_t const colors = bpp == 24 ? 0 : 1u << bpp;
    std::uint64_t const stride = strideOf(width, bpp);
    // Testing the stride first keeps its product with the height within 64 bits. The limit on the
    // total lets `GetSize` answer in 32 bits.
    if (stride > kLargestSize || packedSize(colors, stride * height) > kLargestSize) return false;

    // The new image is built aside and takes the place of the old one in the last step, so a lack
    // of memory leaves the old one as it was.
    return attempt([&] {
        auto data = std::make_unique<Data>();
        data->stride = stride;
        data->bits.resize(stride * height);
        data->palette.reserve(colors);
        for (std::uint32_t index = 0; index < colors; ++index) {
            // Spreads the greys evenly from black to white: with 16 colours the step is 17, so
            // index 1 gives 17 and index 15 gives 255.
            int const grey = static_cast<int>(index * kFullLevel / (colors - 1));
            data->palette.push_back(colorOf(grey, grey, grey));
        }
        auto& header = data->header;
        header.biWidth = static_cast<std::int32_t>(width);
        header.biHeight = static_cast<std::int32_t>(height);
        header.biBitCount = bpp;
        header.biSizeImage = data->bits.size();
        header.biXPelsPerMeter = header.biYPelsPerMeter = pelsPerMeter(kDefaultDpi);
        header.biClrUsed = colors;
        data_.reset(data.release());
    });
}

bool CxImage::CreateFromDIB(windows::HGDIOBJ bitmap) noexcept {
    auto const dib = windows::readBitmap(bitmap);
    if (!dib) return false;
    auto const& [header, colors] = dib->info;
    bool const hasFourthByte = header.biBitCount == 32;
    // Negative for rows stored from the top down. It is widened first because the lowest 32-bit
    // value has no positive counterpart.
    std::uint32_t const height = std::abs(std::int64_t{header.biHeight});
    // A negative width turns into a huge unsigned one, which `Create` refuses, as it does other
    // depths such as 16 bits.
    if (!Create(header.biWidth, height, hasFourthByte ? 24 : header.biBitCount)) return false;

    // Entries that the bitmap does not supply keep their greys from `Create`.
    std::copy_n(colors.begin(), std::min(colors.size(), data_->palette.size()), data_->palette.begin());
    // Without a positive value the default set by `Create` stays.
    if (header.biXPelsPerMeter > 0) SetXDPI(DPIFromPelsPerMeter(header.biXPelsPerMeter));
    if (header.biYPelsPerMeter > 0) SetYDPI(DPIFromPelsPerMeter(header.biYPelsPerMeter));
    // The stride of the source. It differs from that of this image only for 32-bit pixels, so
    // other rows can be copied whole.
    std::size_t const stride = strideOf(GetWidth(), header.biBitCount);
    for (std::uint32_t y = 0; y < height; ++y) {
        // Turns top-down rows over: of 3 rows, row 0 then comes from the last one stored.
        auto const* const from = dib->bits.data.get() + stride * (header.biHeight < 0 ? height - 1 - y : y);
        auto* const to = row(y).data();
        if (hasFourthByte) {
            // Keeps blue, green and red and drops the fourth byte.
            for (std::size_t x = 0; x < GetWidth(); ++x) std::copy_n(from + x * 4, 3, to + x * 3);
        } else {
            std::copy_n(from, stride, to);
        }
    }
    return true;
}

std::int32_t CxImage::GetSize() const noexcept {
    return data_ ? static_cast<std::int32_t>(packedSize(data_->palette.size(), data_->bits.size())) : 0;
}

std::int32_t CxImage::DPIFromPelsPerMeter(std::int32_t pelsPerMeter) noexcept {
    return static_cast<std::int32_t>((std::int64_t{std::max(pelsPerMeter, 0)} * kInch + kMetre / 2) / kMetre);
}

std::int32_t CxImage::GetXDPI() const noexcept {
    return data_ ? DPIFromPelsPerMeter(data_->header.biXPelsPerMeter) : 0;
}
std::int32_t CxImage::GetYDPI() const noexcept {
    return data_ ? DPIFromPelsPerMeter(data_->header.biYPelsPerMeter) : 0;
}

void CxImage::SetXDPI(std::int32_t dpi) noexcept {
    if (data_) data_->header.biXPelsPerMeter = pelsPerMeter(dpi);
}

void CxImage::SetYDPI(std::int32_t dpi) noexcept {
    if (data_) data_->header.biYPelsPerMeter = pelsPerMeter(dpi);
}

// Of equally near entries the first wins. An empty palette gives 0.
std::uint8_t CxImage::GetNearestIndex(RGBQUAD color) const noexcept {
    auto const palette = GetPalette();
    auto const distance = [&](RGBQUAD entry) { return squaredDistance(entry, color); };
    return std::ranges::min_element(palette, {}, distance) - palette.begin();
}

std::int32_t CxImage::GetPixelIndex(std::uint32_t x, std::uint32_t y) const noexcept {
    if (!contains(x, y) || data_->palette.empty()) return kNoIndex;
    PackedPixel const pixel(x, GetBpp());
    return static_cast<std::int32_t>((row(y)[pixel.byte] & pixel.mask) >> pixel.shift);
}

void CxImage::SetPixelIndex(std::uint32_t x, std::uint32_t y, std::uint8_t index) noexcept {
    // The test against the palette also keeps an index from spilling into the bits of neighbouring
    // pixels.
    if (!contains(x, y) || index >= data_->palette.size()) return;
    PackedPixel const pixel(x, GetBpp());
    auto& byte = row(y)[pixel.byte];
    // Replaces this pixel's bits alone: index 3 at mask 0xF0 turns 0xAB into 0x3B.
    byte = (byte & ~pixel.mask) | index << pixel.shift;
}

RGBQUAD CxImage::GetPixelColor(std::uint32_t x, std::uint32_t y) const noexcept {
    if (!contains(x, y)) return {};
    if (!data_->palette.empty()) return data_->palette[GetPixelIndex(x, y)];
    auto const pixel = row(y).subspan(std::size_t{x} * 3);
    return colorOf(pixel[2], pixel[1], pixel[0]);
}

void CxImage::SetPixelColor(std::uint32_t x, std::uint32_t y, RGBQUAD color) noexcept {
    if (!contains(x, y)) return;
    // The palette stays as it is, so the colour read back may differ from the one given.
    if (!data_->palette.empty()) return SetPixelIndex(x, y, GetNearestIndex(color));
    auto const pixel = row(y).subspan(std::size_t{x} * 3);
    pixel[0] = color.rgbBlue;
    pixel[1] = color.rgbGreen;
    pixel[2] = color.rgbRed;
}

void CxImage::SetTransparentIndex(std::int32_t index) noexcept {
    // An index outside the palette removes the transparency, and so does any index when there is
    // no palette.
    if (data_) data_->transparentIndex = index >= 0 && index < std::ssize(data_->palette) ? index : kNoIndex;
}

RGBQUAD CxImage::GetTransparentColor() const noexcept {
    return HasTransparentColor() ? data_->palette[data_->transparentIndex] : RGBQUAD{};
}

bool CxImage::CreateAlpha() noexcept {
    // A new plane starts opaque. One that already has its full size keeps its levels.
    return data_ && attempt([&] { data_->alpha.resize(std::size_t{GetWidth()} * GetHeight(), kOpaque); });
}

void CxImage::DeleteAlpha() noexcept {
    // Assigning a new vector gives the memory back, which `clear` would not.
    if (data_) data_->alpha = std::vector<std::uint8_t>();
}

std::uint8_t CxImage::GetPixelAlpha(std::uint32_t x, std::uint32_t y) const noexcept {
    if (!contains(x, y)) return 0;
    return HasAlpha() ? data_->alpha[std::size_t{y} * GetWidth() + x] : kOpaque;
}

void CxImage::SetPixelAlpha(std::uint32_t x, std::uint32_t y, std::uint8_t alpha) noexcept {
    // Has no effect until `CreateAlpha` has made the plane.
    if (contains(x, y) && HasAlpha()) data_->alpha[std::size_t{y} * GetWidth() + x] = alpha;
}
