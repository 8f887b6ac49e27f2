#pragma once

#include <concepts>
#include <limits>

namespace tavro {

/// Truncates toward zero like a cast, but is defined for every value: it saturates, and gives 0 for NaN.
template <std::integral Integer>
constexpr Integer truncateTo(double value) noexcept {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<Integer>(value);
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : 0;
}

}  // namespace tavro
