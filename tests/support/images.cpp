/*
 * Makes images whose content repeats from run to run, and compares two images part by part. The
 * random generators start from fixed seeds, so a failing test fails again on the same pixels.
 */
#include "support/images.h"

#include <algorithm>
#include <random>

namespace tavro::test {

CxImage noiseImage(std::uint32_t width, std::uint32_t height, std::uint32_t bpp, unsigned seed) {
    std::mt19937 random(seed);
    auto const level = [&] { return static_cast<std::uint8_t>(random()); };
    CxImage image(width, height, bpp);
    image.SetXDPI(300);
    image.SetYDPI(150);
    for (auto& color : image.GetPalette()) color = {level(), level(), level(), 0};
    // The palette has already drawn from the same generator, so swapping the two steps would
    // change the pixels that a seed gives.
    std::ranges::generate(image.GetBits(), level);
    return image;
}

CxImage withAlpha(CxImage image) {
    std::mt19937 random;
    image.CreateAlpha();
    std::ranges::generate(image.GetAlphaPlane(), [&] { return static_cast<std::uint8_t>(random()); });
    return image;
}

// An invalid image equals nothing, not even itself. Validity is checked first because the headers
// are dereferenced next.
bool identical(CxImage const& first, CxImage const& second) {
    auto const same = [](auto one, auto other) {
        return std::equal(one.begin(), one.end(), other.begin(), other.end());
    };
    return first.IsValid() && second.IsValid() && *first.GetHeader() == *second.GetHeader() &&
           first.GetTransparentIndex() == second.GetTransparentIndex() &&
           same(first.GetPalette(), second.GetPalette()) && same(first.GetBits(), second.GetBits()) &&
           same(first.GetAlphaPlane(), second.GetAlphaPlane());
}

}  // namespace tavro::test
