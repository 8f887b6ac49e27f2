// Whether a path, and not just the box around it, reaches into a clip rectangle.
#include <cmath>

#include "graphics/shapes/visibility.h"
#include "tavro/folix/point_bucket.h"
#include "tavro/graphics/graphic_shape.h"

using namespace tavro;
using Folix_Export::PDFRECT;
using TavroGDIHelper::CGDIPlusBucket;

namespace {

// A path that does not fit is taken as visible.
constexpr std::size_t kBucketCapacity = 8192;
constexpr double kHairlineWeight = 0.01;
constexpr double kParallelDeterminant = 0.01;

struct Line {
    CTavroVertex from;
    CTavroVertex to;
};

CTavroVertex operator-(CTavroVertex first, CTavroVertex second) { return {first.x - second.x, first.y - second.y}; }
double cross(CTavroVertex first, CTavroVertex second) { return first.x * second.y - first.y * second.x; }

bool intersect(Line const& line, Line const& edge) {
    double const determinant = cross(line.to - line.from, edge.to - edge.from);
    // Parallel lines have no single crossing, and dividing by a tiny determinant would be
    // unreliable. A line lying along one border normally meets the adjoining borders instead.
    if (std::abs(determinant) <= kParallelDeterminant) return false;
    // Both values are fractions of the way along, with the ends included. Line (0,0)-(4,4) and
    // edge (0,2)-(4,2) give a determinant of -16 and -8 / -16 = 0.5 for each, so they cross at
    // (2,2).
    double const alongLine = cross(edge.from - line.from, edge.to - edge.from) / determinant;
    double const alongEdge = cross(edge.from - line.from, line.to - line.from) / determinant;
    return alongLine >= 0.0 && alongLine <= 1.0 && alongEdge >= 0.0 && alongEdge <= 1.0;
}

bool crossesBorder(Line const& line, PDFRECT const& area) {
    auto const [left, bottom, right, top] = area;
    return intersect(line, {{left, bottom}, {left, top}}) || intersect(line, {{left, top}, {right, top}}) ||
           intersect(line, {{right, top}, {right, bottom}}) || intersect(line, {{right, bottom}, {left, bottom}});
}

bool contains(PDFRECT const& area, CTavroVertex point) {
    return point.x >= area.x1 && point.x <= area.x2 && point.y >= area.y1 && point.y <= area.y2;
}

/// The step from one subpath to the next counts as a line too, which errs on the side of drawing.
bool polylineReaches(CGDIPlusBucket const& polyline, CGSMatrix const& toDevice, PDFRECT const& area) {
    std::optional<CTavroVertex> previous;
    for (auto const [x, y] : polyline.points()) {
        CTavroVertex const point = mapInSinglePrecision(toDevice, {x, y});
        // The point test catches a path wholly inside, which crosses no border; the border test
        // catches a line passing through with both ends outside.
        if (contains(area, point) || (previous && crossesBorder({*previous, point}, area))) return true;
        previous = point;
    }
    return false;
}

PDFRECT widenedByStroke(PDFRECT const& area, CTavroGraphicShape const& shape, CGSMatrix const& toDevice) {
    double const weight = std::abs(shape.GetLineWeight());
    if (!(shape.GetOperation() & CTavroGraphicShape::kStroke) || weight <= kHairlineWeight) return area;
    // The area grows instead of the path: at weight 4 and scale 2, each side moves out by 4 * 2 /
    // 2 = 4.
    double const marginX = weight * GetScaleX(toDevice) / 2;
    double const marginY = weight * GetScaleY(toDevice) / 2;
    return {area.x1 - marginX, area.y1 - marginY, area.x2 + marginX, area.y2 + marginY};
}

}  // namespace

bool CTavroGraphicShape::objectIsVisible(TavroDeviceContextInfo const* info, CTavroRect const& bounds,
                                         PDFRECT const* clip, PDFRECT* visible) const {
    if (!CTavroShape::objectIsVisible(info, bounds, clip, visible)) return false;
    auto const toDevice = info && clip ? shapeToDevice(*this, *info) : std::nullopt;
    // Without a device, a clip or a mapping, the box test already passed has the last word.
    if (!toDevice) return true;

    PDFRECT const area = normalized(*clip);
    PDFRECT const box = normalized(toDevice->TransformRect(bounds));
    if (ClassifyRectRelation(area, box) == TavroRectRelation::SecondInside) return true;

    CGDIPlusBucket polyline(kBucketCapacity);
    bool const whole = TavroGDIHelper::DrawPathToGDIPlusBucketPolyline(graphic_, polyline, 1.0);
    // An incomplete or too short polyline cannot prove the path to be outside.
    if (!whole || polyline.points().size() < 2) return true;
    // A fill can cover the whole area with no point or line of its outline in it, so the outline
    // test below suits straight lines and unfilled paths alone.
    if ((operation_ & kFill) && !polyline.isLine()) return true;
    return polylineReaches(polyline, *toDevice, widenedByStroke(area, *this, *toDevice));
}
