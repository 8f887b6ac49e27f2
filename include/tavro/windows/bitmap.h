// Device-independent bitmaps behind handles: what the image store caches and what an image record hands to a device.
//
// A handle is a serial number, never an address, and is never given out twice: with a null, deleted or made-up one
// every call fails and changes nothing. No call throws. Any thread may use any bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tavro/export.h"

namespace tavro::windows {

/// A pen, a brush or a bitmap.
using HGDIOBJ = void*;
using HBITMAP = struct BitmapHandle*;

struct RGBQUAD {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;

    bool operator==(RGBQUAD const&) const = default;
};

/// Rows are padded to four bytes and run bottom-up, or top-down when the height is negative.
struct BITMAPINFOHEADER {
    std::uint32_t biSize = sizeof(BITMAPINFOHEADER);
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;  ///< 1, 4 or 8 (indexes into the colour table), 24 or 32 (blue, green, red).
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;

    bool operator==(BITMAPINFOHEADER const&) const = default;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40 && sizeof(RGBQUAD) == 4);

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    std::vector<RGBQUAD> bmiColors;
};

/// Memory that lives as long as somebody holds it, such as a view of a mapped file whose deleter unmaps it.
struct SharedPixels {
    std::shared_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

/// A new bitmap, to be ended with `DeleteObject`. Its pixels are `section` itself when that is given, else zeroed
/// memory of its own; `bits`, unless null, receives their address. A short colour table is filled up with black.
/// Null for an empty size, another depth, compression, a section that is too small, or lack of memory.
TAVRO_API HBITMAP CreateDIBSection(BITMAPINFO const& info, void** bits, SharedPixels section = {}) noexcept;

/// Ends the handle of a pen, a brush or a bitmap. A context that has the object selected goes on using it.
TAVRO_API bool DeleteObject(HGDIOBJ object) noexcept;

struct BitmapContents {
    BITMAPINFO info;    ///< As it was when read; `biSizeImage` and `biClrUsed` are always filled in.
    SharedPixels bits;  ///< The bitmap's own pixels, kept alive even past its deletion.
};

/// Nothing when the handle is not that of a bitmap.
TAVRO_API std::optional<BitmapContents> readBitmap(HGDIOBJ bitmap) noexcept;

}  // namespace tavro::windows
