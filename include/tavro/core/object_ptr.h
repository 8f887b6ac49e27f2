// The way to work with a stored object: open it into a typed pointer on the stack, which closes it again.
//
//     auto const opened = tavro::openForRead(section);
//     for (TavroRef const child : opened->GetCollection()) {
//         if (auto const paragraph = tavro::openForRead<CTavroParagraph>(child)) use(*paragraph);
//     }
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "tavro/core/doc_object.h"
#include "tavro/core/document.h"
#include "tavro/vaultbase/opened_object.h"

/// Holds one object of class `T` open. It is empty when the reference or id names nothing, or an object of another
/// class; going through an empty pointer throws `CTDBException`, as does opening without a transaction.
template <class T>
class CTDBObjectPtrT {
public:
    CTDBObjectPtrT() = default;
    explicit CTDBObjectPtrT(TavroRef reference, bool forWriting = false)
        : CTDBObjectPtrT(tavro::vaultbase::OpenedObject(reference, forWriting)) {}
    /// Opens for reading. Like `CTavroDocBase::OpenObject`, it stays empty in place of throwing.
    CTDBObjectPtrT(std::uint32_t id, CTavroDocBase const* document) {
        if (document) tavro::attempt([&] { Open(document->ToTavroRef(id)); });
    }
    explicit CTDBObjectPtrT(tavro::vaultbase::OpenedObject opened) noexcept
        : object_(tavro::objectCast<T>(opened.get())) {
        if (object_) opened_ = std::move(opened);
    }
    /// An object's address is not its reference.
    explicit CTDBObjectPtrT(CTDBObject const*, bool = false) = delete;

    CTDBObjectPtrT(CTDBObjectPtrT&& other) noexcept
        : opened_(std::move(other.opened_)), object_(std::exchange(other.object_, nullptr)) {}
    CTDBObjectPtrT& operator=(CTDBObjectPtrT other) noexcept {
        std::swap(opened_, other.opened_);
        std::swap(object_, other.object_);
        return *this;
    }

    /// Closes what it holds, then opens the reference; whether it holds an object now.
    bool Open(TavroRef reference, bool forWriting = false) {
        Close();
        *this = CTDBObjectPtrT(reference, forWriting);
        return object_ != nullptr;
    }
    void Close() noexcept { *this = CTDBObjectPtrT(); }

    T* get() const noexcept { return object_; }
    T& operator*() const {
        if (!object_) CTDBException::Raise(CTDBException::Reason::NoObject);
        return *object_;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

private:
    tavro::vaultbase::OpenedObject opened_;
    T* object_ = nullptr;
};

namespace tavro {

/// The object is const through this pointer, so that overloaded accessors take their reading form.
template <class T = CTavroDocObject>
CTDBObjectPtrT<T const> openForRead(TavroRef reference) {
    return CTDBObjectPtrT<T const>(reference);
}

template <class T = CTavroDocObject>
CTDBObjectPtrT<T> openForWrite(TavroRef reference) {
    return CTDBObjectPtrT<T>(reference, true);
}

/// Takes over the open that a factory left on a new object. Empty when the factory failed.
template <std::derived_from<CTDBObject> T>
CTDBObjectPtrT<T> adopt(T* created) noexcept {
    return CTDBObjectPtrT<T>(vaultbase::OpenedObject::Adopt(created));
}

/// The same for the answer of `Clone`.
template <class T = CTavroDocObject>
CTDBObjectPtrT<T> adopt(CTDBObjectPtr const& clone) noexcept {
    return CTDBObjectPtrT<T>(vaultbase::OpenedObject::Adopt(clone.get()));
}

/// Removes the object of that reference, if there is one, and clears the reference.
TAVRO_API void removeObject(TavroRef& reference);

/// Takes back an object that a factory has just made: closes and removes it, or destroys it if it is not stored.
struct TAVRO_API DiscardObject {
    void operator()(CTDBObject* created) const noexcept;
};

/// Holds a new object while a factory completes it; `release` hands it out, and a failure before that discards it.
template <class T>
using Unfinished = std::unique_ptr<T, DiscardObject>;

}  // namespace tavro
