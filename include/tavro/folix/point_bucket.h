// Contours as polylines in single precision, for devices and visibility tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tavro/export.h"
#include "tavro/folix/contour.h"

namespace TavroGDIHelper {

/// Room for a fixed number of points of a flattened path.
class TAVRO_API CGDIPlusBucket {
public:
    struct Point {
        float x = 0.0F;
        float y = 0.0F;

        bool operator==(Point const&) const = default;
    };
    enum class PointKind : std::uint8_t { Start = 0, Line = 1 };

    explicit CGDIPlusBucket(std::size_t capacity) noexcept : capacity_(capacity) {}
    virtual ~CGDIPlusBucket() = default;

    /// False, with nothing added, when the bucket is full.
    bool add(Point point, PointKind kind);
    std::span<Point const> points() const noexcept { return points_; }
    std::span<PointKind const> kinds() const noexcept { return kinds_; }
    /// Whether it holds one straight line and nothing else.
    bool isLine() const noexcept { return kinds_.size() == 2 && kinds_.back() == PointKind::Line; }

private:
    std::vector<Point> points_;
    std::vector<PointKind> kinds_;
    std::size_t capacity_;
};

/// Adds the contour, enlarged by `scale`, with curves followed to 0.01 and closed subpaths led back to their start.
/// False when the bucket fills up before the last point; it then holds the points that fitted, and no more.
TAVRO_API bool DrawPathToGDIPlusBucketPolyline(__CTavroContour const& contour, CGDIPlusBucket& bucket, double scale);

}  // namespace TavroGDIHelper
