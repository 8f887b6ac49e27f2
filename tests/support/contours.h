// Short ways to write down and measure contours.
#pragma once

#include "tavro/folix/contour.h"

namespace tavro::test {

inline CTavroSubpath polyline(std::vector<CTavroVertex> corners, bool closed = false) {
    return {{{CTavroGraphicsSegment::Kind::Lines, std::move(corners)}}, closed};
}

inline CTavroSubpath polygon(std::vector<CTavroVertex> corners) { return polyline(std::move(corners), true); }

/// Counter-clockwise when the second corner is above and right of the first.
inline CTavroSubpath box(double x1, double y1, double x2, double y2) {
    return polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

/// The area of straight subpaths: counter-clockwise ones add to it, clockwise ones take away.
inline double signedArea(__CTavroContour const& contour) {
    double doubled = 0.0;
    for (CTavroSubpath const& subpath : contour) {
        CTavroVertex from = subpath.back().back();
        for (CTavroGraphicsSegment const& segment : subpath) {
            for (CTavroVertex const to : segment) {
                doubled += from.x * to.y - to.x * from.y;
                from = to;
            }
        }
    }
    return doubled / 2;
}

}  // namespace tavro::test
