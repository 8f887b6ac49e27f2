#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_set>

#include "tavro/vaultbase/child_list.h"
#include "tavro/vaultbase/object.h"

/// The side of an object that holds its children.
///
/// A child has one owner, which removes it when it is removed itself. A shallow copy lists the children of its source
/// without owning them, so whoever walks a list must expect references that no longer open.
class TAVRO_API CTDBObjCollection {
public:
    using const_iterator = tavro::vaultbase::ChildList::const_iterator;
    using iterator = const_iterator;

    virtual void _intDestroyObject() = 0;
    virtual ~CTDBObjCollection() = default;

    virtual tavro::vaultbase::ChildList const& GetCollection() const = 0;
    /// `InsertChild` at the end.
    virtual bool AddChild(TavroRef child) = 0;
    virtual bool AddChild(CTDBObject const* child) = 0;
    /// Makes this object the child's owner and puts it before the position, taking it from wherever it stood. False,
    /// and no change, for a child that is not stored, for this object or one of its ancestors, and for a position of
    /// another list. The child need not be open.
    virtual bool InsertChild(CTDBObject const* child, const_iterator before) = 0;
    virtual bool InsertChild(TavroRef child, const_iterator before) = 0;
    /// Takes the child out of the list; it stays stored, without an owner. False for the end or a foreign position.
    virtual bool RemoveChild(const_iterator position) = 0;

    const_iterator First() const { return GetCollection().begin(); }
    const_iterator End() const { return GetCollection().end(); }
    /// `End()` when it is no child.
    const_iterator FindObject(TavroRef child) const { return GetCollection().find(child); }
    std::size_t GetSize() const { return GetCollection().size(); }
};

namespace tavro::vaultbase {

/// An object with its place in the tree: its owner and its children.
class TAVRO_API ObjectCollection : public CTDBObject, public CTDBObjCollection {
public:
    /// Null when nobody owns the object.
    TavroRef GetOwnerRef() const { return read(owner_); }
    /// Leaves the present owner and takes a new one, or none, without becoming its child: for objects that their owner
    /// holds in a field. False, and no change, for a stale owner, this object or one of its descendants.
    bool SetOwnerRef(TavroRef owner);

    void _intDestroyObject() override;
    void _intRemoveObject() override;
    using CTDBObject::CopyObject;
    /// Removes the children that it owns, as its own removal would, and lets go of those that it only lists. It then
    /// shares the children of `source`, except at the depth `WithChildren`; a child of its own that `source` lists too
    /// stays its own at the other depths, and is let go at that one. A child that is or holds `source`, or a child
    /// that `source` lists, is only let go.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    /// Appends a clone, made in `document`, of each child of `source`.
    virtual void CloneCollection(CTDBObjCollection const& source, CTavroDocBase* document, CopyObjectDetails details);

    ChildList const& GetCollection() const final { return read(children_); }
    bool AddChild(TavroRef child) override;
    bool AddChild(CTDBObject const* child) override;
    bool InsertChild(CTDBObject const* child, const_iterator before) override;
    bool InsertChild(TavroRef child, const_iterator before) override;
    bool RemoveChild(const_iterator position) override;

protected:
    explicit ObjectCollection(CTavroObjType type) noexcept : CTDBObject(type) {}

    /// Empties the list and removes the children that this object owns. While it copies `copied`, the children that
    /// the copy still reads (those that are or hold `copied` or a child that it lists) are only let go.
    void removeChildren(ObjectCollection const* copied = nullptr);
    /// Empties the list; the children stay stored.
    void releaseChildren();
    /// Lets go of `held`, an object that this one keeps in a field rather than in its list, while it copies `copied`.
    /// When this object owns it, it is removed, as this object's removal would remove it, unless the copy still reads
    /// it (it is or holds `copied`, a child that `copied` lists, or one of `alsoRead`): then it only loses its owner.
    void discardHeld(TavroRef held, ObjectCollection const& copied, std::initializer_list<TavroRef> alsoRead);

private:
    friend class Store;

    using Holders = std::unordered_set<ObjectCollection const*>;

    bool isOrDescendsFrom(ObjectCollection const& other) const;
    bool owns(ObjectCollection const* child) const noexcept;
    /// Adds this object and those above it, up to one that is there already.
    void addHoldersTo(Holders& holders) const;
    /// What a copy from this object reads: the object, the children that it lists, and all that hold them.
    Holders readByCopy() const;
    /// Takes the child out of the list, and removes it when this object owns it, unless a copy still reads it.
    void discardChild(const_iterator position, Holders const& stillRead);
    /// Ends this object's ownership of `object`, when it has it. True when the object is then to be removed, because
    /// no copy still reads it.
    bool disown(ObjectCollection* object, Holders const& stillRead);
    void leaveOwner();
    void shareChildrenOf(ObjectCollection const& source);

    TavroRef owner_ = nullptr;
    ChildList children_;
    bool mayListUnowned_ = false;
};

}  // namespace tavro::vaultbase
