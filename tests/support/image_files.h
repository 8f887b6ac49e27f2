// Reads image files back, each format with its own library.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tavro/pixmill/image.h"

namespace tavro::test {

using Rgba = std::array<std::uint8_t, 4>;

struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::vector<Rgba> pixels;  ///< Top row first.
    long xDpi = 0, yDpi = 0;
    std::uint16_t compression = 0;
};

Decoded readImageFile(std::filesystem::path const& file, CxImageFormat format);

}  // namespace tavro::test
