// The units and the colour form that the whole model shares.
#pragma once

#include <cstdint>

namespace tavro {

/// Colours are 0x00BBGGRR. This value says that none is set.
inline constexpr std::uint32_t kNoColor = 0xFFFFFFFF;

inline constexpr double kTwipsPerPoint = 20.0;

constexpr double twipsToPoints(std::int32_t twips) noexcept { return twips / kTwipsPerPoint; }

}  // namespace tavro
