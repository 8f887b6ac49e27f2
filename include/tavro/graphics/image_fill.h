// Fills that paint with an image, and the wraps through which that image is read and changed.
//
//     auto const wrap = std::as_const(fill).GetImage();  // loads the pixels, until the wrap goes
//     wrap.Save(u"logo.png", CxImageFormat::Png);
//
// A fill and its wraps belong to one thread at a time. A missing image throws nothing: it is traced, and the answer is
// 0, false or an empty image.
#pragma once

#include <cstdint>
#include <memory>

#include "tavro/export.h"
#include "tavro/graphics/fill.h"
#include "tavro/graphics/image_cache.h"
#include "tavro/pixmill/image.h"
#include "tavro/vaultbase/object.h"

class CTavroImageFill;

namespace tavro {

/// The lines that one kind of wrap traces; defined with the wraps.
struct ImageWrapLines;

/// What the two wraps share. A wrap must end before its fill does, unless that is a stored document object, which
/// the wrap keeps in memory even when it is removed.
class TAVRO_API ImageFillWrapBase {
public:
    ImageFillWrapBase(ImageFillWrapBase const&) = delete;
    ImageFillWrapBase& operator=(ImageFillWrapBase const&) = delete;
    virtual ~ImageFillWrapBase();

    /// Whether there is a fill with a loaded image.
    bool verifyImage() const noexcept { return loadedImage() != nullptr; }

    /// In pixels.
    std::uint32_t GetWidth() const noexcept;
    std::uint32_t GetHeight() const noexcept;
    /// In bytes, as `CxImage::GetSize`.
    std::int32_t GetSize() const noexcept;
    std::uint32_t GetXDPI() const noexcept;
    std::uint32_t GetYDPI() const noexcept;
    bool IsImageMask() const;

protected:
    ImageFillWrapBase(CTavroImageFill const* fill, ImageWrapLines const& lines);

    CTavroImageFill const* fill() const noexcept { return fill_; }
    /// Empty for a fill that is a plain value.
    CTDBObjectPtr const& fillObject() const noexcept { return fillObject_; }
    CxImage* loadedImage() const noexcept;
    ImageWrapLines const& lines() const noexcept { return *lines_; }
    /// `loadedImage`, which traces `brokenLine` when there is none.
    CxImage* requireImage(char16_t const* brokenLine) const noexcept;
    /// What `getter` answers, or 0 without an image; a zero is traced.
    template <class Number, class Lines>
    Number measure(Lines const& measureLines, Number (CxImage::*getter)() const noexcept) const noexcept;
    /// Passes `succeeded` on, and traces `failureLine` on a failure.
    static bool report(char16_t const* failureLine, bool succeeded) noexcept;
    bool copyImageTo(CxImage* target) const noexcept;

private:
    CTavroImageFill const* fill_;
    CTDBObjectPtr fillObject_;
    ImageWrapLines const* lines_;
    bool isUser_;  ///< False over a fill that had no image when the wrap began.
};

}  // namespace tavro

/// Keeps a fill's image loaded for reading.
class TAVRO_API CTavroImageFillConstWrap : public tavro::ImageFillWrapBase {
public:
    /// `fill` may be null.
    explicit CTavroImageFillConstWrap(CTavroImageFill const* fill);

    std::uint32_t GetBpp() const noexcept;
    /// Lasts as long as the wrap. An empty image when there is none.
    CxImage const& GetImage() const noexcept;
    /// Null when there is none.
    CxImage const* getImagePtr() const noexcept;

    bool Encode(CxFile* file, CxImageFormat format) const noexcept;
    bool Save(char16_t const* path, CxImageFormat format) const noexcept;
    /// Copies the image into `target`, which on false stays as it was.
    bool cloneImage(CxImage* target) const noexcept;
};

/// Keeps a fill's image loaded for changing. When the wrap ends, the image goes back into the store, and so changes
/// **for every fill that shares it**, in any document. Undo does not reach it there.
class TAVRO_API CTavroImageFillWrap : public tavro::ImageFillWrapBase {
public:
    /// `fill` may be null.
    explicit CTavroImageFillWrap(CTavroImageFill* fill);
    ~CTavroImageFillWrap() override;

