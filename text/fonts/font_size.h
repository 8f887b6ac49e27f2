#pragma once

#include <cmath>

namespace tavro {

/// A fraction of a font size, to the nearest half point.
inline double reducedFontSize(double points, double factor) noexcept { return std::round(2.0 * factor * points) / 2.0; }

}  // namespace tavro
