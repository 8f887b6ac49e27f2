/*
 * Creates and copies the objects that fill a watermark with an image, a text or a file, and counts
 * the watermarks that use them. The base factory picks the class from the subtype and leaves the
 * allocation to the factory of that class. A clone starts as a new object with a provisional type.
 * Its CopyObject then runs copyKind, which copies the document object part, the fill of that kind
 * and the common options, in this order.
 */
#include "tavro/graphics/watermark_fill_obj.h"

#include "platform/vaultbase/store.h"
#include "tavro/core/object_ptr.h"
#include "tavro/graphics/image.h"

using namespace tavro;

namespace {

// Only satisfies the factories when a clone is made; CopyCommonOptions then assigns the source's
// type options over it.
constexpr auto kTypeUntilCopied = enTavroWatermarkType::Background;

}  // namespace

CTavroWatermarkFillBaseObj* CTavroWatermarkFillBaseObj::CreateTavroWatermarkFillObj(CTavroDocBase* document,
                                                                                    Type const* type) {
    // Null also comes back for a subtype without a case below and for a failed allocation, so
    // callers have one result to test.
    if (!document || !type) return nullptr;
    return orOnFailure(nullptr, [&]() -> CTavroWatermarkFillBaseObj* {
        using enum enTavroWatermarkSubType;
        enTavroWatermarkType const layer = type->getWatermarkType();
        switch (type->getWatermarkSubType()) {
            // An image fill made here starts as not shared, whereas Clone passes on the setting of
            // its source.
            case Image: return CTavroImageWatermarkFillObj::createTavroWatermarkFillObj(document, false, layer);
            case Text: return CTavroTextWatermarkFillObj::createTavroWatermarkFillObj(document, layer);
            case File: return CTavroFileWatermarkFillObj::createTavroWatermarkFillObj(document, layer);
            default: return nullptr;
        }
    });
}

// The reference is ignored and just the number kept, so attaching the same watermark twice counts
// twice. CTavroWatermark avoids that by detaching before it attaches.
std::uint32_t CTavroWatermarkFillBaseObj::attachWatermarkFillObj(TavroRef const&) { return ++write(useCount_); }

std::uint32_t CTavroWatermarkFillBaseObj::detachWatermarkFillObj(TavroRef const&) {
    // Stops at zero, so one detach too many cannot make the count wrap around to a huge number.
    if (write(useCount_) > 0) --useCount_;
    return useCount_;
}

// The subtype is fixed by the class of the object, so a change is refused whatever the argument.
// The write check still comes first.
bool CTavroWatermarkFillBaseObj::setWatermarkSubType(enTavroWatermarkSubType) {
    TDBAssertWriteAllowed(this);
    return false;
}

void CTavroWatermarkFillBaseObj::CopyCommonOptions(CTavroWatermarkFillBaseObj const& source) {
    // The qualified calls assign just these two base parts; the document object part and the fill
    // of the kind are left to copyKind.
    Type::operator=(source);
    Common::operator=(source);
    useCount_ = source.useCount_;
}

template <class Self, class Fill>
void CTavroWatermarkFillBaseObj::copyKind(Self& target, CTDBObject const& source, CopyObjectDetails details) {
    // An exception ends the copy here and does not reach the caller of CopyObject.
    attempt([&] {
        auto const& other = target.template beginCopyFrom<Self>(source);
        // The qualified name avoids virtual dispatch. A plain CopyObject call would lead back to
        // the method of the kind, which calls copyKind again without end.
        target.CTavroDocObject::CopyObject(other, details);
        // The cast limits the assignment to the fill part; assigning the whole object would also
        // run over the document object part copied just before.
        static_cast<Fill&>(target) = other;
        target.CopyCommonOptions(other);
    });
}

CTavroImageWatermarkFillObj* CTavroImageWatermarkFillObj::createTavroWatermarkFillObj(CTavroDocBase* document,
                                                                                      bool share,
                                                                                      enTavroWatermarkType type) {
    return orOnFailure(nullptr, [&] { return new CTavroImageWatermarkFillObj(document, type, share); });
}

CTDBObjectPtr CTavroImageWatermarkFillObj::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    // The shared setting is handed over at construction. The factory gives null when construction
    // fails, so cloneInto has to accept null.
    return cloneInto(createTavroWatermarkFillObj(document, IsShared(), kTypeUntilCopied), details,
                     OnFailedCopy::DiscardClone);
}

void CTavroImageWatermarkFillObj::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    copyKind<CTavroImageWatermarkFillObj, CTavroImageWatermarkFill>(*this, source, details);
}

CTDBObject* CTavroImageWatermarkFillObj::backupCopy() const { return snapshotOf(*this); }

void CTavroImageWatermarkFillObj::SetOpacity(std::int32_t opacity) {
    // The write is recorded before the base class changes the value, while the object still has
    // its old state.
    vaultbase::recordUnassertedWrite(*this);
    CTavroImageFill::SetOpacity(opacity);
}

TavroRef CTavroImageWatermarkFillObj::getTavroImageFillRef() const {
    // Reaches the image fill by way of the first entry, opened as a CTavroImage. The result is
    // null when that entry cannot be opened as one.
    auto const picture = openForRead<CTavroImage>(*First());
    return picture ? picture->GetImageFillObject() : nullptr;
}

CTavroTextWatermarkFillObj* CTavroTextWatermarkFillObj::createTavroWatermarkFillObj(CTavroDocBase* document,
                                                                                    enTavroWatermarkType type) {
    return orOnFailure(nullptr, [&] { return new CTavroTextWatermarkFillObj(document, type); });
}

CTDBObjectPtr CTavroTextWatermarkFillObj::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(createTavroWatermarkFillObj(document, kTypeUntilCopied), details, OnFailedCopy::DiscardClone);
}

void CTavroTextWatermarkFillObj::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    // The first argument is the class to check and copy as, the second the base part that holds
    // its fill; the two must belong to the same kind.
    copyKind<CTavroTextWatermarkFillObj, CTavroTextWatermarkFill>(*this, source, details);
}

CTDBObject* CTavroTextWatermarkFillObj::backupCopy() const { return snapshotOf(*this); }

// A further kind needs the same set of methods as this one: a factory, a Clone, a CopyObject that
// names its own pair for copyKind, and a backupCopy. It also needs a case in
// CreateTavroWatermarkFillObj.
CTavroFileWatermarkFillObj* CTavroFileWatermarkFillObj::createTavroWatermarkFillObj(CTavroDocBase* document,
                                                                                    enTavroWatermarkType type) {
    return orOnFailure(nullptr, [&] { return new CTavroFileWatermarkFillObj(document, type); });
}

CTDBObjectPtr CTavroFileWatermarkFillObj::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(createTavroWatermarkFillObj(document, kTypeUntilCopied), details, OnFailedCopy::DiscardClone);
}

void CTavroFileWatermarkFillObj::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    copyKind<CTavroFileWatermarkFillObj, CTavroFileWatermarkFill>(*this, source, details);
}

CTDBObject* CTavroFileWatermarkFillObj::backupCopy() const { return snapshotOf(*this); }
