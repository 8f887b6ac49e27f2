// Finding the end of a zero-terminated text whose length is known to be at most that of its buffer.
#pragma once

#include <cstddef>
#include <string_view>

namespace tavro::pal {

/// The number of units before the first zero of `text`, or its size when it holds none. Compares a vector of units at a
/// time where the processor has them.
std::size_t LengthBeforeZero(std::u16string_view text) noexcept;

}  // namespace tavro::pal
