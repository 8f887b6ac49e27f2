// Colours of pixels and palettes: blue, green and red levels of 0 to 255.
#pragma once

#include <cstdint>

#include "tavro/windows/bitmap.h"

namespace tavro::pixmill {

using windows::RGBQUAD;

/// A channel at full strength, and the alpha of a pixel that hides what lies below it.
constexpr int kFullLevel = 255;
/// The bits of one channel in a packed colour.
constexpr int kChannelBits = 8;
constexpr std::uint32_t kChannelMask = 0xFF;

constexpr RGBQUAD colorOf(int red, int green, int blue) noexcept {
    return {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(red), 0};
}

/// 0x00BBGGRR.
constexpr std::uint32_t packed(RGBQUAD color) noexcept {
    return color.rgbRed | color.rgbGreen << kChannelBits | color.rgbBlue << 2 * kChannelBits;
}

constexpr RGBQUAD unpacked(std::uint32_t color) noexcept {
    return colorOf(static_cast<int>(color & kChannelMask), static_cast<int>(color >> kChannelBits & kChannelMask),
                   static_cast<int>(color >> 2 * kChannelBits & kChannelMask));
}

constexpr RGBQUAD kWhite = colorOf(kFullLevel, kFullLevel, kFullLevel);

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
