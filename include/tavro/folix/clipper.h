#pragma once

#include <vector>

#include "tavro/export.h"
#include "tavro/folix/contour.h"

/// Set operations on the areas that contours enclose.
///
/// Curves are followed to 0.01 point and coordinates kept to 0.00001 point. A result consists of closed polygons that
/// do not cross, outlines counter-clockwise and holes clockwise, so both fill rules paint it alike. An operation fails,
/// changing nothing, on a coordinate that is not finite or beyond a billion points, and when memory runs out.
class TAVRO_API CTavroTavroClipper {
public:
    /// Cuts `subject` down to what lies inside `clip`, or outside it with `keepOutside`. Each is first mapped through
    /// its matrix, unless that is null. `alternate` chooses the even-odd rule for both, else non-zero winding holds.
    /// 1 on success, also when nothing is left; 0 on failure.
    static int ClipBy(__CTavroContour& subject, CGSMatrix const* subjectMatrix, __CTavroContour const& clip,
                      CGSMatrix const* clipMatrix, bool alternate, bool keepOutside);

    /// Replaces `contour` by the outline of what the even-odd rule paints. The scales say how much it will be enlarged,
    /// so that curves are followed closely enough. `pieces`, unless null, receives each connected area with its holes.
    /// `clockwise` reverses every polygon. False on failure.
    static bool SelfAlternateTransform(__CTavroContour& contour, double const& scaleX, double const& scaleY,
                                       std::vector<__CTavroContour>* pieces, bool clockwise);
    /// The same for the non-zero winding rule.
    static bool SelfWindingTransform(__CTavroContour& contour, double const& scaleX, double const& scaleY,
                                     std::vector<__CTavroContour>* pieces, bool clockwise);

    /// Whether the path crosses, touches or retraces itself; false on failure. A subpath that ends where it began is
    /// closed, not touching. `contourFlag` is the flag of the contour that it belongs to.
    static bool IsSelfIntersectingPath(CTavroSubpath const& path, unsigned int contourFlag);
    /// The same for each subpath and between subpaths.
    static bool IsSelfIntersectingContour(__CTavroContour const& contour);
};
