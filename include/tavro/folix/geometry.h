// Points, rectangles and affine matrices. Lengths are points (1/72 inch), and y grows upward.
#pragma once

#include <cstdint>

#include "tavro/export.h"

/// A point, or a vector between two.
struct TAVRO_API CTavroVertex {
    double x = 0.0;
    double y = 0.0;

    bool IsFinite() const noexcept;

    bool operator==(CTavroVertex const&) const = default;
};

/// An upright rectangle. A proper one has `left <= right` and `bottom <= top`; nothing enforces that.
class TAVRO_API CTavroRect {
public:
    /// Values of `marker`, which can hold the answer of `IsEmpty`. Every other value means empty too.
    static constexpr std::int32_t kUntested = -1;
    static constexpr std::int32_t kNotEmpty = 0;
    static constexpr std::int32_t kEmpty = 1;

    CTavroRect() = default;
    CTavroRect(double left, double top, double right, double bottom) noexcept
        : left(left), top(top), right(right), bottom(bottom) {}
    CTavroRect(CTavroRect const&) = default;
    CTavroRect& operator=(CTavroRect const&) = default;
    virtual ~CTavroRect() = default;

    /// Grows to hold `other` as well.
    CTavroRect& Union(CTavroRect const& other) noexcept;
    /// What the marker says; when untested, whether width and height are both at most 0.01.
    bool IsEmpty() const noexcept;
    bool IsFinite() const noexcept;

    /// Compares the four sides.
    bool operator==(CTavroRect const& other) const noexcept {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }

    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    std::int32_t marker = kUntested;
};

/// An affine matrix, by default the identity. It maps (x, y) to (a·x + c·y + e, b·x + d·y + f).
struct TAVRO_API CGSMatrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double e = 0.0;
    double f = 0.0;

    /// Becomes this matrix followed by `next`.
    CGSMatrix& Concat(CGSMatrix const& next) noexcept;
    CTavroVertex Transform(CTavroVertex point) const noexcept {
        return {a * point.x + c * point.y + e, b * point.x + d * point.y + f};
    }
    /// The upright bounds of the mapped rectangle. A matrix that rotates or skews is applied with a, b, c and d
    /// rounded to single precision.
    CTavroRect TransformRect(CTavroRect const& rectangle) const noexcept;
    bool IsFinite() const noexcept;

    bool operator==(CGSMatrix const&) const = default;
};

/// The four readings of a matrix round a, b, c and d to single precision first. Angles are radians; a rotation within
/// about 0.001 of none reads as exactly 0.
TAVRO_API double GetRotationAngle(CGSMatrix const& matrix) noexcept;
TAVRO_API double GetSkewAngle(CGSMatrix const& matrix) noexcept;
TAVRO_API double GetScaleX(CGSMatrix const& matrix) noexcept;
TAVRO_API double GetScaleY(CGSMatrix const& matrix) noexcept;

namespace tavro {

/// The nearest `float`. Use it in place of a cast, which g++ 12 drops when it vectorises neighbouring conversions to
/// `float` and back.
inline float toFloat(double value) noexcept {
    float const volatile rounded = static_cast<float>(value);
    return rounded;
}

/// The same, for going on in double precision.
inline double toSinglePrecision(double value) noexcept { return toFloat(value); }

}  // namespace tavro

namespace Folix_Export {

/// A rectangle by two opposite corners, as devices give and take it.
struct PDFRECT {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;

    bool operator==(PDFRECT const&) const = default;
};

}  // namespace Folix_Export
