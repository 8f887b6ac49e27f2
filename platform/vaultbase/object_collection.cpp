#include "tavro/vaultbase/object_collection.h"

#include "platform/vaultbase/store.h"
#include "tavro/vaultbase/opened_object.h"

namespace tavro::vaultbase {
namespace {

/// A relative in the tree, open for writing.
class Relative {
public:
    explicit Relative(TavroRef reference) : opened_(reference, true) {}

    ObjectCollection* get() const noexcept { return static_cast<ObjectCollection*>(opened_.get()); }
    ObjectCollection* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }

private:
    OpenedObject opened_;
};

}  // namespace

bool ObjectCollection::isOrDescendsFrom(ObjectCollection const& other) const {
    if (!Store::entryOf(other).hasEverOwned) return this == &other;
    for (ObjectCollection const* node = this; node; node = Store::find(node->owner_)) {
        if (node == &other) return true;
    }
    return false;
}

bool ObjectCollection::owns(ObjectCollection const* child) const noexcept {
    return child && child->owner_ && child->owner_ == GetReference();
}

bool ObjectCollection::lists(TavroRef child) const noexcept { return children_.find(child) != children_.end(); }

void ObjectCollection::leaveOwner() {
    if (!owner_) return;
    TDBAssertWriteAllowed(this);
    if (Relative const owner(owner_); owner) {
        auto const position = owner->children_.find(GetReference());
        if (position != owner->children_.end()) owner->write(owner->children_).erase(position);
    }
    owner_ = nullptr;
}

bool ObjectCollection::SetOwnerRef(TavroRef owner) {
    TDBAssertWriteAllowed(this);
    if (owner == owner_) return true;
    if (owner) {
        ObjectCollection const* const next = Store::find(owner);
        if (!next || next->isOrDescendsFrom(*this)) return false;
        Store::entryOf(*next).hasEverOwned = true;
    }
    leaveOwner();
    owner_ = owner;
    return true;
}

bool ObjectCollection::AddChild(TavroRef child) { return InsertChild(child, children_.end()); }

bool ObjectCollection::AddChild(CTDBObject const* child) { return InsertChild(child, children_.end()); }

bool ObjectCollection::InsertChild(CTDBObject const* child, const_iterator before) {
    return InsertChild(child ? child->GetReference() : nullptr, before);
}

bool ObjectCollection::InsertChild(TavroRef reference, const_iterator before) {
    TDBAssertWriteAllowed(this);
    Relative const child(reference);
    if (!child || !children_.holds(before) || isOrDescendsFrom(*child.get())) return false;

    // All that can throw comes before the first change.
    Relative const formerOwner(child->owner_);
    if (formerOwner) TDBAssertWriteAllowed(formerOwner.get());
    TDBAssertWriteAllowed(child.get());
    bool const ownedBefore = owns(child.get());
    auto const formerPosition = ownedBefore || mayListUnowned_ ? children_.find(reference) : children_.end();
    children_.insert(before, reference);

    if (formerPosition != children_.end()) children_.erase(formerPosition);
    if (!IsStored()) {
        mayListUnowned_ = true;  // Without a reference it can own nothing.
    } else if (!ownedBefore) {
        child->leaveOwner();
        child->owner_ = GetReference();
        Store::entryOf(*this).hasEverOwned = true;
    }
    return true;
}

bool ObjectCollection::RemoveChild(const_iterator position) {
    TDBAssertWriteAllowed(this);
    if (!children_.holds(position) || position == children_.end()) return false;
    if (owns(Store::find(*position))) {
        Relative const child(*position);
        child->write(child->owner_) = nullptr;
    }
    children_.erase(position);
    return true;
}

void ObjectCollection::releaseChildren() {
    while (!children_.empty()) ObjectCollection::RemoveChild(children_.begin());
}

void ObjectCollection::removeChildren(ObjectCollection const* copied) {
    while (!children_.empty()) discardChild(children_.begin(), copied);
}

void ObjectCollection::discardChild(const_iterator position, ObjectCollection const* copied) {
    Relative const child(*position);
    bool const owned = owns(child.get());
    bool const removed = owned && !(copied && (copied->isOrDescendsFrom(*child.get()) || copied->lists(*position)));
    if (owned) child->write(child->owner_) = nullptr;
    write(children_).erase(position);
    if (removed) child->RemoveObject();
}

void ObjectCollection::_intDestroyObject() {
    releaseChildren();
    CTDBObject::_intDestroyObject();
}

void ObjectCollection::_intRemoveObject() {
    removeChildren();
    leaveOwner();
    CTDBObject::_intRemoveObject();
}

void ObjectCollection::shareChildrenOf(ObjectCollection const& source) {
    ChildList shared;
    for (TavroRef const reference : source.children_) {
        ObjectCollection const* const child = Store::find(reference);
        if (child && !isOrDescendsFrom(*child)) shared.insert(shared.end(), reference);
    }
    // A child of its own that the source lists too stays its own; the others go, as they would with this object.
    for (auto position = children_.begin(); position != children_.end();) {
        auto const current = position++;
        if (shared.find(*current) == shared.end()) discardChild(current, &source);
    }
    mayListUnowned_ = !shared.empty();
    children_ = std::move(shared);
}

void ObjectCollection::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    TDBAssertWriteAllowed(this);
    TDBAssertReadAllowed(&source);
    if (&source == this) return;
    if (details == CopyObjectDetails::WithChildren) {
        removeChildren(&static_cast<ObjectCollection const&>(source));
    } else {
        shareChildrenOf(static_cast<ObjectCollection const&>(source));
    }
}

void ObjectCollection::CloneCollection(CTDBObjCollection const& source, CTavroDocBase* document,
                                       CopyObjectDetails details) {
    TDBAssertWriteAllowed(this);
    if (source.GetSize() == 0) return;
    NestingGuard const guard;
    // A copy of the list, because the source may be this very object.
    for (TavroRef const reference : std::vector<TavroRef>(source.First(), source.End())) {
        OpenedObject const child(reference, false);
        if (!child.get()) continue;
        CTDBObjectPtr const clone = child.get()->Clone(document, details);
        if (!clone) CTDBException::Raise(CTDBException::Reason::NotCopied);
        clone->CloseObject();
        AddChild(clone.get());
    }
}

}  // namespace tavro::vaultbase
