// The paragraph's side of its place in a list.
#include <algorithm>
#include <utility>

#include "platform/vaultbase/store.h"
#include "tavro/core/object_ptr.h"
#include "tavro/text/list.h"
#include "tavro/text/paragraph.h"

using namespace tavro;
using vaultbase::Store;

namespace {

/// Lists are not kept up in a document that has no model root, such as one that is closing.
bool keepsLists(CTavroDocBase const* document) { return document && document->GetModelRef(); }

void removeAllEntries(TavroRef list, TavroRef paragraph) {
    auto const opened = openForWrite<CTavroList>(list);
    while (opened && opened->DetachParagraph(paragraph)) continue;
}

}  // namespace

bool CTavroParagraph::AttachList(TavroRef list, std::uint32_t level, CListModelType modelType) {
    TDBAssertWriteAllowed(this);
    DetachList();
    if (!list || level >= CTavroListStyle::kLevelCount) return false;
    auto const opened = openForWrite<CTavroList>(list);
    // It names the list before it joins, so that the list does not take it for one that has to remember it.
    setListPlace({list, level, modelType});
    try {
        if (opened && opened->AttachParagraph(GetReference())) return true;
    } catch (...) {
        setListPlace({});
        throw;
    }
    setListPlace({});
    return false;
}

bool CTavroParagraph::DetachList() {
    if (!IsStored() || !read(listPlace_).list) return true;
    TDBAssertWriteAllowed(this);
    bool detached = true;
    if (keepsLists(GetDocument())) {
        auto const list = openForWrite<CTavroList>(listPlace_.list);
        detached = list && list->DetachParagraph(GetReference());
        if (detached && list->holds(GetReference())) rememberListBefore(nullptr);  // It was attached twice.
    }
    setListPlace({});
    return detached;
}

bool CTavroParagraph::SetListModelType(CListModelType type) {
    if (!IsStored() || !write(listPlace_).list) return false;
    listPlace_.modelType = type;
    return true;
}

void CTavroParagraph::SetListRef(TavroRef list) {
    if (!IsStored()) return;
    TDBAssertWriteAllowed(this);
    rememberListBefore(list);
    listPlace_.list = list;
}

void CTavroParagraph::rememberListBefore(TavroRef next) {
    if (listPlace_.list != next) rememberList(listPlace_.list);
}

void CTavroParagraph::rememberList(TavroRef list) {
    if (list && std::ranges::count(formerLists_, list) == 0) formerLists_.push_front(list);
}

// An entry that outlived its paragraph would leave every later member of that list without a label.
void CTavroParagraph::leaveAllLists() {
    if (!IsStored() || (!listPlace_.list && formerLists_.empty())) return;
    TDBAssertWriteAllowed(this);
    if (keepsLists(GetDocument())) {
        removeAllEntries(listPlace_.list, GetReference());
        for (TavroRef const list : formerLists_) removeAllEntries(list, GetReference());
    }
    setListPlace({});
}

void CTavroParagraph::setListPlace(ListPlace const& place) noexcept {
    if (place.level != listPlace_.level) tellCountingList();
    listPlace_ = place;
}

std::uint32_t CTavroParagraph::listLevelCountedBy(TavroRef list) const {
    if (*countedBy_ != list) tellCountingList();
    *countedBy_ = list;
    return read(listPlace_).level;
}

// This also runs without a transaction, and for a paragraph that has just lost its reference.
void CTavroParagraph::tellCountingList() const noexcept {
    if (!*countedBy_) return;
    auto const* const list = objectCast<CTavroList>(Store::find(std::exchange(*countedBy_, nullptr)));
    if (list) list->recount(Store::entryOf(*this).slot);
}

void CTavroParagraph::_intRemoveObject() {
    leaveAllLists();
    CTavroDocObject::_intRemoveObject();
    tellCountingList();
}

void CTavroParagraph::objectModified() { tellCountingList(); }

void CTavroParagraph::OnCancelObject() {
    tellCountingList();
    CTavroDocObject::OnCancelObject();
}
