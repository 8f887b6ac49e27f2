/*
 * Ties a picture to the image-fill object that holds its pixels, and keeps it counted there.
 * `fillObject_` and `attached_` say what the picture shows, `counted_` where it is counted now,
 * and show() brings them into step. Assigning makes a new fill object and attaches it; reading,
 * measuring and saving open the fill object each time. The handlers for adding, modifying,
 * cancelling and removing the picture take the count or give it up.
 */
#include "tavro/graphics/image.h"

#include <utility>

#include "Shared/Common/ImageManager/trace.h"
#include "graphics/shapes/closed_clone.h"
#include "tavro/core/object_ptr.h"
#include "tavro/graphics/image_fill_obj.h"

using namespace tavro;

namespace {

constexpr auto kAssignFailed = u"CTavroImage::AssignImage() returns FALSE";

}  // namespace

CTavroImage* CTavroImage::CreateImage(CTavroDocBase* document) {
    return orOnFailure(nullptr, [&] { return new CTavroImage(document); });
}

// The image-fill object.

void CTavroImage::Attachment::moveTo(TavroRef fillObject, TavroRef picture) {
    // Already counted there; going on would attach a second time and then detach.
    if (fillObject == counted_) return;
    // The new fill is attached before the old one is released, so a throw here leaves the old
    // count in place.
    CTavroImageFillObj::AttachImageFillObj(fillObject, picture);
    release();
    counted_ = fillObject;
}

void CTavroImage::Attachment::release() noexcept {
    // `counted_` is null before the call is made, so a second release does nothing.
    if (counted_) CTavroImageFillObj::DetachImageFillObj(std::exchange(counted_, nullptr), nullptr);
}

void CTavroImage::show(TavroRef fillObject, bool attached) {
    // Comes first because it can throw; the two fields then still describe the old fill.
    attachment_->moveTo(attached ? fillObject : nullptr, GetReference());
    fillObject_ = fillObject;
    attached_ = attached;
}

bool CTavroImage::assign(CxImage const& image, bool share) {
    TDBAssertWriteAllowed(this);
    Unfinished<CTavroImageFillObj> fill(
        CTavroImageFillObj::CreateTavroImageFillObj(GetDocument(), image, share, false));
    // A valid image whose fill has the ID 0 is a failure, but an image that is not valid may have
    // the ID 0.
    if (!fill || (image.IsValid() && fill->GetImageID() == 0)) return false;
    if (!AttachImageFillObject(fill->GetReference())) return false;
    fill.release()->CloseObject();
    return true;
}

int CTavroImage::AssignImage(CxImage const& image, bool share) {
    return succeedsOrTraced(kAssignFailed, [&] { return assign(image, share); });
}

int CTavroImage::AssignImage(windows::HGDIOBJ bitmap, bool share) {
    CxImage image;
    return succeedsOrTraced(kAssignFailed, [&] { return image.CreateFromDIB(bitmap) && assign(image, share); });
}

int CTavroImage::AttachImageFillObject(TavroRef fillObject) {
    return succeedsOrTraced(u"CTavroImage::AttachImageFillObject() returns FALSE", [&] {
        TDBAssertWriteAllowed(this);
        // A reference that does not open as an image fill is refused before show(), so the present
        // fill stays.
        if (!openForRead<CTavroImageFillObj>(fillObject)) return false;
        show(fillObject, true);
        return true;
    });
}

int CTavroImage::DetachImageFillObject() {
    return !fillObject_ || succeedsOrTraced(u"CTavroImage::DetachImageFillObject() returns FALSE", [&] {
        // The picture keeps its reference to the fill and gives up the count alone. Without a
        // fill, the method has already succeeded.
        show(write(fillObject_), false);
        return true;
    });
}

void CTavroImage::_intRemoveObject() {
    CTavroShape::_intRemoveObject();
    // `fillObject_` and `attached_` are not cleared here, so OnAddObject can take the count again
    // from them.
    attachment_->release();
}

void CTavroImage::objectModified() {
    CTavroShape::objectModified();
    // Does nothing to the count when it already matches, and corrects it when the fields changed
    // without show().
    show(fillObject_, attached_);
}

void CTavroImage::OnAddObject() {
    CTavroShape::OnAddObject();
    show(fillObject_, attached_);
}

void CTavroImage::OnCancelObject() {
    attachment_->release();
    CTavroShape::OnCancelObject();
}

// The image.

CTavroImageFillConstWrap CTavroImage::GetImage() const {
    return openForRead<CTavroImageFillObj>(read(fillObject_))->GetImage();
}

CTavroImageFillWrap CTavroImage::GetImageForWriting() {
    return openForWrite<CTavroImageFillObj>(write(fillObject_))->GetImage();
}

std::uint32_t CTavroImage::GetImageWidth() const {
    return orOnFailure(0, [&] { return GetImage().GetWidth(); });
}

std::uint32_t CTavroImage::GetImageHeight() const {
    return orOnFailure(0, [&] { return GetImage().GetHeight(); });
}

bool CTavroImage::WriteImage(CxFile* file, CxImageFormat format) const {
    return orTraced(false, u"CTavroImage::WriteImage(). catch(...)", [&] { return GetImage().Encode(file, format); });
}

bool CTavroImage::WriteImage(char16_t const* path, CxImageFormat format) const {
    return succeedsOrTraced(u"CTavroImage::WriteImage() returns FALSE", [&] { return GetImage().Save(path, format); });
}

// Copies.

CTDBObjectPtr CTavroImage::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    auto clone = closed(cloneInto(CreateImage(document), details, OnFailedCopy::DiscardClone));
    if (!clone) traceImageProblem(u"CTavroImage::Clone() returns null");
    return clone;
}

void CTavroImage::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    bool const copied = attempt([&] {
        auto const& other = beginCopyFrom<CTavroImage>(source);
        // Copying a picture onto itself ends here and counts as copied, so nothing is traced.
        if (&other == this) return;
        CTavroShape::CopyObject(other, details);
        // With `SameDocument` the copy refers to the same fill without being counted there; with
        // other details it is counted.
        show(other.fillObject_, details != CopyObjectDetails::SameDocument);
    });
    if (!copied) traceImageProblem(u"CTavroImage::CopyObject(). catch(...)");
}

CTDBObject* CTavroImage::backupCopy() const {
    auto* const snapshot = snapshotOf(*this);
    if (!snapshot) traceImageProblem(u"CTavroImage::backupCopy() returns null");
    return snapshot;
}

std::uint64_t CTavroImage::SizeOf(bool all) const { return CTavroShape::SizeOf(all) + sizeof fillObject_; }
