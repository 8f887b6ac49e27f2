// The high-resolution tick count, for measuring durations.
#pragma once

#include <chrono>
#include <cstdint>

namespace tavro::pal {

/// Nanoseconds since some moment in the past; never runs backwards.
inline std::uint64_t TickCount() noexcept {
    auto const elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::nanoseconds(elapsed).count());
}

inline double MillisecondsSince(std::uint64_t startTick) noexcept {
    return std::chrono::duration<double, std::milli>(std::chrono::nanoseconds(TickCount() - startTick)).count();
}

}  // namespace tavro::pal
