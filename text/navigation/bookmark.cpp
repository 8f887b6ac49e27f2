/*
 * Makes, copies and casts bookmarks, and page bookmarks that add a page reference and a
 * destination to them. The create functions return null when construction fails. Clone builds a
 * bare object in the target document and hands it to cloneInto, while the CopyObject methods carry
 * over the state, base class first. The setters record the write before they change the field.
 */
#include "tavro/text/bookmark.h"

#include "platform/vaultbase/store.h"
#include "tavro/core/collections.h"

using namespace tavro;

TavroDestination::CTavroDestination::~CTavroDestination() = default;

// hidden_ reads the name that name_ then moves from, so hidden_ has to be declared before name_ in
// the class: members are initialised in declaration order, not in the order written here.
CTavroBookmark::CTavroBookmark(CTavroDocBase* document, std::u16string name, CTavroObjType kind)
    : CTavroDocObject(document, kind), hidden_(name.empty()), name_(std::move(name)) {}

CTavroBookmark* CTavroBookmark::createTavroBookmark(CTavroDocBase* document, std::u16string const& name) {
    return orOnFailure(nullptr, [&] { return new CTavroBookmark(document, name, CTavroObjType::Bookmark); });
}

CTavroBookmark const* CTavroBookmark::toTavroBookmark(CTavroDocObjectPtr const& object) {
    return kindCast<CTavroBookmark>(object.get(), CTavroObjType::Bookmark);
}

void CTavroBookmark::setPageNumber(std::uint32_t page) {
    vaultbase::recordUnassertedWrite(*this);
    pageNumber_ = page;
}

void CTavroBookmark::setBookmarkType(BookmarkType type) {
    vaultbase::recordUnassertedWrite(*this);
    type_ = type;
}

CTDBObjectPtr CTavroBookmark::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    // The empty name makes the new bookmark start out hidden; copying the source's fields replaces
    // both values.
    return cloneInto(createTavroBookmark(document, {}), details, OnFailedCopy::KeepPartialClone);
}

void CTavroBookmark::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroBookmark>(source);
    CTavroDocObject::CopyObject(other, details);
    name_ = other.name_;
    // Copied as stored, not worked out again from the name as the constructor does.
    hidden_ = other.hidden_;
    pageNumber_ = other.pageNumber_;
    type_ = other.type_;
}

CTDBObject* CTavroBookmark::backupCopy() const { return snapshotOf(*this); }

CTavroPageBookmark::CTavroPageBookmark(CTavroDocBase* document, TavroRef page, std::u16string name,
                                       ClonePtr<Destination const> destination)
    : CTavroBookmark(document, std::move(name), CTavroObjType::PageBookmark),
      page_(page),
      destination_(std::move(destination)) {}

CTavroPageBookmark* CTavroPageBookmark::createTavroPageBookmark(CTavroDocBase* document, TavroRef page,
                                                                std::u16string const& name,
                                                                Destination const* destination) {
    // Ownership is taken before anything can fail, so the destination is freed even when no
    // bookmark comes of it. The caller must not delete it.
    ClonePtr<Destination const> owned(destination);
    return orOnFailure(nullptr, [&] { return new CTavroPageBookmark(document, page, name, std::move(owned)); });
}

CTavroPageBookmark const* CTavroPageBookmark::toTavroPageBookmark(CTavroDocObjectPtr const& object) {
    return kindCast<CTavroPageBookmark>(object.get(), CTavroObjType::PageBookmark);
}

CTDBObjectPtr CTavroPageBookmark::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(createTavroPageBookmark(document, nullptr, {}, nullptr), details, OnFailedCopy::KeepPartialClone);
}

void CTavroPageBookmark::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroPageBookmark>(source);
    CTavroBookmark::CopyObject(other, details);
    destination_ = other.destination_;
    // The reference is copied as it is, so the copy refers to the same page as the source, even
    // when it was cloned into another document.
    page_ = other.page_;
}

CTDBObject* CTavroPageBookmark::backupCopy() const { return snapshotOf(*this); }

bool CTavroBookmarkCol::AddBookmark(CTavroBookmark const* bookmark) { return addMember(bookmark); }
