// Walking along a subpath, and turning its curves into lines.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tavro/folix/contour.h"

namespace tavro::folix {

/// How far, in points, a flattened curve may stray from the true one.
inline constexpr double kFlatness = 0.01;

struct Cubic {
    CTavroVertex start;
    CTavroVertex firstControl;
    CTavroVertex secondControl;
    CTavroVertex end;

    /// The point at `t`, from 0 at the start to 1 at the end.
    CTavroVertex at(double t) const noexcept;
};

/// Calls `reachPoint` for the start and the end of each straight line, and `followCurve` for each curve, in order and
/// mapped through `matrix`. The closing line is left out.
void walk(CTavroSubpath const& subpath, CGSMatrix const& matrix, auto reachPoint, auto followCurve) {
    constexpr std::size_t kPointsPerCurve = 3;
    std::optional<CTavroVertex> current;
    for (CTavroGraphicsSegment const& segment : subpath) {
        auto const point = [&](std::size_t index) { return matrix.Transform(segment[index]); };
        bool const curved = segment.kind == CTavroGraphicsSegment::Kind::Curves;
        std::size_t const straightPoints = curved ? segment.size() % kPointsPerCurve : segment.size();
        for (std::size_t index = 0; index < straightPoints; ++index) reachPoint(current.emplace(point(index)));
        for (std::size_t index = straightPoints; index < segment.size(); index += kPointsPerCurve) {
            if (!current) reachPoint(current.emplace(point(index)));
            Cubic const curve{*current, point(index), point(index + 1), point(index + 2)};
            followCurve(curve);
            current = curve.end;
        }
    }
}

/// The corners of a polyline within `flatness` of the mapped subpath, none twice in a row; no closing line.
std::vector<CTavroVertex> flatten(CTavroSubpath const& subpath, CGSMatrix const& matrix, double flatness);

}  // namespace tavro::folix
