// Between a context's single-precision transform and the library's matrices.
#pragma once

#include <cmath>
#include <optional>

#include "tavro/folix/geometry.h"
#include "tavro/windows/device_context.h"

namespace tavro::windows {

constexpr CGSMatrix toMatrix(XFORM const& transform) noexcept {
    return {transform.eM11, transform.eM12, transform.eM21, transform.eM22, transform.eDx, transform.eDy};
}

constexpr XFORM toTransform(CGSMatrix const& matrix) noexcept {
    return {static_cast<float>(matrix.a), static_cast<float>(matrix.b), static_cast<float>(matrix.c),
            static_cast<float>(matrix.d), static_cast<float>(matrix.e), static_cast<float>(matrix.f)};
}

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
