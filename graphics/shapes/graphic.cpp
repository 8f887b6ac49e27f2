/*
 * Offers contour clipping, self-intersection tests and self-transforms as thin calls to the
 * clipper, without touching any state of the object. SelfTransform is the common entry that picks
 * the alternate or the winding variant.
 */
#include "tavro/graphics/graphic.h"

#include "tavro/folix/clipper.h"

CTavroGraphic::~CTavroGraphic() = default;

int CTavroGraphic::ClipBy(__CTavroContour& subject, __CTavroContour const& clip, int alternate) {
    // Any nonzero alternate counts as true, so 2 acts like 1.
    return CTavroTavroClipper::ClipBy(subject, nullptr, clip, nullptr, alternate != 0, false);
}

bool CTavroGraphic::IsSelfIntersectingContour(__CTavroContour const& contour) {
    return CTavroTavroClipper::IsSelfIntersectingContour(contour);
}

bool CTavroGraphic::IsSelfIntersectingPath(CTavroSubpath const& path, unsigned int contourFlag) {
    return CTavroTavroClipper::IsSelfIntersectingPath(path, contourFlag);
}

bool CTavroGraphic::SelfAlternateTransform(__CTavroContour& contour, double const& scaleX, double const& scaleY) {
    return CTavroTavroClipper::SelfAlternateTransform(contour, scaleX, scaleY, nullptr, false);
}

bool CTavroGraphic::SelfWindingTransform(__CTavroContour& contour, double const& scaleX, double const& scaleY) {
    return CTavroTavroClipper::SelfWindingTransform(contour, scaleX, scaleY, nullptr, false);
}

bool CTavroGraphic::SelfTransform(__CTavroContour& contour, bool alternate, double const& scaleX,
                                  double const& scaleY) {
    // Both branches work on the caller's contour itself, so a copy is needed if the original must
    // survive.
    return alternate ? SelfAlternateTransform(contour, scaleX, scaleY) : SelfWindingTransform(contour, scaleX, scaleY);
}
