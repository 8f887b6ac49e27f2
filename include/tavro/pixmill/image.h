#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tavro/export.h"
#include "tavro/pixmill/file.h"
#include "tavro/tpal/members.h"
#include "tavro/windows/bitmap.h"

enum class CxImageFormat : std::uint32_t { Bmp = 1, Gif = 2, Jpeg = 3, Png = 4, Tiff = 6 };

enum class CxTiffCompression : std::uint32_t {
    None = 1,
    Group4 = 4,  ///< For opaque images of 1 bit per pixel; any other gets `Lzw`.
    Lzw = 5,
};

/// A raster image as a value: 1, 4 or 8 bits per pixel with a palette, or 24 bits, each with an optional alpha plane.
/// It can be written in five file formats; it reads none.
///
/// The pixels lie as in a DIB: **row 0 is the bottom one**, rows are padded to four bytes, the leftmost pixel has a
/// byte's highest bits, and 24 bits are blue, green, red. An empty image answers 0, false or an empty span to every
/// question and ignores changes; so does a position outside the image. Spans last until the image is created anew,
/// assigned or reduced.
class TAVRO_API CxImage {
public:
    using BITMAPINFOHEADER = tavro::windows::BITMAPINFOHEADER;
    using RGBQUAD = tavro::windows::RGBQUAD;

    static constexpr std::int32_t kNoIndex = -1;
    static constexpr std::uint8_t kOpaque = 255;

    CxImage() = default;
    /// As `Create`; empty when that fails.
    CxImage(std::uint32_t width, std::uint32_t height, std::uint32_t bpp) { Create(width, height, bpp); }

    /// Makes a black, opaque image of 96 dots per inch whose palette, if any, runs from black to white. False, and
    /// nothing changes, for a side of 0, another depth than 1, 4, 8 or 24, a `GetSize` of 2 GiB or lack of memory.
    bool Create(std::uint32_t width, std::uint32_t height, std::uint32_t bpp) noexcept;
    /// Copies the DIB section with that handle; of 32 bits per pixel, 24 are kept. False, and nothing changes, for what
    /// is not the handle of a bitmap and for lack of memory.
    bool CreateFromDIB(tavro::windows::HGDIOBJ bitmap) noexcept;
    void Destroy() noexcept { data_.reset(); }

    bool IsValid() const noexcept { return static_cast<bool>(data_); }
    /// Null for an empty image.
    BITMAPINFOHEADER const* GetHeader() const noexcept { return data_ ? &data_->header : nullptr; }
    std::uint32_t GetWidth() const noexcept { return data_ ? data_->header.biWidth : 0; }
    std::uint32_t GetHeight() const noexcept { return data_ ? data_->header.biHeight : 0; }
    std::uint16_t GetBpp() const noexcept { return data_ ? data_->header.biBitCount : 0; }
    /// The bytes from one row to the next.
    std::uint32_t GetStride() const noexcept { return data_ ? data_->stride : 0; }
    /// The bytes of the image as a packed DIB, which has no alpha plane.
    std::int32_t GetSize() const noexcept;

    /// Dots per inch; 0 when unknown, which is what setting 0 or less says.
    std::int32_t GetXDPI() const noexcept;
    std::int32_t GetYDPI() const noexcept;
    void SetXDPI(std::int32_t dpi) noexcept;
    void SetYDPI(std::int32_t dpi) noexcept;
    static std::int32_t DPIFromPelsPerMeter(std::int32_t pelsPerMeter) noexcept;

    /// All rows, with their padding.
    std::span<std::uint8_t> GetBits() noexcept { return part(&Data::bits); }
    std::span<std::uint8_t const> GetBits() const noexcept { return part(&Data::bits); }
    /// One row, with its padding.
    std::span<std::uint8_t> GetRow(std::uint32_t y) noexcept { return row(y); }
    std::span<std::uint8_t const> GetRow(std::uint32_t y) const noexcept { return row(y); }

