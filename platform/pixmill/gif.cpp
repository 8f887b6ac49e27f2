/*
 * Writes an image as a GIF of a single frame with giflib. An image without a palette is first
 * reduced to 8 bits in a copy. Then one palette index is chosen to stand for hidden pixels, and
 * the screen with its colours, the transparency and the rows are put out in that order, which the
 * format requires. giflib hands its bytes to `Output`, which gathers them in the buffer.
 */
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/pixmill/colors.h"
#include "platform/pixmill/encoders.h"

namespace tavro::pixmill {
namespace {

constexpr std::uint32_t kLongestSide = 65535;
constexpr int kMostColors = 256;
constexpr std::uint8_t kHalfOpaque = 128;

/// giflib takes sides as `int`; they are no longer than `kLongestSide`.
int side(std::uint32_t length) { return static_cast<int>(length); }

// GIF has no partial opacity: an alpha of 127 hides a pixel, and 128 shows it.
bool isShown(CxImage const& image, std::uint32_t x, std::uint32_t y) { return opacityAt(image, x, y) >= kHalfOpaque; }

/// A GIF shows transparency by giving up one palette entry for it.
struct Transparency {
    int index = NO_TRANSPARENT_COLOR;
    int substitute = 0;  ///< For shown pixels of that entry, which exist only when all 256 entries are in use.
};

Transparency transparencyFor(CxImage const& image) {
    // Pixels of this entry have opacity 0, so none of them is shown and no substitute is needed.
    if (image.HasTransparentColor()) return {image.GetTransparentIndex()};
    // Also true of an empty plane, so an image without alpha gets no transparent entry.
    if (std::ranges::none_of(image.GetAlphaPlane(), [](std::uint8_t alpha) { return alpha < kHalfOpaque; })) return {};

    // Counts shown pixels only, so an entry that just hidden pixels use is free to take.
    std::array<std::uint64_t, kMostColors> uses{};
    for (std::uint32_t y = 0; y < image.GetHeight(); ++y) {
        for (std::uint32_t x = 0; x < image.GetWidth(); ++x) uses[image.GetPixelIndex(x, y)] += isShown(image, x, y);
    }
    int const rarest = static_cast<int>(std::ranges::min_element(uses) - uses.begin());
    // With a smaller palette this may be the index just past its end: if all 16 colours are in
    // use, `uses[16]` is the first zero.
    if (uses[rarest] == 0) return {rarest};

    auto const palette = image.GetPalette();
    auto const distance = [&](int index) { return squaredDistance(palette[index], palette[rarest]); };
    // The search must not start at `rarest`, whose distance to itself is 0 and could not be
    // beaten.
    int nearest = rarest == 0 ? 1 : 0;
    for (int index = 0; index < kMostColors; ++index) {
        if (index != rarest && distance(index) < distance(nearest)) nearest = index;
    }
    return {rarest, nearest};
}

bool putScreen(GifFileType* gif, CxImage const& image, Transparency transparency) {
    std::array<GifColorType, kMostColors> colors{};
    std::ranges::transform(image.GetPalette(), colors.begin(), [](RGBQUAD color) {
        return GifColorType{color.rgbRed, color.rgbGreen, color.rgbBlue};
    });
    // An index past the palette needs a table twice as large: index 16 beside 16 colours takes 5
    // bits, hence 32 entries.
    int const bits = image.GetBpp() + (transparency.index >= std::ssize(image.GetPalette()) ? 1 : 0);
    ColorMapObject const map{.ColorCount = 1 << bits, .BitsPerPixel = bits, .SortFlag = false, .Colors = colors.data()};
    // Asks for version 89a, the one that has the transparency extension.
    EGifSetGifVersion(gif, true);
    return EGifPutScreenDesc(gif, side(image.GetWidth()), side(image.GetHeight()), 8, 0, &map) == GIF_OK;
}

bool putTransparency(GifFileType* gif, Transparency transparency) {
    if (transparency.index == NO_TRANSPARENT_COLOR) return true;
    GraphicsControlBlock control{};
    control.TransparentColor = transparency.index;
    std::array<GifByteType, 4> extension;
    EGifGCBToExtension(&control, extension.data());
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, extension.size(), extension.data()) == GIF_OK;
}

bool putPixels(GifFileType* gif, CxImage const& image, Transparency transparency) {
    if (EGifPutImageDesc(gif, 0, 0, side(image.GetWidth()), side(image.GetHeight()), false, nullptr) != GIF_OK) {
        return false;
    }
    Bytes line(image.GetWidth());
    // GIF wants the top row first, and the image keeps it last.
    for (auto y = image.GetHeight(); y-- > 0;) {
        for (std::uint32_t x = 0; x < line.size(); ++x) {
            int const index = image.GetPixelIndex(x, y);
            int const shownIndex = index == transparency.index ? transparency.substitute : index;
            // Without a transparent entry the index is negative, but then every pixel is shown and
            // it is never written.
            line[x] = isShown(image, x, y) ? shownIndex : transparency.index;
        }
        if (EGifPutLine(gif, line.data(), static_cast<int>(line.size())) != GIF_OK) return false;
    }
    return true;
}

/// giflib overlooks some failed writes, so they are remembered here.
struct Output {
    Bytes& file;
    bool complete = true;

    static int write(GifFileType* gif, GifByteType const* bytes, int size) {
        auto& output = *static_cast<Output*>(gif->UserData);
        // Once an append fails nothing more is added, so the buffer never has a gap followed by
        // later bytes.
        output.complete = output.complete && append(output.file, {bytes, bytes + size});
        return output.complete ? size : 0;
    }
};

bool encodeIndexed(CxImage const& image, Bytes& file) {
    auto const transparency = transparencyFor(image);
    auto const close = [](GifFileType* gif) { EGifCloseFile(gif, nullptr); };
    Output output{file};
    std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpen(&output, Output::write, nullptr));
    bool const written = gif && putScreen(gif.get(), image, transparency) && putTransparency(gif.get(), transparency) &&
                         putPixels(gif.get(), image, transparency);
    // It must come before `complete` is read, since this last write can fail too.
    gif.reset();  // Writes the trailer.
    return written && output.complete;
}

}  // namespace

bool encodeGif(CxImage const& image, Bytes& file) {
    if (image.GetWidth() > kLongestSide || image.GetHeight() > kLongestSide) return false;
    if (!image.GetPalette().empty()) return encodeIndexed(image, file);
    // The caller's image is const and must keep its colours, so the reduction works on a copy.
    CxImage reduced = image;
    return reduced.ReduceTo8Bpp() && encodeIndexed(reduced, file);
}

}  // namespace tavro::pixmill
