// Between a context's single-precision transform and the library's matrices.
#pragma once

#include <cmath>
#include <optional>

#include "tavro/folix/geometry.h"
#include "tavro/tpal/numeric.h"
#include "tavro/windows/device_context.h"

namespace tavro::windows {

constexpr CGSMatrix toMatrix(XFORM const& transform) noexcept {
    return {transform.eM11, transform.eM12, transform.eM21, transform.eM22, transform.eDx, transform.eDy};
}

inline XFORM toTransform(CGSMatrix const& matrix) noexcept {
    return {toFloat(matrix.a), toFloat(matrix.b), toFloat(matrix.c),
            toFloat(matrix.d), toFloat(matrix.e), toFloat(matrix.f)};
}

/// A context takes whole coordinates, so figures are drawn in thousandths under a transform that scales them back.
inline constexpr int kFineUnits = 1000;
inline constexpr CGSMatrix kFromFineUnits{.a = 1.0 / kFineUnits, .d = 1.0 / kFineUnits};

constexpr int toFineUnits(double coordinate) noexcept { return truncateTo<int>(coordinate * kFineUnits); }

/// Nothing when `context` is no context.
inline std::optional<CGSMatrix> worldMatrixOf(HDC context) noexcept {
    XFORM transform;
    if (!GetWorldTransform(context, &transform)) return std::nullopt;
    return toMatrix(transform);
}

/// Device positions are kept to sixteenths of a pixel, so that the error of a transform never moves an edge.
inline CTavroVertex snapToSubpixels(CTavroVertex point) noexcept {
    constexpr double kSubpixels = 16.0;
    return {std::round(point.x * kSubpixels) / kSubpixels, std::round(point.y * kSubpixels) / kSubpixels};
}

}  // namespace tavro::windows
