#pragma once

#include <cstdint>

#include "tavro/graphics/image_fill.h"
#include "tavro/graphics/shape.h"

/// A picture on a page: a shape that shows the image of a `CTavroImageFillObj`, which it may share with others.
class TAVRO_API CTavroImage : public CTavroShape {
public:
    static CTavroImage* CreateImage(CTavroDocBase* document);

    /// Makes a new image-fill object in the picture's document and attaches it: 1. With `share` the pixels are stored
    /// only if no equal image is. 0, and no change, without a document and when the image cannot be stored.
    int AssignImage(CxImage const& image, bool share);
    /// The same for the handle of a DIB section, which stays the caller's.
    int AssignImage(tavro::windows::HGDIOBJ bitmap, bool share);

    /// Shows that object from now on and counts as one of its users: 1. 0, and no change, for a reference that names
    /// no image-fill object.
    int AttachImageFillObject(TavroRef fillObject);
    /// Stops counting as a user, if it did: 1. The picture keeps the reference and goes on showing the image.
    int DetachImageFillObject();
    /// Null when there is none. Can be read without opening the picture.
    TavroRef GetImageFillObject() const noexcept { return fillObject_; }

    /// These two throw `CTDBException` when the picture has no image-fill object. The wraps may outlive both objects.
    CTavroImageFillConstWrap GetImage() const;
    CTavroImageFillWrap GetImageForWriting();
    /// In pixels; 0 on any failure.
    std::uint32_t GetImageWidth() const;
    std::uint32_t GetImageHeight() const;

    /// False on any failure.
    bool WriteImage(CxFile* file, CxImageFormat format) const;
    bool WriteImage(char16_t const* path, CxImageFormat format) const;

    void _intRemoveObject() override;
    /// The clone comes back **closed**. It shows the same image-fill object, even when it is made in another document.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    using CTavroShape::CopyObject;
    /// At the depth `SameDocument` the copy does not count as a user of the image-fill object. It swallows failures.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

    /// A mask's bitmap gets the picture's line colour first, and keeps it until another picture draws it.
    bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
              Folix_Export::PDFRECT const* clip) override;
    bool identify(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& rectangle, CTavroSelectionType mode,
                  std::vector<TavroSelectionItem*>& items, TavroRef reference) override;
    bool getBBox(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& clip,
                 std::vector<TavroBBox>& boxes) override;

    void objectModified() override;
    void OnAddObject() override;
    void OnCancelObject() override;

private:
    /// At most one count in the process's table of attachments, given back exactly once.
    class Attachment {
    public:
        Attachment() = default;
        Attachment(Attachment const&) = delete;
        Attachment& operator=(Attachment const&) = delete;
        ~Attachment() { release(); }

        /// Counts for that object, or for none, in place of the former. Changes nothing when it throws.
        void moveTo(TavroRef fillObject, TavroRef picture);
        void release() noexcept;

    private:
        TavroRef counted_ = nullptr;
    };

    explicit CTavroImage(CTavroDocBase* document) : CTavroShape(document, CTavroObjType::Image) {}

    void show(TavroRef fillObject, bool attached);
    bool assign(CxImage const& image, bool share);

    TavroRef fillObject_ = nullptr;
    bool attached_ = false;
    /// Undo restores the two fields above, and this then follows them.
    tavro::Uncopied<Attachment> attachment_;
};
