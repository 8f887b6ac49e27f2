// The geometry of deciding what a device can see.
#pragma once

#include <optional>

#include "tavro/core/device.h"

class CTavroShape;

namespace tavro {

/// From the shape's own space to the device; nothing unless `info` has a GDI or GDI+ context.
std::optional<CGSMatrix> shapeToDevice(CTavroShape const& shape, TavroDeviceContextInfo const& info);

/// Nothing for a matrix that is singular in single precision.
std::optional<CGSMatrix> invertInSinglePrecision(CGSMatrix const& matrix) noexcept;

/// Rounds the matrix, the point and every step to single precision.
CTavroVertex mapInSinglePrecision(CGSMatrix const& matrix, CTavroVertex point) noexcept;

/// The same area with `x1 <= x2` and `y1 <= y2`.
Folix_Export::PDFRECT normalized(Folix_Export::PDFRECT const& rectangle) noexcept;
Folix_Export::PDFRECT normalized(CTavroRect const& rectangle) noexcept;

}  // namespace tavro
