// Vector paths: a contour is a list of subpaths, a subpath a chain of segments, a segment a list of points.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tavro/export.h"
#include "tavro/folix/geometry.h"

/// A stretch of a subpath that goes on from where the segment before it ended.
class TAVRO_API CTavroGraphicsSegment : public std::vector<CTavroVertex> {
public:
    enum class Kind : std::uint8_t {
        /// Straight lines to each point in turn.
        Lines = 0,
        /// Cubic Bézier curves of three points each: two control points and the end. One or two points too many stand
        /// first and are reached by lines, so four points are one curve with its own start.
        Curves = 1,
    };

    CTavroGraphicsSegment() = default;
    CTavroGraphicsSegment(Kind kind, std::vector<CTavroVertex> points) : vector(std::move(points)), kind(kind) {}

    bool operator==(CTavroGraphicsSegment const&) const = default;

    Kind kind = Kind::Lines;
};

/// One connected figure. It starts at the first point of its first segment.
class TAVRO_API CTavroSubpath : public std::vector<CTavroGraphicsSegment> {
public:
    CTavroSubpath() = default;
    CTavroSubpath(std::vector<CTavroGraphicsSegment> segments, bool closed)
        : vector(std::move(segments)), closed(closed) {}
    CTavroSubpath(CTavroSubpath const&) = default;
    CTavroSubpath(CTavroSubpath&&) = default;
    CTavroSubpath& operator=(CTavroSubpath const&) = default;
    CTavroSubpath& operator=(CTavroSubpath&&) = default;
    virtual ~CTavroSubpath() = default;

    bool operator==(CTavroSubpath const&) const = default;

    /// Whether a line leads from the last point back to the first.
    bool closed = false;
};

/// A whole path, as it is stroked, filled or clipped to at once.
class TAVRO_API __CTavroContour : public std::vector<CTavroSubpath> {
public:
    /// A bit of `flag`: the self-intersection tests take open subpaths as closed, as filling does.
    static constexpr std::uint32_t kImplicitlyClosed = 1;

    using vector::vector;

    /// The tight bounds of the path, mapped through `matrix` unless that is null; all zero without points.
    CTavroRect GetBounds(CGSMatrix const* matrix) const noexcept;
    bool IsFinite() const noexcept;
    /// Takes the subpaths of `source` and keeps its own flag.
    void assignSubpaths(std::vector<CTavroSubpath> source) noexcept { vector::operator=(std::move(source)); }

    bool operator==(__CTavroContour const&) const = default;

    std::uint32_t flag = 0;
};
