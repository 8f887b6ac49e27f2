#include "tavro/core/doc_object.h"

#include <unordered_set>

#include "core/object_id_map.h"
#include "platform/vaultbase/store.h"
#include "tavro/core/object_ptr.h"
#include "tavro/vaultbase/transaction.h"

using namespace tavro;
using vaultbase::Store;

namespace {

constexpr std::uint64_t kOwnSize = 96;

/// The walk of the outermost `SizeOf` on a thread. Every object that it meets measures only what it holds itself and
/// leaves its children to the walk, so that no depth of nesting deepens the stack. A child already on the way down to
/// it, which only children that are listed without being owned can bring about, is not measured again.
class SizeWalk {
public:
    SizeWalk(CTavroDocObject const& outermost, bool all) : all_(all) {
        current_ = this;
        enter(outermost.GetReference(), 0);
        leaveChildrenOf(outermost);
    }
    SizeWalk(SizeWalk const&) = delete;
    SizeWalk& operator=(SizeWalk const&) = delete;
    ~SizeWalk() { current_ = nullptr; }

    static SizeWalk* current() noexcept { return current_; }

    /// Called for each object while it is measured, by the part of `SizeOf` that every class shares.
    void leaveChildrenOf(CTDBObjCollection const& object) {
        auto const& children = object.GetCollection();
        // Backwards, so that they are taken in list order.
        for (auto position = children.end(); position != children.begin();) {
            pending_.push_back({*--position, depth_ + 1});
        }
    }

    /// What the children left so far take, with everything below them.
    std::uint64_t measureChildren() {
        std::uint64_t size = 0;
        while (!pending_.empty()) {
            auto const [reference, depth] = pending_.back();
            pending_.pop_back();
            while (path_.size() > depth) leave();
            if (onPath_.contains(reference)) continue;
            auto const child = openForWrite(reference);
            if (!child || (!all_ && child->GetOwnerRef())) continue;
            enter(reference, depth);
            size += child->SizeOf(all_);
        }
        return size;
    }

private:
    struct Pending {
        TavroRef reference;
        std::size_t depth;
    };

    void enter(TavroRef reference, std::size_t depth) {
        path_.push_back(reference);
        onPath_.insert(reference);
        depth_ = depth;
    }

    void leave() {
        onPath_.erase(path_.back());
        path_.pop_back();
    }

    static inline constinit thread_local SizeWalk* current_ = nullptr;
    bool all_;
    std::size_t depth_ = 0;
    std::vector<Pending> pending_;
    std::vector<TavroRef> path_;  ///< The objects from the outermost down to the one being measured.
    std::unordered_set<TavroRef> onPath_;
};

}  // namespace

CTavroDocObject::CTavroDocObject(CTavroDocBase* document, CTavroObjType type) : ObjectCollection(type) {
    if (document && !attach(*document, 0)) CTDBException::Raise(CTDBException::Reason::AlreadyStored);
}

// Only an object whose constructor threw is destroyed while it is stored.
CTavroDocObject::~CTavroDocObject() {
    if (document_ && IsStored()) document_->objectIds_->erase(GetID(), GetReference());
}

bool CTavroDocObject::attach(CTavroDocBase& document, std::uint32_t id) {
    TDBAssertWriteAllowed(this);
    if (GetID() != 0 || document.availableId(id) == 0) return false;
    if (IsStored()) return document.AttachObject(this, id) == 1;

    document_ = nullptr;  // An unstored copy may have borrowed its source's.
    TavroRef const reference = TDBGetActiveTransaction().add(this);
    try {
        Store::open(reference, true);
        if (auto* const tracker = document.getHistoryTracker()) Store::track(*this, *tracker, true);
        return document.AttachObject(this, id) == 1;
    } catch (...) {
        Store::forget(*this);  // Stored in no document, it would never be removed.
        throw;
    }
}

