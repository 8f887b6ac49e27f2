/*
 * Decides whether a shape can be seen through a clip rectangle and supplies the matrix steps for
 * that. objectIsVisible joins the shape's matrix to the world transform of the device context, and
 * reachesClip compares bounds and clip on the device and then, through the inverse matrix, in the
 * shape's own space. Without a clip or a context to judge by, the shape counts as visible.
 */
#include "graphics/shapes/visibility.h"

#include <algorithm>
#include <cmath>

#include "platform/windows/gdi/world_transform.h"
#include "tavro/graphics/shape.h"

using namespace tavro;
using Folix_Export::PDFRECT;

namespace {

constexpr double kSingularDeterminant = 1e-13;

// Needs normalized rectangles. A shared edge is enough: 0 to 10 and 10 to 20 overlap.
bool overlap(PDFRECT const& first, PDFRECT const& second) {
    return first.x2 >= second.x1 && second.x2 >= first.x1 && first.y2 >= second.y1 && second.y2 >= first.y1;
}

/// Tests in both spaces, because the upright box around a rotated rectangle is larger than the rectangle.
bool reachesClip(CTavroRect const& bounds, CGSMatrix const& toDevice, PDFRECT const& clip, PDFRECT* visible) {
    PDFRECT const onDevice = normalized(toDevice.TransformRect(bounds));
    CTavroRect const clipRect(clip.x1, clip.y2, clip.x2, clip.y1);
    // Filled in before the tests, so the caller gets the device rectangle even when the answer is
    // false.
    if (visible) *visible = onDevice;
    if (!overlap(onDevice, normalized(clipRect))) return false;
    auto const fromDevice = invertInSinglePrecision(toDevice);
    // A square from 0 to 10 turned by 45 degrees has an upright box with x from -7.07 to 7.07 and
    // y from 0 to 14.14. A clip from (6, 0) to (7, 1) meets that box, but mapped back its y runs
    // from -4.95 to -3.54, outside the square. Without an inverse the first test decides alone.
    return !fromDevice || overlap(normalized(fromDevice->TransformRect(clipRect)), normalized(bounds));
}

}  // namespace

std::optional<CGSMatrix> tavro::shapeToDevice(CTavroShape const& shape, TavroDeviceContextInfo const& info) {
    windows::HDC const context = info.GetDirectContext();
    auto const world = context ? windows::worldMatrixOf(context) : std::nullopt;
    if (!world) return std::nullopt;
    // Works on a copy, so the shape keeps its matrix; the shape's transform applies first and the
    // world transform after it.
    return CGSMatrix(shape.GetTransformMatrix()).Concat(*world);
}

std::optional<CGSMatrix> tavro::invertInSinglePrecision(CGSMatrix const& matrix) noexcept {
    auto const [a, b, c, d, e, f] = windows::toTransform(matrix);
    float const determinant = a * d - b * c;
    // Written as a negated comparison so that a NaN determinant is turned away too.
    if (!(std::abs(determinant) > kSingularDeterminant)) return std::nullopt;
    // The last two entries undo the offset. For a scale of 2 and `e` of 10 the determinant is 4,
    // the new scale 0.5 and the new `e` -20 / 4 = -5, so 12 maps back to 1.
    return CGSMatrix{d / determinant,
                     -b / determinant,
                     -c / determinant,
                     a / determinant,
                     (c * f - d * e) / determinant,
                     (b * e - a * f) / determinant};
}

CTavroVertex tavro::mapInSinglePrecision(CGSMatrix const& matrix, CTavroVertex point) noexcept {
    auto const [a, b, c, d, e, f] = windows::toTransform(matrix);
    float const x = toFloat(point.x);
    float const y = toFloat(point.y);
    return {a * x + c * y + e, b * x + d * y + f};
}

PDFRECT tavro::normalized(PDFRECT const& rectangle) noexcept {
    auto const [x1, y1, x2, y2] = rectangle;
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

PDFRECT tavro::normalized(CTavroRect const& rectangle) noexcept {
    return normalized(PDFRECT{rectangle.left, rectangle.bottom, rectangle.right, rectangle.top});
}

bool CTavroShape::objectIsVisible(TavroDeviceContextInfo const* info, CTavroRect const& bounds, PDFRECT const* clip,
                                  PDFRECT* visible) const {
    if (!info) return true;
    TDBAssertReadAllowed(this);  // Nothing else can throw, so the pair below stays whole.
    info->BeginObject(this);
    auto const toDevice = clip ? shapeToDevice(*this, *info) : std::nullopt;
    // `visible` is left untouched when there is no matrix to compute it with.
    bool const isVisible = !toDevice || reachesClip(bounds, *toDevice, *clip, visible);
    info->EndObject(this);
    return isVisible;
}
