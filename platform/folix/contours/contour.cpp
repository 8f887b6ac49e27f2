/*
 * Measures contours and checks their coordinates. The bounds come from walking each subpath
 * through the matrix and collecting the ends of lines and curves, plus the points where a curve
 * turns back along an axis. Control points are not collected, so the box is tight.
 */
#include "tavro/folix/contour.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/folix/contours/flattening.h"

using tavro::folix::Cubic;

namespace {

/// The roots of the curve's derivative along one axis. One that does not exist is not finite.
std::array<double, 2> turningPoints(Cubic const& curve, double CTavroVertex::*axis) {
    double const first = curve.firstControl.*axis - curve.start.*axis;
    double const second = curve.secondControl.*axis - curve.firstControl.*axis;
    double const third = curve.end.*axis - curve.secondControl.*axis;
    // a·t² + 2b·t + first = 0, in the form that stays exact when `a` vanishes.
    double const a = first - 2 * second + third;
    double const b = second - first;
    // Giving the root the sign of `b` avoids subtracting nearly equal numbers. A negative
    // discriminant yields NaN.
    double const q = -(b + std::copysign(std::sqrt(b * b - a * first), b));
    // For the values 0, 1, 1, 0, `a` is 0, `b` is -1 and `q` is 2: the first root is infinite, the
    // second 0.5.
    return {q / a, first / q};
}

}  // namespace

CTavroRect __CTavroContour::GetBounds(CGSMatrix const* matrix) const noexcept {
    CTavroRect bounds;
    // Keeps the default rectangle out of the union; a contour without points returns it.
    bool started = false;
    auto const include = [&](CTavroVertex point) {
        CTavroRect const spot(point.x, point.y, point.x, point.y);
        bounds = std::exchange(started, true) ? bounds.Union(spot) : spot;
    };
    auto const includeCurve = [&](Cubic const& curve) {
        include(curve.end);
        for (auto const axis : {&CTavroVertex::x, &CTavroVertex::y}) {
            for (double const t : turningPoints(curve, axis)) {
                // Also drops infinite and NaN roots.
                if (t > 0.0 && t < 1.0) include(curve.at(t));
            }
        }
    };
    for (CTavroSubpath const& subpath : *this) {
        tavro::folix::walk(subpath, matrix ? *matrix : CGSMatrix{}, include, includeCurve);
    }
    return bounds;
}

bool __CTavroContour::IsFinite() const noexcept {
    return std::ranges::all_of(*this, [](CTavroSubpath const& subpath) {
        return std::ranges::all_of(
            subpath, [](auto const& segment) { return std::ranges::all_of(segment, &CTavroVertex::IsFinite); });
    });
}