    /// 2, 16 or 256 colours; none for 24 bits.
    std::span<RGBQUAD> GetPalette() noexcept { return part(&Data::palette); }
    std::span<RGBQUAD const> GetPalette() const noexcept { return part(&Data::palette); }
    /// The first of the palette entries that are closest to the colour.
    std::uint8_t GetNearestIndex(RGBQUAD color) const noexcept;

    /// `kNoIndex` outside the image and in an image without a palette.
    std::int32_t GetPixelIndex(std::uint32_t x, std::uint32_t y) const noexcept;
    /// Ignores an index that the palette does not have.
    void SetPixelIndex(std::uint32_t x, std::uint32_t y, std::uint8_t index) noexcept;
    RGBQUAD GetPixelColor(std::uint32_t x, std::uint32_t y) const noexcept;
    /// An image with a palette takes the nearest of its colours.
    void SetPixelColor(std::uint32_t x, std::uint32_t y, RGBQUAD color) noexcept;

    bool HasTransparentColor() const noexcept { return GetTransparentIndex() != kNoIndex; }
    /// The palette entry whose pixels are not painted, or `kNoIndex`.
    std::int32_t GetTransparentIndex() const noexcept { return data_ ? data_->transparentIndex : kNoIndex; }
    /// An index that the palette does not have leaves the image without a transparent colour.
    void SetTransparentIndex(std::int32_t index) noexcept;
    /// Black when there is none.
    RGBQUAD GetTransparentColor() const noexcept;

    bool HasAlpha() const noexcept { return !GetAlphaPlane().empty(); }
    /// Adds an opaque alpha plane unless there is one. False for an empty image or lack of memory.
    bool CreateAlpha() noexcept;
    void DeleteAlpha() noexcept;
    /// One byte per pixel, bottom row first, without padding. The colours are not premultiplied.
    std::span<std::uint8_t> GetAlphaPlane() noexcept { return part(&Data::alpha); }
    std::span<std::uint8_t const> GetAlphaPlane() const noexcept { return part(&Data::alpha); }
    /// `kOpaque` for every pixel of an image without an alpha plane.
    std::uint8_t GetPixelAlpha(std::uint32_t x, std::uint32_t y) const noexcept;
    /// Ignored without an alpha plane.
    void SetPixelAlpha(std::uint32_t x, std::uint32_t y, std::uint8_t alpha) noexcept;

    /// Turns 24 bits into 8: exactly when the image has at most 256 colours, else with a palette chosen for it and
    /// error diffusion. Other depths stay. False, and nothing changes, for an empty image or lack of memory.
    bool ReduceTo8Bpp() noexcept;

    /// `Lzw` at first.
    CxTiffCompression GetTiffCompression() const noexcept { return tiffCompression_; }
    void SetTiffCompression(CxTiffCompression compression) noexcept { tiffCompression_ = compression; }

    /// Writes the image as a file of that format; on false the encoder has written nothing. PNG and TIFF keep
    /// everything. BMP has no transparent colour and JPEG no transparency at all. GIF has no resolution, at most 256
    /// colours, and pixels that are either opaque or, below half opacity, transparent.
    bool Encode(CxFile* file, CxImageFormat format) const noexcept;
    /// `Encode` to a path. On false, what was there is left as it was.
    bool Save(char16_t const* path, CxImageFormat format) const noexcept;

private:
    struct Data {
        BITMAPINFOHEADER header{};
        std::uint32_t stride = 0;
        std::int32_t transparentIndex = kNoIndex;
        std::vector<RGBQUAD> palette;
        std::vector<std::uint8_t> bits;
        std::vector<std::uint8_t> alpha;
    };

    template <class Element>
    std::span<Element> part(std::vector<Element> Data::*member) const noexcept {
        return data_ ? std::span((*data_).*member) : std::span<Element>();
    }
    std::span<std::uint8_t> row(std::uint32_t y) const noexcept {
        if (y >= GetHeight()) return {};
        return {data_->bits.data() + std::size_t{y} * data_->stride, data_->stride};
    }
    bool contains(std::uint32_t x, std::uint32_t y) const noexcept { return x < GetWidth() && y < GetHeight(); }

    tavro::ClonePtr<Data> data_;
    CxTiffCompression tiffCompression_ = CxTiffCompression::Lzw;
};
