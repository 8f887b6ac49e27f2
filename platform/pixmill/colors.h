#pragma once

#include <cstdint>

#include "tavro/windows/bitmap.h"

namespace tavro::pixmill {

using windows::RGBQUAD;

constexpr RGBQUAD colorOf(int red, int green, int blue) noexcept {
    return {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(red), 0};
}

/// 0x00BBGGRR.
constexpr std::uint32_t packed(RGBQUAD color) noexcept {
    return color.rgbRed | color.rgbGreen << 8 | color.rgbBlue << 16;
}

constexpr RGBQUAD unpacked(std::uint32_t color) noexcept {
    return colorOf(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
                   static_cast<int>(color >> 16 & 0xFF));
}

constexpr bool isGrey(RGBQUAD color) noexcept {
    return color.rgbRed == color.rgbGreen && color.rgbGreen == color.rgbBlue;
}

constexpr int squaredDistance(RGBQUAD first, RGBQUAD second) noexcept {
    int const red = first.rgbRed - second.rgbRed;
    int const green = first.rgbGreen - second.rgbGreen;
    int const blue = first.rgbBlue - second.rgbBlue;
    return red * red + green * green + blue * blue;
}

}  // namespace tavro::pixmill
