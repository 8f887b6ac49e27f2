#include "platform/windows/gdi/objects.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "tavro/tpal/failure.h"

namespace tavro::windows {
namespace {

constexpr int kDepths[] = {1, 4, 8, 24, 32};
constexpr int kBitsPerByte = 8;
/// Rows are padded to whole 32-bit words.
constexpr std::size_t kRowAlignmentBits = 32;

bool isIndexed(BITMAPINFOHEADER const& header) { return header.biBitCount <= kBitsPerByte; }

std::size_t rowSize(BITMAPINFOHEADER const& header) {
    return (static_cast<std::size_t>(header.biWidth) * header.biBitCount + kRowAlignmentBits - 1) / kRowAlignmentBits *
           (kRowAlignmentBits / kBitsPerByte);
}

std::uint32_t checkedImageSize(BITMAPINFOHEADER const& header) {
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biCompression != 0 ||
        std::ranges::count(kDepths, header.biBitCount) == 0) {
        throw std::invalid_argument("Unsupported bitmap format");
    }
    auto const rows = static_cast<std::size_t>(std::abs(std::int64_t{header.biHeight}));
    if (rows > std::numeric_limits<std::uint32_t>::max() / rowSize(header)) throw std::length_error("Bitmap too large");
    return static_cast<std::uint32_t>(rows * rowSize(header));
}

/// Where the index of column `x` lies in its byte: the leftmost pixel has the highest bits.
int indexShift(int x, int depth) { return kBitsPerByte - depth - x % (kBitsPerByte / depth) * depth; }

RGBQUAD toQuad(COLORREF color) {
    return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color)};
}

int nearestEntry(std::vector<RGBQUAD> const& table, RGBQUAD wanted) {
    auto const distance = [wanted](RGBQUAD entry) {
        return std::abs(entry.rgbRed - wanted.rgbRed) + std::abs(entry.rgbGreen - wanted.rgbGreen) +
               std::abs(entry.rgbBlue - wanted.rgbBlue);
    };
    return static_cast<int>(std::ranges::min_element(table, {}, distance) - table.begin());
}

}  // namespace

Bitmap::Bitmap(BITMAPINFO info, SharedPixels section) : info_(std::move(info)), bits_(std::move(section)) {
    BITMAPINFOHEADER& header = info_.bmiHeader;
    header.biSizeImage = checkedImageSize(header);
    header.biClrUsed = isIndexed(header) ? 1U << header.biBitCount : 0;
    info_.bmiColors.resize(header.biClrUsed);
    if (!bits_.data) {
        bits_.data = std::make_unique<std::uint8_t[]>(header.biSizeImage);
    } else if (bits_.size < header.biSizeImage) {
        throw std::length_error("Section smaller than the bitmap");
    }
    bits_.size = header.biSizeImage;
}

int Bitmap::height() const noexcept { return std::abs(info_.bmiHeader.biHeight); }

BITMAPINFO Bitmap::info() const {
    std::scoped_lock const lock(colorsMutex_);
    return info_;
}

unsigned Bitmap::setColors(unsigned first, std::span<RGBQUAD const> colors) {
    std::scoped_lock const lock(colorsMutex_);
    std::vector<RGBQUAD>& table = info_.bmiColors;
    if (first >= table.size()) return 0;
    colors = colors.first(std::min(colors.size(), table.size() - first));
    std::ranges::copy(colors, table.begin() + first);
    return static_cast<unsigned>(colors.size());
}

std::uint8_t& Bitmap::firstByteOf(int x, int y) const noexcept {
    BITMAPINFOHEADER const& header = info_.bmiHeader;
    std::size_t const row = header.biHeight < 0 ? y : header.biHeight - 1 - y;
    return bits_.data.get()[row * rowSize(header) + static_cast<std::size_t>(x) * header.biBitCount / kBitsPerByte];
}

COLORREF Bitmap::pixel(int x, int y) const {
    std::uint8_t const* const bytes = &firstByteOf(x, y);
    if (!isIndexed(info_.bmiHeader)) return RGB(bytes[2], bytes[1], bytes[0]);
    int const depth = info_.bmiHeader.biBitCount;
    std::scoped_lock const lock(colorsMutex_);
    RGBQUAD const entry = info_.bmiColors[*bytes >> indexShift(x, depth) & ((1 << depth) - 1)];
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

void Bitmap::setPixel(int x, int y, COLORREF color) {
    std::uint8_t* const bytes = &firstByteOf(x, y);
    RGBQUAD const quad = toQuad(color);
    if (!isIndexed(info_.bmiHeader)) {
        bytes[0] = quad.rgbBlue;
        bytes[1] = quad.rgbGreen;
        bytes[2] = quad.rgbRed;
        return;
    }
    int const depth = info_.bmiHeader.biBitCount;
    int const shift = indexShift(x, depth);
    std::scoped_lock const lock(colorsMutex_);
    int const neighbours = *bytes & ~(((1 << depth) - 1) << shift);
    *bytes = static_cast<std::uint8_t>(neighbours | nearestEntry(info_.bmiColors, quad) << shift);
}

HBITMAP CreateDIBSection(BITMAPINFO const& info, void** bits, SharedPixels section) noexcept {
    if (bits) *bits = nullptr;
    return orOnFailure(nullptr, [&] {
        auto const bitmap = std::make_shared<Bitmap>(info, std::move(section));
        auto const handle = static_cast<HBITMAP>(issueHandle(bitmap));
        if (bits) *bits = bitmap->bits().data.get();
        return handle;
    });
}

std::optional<BitmapContents> readBitmap(HGDIOBJ bitmap) noexcept {
    auto const found = find<Bitmap>(bitmap);
    if (!found) return std::nullopt;
    return orOnFailure(std::nullopt, [&] { return std::optional(BitmapContents{found->info(), found->bits()}); });
}

HPEN CreatePen(PenStyle style, int width, COLORREF color) noexcept {
    return orOnFailure(nullptr,
                       [&] { return static_cast<HPEN>(issueHandle(std::make_shared<Pen>(style, width, color))); });
}

HBRUSH CreateBrushIndirect(LOGBRUSH const* brush) noexcept {
    if (!brush) return nullptr;
    return orOnFailure(nullptr, [&] { return static_cast<HBRUSH>(issueHandle(std::make_shared<Brush>(*brush))); });
}

bool DeleteObject(HGDIOBJ object) noexcept {
    auto const found = find<SelectableObject>(object);
    return found && (found->stock || endHandle(object));
}

}  // namespace tavro::windows
