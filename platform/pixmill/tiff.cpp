/*
 * Encodes an image as TIFF through libtiff, into a byte buffer that stands in for a file.
 * encodeTiff picks the sample layout, opens a handle whose callbacks act on the SeekableFile, sets
 * the tags through describe and then writes line after line. libtiff keeps a pointer to the
 * SeekableFile, which must therefore outlive the Tiff. A failed tag, line or final flush gives
 * false, and the buffer may then hold part of an image.
 */
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "platform/pixmill/colors.h"
#include "platform/pixmill/encoders.h"
#include "tavro/tpal/failure.h"

namespace tavro::pixmill {
namespace {

/// The file as libtiff needs it: one in which it can go back to fill in offsets.
struct SeekableFile {
    Bytes& bytes;
    std::size_t position = 0;

    static SeekableFile& of(thandle_t handle) { return *static_cast<SeekableFile*>(handle); }

    static tmsize_t read(thandle_t, void*, tmsize_t) { return 0; }
    static tmsize_t write(thandle_t handle, void* data, tmsize_t size) {
        auto& [bytes, position] = of(handle);
        // Only a write that passes the end makes the buffer grow. With 100 bytes, writing 4 at
        // position 8 replaces bytes 8 to 11, while writing 4 at position 98 grows it to 102. If it
        // cannot grow, -1 tells libtiff so and the position stays.
        std::size_t const end = position + size;
        if (end > bytes.size() && !attempt([&] { of(handle).bytes.resize(end); })) return -1;
        std::copy_n(static_cast<std::uint8_t const*>(data), size,
                    bytes.begin() + static_cast<std::ptrdiff_t>(position));
        position = end;
        return size;
    }
    // Moves the position without resizing; a later write beyond the end does that.
    static toff_t seek(thandle_t handle, toff_t offset, int origin) {
        auto& [bytes, position] = of(handle);
        return position = offset + (origin == SEEK_END ? bytes.size() : origin == SEEK_CUR ? position : 0);
    }
    static int close(thandle_t) { return 0; }
    static toff_t size(thandle_t handle) { return of(handle).bytes.size(); }
};

using Tiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

/// The handlers are the file's own, so those that the host has set for the process stay.
Tiff openSilently(SeekableFile& file) {
    // Returning 1 tells libtiff that the message is dealt with, so it does not go on to the
    // process-wide handler.
    auto const ignore = [](TIFF*, void*, char const*, char const*, va_list) { return 1; };
    std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> const options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    if (!options) return {nullptr, TIFFClose};
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), ignore, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignore, nullptr);
    return {TIFFClientOpenExt("image", "w", &file, file.read, file.write, file.seek, file.close, file.size, nullptr,
                              nullptr, options.get()),
            TIFFClose};
}

// A transparent colour also leads to RGBA, since a TIFF palette has no opacities.
Samples samplesFor(CxImage const& image) {
    if (image.HasAlpha() || image.HasTransparentColor()) return Samples::Rgba;
    return image.GetPalette().empty() ? Samples::Rgb : Samples::Packed;
}

int compressionFor(CxImage const& image, Samples samples) {
    if (image.GetTiffCompression() == CxTiffCompression::None) return COMPRESSION_NONE;
    // Group 4 codes one-bit samples only, so a request for it with others falls back to LZW. That
    // includes a one-bit image with a transparent colour, which samplesFor turns into RGBA.
    bool const bilevel = samples == Samples::Packed && image.GetBpp() == 1;
    return bilevel && image.GetTiffCompression() == CxTiffCompression::Group4 ? COMPRESSION_CCITTFAX4 : COMPRESSION_LZW;
}

bool describePalette(TIFF* tiff, std::span<RGBQUAD const> palette) {
    constexpr std::uint32_t kBlack = 0, kWhite = 0xFFFFFF;
    auto const isPair = [&](std::uint32_t first, std::uint32_t second) {
        return palette.size() == 2 && packed(palette[0]) == first && packed(palette[1]) == second;
    };
    // Pure black and white need no colour map: the photometric tag says which of the two 0 stands
    // for.
    if (isPair(kBlack, kWhite)) return TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    if (isPair(kWhite, kBlack)) return TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);

    // Stretches 0 to 255 exactly over 0 to 65535, as 255 * 257 = 65535.
    constexpr int kTo16Bits = 257;
    // libtiff reads as many entries as the bit depth allows, whatever the palette's size, so the
    // arrays have full length and start as zeros.
    std::array<std::uint16_t, 256> red{}, green{}, blue{};
    for (std::size_t index = 0; index < palette.size(); ++index) {
        red[index] = palette[index].rgbRed * kTo16Bits;
        green[index] = palette[index].rgbGreen * kTo16Bits;
        blue[index] = palette[index].rgbBlue * kTo16Bits;
    }
    return TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE) &&
           TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
}

bool describeSamples(TIFF* tiff, CxImage const& image, Samples samples) {
    if (samples == Samples::Packed) {
        // The bit depth has to be set before the palette, because libtiff derives the colour map's
        // length from it.
        return TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1) &&
               TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, image.GetBpp()) && describePalette(tiff, image.GetPalette());
    }
    bool const alpha = samples == Samples::Rgba;
    std::uint16_t const alphaKind = EXTRASAMPLE_UNASSALPHA;
    return TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, alpha ? 4 : 3) && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) &&
           TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
           (!alpha || TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &alphaKind));
}

bool describeResolution(TIFF* tiff, CxImage const& image) {
    // TIFFSetField takes variable arguments, which are not converted to the type it reads, hence
    // the casts.
    return !hasResolution(image) || (TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
                                     TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<double>(image.GetXDPI())) &&
                                     TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<double>(image.GetYDPI())));
}

bool describe(TIFF* tiff, CxImage const& image, Samples samples) {
    // The strip size comes after the size and sample tags because libtiff computes it from the
    // length of a line.
    return TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, image.GetWidth()) &&
           TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, image.GetHeight()) &&
           TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) && describeSamples(tiff, image, samples) &&
           TIFFSetField(tiff, TIFFTAG_COMPRESSION, compressionFor(image, samples)) &&
           TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0)) && describeResolution(tiff, image);
}

}  // namespace

bool encodeTiff(CxImage const& image, Bytes& file) {
    auto const samples = samplesFor(image);
    Scanlines lines(image, samples);
    SeekableFile seekable{file};
    auto const tiff = openSilently(seekable);
    if (!tiff || !describe(tiff.get(), image, samples)) return false;
    for (std::uint32_t line = 0; line < image.GetHeight(); ++line) {
        if (TIFFWriteScanline(tiff.get(), lines[line], line, 0) < 0) return false;
    }
    // Writes what is still buffered and the directory. TIFFClose returns nothing, so a failure
    // there would go unnoticed.
    return TIFFFlush(tiff.get());
}

}  // namespace tavro::pixmill
