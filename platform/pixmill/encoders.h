// One encoder per file format. Each takes a valid image and an empty buffer, and answers false or throws
// `std::bad_alloc` on failure. None prints anything or ends the process.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tavro/pixmill/image.h"

namespace tavro::pixmill {

using Bytes = std::vector<std::uint8_t>;

bool encodeBmp(CxImage const& image, Bytes& file);
bool encodeGif(CxImage const& image, Bytes& file);
bool encodeJpeg(CxImage const& image, Bytes& file);
bool encodePng(CxImage const& image, Bytes& file);
bool encodeTiff(CxImage const& image, Bytes& file);

/// For the callbacks of the C libraries, which must not throw. False for lack of memory.
bool append(Bytes& file, std::span<std::uint8_t const> bytes) noexcept;

/// Both directions have a known resolution.
inline bool hasResolution(CxImage const& image) { return image.GetXDPI() > 0 && image.GetYDPI() > 0; }

/// The opacity that the alpha plane and the transparent colour give a pixel together.
std::uint8_t opacityAt(CxImage const& image, std::uint32_t x, std::uint32_t y) noexcept;

enum class Samples {
    Packed,  ///< Palette indexes, packed as in the image.
    Grey,    ///< For a palette of greys.
    Rgb,
    Rgba,
};

/// Gives the rows of an image in the order and with the samples that files have.
class Scanlines {
public:
    Scanlines(CxImage const& image, Samples samples);

    /// Line 0 is the top one. The bytes may be changed, and last until the next call.
    std::uint8_t* operator[](std::uint32_t line) noexcept;

private:
    CxImage const& image_;
    Samples samples_;
    Bytes buffer_;
};

}  // namespace tavro::pixmill
