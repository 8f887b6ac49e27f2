// Contours on Clipper's grid of whole numbers, where geometry is exact.
#pragma once

#include <clipper.hpp>

#include "tavro/folix/contour.h"

namespace tavro::folix {

/// The flattened subpath, no point twice in a row. Throws for a coordinate that the grid cannot hold.
ClipperLib::Path toGrid(CTavroSubpath const& subpath, CGSMatrix const& matrix, double flatness);
/// A closed subpath of one straight segment.
CTavroSubpath fromGrid(ClipperLib::Path const& polygon);

}  // namespace tavro::folix
