#pragma once

#include <cstdint>

#include "tavro/core/doc_object.h"
#include "tavro/graphics/image_fill.h"

/// An image as an object of a document. Any number of pictures (`CTavroImage`) can show it; it stays in the document
/// when the last of them goes. Each question about the image loads it, so hold a wrap while asking several.
class TAVRO_API CTavroImageFillObj : public CTavroDocObject, public CTavroImageFill {
public:
    /// The arguments are those of `CTavroImageFill`; the object starts opaque.
    static CTavroImageFillObj* CreateTavroImageFillObj(CTavroDocBase* document, CxImage const& image, bool share,
                                                       bool mask);
    /// One without an image.
    static CTavroImageFillObj* CreateTavroImageFillObj(CTavroDocBase* document, bool share);
    /// Null for an object of another kind and for one that may not be read.
    static CTavroImageFillObj* ToTavroImageFillObj(CTDBObjectPtr object);

    /// Count the users of an image-fill object, in one table for the whole process, and answer the new count. Pictures
    /// call them on their own. `owner` is not used. Null, and detaching what has no user, answer 0.
    static std::uint64_t AttachImageFillObj(TavroRef const& fillObject, TavroRef const& owner);
    static std::uint64_t DetachImageFillObj(TavroRef const& fillObject, TavroRef const& owner) noexcept;

    CTavroImageFillWrap GetImage() override;
    CTavroImageFillConstWrap GetImage() const override;
    /// Needs no open object, like the fill's own, but can be undone.
    void SetOpacity(std::int32_t opacity);

    /// In bytes, as `CxImage::GetSize`. These five answer 0 without an image.
    std::int32_t GetDataSize() const { return GetImage().GetSize(); }
    std::uint32_t GetImageWidth() const { return GetImage().GetWidth(); }
    std::uint32_t GetImageHeight() const { return GetImage().GetHeight(); }
    std::uint32_t GetImageXDPI() const { return GetImage().GetXDPI(); }
    std::uint32_t GetImageYDPI() const { return GetImage().GetYDPI(); }

    /// False on any failure.
    bool WriteImage(CxFile* file, CxImageFormat format) const;
    bool WriteImage(char16_t const* path, CxImageFormat format) const;

    /// The clone refers to the same stored image and is never a mask.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    using CTavroDocObject::CopyObject;
    /// Takes the image and the opacity. It swallows failures.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

private:
    CTavroImageFillObj(CTavroDocBase* document, CxImage const& image, bool share, bool mask);
    CTavroImageFillObj(CTavroDocBase* document, bool share);
};
