/*
 * Implements two sibling link objects, one that holds a reference to its target and one that holds
 * an address string. Neither builds on the other: both extend the document object directly and
 * repeat the same pattern of create, cast, clone and copy. Clone starts from a link without a
 * target or address, and CopyObject supplies it.
 */
#include "tavro/text/hyperlink.h"

#include "tavro/core/collections.h"

using namespace tavro;

CTavroInternalHyperlink* CTavroInternalHyperlink::createTavroInternalHyperlink(CTavroDocBase* document,
                                                                               TavroRef target) {
    // A failed construction gives null instead of an exception, so callers have to test the
    // result.
    return orOnFailure(nullptr, [&] { return new CTavroInternalHyperlink(document, target); });
}

CTavroInternalHyperlink const* CTavroInternalHyperlink::toTavroInternalHyperlink(CTavroDocObjectPtr const& object) {
    return kindCast<CTavroInternalHyperlink>(object.get(), CTavroObjType::InternalHyperlink);
}

CTDBObjectPtr CTavroInternalHyperlink::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(createTavroInternalHyperlink(document, nullptr), details, OnFailedCopy::KeepPartialClone);
}

void CTavroInternalHyperlink::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroInternalHyperlink>(source);
    CTavroDocObject::CopyObject(other, details);
    // The reference is not translated for the receiving document: a copy made there still refers
    // to the source's target.
    target_ = other.target_;
}

CTDBObject* CTavroInternalHyperlink::backupCopy() const { return snapshotOf(*this); }

CTavroExternalHyperlink* CTavroExternalHyperlink::createTavroExternalHyperlink(CTavroDocBase* document,
                                                                               std::u16string const& address) {
    return orOnFailure(nullptr, [&] { return new CTavroExternalHyperlink(document, address); });
}

CTavroExternalHyperlink const* CTavroExternalHyperlink::toTavroExternalHyperlink(CTavroDocObjectPtr const& object) {
    return kindCast<CTavroExternalHyperlink>(object.get(), CTavroObjType::ExternalHyperlink);
}

CTDBObjectPtr CTavroExternalHyperlink::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    // The empty address is a placeholder until the source's address is copied over it.
    return cloneInto(createTavroExternalHyperlink(document, {}), details, OnFailedCopy::KeepPartialClone);
}

void CTavroExternalHyperlink::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroExternalHyperlink>(source);
    CTavroDocObject::CopyObject(other, details);
    address_ = other.address_;
}

CTDBObject* CTavroExternalHyperlink::backupCopy() const { return snapshotOf(*this); }

// Both add methods end in the same addMember, so one collection can hold links of both kinds.
bool CTavroHyperlinkCol::AddInternalHyperlink(CTavroInternalHyperlink const* hyperlink) { return addMember(hyperlink); }

bool CTavroHyperlinkCol::AddExternalHyperlink(CTavroExternalHyperlink const* hyperlink) { return addMember(hyperlink); }
