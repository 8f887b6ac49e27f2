// The objects of the object database.
//
// References. A stored object is named by a `TavroRef`, which is a number and never an address: a null, stale or
// made-up reference simply opens nothing.
//
// Access. Reading a stored object needs it open, writing needs it open for writing, and both need an active
// transaction on the calling thread; otherwise the operation throws `CTDBException`. An object may be open many times
// at once. One that is not stored is accessed freely.
//
// Lifetime. A stored object stays at its address until `RemoveObject`; its memory goes when the last counted pointer
// lets go, and not before the transaction ends if it is still open. An object that was never stored ends with
// `DestroyObject` or with its last counted pointer. Do not `delete` either kind.
//
// Threads. The objects of one document belong to one thread at a time; different documents need no coordination.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tavro/export.h"
#include "tavro/tpal/failure.h"
#include "tavro/tpal/members.h"
#include "tavro/vaultbase/counted_ptr.h"

class CTavroDocBase;
class CTavroDocObject;
class CTDBObject;
enum class CTavroObjType : std::uint32_t;

using TavroRef = void const*;
using CTDBObjectPtr = tavro::vaultbase::CountedPtr<CTDBObject>;

enum class CTDBObjectOpenStatus : std::uint32_t { Read = 1, Write = 2 };

/// Throw `CTDBException` unless the object may be read, or written, now. The write assertion is also the moment at
/// which a document with history takes the object's snapshot.
TAVRO_API void TDBAssertReadAllowed(CTDBObject const* object);
TAVRO_API void TDBAssertWriteAllowed(CTDBObject const* object);

/// What identifies an object within its document: its id and its kind. Both can be read without opening it.
class TAVRO_API CTavroObject {
public:
    /// The depth of `Clone` and `CopyObject`.
    enum class CopyObjectDetails : std::uint32_t {
        SameDocument = 0,   ///< References to other objects, the children among them, are shared.
        OtherDocument = 1,  ///< Each class re-attaches what it refers to; the children are still shared.
        WithChildren = 2,   ///< As `OtherDocument`, and the children are cloned.
    };

    virtual ~CTavroObject() = default;

    /// Nothing happens for null.
    virtual void CopyObject(CTavroObject const* source, CopyObjectDetails details) = 0;
    /// Compares the kind exactly: a section is not of the container's kind.
    virtual bool IsTypeOf(CTavroObjType type) const { return type_ == type; }
    /// False once the object has been removed.
    virtual bool IsValid() const = 0;

    /// 0 while the object is attached to no document.
    std::uint32_t GetID() const noexcept { return id_; }
    CTavroObjType GetType() const noexcept { return type_; }

protected:
    explicit CTavroObject(CTavroObjType type) noexcept : type_(type) {}
    CTavroObject(CTavroObject const&) = default;
    CTavroObject& operator=(CTavroObject const&) = default;

    void setID(std::uint32_t id) noexcept { id_ = id; }

private:
    std::uint32_t id_ = 0;
    CTavroObjType type_;
};

namespace tavro::vaultbase {

class ObjectCollection;
class ObjectHistoryTracker;
class Store;

/// Hooks for objects that keep data in a stream. The database lives in memory and the library's objects keep none, so
/// by default there is no class name and nothing is written or read.
class TAVRO_API Serializable {
public:
    virtual char const* getClassName() const { return ""; }
    virtual std::uint32_t getSerializationVersion() const { return 0; }
    virtual void writeToStream(std::ostream&) const {}
    virtual void readFromStream(std::istream&) {}

protected:
    ~Serializable() = default;
};

/// What the store knows about an object.
struct StoreEntry {
    enum class Stage : std::uint8_t { Unstored, Stored, Removed };

    TavroRef slot = nullptr;  ///< Taken when first stored and kept for life, so that undo can revive references.
    void (*exchangeWith)(CTDBObject& snapshot, CTDBObject& live) = nullptr;  ///< Only a snapshot has it.
    std::uint64_t recordedStep = 0;                                          ///< The last step that has its state.
    ObjectHistoryTracker const* lastHistory = nullptr;  ///< Only compared: the history may be gone.
    std::uint32_t counts = 0;
    std::uint32_t readOpens = 0;
    std::uint32_t writeOpens = 0;
    Stage stage = Stage::Unstored;
    bool callerHolds = false;  ///< Dropped, and since then neither destroyed nor let go by a counted pointer.
    bool beingRemoved = false;
    bool hasEverOwned = false;
};

}  // namespace tavro::vaultbase

/// An object that the database can store, open, remove and bring back.
///
/// C++ copies and assignments of its subclasses exist for the history's snapshots: they take every field, id and
/// children included, and tell nobody. To copy content, use `Clone` and `CopyObject`.
class TAVRO_API CTDBObject : public CTavroObject, public tavro::vaultbase::Serializable {
public:
    ~CTDBObject() override;

    /// Opens through the active transaction; empty when the reference names no object. Pair it with `CloseObject`.
    static CTDBObjectPtr OpenObject(TavroRef reference, bool forWriting);
    /// Ends one open, in whatever transaction or in none. False when the object was not open.
    bool CloseObject() const noexcept;
    /// Takes an object that is open for writing out of its owner and out of the database, with all that it owns.
    /// False when it is not stored.
    bool RemoveObject();
    /// Ends an object that is not stored; counted pointers to it delay that. False, and no effect, for any other.
    bool DestroyObject() noexcept;

