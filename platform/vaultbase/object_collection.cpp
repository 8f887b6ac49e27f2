#include "tavro/vaultbase/object_collection.h"

#include <optional>
#include <unordered_set>
#include <vector>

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

/// Cloning recurses through this many levels of children. Below them, the call at the last level clones level after
/// level what the deeper calls leave to it, so that no depth of nesting overflows the stack.
constexpr int kDeepestRecursiveCloning = 64;

/// The cloning of children on one thread, from the outermost `CloneCollection` on.
class ChildCloning {
public:
    using Details = CTavroObject::CopyObjectDetails;

    static void run(ObjectCollection& target, CTDBObjCollection const& source, CTavroDocBase* document,
                    Details details) {
        if (current_) return current_->cloneChildren(target, source, document, details);
        ChildCloning outermost;
        outermost.cloneChildren(target, source, document, details);
    }

private:
    /// The children of one source, to be cloned into its clone.
    struct Job {
        TavroRef target;
        CTDBObjCollection const* source;
        std::vector<TavroRef> children;  ///< A copy of the list, because the source may be the target itself.
        CTavroDocBase* document;
        Details details;
        std::size_t next = 0;
    };

    /// One level of the recursion: marks its source for as long as its children are being cloned.
    class Level {
    public:
        Level(ChildCloning& cloning, CTDBObjCollection const& source) : cloning_(cloning), source_(&source) {
            cloning_.sources_.insert(source_);
            ++cloning_.depth_;
        }
        Level(Level const&) = delete;
        Level& operator=(Level const&) = delete;
        ~Level() {
            --cloning_.depth_;
            cloning_.sources_.erase(source_);
        }

    private:
        ChildCloning& cloning_;
        CTDBObjCollection const* source_;
    };

    /// The jobs that the deeper levels leave, for as long as the last recursive level works through them. What is left
    /// when a clone fails is given up: the objects cloned so far keep what they have.
    class Deferring {
    public:
        explicit Deferring(ChildCloning& cloning) : cloning_(cloning) { cloning_.deferred_ = &jobs; }
        Deferring(Deferring const&) = delete;
        Deferring& operator=(Deferring const&) = delete;
        ~Deferring() {
            cloning_.deferred_ = nullptr;
            for (Job const& job : jobs) cloning_.sources_.erase(job.source);
        }

        std::vector<Job> jobs;

    private:
        ChildCloning& cloning_;
    };

    ChildCloning() noexcept { current_ = this; }
    ChildCloning(ChildCloning const&) = delete;
    ChildCloning& operator=(ChildCloning const&) = delete;
    ~ChildCloning() { current_ = nullptr; }

    void cloneChildren(ObjectCollection& target, CTDBObjCollection const& source, CTavroDocBase* document,
                       Details details) {
        // A source met again below itself, which only children that are listed without being owned can bring about:
        // its clone goes without children, so that a circle is copied once round.
        if (sources_.contains(&source)) return;
        std::vector<TavroRef> children(source.First(), source.End());
        if (deferred_) {
            deferred_->push_back({target.GetReference(), &source, std::move(children), document, details});
            sources_.insert(&source);
            return;
        }
        if (depth_ < kDeepestRecursiveCloning) {
            NestingGuard const guard;
            Level const level(*this, source);
            for (TavroRef const child : children) cloneChild(target, child, document, details);
            return;
        }
        // Each child's descendants are cloned before its next sibling, in the order of a recursion.
        Level const level(*this, source);
        Deferring deferring(*this);
        for (TavroRef const child : children) {
            cloneChild(target, child, document, details);
            workThrough(deferring.jobs);
        }
    }

    void workThrough(std::vector<Job>& jobs) {
        while (!jobs.empty()) {
            Job& job = jobs.back();
            OpenedObject const target(job.next < job.children.size() ? job.target : nullptr, true);
            if (!target.get()) {  // Done, or its clone was given up.
                sources_.erase(job.source);
                jobs.pop_back();
                continue;
            }
            TavroRef const child = job.children[job.next++];
            // The clone may leave jobs of its own, after which `job` is gone.
            cloneChild(*static_cast<ObjectCollection*>(target.get()), child, job.document, job.details);
        }
    }

    static void cloneChild(ObjectCollection& target, TavroRef reference, CTavroDocBase* document, Details details) {
        OpenedObject const child(reference, false);
        if (!child.get()) return;
        CTDBObjectPtr const clone = child.get()->Clone(document, details);
        if (!clone) CTDBException::Raise(CTDBException::Reason::NotCopied);
        clone->CloseObject();
        target.AddChild(clone.get());
    }

    static inline constinit thread_local ChildCloning* current_ = nullptr;
    int depth_ = 0;
    std::unordered_set<CTDBObjCollection const*> sources_;  ///< Whose children are being cloned.
    std::vector<Job>* deferred_ = nullptr;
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

void ObjectCollection::addHoldersTo(Holders& holders) const {
    ObjectCollection const* node = this;
    while (node && holders.insert(node).second) node = Store::find(node->owner_);
}

ObjectCollection::Holders ObjectCollection::readByCopy() const {
    Holders holders;
    addHoldersTo(holders);
    for (TavroRef const reference : children_) {
        if (ObjectCollection const* const child = Store::find(reference)) child->addHoldersTo(holders);
    }
    return holders;
}

void ObjectCollection::removeChildren(ObjectCollection const* copied) {
    // A new clone has nothing to discard, and need not walk up from a source that may lie deep in its tree.
    if (children_.empty()) return;
    Holders const stillRead = copied ? copied->readByCopy() : Holders{};
    while (!children_.empty()) discardChild(children_.begin(), stillRead);
}

bool ObjectCollection::disown(ObjectCollection* object, Holders const& stillRead) {
    if (!owns(object)) return false;
    object->write(object->owner_) = nullptr;
    return !stillRead.contains(object);
}

void ObjectCollection::discardChild(const_iterator position, Holders const& stillRead) {
    Relative const child(*position);
    bool const removed = disown(child.get(), stillRead);
    write(children_).erase(position);
    if (removed) child->RemoveObject();
}

void ObjectCollection::discardHeld(TavroRef held, ObjectCollection const& copied,
                                   std::initializer_list<TavroRef> alsoRead) {
    Relative const object(held);
    if (!owns(object.get())) return;
    Holders stillRead = copied.readByCopy();
    for (TavroRef const reference : alsoRead) {
        if (ObjectCollection const* const read = Store::find(reference)) read->addHoldersTo(stillRead);
    }
    if (disown(object.get(), stillRead)) object->RemoveObject();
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
    std::optional<Holders> stillRead;
    for (auto position = children_.begin(); position != children_.end();) {
        auto const current = position++;
        if (shared.find(*current) != shared.end()) continue;
        if (!stillRead) stillRead = source.readByCopy();
        discardChild(current, *stillRead);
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
    ChildCloning::run(*this, source, document, details);
}

}  // namespace tavro::vaultbase
