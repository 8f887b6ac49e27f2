/*
 * Makes an image fill a document object: the document half handles access checks and copying
 * between documents, the image half the picture data. Access to the image first asserts the right
 * to read or write, then hands out the wrap of the fill. Apart from the objects, one table shared
 * by the whole process counts the pictures attached to each fill object; attaching and detaching
 * go through its mutex. Failures in creation and copying are caught here and show as null, false
 * or a traced line.
 */
#include "tavro/graphics/image_fill_obj.h"

#include <map>
#include <mutex>

#include "Shared/Common/ImageManager/trace.h"
#include "platform/vaultbase/store.h"

using namespace tavro;

namespace {

/// How many pictures use each image-fill object.
class AttachmentTable {
public:
    // Being constexpr, it lets the table be initialised before any constructor of a global object
    // runs, so such objects can attach pictures too. The map itself is created by the first
    // `raise`.
    constexpr AttachmentTable() = default;

    std::uint64_t raise(TavroRef fillObject) {
        std::scoped_lock const lock(mutex_);
        if (!counts_) counts_ = new std::map<TavroRef, std::uint64_t>;
        // A new key starts at 0, so the first picture gives 1.
        return ++(*counts_)[fillObject];
    }

    /// The count before.
    std::uint64_t lower(TavroRef fillObject) noexcept {
        std::scoped_lock const lock(mutex_);
        // A result of 0 means that the object had no entry. It cannot be mistaken for a real
        // count, because an entry is erased as its count falls from 1 to 0.
        if (!counts_) return 0;
        auto const entry = counts_->find(fillObject);
        if (entry == counts_->end()) return 0;
        auto const before = entry->second--;
        if (before == 1) counts_->erase(entry);
        return before;
    }

private:
    std::mutex mutex_;
    std::map<TavroRef, std::uint64_t>* counts_ = nullptr;  ///< Never deleted: global objects may hold pictures.
};

constinit AttachmentTable attachments;

}  // namespace

CTavroImageFillObj::CTavroImageFillObj(CTavroDocBase* document, CxImage const& image, bool share, bool mask)
    : CTavroDocObject(document, CTavroObjType::ImageFillObject), CTavroImageFill(image, share, mask, kOpaque) {}

CTavroImageFillObj::CTavroImageFillObj(CTavroDocBase* document, bool share)
    : CTavroDocObject(document, CTavroObjType::ImageFillObject), CTavroImageFill(share, kOpaque) {}

CTavroImageFillObj* CTavroImageFillObj::CreateTavroImageFillObj(CTavroDocBase* document, CxImage const& image,
                                                                bool share, bool mask) {
    return orOnFailure(nullptr, [&] { return new CTavroImageFillObj(document, image, share, mask); });
}

CTavroImageFillObj* CTavroImageFillObj::CreateTavroImageFillObj(CTavroDocBase* document, bool share) {
    return orOnFailure(nullptr, [&] { return new CTavroImageFillObj(document, share); });
}

CTavroImageFillObj* CTavroImageFillObj::ToTavroImageFillObj(CTDBObjectPtr object) {
    return orTraced(nullptr, u"CTavroImageFillObj::ToTavroImageFillObj(). catch(...)", [&] {
        // The assertion is inside the guarded part, so a refused read is traced and gives null.
        // The result is a plain pointer and `object` ends with this call, so the caller has to
        // keep the object alive.
        TDBAssertReadAllowed(object.get());
        return kindCast<CTavroImageFillObj>(object.get(), CTavroObjType::ImageFillObject);
    });
}

std::uint64_t CTavroImageFillObj::AttachImageFillObj(TavroRef const& fillObject, TavroRef const&) {
    // A null reference gets no entry in the table. The second parameter plays no part in the
    // count.
    return fillObject ? attachments.raise(fillObject) : 0;
}

std::uint64_t CTavroImageFillObj::DetachImageFillObj(TavroRef const& fillObject, TavroRef const&) noexcept {
    // After two attachments, the first detachment returns 1 and the second 0. A third also returns
    // 0, but finds no entry and is traced.
    if (auto const before = attachments.lower(fillObject)) return before - 1;
    traceImageProblem(u"CTavroImageFillObj::DetachImageFillObj(). An object has not been attached yet");
    return 0;
}

CTavroImageFillWrap CTavroImageFillObj::GetImage() {
    // Write access is checked before the wrap exists, since a writing wrap stores the image back
    // when it ends.
    TDBAssertWriteAllowed(this);
    return CTavroImageFill::GetImage();
}

CTavroImageFillConstWrap CTavroImageFillObj::GetImage() const {
    TDBAssertReadAllowed(this);
    return CTavroImageFill::GetImage();
}

void CTavroImageFillObj::SetOpacity(std::int32_t opacity) {
    // The write is recorded while the old opacity is still in place.
    vaultbase::recordUnassertedWrite(*this);
    CTavroImageFill::SetOpacity(opacity);
}

bool CTavroImageFillObj::WriteImage(CxFile* file, CxImageFormat format) const {
    // In a const method GetImage picks the reading wrap, so read access is enough. The temporary
    // wrap lasts until Encode has returned and keeps the pixels loaded that long.
    return orTraced(false, u"CTavroImageFillObj::WriteImage(). catch(...)",
                    [&] { return GetImage().Encode(file, format); });
}

bool CTavroImageFillObj::WriteImage(char16_t const* path, CxImageFormat format) const {
    return succeedsOrTraced(u"CTavroImageFillObj::WriteImage() returns FALSE",
                            [&] { return GetImage().Save(path, format); });
}

CTDBObjectPtr CTavroImageFillObj::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    // The new object carries just the share flag; the image and the rest come through the copy.
    auto clone = cloneInto(CreateTavroImageFillObj(document, IsShared()), details, OnFailedCopy::DiscardClone);
    if (!clone) traceImageProblem(u"CTavroImageFillObj::Clone() returns null");
    return clone;
}

void CTavroImageFillObj::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    bool const copied = attempt([&] {
        // The document half is copied before the image half. An exception at any step ends the
        // copy there and is traced, not passed on to the caller.
        auto const& other = beginCopyFrom<CTavroImageFillObj>(source);
        CTavroDocObject::CopyObject(other, details);
        CTavroImageFill::operator=(other);
    });
    if (!copied) traceImageProblem(u"CTavroImageFillObj::CopyObject(). catch(...)");
}

CTDBObject* CTavroImageFillObj::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroImageFillObj::SizeOf(bool all) const {
    return CTavroDocObject::SizeOf(all) + CTavroImageFill::SizeOf(all);
}
