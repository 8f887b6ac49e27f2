#pragma once

#include <cstdint>

#include "tavro/pixmill/image.h"

namespace tavro::test {

/// An image of 300 by 150 dots per inch whose pixels, and palette if it has one, are noise that `seed` decides.
CxImage noiseImage(std::uint32_t width, std::uint32_t height, std::uint32_t bpp, unsigned seed = 1);
/// The same image with an alpha plane of noise.
CxImage withAlpha(CxImage image);

/// Compares all that an image holds.
bool identical(CxImage const& first, CxImage const& second);

}  // namespace tavro::test