    /// An estimate of the memory taken with the fill, in bytes.
    virtual std::size_t SizeOf() const;

    /// Lasts as long as the wrap. When there is none, an empty image whose changes go nowhere.
    CxImage& GetImage() const noexcept;

    bool Encode(CxFile* file, CxImageFormat format) const noexcept;
    bool Save(char16_t const* path, CxImageFormat format) const noexcept;
    /// Copies the image into `target`, which on false stays as it was.
    bool cloneImage(CxImage* target) const noexcept;

private:
    mutable CxImage standIn_;
};

/// A fill that holds one reference to an image of the image store. The pixels are in memory only while a wrap lives.
class TAVRO_API CTavroImageFill : public CTavroFill {
public:
    static constexpr std::int32_t kOpaque = 0x10000;

    /// Stores a copy of `image`, or with `share` refers to an equal one that is stored already. The fill stays empty
    /// when the image is empty or cannot be stored. A `mask` is a stencil, painted in its picture's line colour.
    CTavroImageFill(CxImage const& image, bool share, bool mask, std::int32_t opacity);
    /// A fill without an image.
    CTavroImageFill(bool share, std::int32_t opacity) noexcept;
    /// Takes the other's image and opacity. Whether this fill is a mask and whether it shares stay as they are.
    CTavroImageFill& operator=(CTavroImageFill const& other);
    CTavroImageFill& operator=(CTavroImageFill&& other) noexcept;
    ~CTavroImageFill() override;

    /// A new fill, no mask, that the caller owns; null when memory runs out.
    static CTavroFill* Create(CxImage const& image, bool share, std::int32_t opacity);

    /// The copy refers to the same stored image and is never a mask.
    CTavroFill* CloneFill() const override;
    std::size_t SizeOf(bool all) const override;
    /// For changing the image. It is stored anew even when unchanged, so read through a const fill.
    virtual CTavroImageFillWrap GetImage();
    virtual CTavroImageFillConstWrap GetImage() const;
    /// The image as a bitmap of the store's cache.
    virtual SImageCache getCache() const;
    virtual bool IsImageMask() const;

    /// From 0 to `kOpaque`.
    std::int32_t GetOpacity() const noexcept { return opacity_; }
    void SetOpacity(std::int32_t opacity) noexcept { opacity_ = opacity; }
    /// The id in the image store, 0 for none. Fills with the same id show the same image.
    std::uint32_t GetImageID() const noexcept { return imageId_; }
    bool IsShared() const noexcept { return share_; }

    /// Multiplies the colours by the alpha plane. An image with a transparent colour is left alone.
    static void alphaProcessing(CxImage& image) noexcept;

protected:
    /// For the snapshots of document objects that are fills. Unlike `CloneFill` it keeps the mask flag.
    CTavroImageFill(CTavroImageFill const& other);
    CTavroImageFill(CTavroImageFill&& other) noexcept;

private:
    friend tavro::ImageFillWrapBase;
    friend CTavroImageFillWrap;

    std::uint32_t addImageRef() const;
    void releaseImageRef() const noexcept;
    void updateImageFile() const noexcept;

    bool mask_ = false;
    std::uint32_t imageId_ = 0;
    std::int32_t opacity_;
    mutable std::uint32_t useCount_ = 0;
    mutable std::unique_ptr<CxImage> loadedImage_;
    mutable std::uint32_t loadedId_ = 0;  ///< Differs from `imageId_` after an assignment under a live wrap.
    bool share_;
};

/// The fill of a watermark that shows an image. It starts opaque and is no mask.
class TAVRO_API CTavroImageWatermarkFill : public CTavroImageFill {
public:
    CTavroImageWatermarkFill(CxImage const& image, bool share) : CTavroImageFill(image, share, false, kOpaque) {}
    explicit CTavroImageWatermarkFill(bool share) noexcept : CTavroImageFill(share, kOpaque) {}

    /// A new fill that the caller owns; null when memory runs out.
    static CTavroFill* Create(CxImage const& image, bool share);

    CTavroFill* CloneFill() const override;
};
