// How the image store measures, hashes and compares images.
#include <algorithm>

#include "Shared/Common/ImageManager/trace.h"
#include "platform/pixmill/colors.h"
#include "tavro/graphics/image_store.h"
#include "tavro/pixmill/image.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kBitsPerByte = 8;

// Widened first, so that a wide image with many bits per pixel does not overflow 32 bits.
std::uint64_t bitsPerRow(CxImage const& image) { return std::uint64_t{image.GetWidth()} * image.GetBpp(); }

bool sameFormat(CxImage const& first, CxImage const& second) {
    return first.GetBpp() == second.GetBpp() && first.GetWidth() == second.GetWidth() &&
           first.GetHeight() == second.GetHeight() && first.HasAlpha() == second.HasAlpha() &&
           first.HasTransparentColor() == second.HasTransparentColor() &&
           std::ranges::equal(first.GetPalette(), second.GetPalette()) && first.GetXDPI() == second.GetXDPI() &&
           first.GetYDPI() == second.GetYDPI();
}

bool sameBytes(std::span<std::uint8_t const> first, std::span<std::uint8_t const> second) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end());
}

/// What lies in a row behind its last pixel does not count.
bool samePixels(CxImage const& first, CxImage const& second) {
    auto const wholeBytes = bitsPerRow(first) / kBitsPerByte;
    // A mask for the pixels in a byte that is only partly used. Ten pixels at 1 bit give one whole
    // byte and 0xFF00 >> 2, cut to 0xC0, the two top bits. When the row ends on a byte boundary
    // the mask is 0 and the byte behind it is not read.
    std::uint8_t const lastPixels = 0xFF00 >> bitsPerRow(first) % kBitsPerByte;
    for (std::uint32_t y = 0; y < first.GetHeight(); ++y) {
        auto const one = first.GetRow(y), other = second.GetRow(y);
        if (!sameBytes(one.first(wholeBytes), other.first(wholeBytes))) return false;
        if (lastPixels != 0 && ((one[wholeBytes] ^ other[wholeBytes]) & lastPixels) != 0) return false;
    }
    return true;
}

bool sameTransparency(CxImage const& first, CxImage const& second) {
    // Asking the first image is enough, because sameFormat has found both alike in this.
    if (first.HasAlpha()) return sameBytes(first.GetAlphaPlane(), second.GetAlphaPlane());
    return pixmill::packed(first.GetTransparentColor()) == pixmill::packed(second.GetTransparentColor());
}

}  // namespace

std::uint64_t CTavroImageFillManager::GetImageDataSize(CxImage const& image) noexcept {
    // Must agree with what WriteImageData writes, since the in-memory slot sizes its buffer by it.
    return image.GetBits().size() + image.GetAlphaPlane().size();
}

// Samples a few lines instead of every byte, so the cost grows with the longer side and not with
// the area. Different images can get the same hash, which is why findEqual compares them in full.
std::uint64_t CTavroImageFillManager::CalcImageHash(CxImage const* image) noexcept {
    if (!image || !image->IsValid()) {
        traceImageProblem(u"CTavroImageFillManager::CalcImageHash(). The image pointer in null");
        return 0;
    }
    std::uint64_t const height = image->GetHeight();
    std::uint64_t const rowBytes = bitsPerRow(*image) / kBitsPerByte;
    // The fields are added, not packed apart: 2 x 3 pixels at 8 bits give 2 + 12288 + 134217728 =
    // 134230018.
    std::uint64_t hash = image->GetWidth() + (height << 12) + (std::uint64_t{image->GetBpp()} << 24);
    // Rows of less than 8 bits have no whole byte to sample, and rowBytes - 1 would wrap around.
    if (rowBytes == 0) return hash;

    // A row below 0 wraps around to a huge number, and so counts as the last one too.
    auto const byteAt = [&](std::uint64_t y, std::uint64_t x) {
        return image->GetRow(std::min(y, height - 1))[std::min(x, rowBytes - 1)];
    };
    for (std::uint64_t i = 0; i < std::max(rowBytes, height); ++i) {
        // Two diagonals, the middle row and the middle column. Once the shorter side is used up,
        // its last row or byte is taken again.
        hash += byteAt(i, i) + byteAt(height - 1 - i, i) + byteAt(height / 2, i) + byteAt(i, rowBytes / 2);
    }
    return hash;
}

bool CTavroImageFillManager::ImagesEqual(CxImage const& first, CxImage const& second) noexcept {
    // The format goes first because samePixels walks both images by the width and height of the
    // first.
    return first.IsValid() && sameFormat(first, second) && samePixels(first, second) && sameTransparency(first, second);
}
