#include "tavro/text/list.h"

#include <algorithm>
#include <unordered_set>

#include "platform/vaultbase/store.h"
#include "tavro/core/collections.h"
#include "tavro/core/object_ptr.h"
#include "tavro/text/paragraph.h"
#include "text/lists/list_members.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 16;

/// Looks for the paragraphs of one list, depth first. Each `visit` answers whether the search is over.
///
/// A copy of a member names the list without being one of its members, so only members count towards the end.
class ParagraphSearch {
public:
    ParagraphSearch(CTavroList const& list, ListMembers& members) : list_(list), members_(members) {}

    std::vector<TavroRef> run() && {
        visit(list_.GetRootTavroRef());
        return std::move(found_);
    }

private:
    bool visit(TavroRef reference) {
        vaultbase::NestingGuard const guard;
        auto const object = openForRead(reference);
        // An inline shape is reached both through its paragraph and through its owner.
        if (!object || !visited_.insert(reference).second) return false;
        if (auto const* const paragraph = objectCast<CTavroParagraph>(object.get())) return visitParagraph(*paragraph);

        if (!object->IsTypeOf(CTavroObjType::TextBox)) return visitEach(object->GetCollection());
        std::vector<TavroRef> rootContent;
        object->appendContentRefs(rootContent);
        return visitEach(rootContent);
    }

    template <class References>
    bool visitEach(References const& references) {
        return std::any_of(references.begin(), references.end(), [&](TavroRef each) { return visit(each); });
    }

    bool visitParagraph(CTavroParagraph const& paragraph) {
        bool complete = false;
        if (paragraph.GetAttachedListRef() == list_.GetReference()) {
            found_.push_back(paragraph.GetReference());
            complete = members_.contains(paragraph.GetReference()) && ++membersFound_ == members_.size();
        }
        for (CTavroParItem const& item : paragraph.GetItems()) {
            if (auto const shape = item.GetInlineShapeID()) complete = visit(list_.GetDocument()->ToTavroRef(shape));
        }
        return complete;
    }

    CTavroList const& list_;
    ListMembers& members_;
    std::size_t membersFound_ = 0;
    std::unordered_set<TavroRef> visited_;
    std::vector<TavroRef> found_;
};

}  // namespace

CTavroList::CTavroList(CTavroDocBase* document, TavroRef root, TavroRef style, CTavroObjType type)
    : CTavroDocObject(document, type), root_(root), style_(style), members_(new ListMembers) {}

CTavroList::CTavroList(CTavroList const&) = default;
CTavroList::CTavroList(CTavroList&&) noexcept = default;
CTavroList& CTavroList::operator=(CTavroList const&) = default;
CTavroList& CTavroList::operator=(CTavroList&&) noexcept = default;
CTavroList::~CTavroList() = default;

CTavroList* CTavroList::CreateList(CTavroDocBase* document, TavroRef root, TavroRef style) {
    return orOnFailure(nullptr, [&] { return new CTavroList(document, root, style, CTavroObjType::List); });
}

// An entry that could not be opened as a paragraph would leave every later member without a label. So a paragraph that
// does not name the list learns of it too, to leave it when it is removed.
bool CTavroList::AttachParagraph(TavroRef paragraph) {
    TDBAssertWriteAllowed(this);
    auto const* const found = objectCast<CTavroParagraph>(vaultbase::Store::find(paragraph));
    if (!found) return false;
    if (found->listPlace_.list != GetReference()) {
        auto const opened = openForWrite<CTavroParagraph>(paragraph);
        if (!opened) return false;
        opened->rememberList(GetReference());
    }
    members_->append(paragraph);
    return true;
}

bool CTavroList::DetachParagraph(TavroRef paragraph) { return write(members_)->removeFirst(paragraph); }

std::vector<TavroRef> CTavroList::GetAttachedParagraphs() const {
    return orOnFailure(
        {}, [&] { return GetDocument() ? ParagraphSearch(*this, *members_).run() : std::vector<TavroRef>(); });
}

LevelCounts CTavroList::countUpTo(TavroRef paragraph, std::uint32_t level) const {
    auto const levelOfMember = [this](TavroRef member) {
        return openForRead<CTavroParagraph>(member)->listLevelCountedBy(GetReference());
    };
    return members_->countBefore(paragraph, levelOfMember) + LevelCounts(level);
}

bool CTavroList::holds(TavroRef paragraph) const { return members_->contains(paragraph); }

void CTavroList::recount(TavroRef paragraph) const noexcept { members_->forget(paragraph); }

// No paragraph could report to the list while its counts were with a snapshot, or it was out of the database.
void CTavroList::objectModified() { members_->forgetAll(); }

void CTavroList::OnCancelObject() {
    members_->forgetAll();
    CTavroDocObject::OnCancelObject();
}

CTDBObjectPtr CTavroList::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateList(document, nullptr, nullptr), details, OnFailedCopy::DiscardClone);
}

void CTavroList::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroList>(source);
    CTavroDocObject::CopyObject(other, details);
    root_ = other.root_;
    style_ = other.style_;
}

CTDBObject* CTavroList::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroList::SizeOf(bool all) const { return CTavroDocObject::SizeOf(all) + kOwnSize; }

bool CTavroListCol::AddList(CTavroList const* list) { return addMember(list); }
