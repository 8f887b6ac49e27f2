#pragma once

#include "tavro/export.h"
#include "tavro/folix/contour.h"

/// The path of a graphic shape, and the operations with which import filters prepare one. `CTavroTavroClipper` does the
/// work and tells its precision and failures.
class TAVRO_API CTavroGraphic : public __CTavroContour {
public:
    CTavroGraphic() = default;
    CTavroGraphic(CTavroGraphic const&) = default;
    CTavroGraphic(CTavroGraphic&&) = default;
    CTavroGraphic& operator=(CTavroGraphic const&) = default;
    CTavroGraphic& operator=(CTavroGraphic&&) = default;
    virtual ~CTavroGraphic();

    /// Cuts `subject` down to what lies inside `clip`: by the even-odd rule, or by non-zero winding when `alternate` is
    /// 0. Answers 1, or 0 on failure.
    static int ClipBy(__CTavroContour& subject, __CTavroContour const& clip, int alternate);

    static bool IsSelfIntersectingContour(__CTavroContour const& contour);
    static bool IsSelfIntersectingPath(CTavroSubpath const& path, unsigned int contourFlag);

    /// These replace `contour` by the outline of what the even-odd or the non-zero winding rule paints, fine enough to
    /// be enlarged by the scales. False on failure.
    static bool SelfAlternateTransform(__CTavroContour& contour, double const& scaleX, double const& scaleY);
    static bool SelfWindingTransform(__CTavroContour& contour, double const& scaleX, double const& scaleY);
    static bool SelfTransform(__CTavroContour& contour, bool alternate, double const& scaleX, double const& scaleY);
};