bool CTavroDocObject::AttachDocument(CTavroDocBase* document, std::uint32_t id) {
    return document && orOnFailure(false, [&] {
               if (!attach(*document, id)) return false;
               onAttached();
               return true;
           });
}

bool CTavroDocObject::DetachDocument(bool keep) {
    return orOnFailure(false, [&] {
        TDBAssertWriteAllowed(this);
        if (!document_) {
            setID(0);
            return false;
        }
        if (document_->DetachObject(this) == 1 && !keep && IsStored()) TDBGetActiveTransaction().drop(this);
        return true;
    });
}

void CTavroDocObject::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroDocObject>(source);
    if (&other == this) return;
    ObjectCollection::CopyObject(other, details);
    // A stored object keeps its own document: its id means nothing in another.
    if (details == CopyObjectDetails::SameDocument && !IsStored()) document_ = other.document_;
    if (details == CopyObjectDetails::WithChildren && GetID() != 0) CloneCollection(other, document_, details);
}

CTDBObject* CTavroDocObject::backupCopy() const { return snapshotOf(*this); }

// An object that undo has taken out still names its document, and may outlive it.
vaultbase::ObjectHistoryTracker* CTavroDocObject::getHistoryTracker() const {
    return document_ && IsValid() ? document_->getHistoryTracker() : nullptr;
}

void CTavroDocObject::OnAddObject() {
    if (document_ && GetID() != 0 && IsStored() && !document_->ToTavroRef(GetID())) {
        document_->objectIds_->assign(GetID(), GetReference());
    }
    ObjectCollection::OnAddObject();
}

void CTavroDocObject::OnRemoveObject() {
    DetachDocument(true);
    ObjectCollection::OnRemoveObject();
}

std::uint64_t CTavroDocObject::SizeOf(bool all) const {
    if (SizeWalk* const walk = SizeWalk::current()) {
        walk->leaveChildrenOf(*this);
        return kOwnSize;
    }
    SizeWalk walk(*this, all);
    return kOwnSize + walk.measureChildren();
}

bool CTavroDocObject::draw(TavroDeviceContextInfo const*, TavroDeviceContextCache*, Folix_Export::PDFRECT const*) {
    return false;
}

bool CTavroDocObject::identify(TavroDeviceContextInfo const*, Folix_Export::PDFRECT const&, CTavroSelectionType,
                               std::vector<TavroSelectionItem*>&, TavroRef) {
    return true;
}

bool CTavroDocObject::getBBox(TavroDeviceContextInfo const*, Folix_Export::PDFRECT const&, std::vector<TavroBBox>&) {
    return true;
}

void CTavroDocObject::appendContentRefs(std::vector<TavroRef>& references) const {
    references.insert(references.end(), First(), End());
}

CTDBObjectPtr CTavroDocObject::cloneInto(CTavroDocObject* fresh, CopyObjectDetails details,
                                         OnFailedCopy onFailure) const {
    Unfinished<CTavroDocObject> clone(fresh);
    if (!clone) return {};
    bool const copied = attempt([&] {
        TDBAssertReadAllowed(this);
        clone->CopyObject(*this, details);
    });
    if (!copied && onFailure == OnFailedCopy::DiscardClone) return {};
    return CTDBObjectPtr(clone.release());
}

// The child need not be open: it is opened here to read its owner, and by the insertion itself.
bool CTavroDocObject::insertUnowned(CTavroDocObject const* child, const_iterator before) {
    if (!child || !child->IsStored() || child->GetID() == 0) return false;
    auto const opened = openForRead(child->GetReference());
    return opened && !opened->GetOwnerRef() && InsertChild(child, before);
}

void tavro::removeObject(TavroRef& reference) {
    if (!reference) return;
    if (auto const object = openForWrite<CTDBObject>(reference)) object->RemoveObject();
    reference = nullptr;
}

void DiscardObject::operator()(CTDBObject* created) const noexcept {
    auto const object = adopt(created);
    attempt([&] { object->RemoveObject(); });
}
