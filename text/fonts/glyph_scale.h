// The arithmetic that turns a glyph's width in ems into points.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tavro/tpal/numeric.h"

namespace tavro {

/// A fraction of a font size, to the nearest half point.
inline double reducedFontSize(double points, double factor) noexcept { return std::round(2.0 * factor * points) / 2.0; }

/// All of a text state that a glyph's width depends on, besides the font.
struct GlyphScale {
    double fontSize = 0.0;  ///< Already reduced for small capitals and for raised or lowered text.
    double stretch = 1.0;
    double charSpacing = 0.0;
    bool inEighths = false;  ///< PowerPoint's grid.

    double advance(double ems) const noexcept {
        if (!inEighths) return fontSize * stretch * ems;
        constexpr double kEighthsPerPoint = 8.0;
        auto const size = truncateTo<std::int32_t>(fontSize * kEighthsPerPoint);
        return truncateTo<std::int32_t>(size * ems + 0.5) / kEighthsPerPoint * stretch;
    }

    double viewWidth(double ems) const noexcept { return withSpacing(advance(ems), charSpacing); }

    static double withSpacing(double advance, double charSpacing) noexcept {
        return std::max(advance + charSpacing, 0.0);
    }
};

}  // namespace tavro
