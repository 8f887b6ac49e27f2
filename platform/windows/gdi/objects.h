// The objects that can be selected into a context.
#pragma once

#include <mutex>
#include <span>

#include "platform/windows/gdi/handle_table.h"
#include "tavro/windows/device_context.h"

namespace tavro::windows {

struct SelectableObject : Resource {};

struct Pen : SelectableObject {
    Pen(PenStyle style, int width, COLORREF color) : style(style), width(width), color(color) {}

    PenStyle const style;
    int const width;
    COLORREF const color;
};

struct Brush : SelectableObject {
    explicit Brush(LOGBRUSH const& look) : look(look) {}

    LOGBRUSH const look;
};

/// Pixels are addressed from the top left corner and must lie within `width()` and `height()`.
class Bitmap : public SelectableObject {
public:
    /// No pixels.
    Bitmap() = default;
    /// Throws where `CreateDIBSection` answers null.
    Bitmap(BITMAPINFO info, SharedPixels section);

    int width() const noexcept { return info_.bmiHeader.biWidth; }
    int height() const noexcept;
    SharedPixels const& bits() const noexcept { return bits_; }
    BITMAPINFO info() const;
    unsigned setColors(unsigned first, std::span<RGBQUAD const> colors);

    COLORREF pixel(int x, int y) const;
    /// A bitmap with a colour table takes its nearest entry.
    void setPixel(int x, int y, COLORREF color);

private:
    std::uint8_t& firstByteOf(int x, int y) const noexcept;

    BITMAPINFO info_;
    SharedPixels bits_;
    mutable std::mutex colorsMutex_;  // A cached bitmap is shared by documents, and so by threads.
};

}  // namespace tavro::windows