    /// Null while the object is not stored; stale once it is removed. Can be read without opening the object.
    TavroRef GetReference() const noexcept { return entry_->stage == Stage::Unstored ? nullptr : entry_->slot; }
    bool IsStored() const noexcept { return entry_->stage == Stage::Stored; }

    void addRef() const noexcept { ++entry_->counts; }
    void dispose() const noexcept;

    void CopyObject(CTavroObject const* source, CopyObjectDetails details) override;
    bool IsValid() const override { return entry_->stage != Stage::Removed; }
    /// The work of `DestroyObject`, before the destructor runs.
    virtual void _intDestroyObject();
    /// The work of `RemoveObject`. An override removes what its class owns besides children, then calls its base.
    virtual void _intRemoveObject();
    virtual void Serialize(std::ostream& stream) const { writeToStream(stream); }
    /// A new object like this one in `document`, open for writing unless its class says otherwise; the caller closes
    /// it. Empty on failure, and for a class that cannot be cloned.
    virtual CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const;
    /// Takes the content of `source`, but not its id, kind or owner. A source of an unrelated class changes nothing and
    /// throws `CTDBException`, unless the class says that it swallows failures.
    virtual void CopyObject(CTDBObject const& source, CopyObjectDetails details) = 0;
    /// A snapshot for the history, owned by the caller: whole, not stored, and counted as a user by nobody. Null on
    /// failure. Every class with fields of its own overrides it with `snapshotOf(*this)`.
    virtual CTDBObject* backupCopy() const = 0;
    /// Undo or redo has changed the object or brought it back; all other objects of the step are restored too.
    virtual void objectModified() {}
    virtual void acquireClassNames(std::vector<std::string>&) const {}
    virtual tavro::vaultbase::ObjectHistoryTracker* getHistoryTracker() const { return nullptr; }
    virtual void OnAddObject() {}
    virtual void OnOpenObject(CTDBObjectOpenStatus) {}
    virtual void OnCloseObject() {}
    /// The object has left the database without `RemoveObject`: dropped, taken out by undo or redo, or left behind in
    /// a document that is being deleted.
    virtual void OnCancelObject() {}
    virtual void OnRemoveObject() {}

    /// Spares the commonest cast a search through the class hierarchy.
    virtual CTavroDocObject* asDocObject() noexcept { return nullptr; }

protected:
    CTDBObject(CTDBObject const&) = default;
    CTDBObject& operator=(CTDBObject const&) = default;

    /// Gives back what the object holds in other objects, such as a style's use count. Called once, when it is removed
    /// or destroyed unstored, and never for a snapshot. Destructors must not touch other objects.
    virtual void releaseUses() {}

    /// The asserted accessors: `return read(width_);` and `write(width_) = points;`.
    template <class Field>
    Field const& read(Field const& field) const {
        TDBAssertReadAllowed(this);
        return field;
    }
    template <class Field>
    Field& write(Field& field) {
        TDBAssertWriteAllowed(this);
        return field;
    }
    /// `write(field) = value`, except that an infinity or a NaN changes nothing.
    void writeFinite(double& field, double value);

    /// The body of every `backupCopy`. Undo and redo swap all fields of `Self` between object and snapshot.
    template <class Self>
    static Self* snapshotOf(Self const& object) {
        static_assert(std::is_nothrow_swappable_v<Self>, "undo must not fail halfway: give the class noexcept moves");
        return tavro::orOnFailure(nullptr, [&] {
            TDBAssertReadAllowed(&object);
            auto* const copy = new Self(object);
            static_cast<CTDBObject*>(copy)->entry_->exchangeWith = [](CTDBObject& snapshot, CTDBObject& live) {
                std::swap(static_cast<Self&>(snapshot), static_cast<Self&>(live));
            };
            return copy;
        });
    }

private:
    friend class tavro::vaultbase::ObjectCollection;  // The only direct subclass.
    friend class tavro::vaultbase::Store;
    using Stage = tavro::vaultbase::StoreEntry::Stage;

    explicit CTDBObject(CTavroObjType type) noexcept : CTavroObject(type) {}

    mutable tavro::Uncopied<tavro::vaultbase::StoreEntry> entry_;
};

namespace tavro::vaultbase {

/// Stands in every function that recurses through the object tree. It throws `CTDBException` when a document is nested
/// so deeply, or so circularly, that going on could overflow the stack. From then on every guard throws until the
/// outermost has gone, so that a walk which swallows failures does not try every way round a circle.
class TAVRO_API NestingGuard {
public:
    NestingGuard();
    NestingGuard(NestingGuard const&) = delete;
    NestingGuard& operator=(NestingGuard const&) = delete;
    ~NestingGuard();
};

/// How many stored or once stored objects the process holds in memory. Slow; meant for leak checks while no other
/// thread works.
TAVRO_API std::size_t CountLiveObjects() noexcept;

}  // namespace tavro::vaultbase
