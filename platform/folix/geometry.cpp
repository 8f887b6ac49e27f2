/*
 * Does the arithmetic of points, rectangles and matrices. A rectangle has its top at the larger y.
 * The angles, the scales and the bounds of rotated or skewed rectangles are computed from matrix
 * axes rounded to single precision, while the offsets e and f keep double precision.
 */
#include "tavro/folix/geometry.h"

#include <algorithm>
#include <cmath>

using tavro::toSinglePrecision;

namespace {

constexpr double kLargestEmptyExtent = 0.01;
constexpr double kUnrotatedTolerance = 0.001;

CGSMatrix withSinglePrecisionAxes(CGSMatrix const& matrix) {
    return {toSinglePrecision(matrix.a),
            toSinglePrecision(matrix.b),
            toSinglePrecision(matrix.c),
            toSinglePrecision(matrix.d),
            matrix.e,
            matrix.f};
}

CTavroRect boundsOf(CTavroVertex first, CTavroVertex second) {
    return {std::min(first.x, second.x), std::max(first.y, second.y), std::max(first.x, second.x),
            std::min(first.y, second.y)};
}

bool allFinite(auto... values) { return (std::isfinite(values) && ...); }

}  // namespace

bool CTavroVertex::IsFinite() const noexcept { return allFinite(x, y); }

// Empty rectangles get no special treatment: one with all edges at 0 stretches the result to the
// origin.
CTavroRect& CTavroRect::Union(CTavroRect const& other) noexcept {
    return *this = {std::min(left, other.left), std::max(top, other.top), std::max(right, other.right),
                    std::min(bottom, other.bottom)};
}

bool CTavroRect::IsEmpty() const noexcept {
    if (marker != kUntested) return marker != kNotEmpty;
    return right - left <= kLargestEmptyExtent && top - bottom <= kLargestEmptyExtent;
}

bool CTavroRect::IsFinite() const noexcept { return allFinite(left, top, right, bottom); }

CGSMatrix& CGSMatrix::Concat(CGSMatrix const& next) noexcept {
    // The whole list is computed before the assignment, so the old members are used throughout,
    // even if next is this same matrix.
    return *this = {a * next.a + b * next.c, a * next.b + b * next.d,          c * next.a + d * next.c,
                    c * next.b + d * next.d, e * next.a + f * next.c + next.e, e * next.b + f * next.d + next.f};
}

CTavroRect CGSMatrix::TransformRect(CTavroRect const& rectangle) const noexcept {
    auto const& [left, top, right, bottom, marker] = rectangle;
    // Without b and c two opposite corners suffice. A negative scale swaps them, which boundsOf
    // puts right: with a = -1 and e = 0, the edges 1 and 3 become -3 and -1.
    if (b == 0.0 && c == 0.0) return boundsOf({a * left + e, d * top + f}, {a * right + e, d * bottom + f});
    CGSMatrix const rounded = withSinglePrecisionAxes(*this);
    return boundsOf(rounded.Transform({left, bottom}), rounded.Transform({left, top}))
        .Union(boundsOf(rounded.Transform({right, bottom}), rounded.Transform({right, top})));
}

bool CGSMatrix::IsFinite() const noexcept { return allFinite(a, b, c, d, e, f); }

double GetRotationAngle(CGSMatrix const& matrix) noexcept {
    CGSMatrix const m = withSinglePrecisionAxes(matrix);
    // Snaps tiny deviations to exactly 0: a = 1 with b = 0.0005 counts as unrotated.
    if (std::abs(1.0 - m.a) <= kUnrotatedTolerance && std::abs(m.b) <= kUnrotatedTolerance) return 0.0;
    return std::atan2(m.b, m.a);
}

double GetSkewAngle(CGSMatrix const& matrix) noexcept {
    CGSMatrix const m = withSinglePrecisionAxes(matrix);
    // For a pure rotation the two terms cancel: a = 0, b = 1, c = -1, d = 0 gives 90 degrees minus
    // 90.
    return GetRotationAngle(matrix) + std::atan2(m.c, m.d);
}

double GetScaleX(CGSMatrix const& matrix) noexcept {
    CGSMatrix const m = withSinglePrecisionAxes(matrix);
    return std::sqrt(m.a * m.a + m.b * m.b);
}

double GetScaleY(CGSMatrix const& matrix) noexcept {
    CGSMatrix const m = withSinglePrecisionAxes(matrix);
    return std::sqrt(m.c * m.c + m.d * m.d);
}
