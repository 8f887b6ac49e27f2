/*
 * Turns curves into straight lines, either as a list of corners or as points in a bucket of fixed
 * capacity. Each cubic is cut into equal steps of its parameter, as many as its sharpest bend
 * demands. The bucket is filled subpath by subpath until it is full.
 */
#include "platform/folix/contours/flattening.h"

#include <algorithm>
#include <cmath>

#include "tavro/folix/point_bucket.h"
#include "tavro/tpal/numeric.h"

namespace tavro::folix {
namespace {

constexpr int kMostLinesPerCurve = 1024;

// Zero when the corner lies midway between its neighbours.
double bend(CTavroVertex before, CTavroVertex corner, CTavroVertex after) {
    return std::hypot(before.x - 2 * corner.x + after.x, before.y - 2 * corner.y + after.y);
}

/// Wang's bound on the number of equal steps that keep a cubic within `flatness` of its chords.
int linesNeeded(Cubic const& curve, double flatness) {
    double const sharpest = std::max(bend(curve.start, curve.firstControl, curve.secondControl),
                                     bend(curve.firstControl, curve.secondControl, curve.end));
    // A bend of 4 at a flatness of 0.01 gives the root of 300, about 17.3, so 18 lines. Even a
    // straight curve needs one, to reach its end.
    return std::clamp(truncateTo<int>(std::ceil(std::sqrt(0.75 * sharpest / flatness))), 1, kMostLinesPerCurve);
}

}  // namespace

CTavroVertex Cubic::at(double t) const noexcept {
    auto const along = [&](double CTavroVertex::*axis) {
        // De Casteljau's scheme: both halves of the last step share this point.
        double const middle = std::lerp(firstControl.*axis, secondControl.*axis, t);
        return std::lerp(std::lerp(std::lerp(start.*axis, firstControl.*axis, t), middle, t),
                         std::lerp(middle, std::lerp(secondControl.*axis, end.*axis, t), t), t);
    };
    return {along(&CTavroVertex::x), along(&CTavroVertex::y)};
}

std::vector<CTavroVertex> flatten(CTavroSubpath const& subpath, CGSMatrix const& matrix, double flatness) {
    std::vector<CTavroVertex> corners;
    auto const reach = [&](CTavroVertex point) {
        if (corners.empty() || corners.back() != point) corners.push_back(point);
    };
    walk(subpath, matrix, reach, [&](Cubic const& curve) {
        int const lines = linesNeeded(curve, flatness);
        // Starts at 1 because the curve's start has already been reached. The last step is exactly
        // 1 and lands on the true end.
        for (int line = 1; line <= lines; ++line) reach(curve.at(static_cast<double>(line) / lines));
    });
    return corners;
}

}  // namespace tavro::folix

namespace TavroGDIHelper {

bool CGDIPlusBucket::add(Point point, PointKind kind) {
    if (points_.size() == capacity_) return false;
    // Has an effect on the first point only, after which neither list reallocates.
    points_.reserve(capacity_);
    kinds_.reserve(capacity_);
    points_.push_back(point);
    kinds_.push_back(kind);
    return true;
}

// The scale is applied before flattening, so the tolerance holds at the drawn size. On false the
// bucket keeps the points that fitted.
bool DrawPathToGDIPlusBucketPolyline(__CTavroContour const& contour, CGDIPlusBucket& bucket, double scale) {
    using enum CGDIPlusBucket::PointKind;
    for (CTavroSubpath const& subpath : contour) {
        auto corners = tavro::folix::flatten(subpath, {.a = scale, .d = scale}, tavro::folix::kFlatness);
        // A closed square has four corners but needs five points.
        if (subpath.closed && !corners.empty() && corners.back() != corners.front()) corners.push_back(corners.front());
        for (auto kind = Start; auto const [x, y] : corners) {
            if (!bucket.add({tavro::toFloat(x), tavro::toFloat(y)}, std::exchange(kind, Line))) return false;
        }
    }
    return true;
}

}  // namespace TavroGDIHelper
