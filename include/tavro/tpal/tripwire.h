// Lets a cache learn that one of the plain values that it was made from has changed or gone.
#pragma once

#include <memory>
#include <utility>

namespace tavro {

/// A member of a value that may be watched, and no part of that value. It trips when the value is assigned, moved from
/// or destroyed, and when the value says so. A copy starts unwatched.
class Tripwire {
public:
    /// The base of a cache. It lives as long as a wire leads to it.
    struct Watcher {
        bool tripped = false;
    };

    Tripwire() = default;
    Tripwire(Tripwire const&) noexcept {}
    Tripwire(Tripwire&& other) noexcept { other.trip(); }
    // Nothing is copied, so assigning a wire to itself needs no guard: it trips, as every assignment does.
    Tripwire& operator=(Tripwire const&) noexcept {  // NOLINT(bugprone-unhandled-self-assignment)
        trip();
        return *this;
    }
    Tripwire& operator=(Tripwire&& other) noexcept {
        other.trip();
        return *this = other;
    }
    ~Tripwire() { trip(); }

    /// Trips for the former watcher, which would otherwise miss what follows.
    void leadTo(std::shared_ptr<Watcher> watcher) noexcept {
        trip();
        watcher_ = std::move(watcher);
    }
    /// Null when there is none.
    Watcher const* watcher() const noexcept { return watcher_.get(); }

    void trip() noexcept {
        if (watcher_) std::exchange(watcher_, nullptr)->tripped = true;
    }

private:
    std::shared_ptr<Watcher> watcher_;
};

}  // namespace tavro
