// How far a paragraph's indents can move before one of its lines breaks elsewhere.
#pragma once

#include <limits>

#include "tavro/folix/geometry.h"

class CTavroParagraph;

namespace tavro {

/// Indents closer than this, in points, count as equal.
inline constexpr double kIndentTolerance = 0.01;

/// A closed range of points, by default without limits.
struct Interval {
    static constexpr double kNoLimit = std::numeric_limits<double>::max();

    static constexpr Interval fixedAt(double value) noexcept { return {value, value}; }
    constexpr double width() const noexcept { return high - low; }

    double low = -kNoLimit;
    double high = kNoLimit;
};

struct IndentIntervals {
    Interval left;
    Interval right;
};

enum class SingleLine { MayMove, KeepsIndent };

Interval rightIntervalOfLeftAligned(CTavroParagraph const& paragraph, CTavroVertex const& frame, SingleLine singleLine);
Interval leftIntervalOfRightAligned(CTavroParagraph const& paragraph, CTavroVertex const& frame);
IndentIntervals intervalsOfCentered(CTavroParagraph const& paragraph, CTavroVertex const& frame);

}  // namespace tavro
