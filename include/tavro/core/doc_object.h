// The base of everything in a document. tavro/vaultbase/object.h gives the rules for access, lifetime and threads.
//
// A factory (`CreateSection`, `CreateParagraph`, ...) stores the new object in the given document, gives it the next id
// and hands it back open for writing; `tavro::adopt` closes it again. Without a document the object is not stored. A
// factory answers null when memory is out or the thread has no transaction.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "tavro/core/object_type.h"
#include "tavro/vaultbase/object_collection.h"

class TavroDeviceContextCache;
class TavroDeviceContextInfo;
class TavroSelectionItem;
struct TavroBBox;
enum class CTavroSelectionType : std::uint32_t;
namespace Folix_Export {
struct PDFRECT;
}

using CTavroDocObjectPtr = tavro::vaultbase::CountedPtr<CTavroDocObject>;

namespace tavro {

/// The object as a `T`; null for null and for an object of another class. Quickest when `T` is its exact class.
template <class T, class Object>
auto* objectCast(Object* object) noexcept {
    using Result = std::conditional_t<std::is_const_v<Object>, T const, T>;
    if constexpr (std::is_base_of_v<T, Object>) {
        return static_cast<Result*>(object);
    } else if (!object) {
        return static_cast<Result*>(nullptr);
    } else if constexpr (std::is_same_v<T const, CTavroDocObject const>) {
        return static_cast<Result*>(const_cast<std::remove_const_t<Object>*>(object)->asDocObject());
    } else {
        return &typeid(*object) == &typeid(T) ? static_cast<Result*>(object) : dynamic_cast<Result*>(object);
    }
}

/// The kind-tested conversion: `objectCast` for an object of one of the given kinds, null for any other.
template <class T, class Object>
auto* kindCast(Object* object, std::same_as<CTavroObjType> auto... kinds) {
    return object && (object->IsTypeOf(kinds) || ...) ? objectCast<T>(object) : nullptr;
}

}  // namespace tavro

/// An object of the database that belongs to a document, can be measured, and may draw itself.
class TAVRO_API CTavroDocObject : public tavro::vaultbase::ObjectCollection {
public:
    CTavroDocObject(CTavroDocObject const&) = default;
    CTavroDocObject(CTavroDocObject&&) = default;
    CTavroDocObject& operator=(CTavroDocObject const&) = default;
    CTavroDocObject& operator=(CTavroDocObject&&) = default;
    ~CTavroDocObject() override;

    CTavroDocBase* GetDocument() const { return read(document_); }
    /// Gives the object an id in `document`: `id`, or the next free one for 0. An object that is not stored yet is
    /// stored and left open for writing. False when it has an id already or the document refuses it.
    bool AttachDocument(CTavroDocBase* document, std::uint32_t id);
    /// Takes the object out of its document, and unless `keep` is set out of the database too, after which it is the
    /// caller's to destroy. False when it had no document.
    bool DetachDocument(bool keep);

    using ObjectCollection::CopyObject;
    /// At the depth `WithChildren` the clones go into this object's document.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    tavro::vaultbase::ObjectHistoryTracker* getHistoryTracker() const override;
    void OnAddObject() override;
    void OnRemoveObject() override;

    /// An estimate of the bytes that the object takes, with its children; unless `all` is set, only with those
    /// children that have no owner.
    virtual std::uint64_t SizeOf(bool all) const;
    /// Hands the object to the device of `info`. False when it failed, or is not drawn by itself.
    virtual bool draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
                      Folix_Export::PDFRECT const* clip);
    /// Appends to `items`, for the caller to delete, what the object has within `rectangle`.
    virtual bool identify(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& rectangle,
                          CTavroSelectionType mode, std::vector<TavroSelectionItem*>& items, TavroRef reference);
    /// Appends the object's bounds on the device to `boxes`.
    virtual bool getBBox(TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& clip,
                         std::vector<TavroBBox>& boxes);

    /// Appends the objects that hold this one's content: its children, unless its class keeps them elsewhere.
    virtual void appendContentRefs(std::vector<TavroRef>& references) const;
    CTavroDocObject* asDocObject() noexcept final { return this; }

protected:
    /// Throws when the object cannot be stored in `document`.
    CTavroDocObject(CTavroDocBase* document, CTavroObjType type);

    /// The object has been attached by `AttachDocument`, after its construction.
    virtual void onAttached() {}

    enum class OnFailedCopy { KeepPartialClone, DiscardClone };

    /// The body of every `Clone`: lets `fresh`, which a factory has just made or failed to make, copy this object.
    CTDBObjectPtr cloneInto(CTavroDocObject* fresh, CopyObjectDetails details, OnFailedCopy onFailure) const;

    /// The first line of every `CopyObject`: asserts access on both sides and that `source` is a `Self`.
    template <class Self>
    Self const& beginCopyFrom(CTDBObject const& source) {
        Self const* const typed = tavro::objectCast<Self>(&source);
        if (!typed) CTDBException::Raise(CTDBException::Reason::WrongClass);
        TDBAssertReadAllowed(typed);
        TDBAssertWriteAllowed(this);
        return *typed;
    }

    /// The rule of the typed adders (`AddSection`, `InsertShape`, ...): false, and no change, unless `child` is stored,
    /// has an id and has no owner yet.
    bool insertUnowned(CTavroDocObject const* child, const_iterator before);

private:
    friend class CTavroDocBase;  // Sets the id and the document.

    bool attach(CTavroDocBase& document, std::uint32_t id);

    CTavroDocBase* document_ = nullptr;
};
