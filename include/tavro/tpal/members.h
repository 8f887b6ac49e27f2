// Holders that give a member the right copy behaviour, so that its class needs no hand-written copy or destructor.
#pragma once

#include <memory>

namespace tavro {

/// Owns at most one `T` and copies it when it is copied itself: through `T::Clone()` where there is one, else by
/// copy construction.
template <class T>
class ClonePtr {
public:
    ClonePtr() = default;
    /// Takes ownership of `owned`.
    explicit ClonePtr(T* owned) noexcept : value_(owned) {}
    ClonePtr(ClonePtr const& other) : value_(duplicate(other.get())) {}
    ClonePtr(ClonePtr&&) noexcept = default;
    ClonePtr& operator=(ClonePtr const& other) {
        if (this != &other) assignCopyOf(other.get());
        return *this;
    }
    ClonePtr& operator=(ClonePtr&&) noexcept = default;

    /// Takes ownership of `owned`. Passing the pointer already held changes nothing.
    void reset(T* owned = nullptr) noexcept {
        if (owned != get()) value_.reset(owned);
    }
    /// Holds a copy of `*source`, or nothing for null. `source` may be the value already held.
    void assignCopyOf(T const* source) { value_.reset(duplicate(source)); }

    T* get() const noexcept { return value_.get(); }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *value_; }
    explicit operator bool() const noexcept { return get() != nullptr; }

private:
    static T* duplicate(T const* source) {
        if (!source) return nullptr;
        if constexpr (requires { source->Clone(); }) {
            return static_cast<T*>(source->Clone());
        } else {
            return new T(*source);
        }
    }

    std::unique_ptr<T> value_;
};

/// A member that belongs to one object and is no part of its value, such as a cache: a copy of the object starts with
/// a default `T`, and assigning to the object (as undo does) leaves it alone.
template <class T>
class Uncopied {
public:
    Uncopied() = default;
    Uncopied(Uncopied const&) noexcept {}
    // Nothing is copied, so assigning an object to itself needs no guard either.
    Uncopied& operator=(Uncopied const&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    T& operator*() noexcept { return value_; }
    T const& operator*() const noexcept { return value_; }
    T* operator->() noexcept { return &value_; }
    T const* operator->() const noexcept { return &value_; }

private:
    T value_{};
};

}  // namespace tavro
