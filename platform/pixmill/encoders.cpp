/*
 * Encodes an image in the chosen format and delivers the bytes to a `CxFile` or a path, and holds
 * the helpers that the encoders share. The file is built in memory and passed on only once it is
 * complete, so a failed encoding leaves the target untouched.
 */
#include "platform/pixmill/encoders.h"

#include <algorithm>

#include "platform/tpal/file.h"
#include "tavro/tpal/failure.h"
#include "tavro/tpal/unicode.h"

namespace tavro::pixmill {
namespace {

bool encode(CxImage const& image, CxImageFormat format, Bytes& file) {
    if (!image.IsValid()) return false;
    switch (format) {
        case CxImageFormat::Bmp: return encodeBmp(image, file);
        case CxImageFormat::Gif: return encodeGif(image, file);
        case CxImageFormat::Jpeg: return encodeJpeg(image, file);
        case CxImageFormat::Png: return encodePng(image, file);
        case CxImageFormat::Tiff: return encodeTiff(image, file);
    }
    // Reached only by a value that no case above names.
    return false;
}

}  // namespace

bool append(Bytes& file, std::span<std::uint8_t const> bytes) noexcept {
    return attempt([&] { file.insert(file.end(), bytes.begin(), bytes.end()); });
}

std::uint8_t opacityAt(CxImage const& image, std::uint32_t x, std::uint32_t y) noexcept {
    // The transparent colour wins over the alpha plane: its pixels count as invisible whatever
    // alpha they have.
    if (image.HasTransparentColor() && image.GetPixelIndex(x, y) == image.GetTransparentIndex()) return 0;
    return image.GetPixelAlpha(x, y);
}

// Packed rows need the stride. The other kinds get four bytes a pixel, which is what `Rgba` fills
// and more than `Grey` and `Rgb` use.
Scanlines::Scanlines(CxImage const& image, Samples samples)
    : image_(image),
      samples_(samples),
      buffer_(samples == Samples::Packed ? image.GetStride() : std::size_t{image.GetWidth()} * 4) {}

std::uint8_t* Scanlines::operator[](std::uint32_t line) noexcept {
    auto const y = image_.GetHeight() - 1 - line;
    auto* sample = buffer_.data();
    if (samples_ == Samples::Packed) {
        std::ranges::copy(image_.GetRow(y), sample);
        return buffer_.data();
    }
    for (std::uint32_t x = 0; x < image_.GetWidth(); ++x) {
        auto const color = image_.GetPixelColor(x, y);
        *sample++ = color.rgbRed;
        // In a grey all three levels are equal, so the red one is enough.
        if (samples_ == Samples::Grey) continue;
        *sample++ = color.rgbGreen;
        *sample++ = color.rgbBlue;
        if (samples_ == Samples::Rgba) *sample++ = opacityAt(image_, x, y);
    }
    return buffer_.data();
}

}  // namespace tavro::pixmill

using namespace tavro;

CxFile::~CxFile() = default;

bool CxMemoryFile::Write(std::span<std::uint8_t const> bytes) { return pixmill::append(bytes_, bytes); }

bool CxImage::Encode(CxFile* file, CxImageFormat format) const noexcept {
    pixmill::Bytes bytes;
    return file && orOnFailure(false, [&] { return pixmill::encode(*this, format, bytes) && file->Write(bytes); });
}

bool CxImage::Save(char16_t const* path, CxImageFormat format) const noexcept {
    // An empty path fails before the work of encoding.
    if (pal::viewOf(path).empty()) return false;
    pixmill::Bytes bytes;
    return orOnFailure(
        false, [&] { return pixmill::encode(*this, format, bytes) && pal::replaceFile(pal::ToUTF8(path), bytes); });
}
