#pragma once

#include <map>
#include <string>
#include <vector>

#include "tavro/windows/device_context.h"

namespace tavro::test {

/// A white device context that lasts as long as this object.
class Canvas {
public:
    static constexpr windows::COLORREF kWhite = 0xFFFFFF;

    Canvas(int width, int height, windows::Technology technology = windows::Technology::RasterDisplay)
        : width_(width), height_(height), context_(windows::createDeviceContext(width, height, technology)) {}
    Canvas(Canvas const&) = delete;
    Canvas& operator=(Canvas const&) = delete;
    ~Canvas() { windows::DeleteDC(context_); }

    operator windows::HDC() const { return context_; }

    /// What was laid over the white at a pixel in exclusive-or mode: 0 for an untouched one.
    windows::COLORREF inkAt(int x, int y) const { return windows::readPixel(context_, x, y) ^ kWhite; }

    /// A text for each row: '.' for an untouched pixel, the legend's sign for its inks, '#' for any other.
    std::vector<std::string> picture(std::map<windows::COLORREF, char> legend = {}) const {
        legend[0] = '.';
        std::vector<std::string> rows(height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) rows[y] += legend.try_emplace(inkAt(x, y), '#').first->second;
        }
        return rows;
    }

    bool isBlank() const { return picture() == std::vector(height_, std::string(width_, '.')); }

private:
    int width_;
    int height_;
    windows::HDC context_;
};

}  // namespace tavro::test
