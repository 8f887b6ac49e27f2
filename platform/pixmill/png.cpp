/*
 * Encodes an image as PNG into a byte buffer through libpng. encodePng prepares the scanlines and
 * the Writer, then write describes the image and sends the rows, while libpng hands the encoded
 * bytes to onWrite. A libpng error, or a buffer that cannot grow, jumps back to the setjmp in
 * write and comes out as false.
 */
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>

#include "platform/pixmill/encoders.h"

namespace tavro::pixmill {
namespace {

struct Writer {
    Writer() = default;
    Writer(Writer const&) = delete;
    Writer& operator=(Writer const&) = delete;
    // libpng accepts null pointers here, so a Writer that was only half made can be destroyed too.
    ~Writer() { png_destroy_write_struct(&png, &info); }

    // libpng requires that this does not return. The jump lands in write, which must still be
    // running.
    static void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void onWarning(png_structp, png_const_charp) {}

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png_create_info_struct(png);
};

void onWrite(png_structp png, png_bytep bytes, std::size_t size) {
    if (!append(*static_cast<Bytes*>(png_get_io_ptr(png)), {bytes, size})) png_error(png, "out of memory");
}

Samples samplesFor(CxImage const& image) {
    if (image.HasAlpha()) return Samples::Rgba;
    return image.GetPalette().empty() ? Samples::Rgb : Samples::Packed;
}

void setPalette(Writer const& writer, CxImage const& image) {
    std::array<png_color, PNG_MAX_PALETTE_LENGTH> colors;
    std::ranges::transform(image.GetPalette(), colors.begin(), [](windows::RGBQUAD color) {
        return png_color{color.rgbRed, color.rgbGreen, color.rgbBlue};
    });
    png_set_PLTE(writer.png, writer.info, colors.data(), static_cast<int>(image.GetPalette().size()));
    if (!image.HasTransparentColor()) return;
    std::array<png_byte, PNG_MAX_PALETTE_LENGTH> opacities;
    opacities.fill(CxImage::kOpaque);
    opacities[image.GetTransparentIndex()] = 0;
    // Entries past the end of this table count as opaque, so it stops at the transparent one:
    // index 3 sends three opaque bytes and a zero.
    png_set_tRNS(writer.png, writer.info, opacities.data(), image.GetTransparentIndex() + 1, nullptr);
}

void describe(Writer const& writer, CxImage const& image) {
    auto const samples = samplesFor(image);
    bool const indexed = samples == Samples::Packed;
    int const trueColorType = samples == Samples::Rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    // libpng's default limits refuse images of more than a million pixels in width or height.
    png_set_user_limits(writer.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    // Goes before the palette, whose permitted length libpng takes from the colour type and bit
    // depth.
    png_set_IHDR(writer.png, writer.info, image.GetWidth(), image.GetHeight(), indexed ? image.GetBpp() : 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : trueColorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (indexed) setPalette(writer, image);
    if (hasResolution(image)) {
        auto const& header = *image.GetHeader();
        png_set_pHYs(writer.png, writer.info, header.biXPelsPerMeter, header.biYPelsPerMeter, PNG_RESOLUTION_METER);
    }
}

/// An error jumps back to the start, so nothing in here may have a destructor.
bool write(Writer const& writer, CxImage const& image, Scanlines& lines, Bytes& file) {
    if (setjmp(png_jmpbuf(writer.png))) return false;
    png_set_write_fn(writer.png, &file, onWrite, [](png_structp) {});
    describe(writer, image);
    png_write_info(writer.png, writer.info);
    for (std::uint32_t line = 0; line < image.GetHeight(); ++line) png_write_row(writer.png, lines[line]);
    png_write_end(writer.png, writer.info);
    return true;
}

}  // namespace

bool encodePng(CxImage const& image, Bytes& file) {
    // Made outside write, so that a jump skips no destructor.
    Scanlines lines(image, samplesFor(image));
    Writer writer;
    // info is null when either structure could not be made, so one test covers both.
    return writer.info && write(writer, image, lines, file);
}

}  // namespace tavro::pixmill
