/*
 * Converts between contours in points and Clipper's integer polygons. Curves are flattened on the
 * way in, and what comes back is a closed subpath of straight lines.
 */
#include "platform/folix/contours/grid.h"

#include <cmath>
#include <stdexcept>

#include "platform/folix/contours/flattening.h"
#include "tavro/tpal/numeric.h"

namespace tavro::folix {
namespace {

// A page of usual size stays in the range where Clipper computes in 64 bits.
constexpr double kStepsPerPoint = 1e5;
constexpr double kLargestCoordinate = 1e9;

ClipperLib::cInt toSteps(double coordinate) {
    // The negated test also rejects NaN. The limit amounts to 1e14 steps, which fits in 64 bits.
    if (!(std::abs(coordinate) <= kLargestCoordinate)) throw std::range_error("Coordinate out of range");
    return truncateTo<ClipperLib::cInt>(std::round(coordinate * kStepsPerPoint));
}

double toPoints(ClipperLib::cInt steps) { return static_cast<double>(steps) / kStepsPerPoint; }

}  // namespace

ClipperLib::Path toGrid(CTavroSubpath const& subpath, CGSMatrix const& matrix, double flatness) {
    ClipperLib::Path path;
    for (auto const [x, y] : flatten(subpath, matrix, flatness)) {
        ClipperLib::IntPoint const point(toSteps(x), toSteps(y));
        // Different corners can round to the same step: 1.000001 and 1.000002 both become 100000.
        if (path.empty() || path.back() != point) path.push_back(point);
    }
    return path;
}

CTavroSubpath fromGrid(ClipperLib::Path const& polygon) {
    // Marked closed, since Clipper does not repeat the first point at the end.
    CTavroSubpath subpath({}, true);
    CTavroGraphicsSegment& lines = subpath.emplace_back();
    lines.reserve(polygon.size());
    for (ClipperLib::IntPoint const& point : polygon) lines.push_back({toPoints(point.X), toPoints(point.Y)});
    return subpath;
}

}  // namespace tavro::folix
