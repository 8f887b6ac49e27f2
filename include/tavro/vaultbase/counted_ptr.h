#pragma once

#include <concepts>
#include <utility>

#include "tavro/vaultbase/exception.h"

namespace tavro::vaultbase {

/// Keeps an object in memory through its `addRef` and `dispose`. It neither opens nor closes the object; to do that,
/// use `CTDBObjectPtrT`. Going through an empty pointer throws `CTDBException`.
template <class T>
class CountedPtr {
public:
    CountedPtr() = default;
    explicit CountedPtr(T* object) noexcept : object_(object) {
        if (object_) object_->addRef();
    }
    template <std::derived_from<T> Derived>
    CountedPtr(CountedPtr<Derived> const& other) noexcept : CountedPtr(other.get()) {}
    CountedPtr(CountedPtr const& other) noexcept : CountedPtr(other.object_) {}
    CountedPtr(CountedPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    CountedPtr& operator=(CountedPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~CountedPtr() { reset(); }

    void reset() noexcept {
        if (object_) std::exchange(object_, nullptr)->dispose();
    }

    T* get() const noexcept { return object_; }
    T& operator*() const {
        if (!object_) CTDBException::Raise(CTDBException::Reason::NoObject);
        return *object_;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    bool operator==(CountedPtr const&) const = default;

private:
    T* object_ = nullptr;
};

}  // namespace tavro::vaultbase
