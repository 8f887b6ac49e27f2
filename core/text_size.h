// How the size estimates count a text.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tavro {

inline constexpr std::uint64_t kBytesPerCharacter = 2;

/// A text of up to this many characters lives inside its string object and costs nothing more.
inline constexpr std::size_t kLongestInlineText = 7;

}  // namespace tavro
