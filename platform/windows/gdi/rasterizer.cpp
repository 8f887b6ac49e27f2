#include "platform/windows/gdi/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/windows/gdi/world_transform.h"
#include "tavro/tpal/numeric.h"

namespace tavro::windows {
namespace {

constexpr double kThinPenLimit = 1.5;  // pixels
constexpr int kNibCorners = 16;

enum Mark : std::uint8_t { kInterior = 1, kOutline = 2 };

/// The first pixel whose centre is at or after `coordinate`, kept within `low` and `high`.
int pixelFrom(double coordinate, int low, int high) {
    return std::max(low, std::min(high, truncateTo<int>(std::ceil(coordinate))));
}

void forEachEdge(Figure const& figure, bool closed, auto visit) {
    auto const& points = figure.points;
    for (std::size_t end = 1; end < points.size(); ++end) visit(points[end - 1], points[end]);
    if (closed && !points.empty()) visit(points.back(), points.front());
}

/// The marks that one drawing leaves on the pixels of an area.
class Coverage {
public:
    explicit Coverage(PixelRegion area)
        : area_(area), marks_(static_cast<std::size_t>(area.right - area.left) * (area.bottom - area.top)) {}

    std::uint8_t& at(int x, int y) {
        return marks_[static_cast<std::size_t>(y - area_.top) * (area_.right - area_.left) + (x - area_.left)];
    }

    /// Even-odd rule. A centre on a left or top edge is inside, on a right or bottom edge outside.
    void markPolygons(std::span<Figure const> polygons, Mark mark) {
        std::vector<std::pair<int, int>> crossings;  // row, column
        for (Figure const& polygon : polygons) {
            forEachEdge(polygon, true, [&](CTavroVertex from, CTavroVertex to) {
                if (from.y > to.y) std::swap(from, to);
                for (int y = rowFrom(from.y), end = rowFrom(to.y); y < end; ++y) {
                    crossings.emplace_back(y, columnFrom(from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y)));
                }
            });
        }
        std::ranges::sort(crossings);
        for (std::size_t exit = 1; exit < crossings.size(); exit += 2) {
            auto const [y, first] = crossings[exit - 1];
            for (int x = first; x < crossings[exit].second; ++x) at(x, y) |= mark;
        }
    }

    /// One pixel for each step along the longer axis, the last left out.
    void markThinLine(CTavroVertex from, CTavroVertex to) {
        bool const steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
        auto const alongX = [steep](CTavroVertex point) {
            CTavroVertex const pixel{std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
            return steep ? CTavroVertex{pixel.y, pixel.x} : pixel;
        };
        from = alongX(from);
        to = alongX(to);
        auto const stepFrom = [&](double along) { return steep ? rowFrom(along) : columnFrom(along); };
        int const first = stepFrom(from.x <= to.x ? from.x : to.x + 1);
        int const end = stepFrom(from.x <= to.x ? to.x : from.x + 1);
        for (int along = first; along < end; ++along) {
            double const exact = from.y + (along - from.x) * (to.y - from.y) / (to.x - from.x);
            int const across = truncateTo<int>(std::floor(exact + 0.5));
            steep ? markOutline(across, along) : markOutline(along, across);
        }
    }

private:
    int rowFrom(double y) const { return pixelFrom(y, area_.top, area_.bottom); }
    int columnFrom(double x) const { return pixelFrom(x, area_.left, area_.right); }
    void markOutline(int x, int y) {
        if (x >= area_.left && x < area_.right && y >= area_.top && y < area_.bottom) at(x, y) |= kOutline;
    }

    PixelRegion area_;
    std::vector<std::uint8_t> marks_;
};

/// The pen's round tip as the world transform distorts it.
class Nib {
public:
    Nib(double logicalWidth, XFORM const& transform) : axes_(toMatrix(transform)), radius_(logicalWidth / 2) {
        axes_.e = axes_.f = 0.0;
    }

    /// An upper bound of its radius, in pixels.
    double reach() const { return radius_ * (GetScaleX(axes_) + GetScaleY(axes_)); }
    bool isThin() const { return 2 * radius_ * std::max(GetScaleX(axes_), GetScaleY(axes_)) < kThinPenLimit; }

    /// What it covers on the way between two points: half of the tip at each end, and the band that joins them.
    Figure sweep(CTavroVertex from, CTavroVertex to) const {
        double const dx = to.x - from.x;
        double const dy = to.y - from.y;
        double const orientation = axes_.a * axes_.d < axes_.b * axes_.c ? -1.0 : 1.0;
        double const logicalHeading =
            std::atan2(orientation * (axes_.a * dy - axes_.b * dx), orientation * (axes_.d * dx - axes_.c * dy));
        Figure outline;
        for (auto const& [centre, side] : {std::pair(to, radius_), std::pair(from, -radius_)}) {
            for (int corner = -kNibCorners / 4; corner <= kNibCorners / 4; ++corner) {
                double const angle = logicalHeading + 2 * std::numbers::pi * corner / kNibCorners;
                CTavroVertex const offset = axes_.Transform({side * std::cos(angle), side * std::sin(angle)});
                outline.points.push_back(snapToSubpixels({centre.x + offset.x, centre.y + offset.y}));
            }
        }
        return outline;
    }

private:
    CGSMatrix axes_;
    double radius_;
};

/// The pixels near the figures that may be drawn on.
PixelRegion affectedArea(std::span<Figure const> figures, double margin, DrawingState const& state) {
    CTavroRect bounds(HUGE_VAL, -HUGE_VAL, -HUGE_VAL, HUGE_VAL);
    for (Figure const& figure : figures) {
        for (auto const [x, y] : figure.points) bounds.Union({x, y, x, y});
    }
    PixelRegion limit{0, 0, state.surface->width(), state.surface->height()};
    if (auto const& clip = state.clip) {
        limit = {std::max(0, clip->left), std::max(0, clip->top), std::min(limit.right, clip->right),
                 std::min(limit.bottom, clip->bottom)};
    }
    int const left = pixelFrom(bounds.left - margin, limit.left, limit.right);
    int const top = pixelFrom(bounds.bottom - margin, limit.top, limit.bottom);
    return {left, top, pixelFrom(bounds.right + margin, left, limit.right),
            pixelFrom(bounds.top + margin, top, limit.bottom)};
}

}  // namespace

void paint(std::span<Figure const> figures, Painting painting, DrawingState const& state) {
    Pen const& pen = *state.pen;
    bool const filled = painting == Painting::OutlineAndInterior;
    bool const thin = Nib(pen.width, state.transform).isThin();
    // A frame inside a figure is the inner half of an outline twice as wide.
    bool const framed =
        !thin && pen.style == PS_INSIDEFRAME && (filled || std::ranges::all_of(figures, &Figure::closed));
    Nib const nib(thin ? 0.0 : pen.width * (framed ? 2.0 : 1.0), state.transform);

    PixelRegion const area = affectedArea(figures, nib.reach() + 1.0, state);
    Coverage coverage(area);
    if (filled || framed) coverage.markPolygons(figures, kInterior);
    for (Figure const& figure : figures) {
        forEachEdge(figure, figure.closed || filled, [&](CTavroVertex from, CTavroVertex to) {
            if (thin) return coverage.markThinLine(from, to);
            Figure const swept = nib.sweep(from, to);
            coverage.markPolygons({&swept, 1}, kOutline);
        });
    }

    bool const brushed = filled && state.brush->look.lbStyle == BS_SOLID;
    Bitmap& surface = *state.surface;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            bool const inside = coverage.at(x, y) & kInterior;
            bool const penned = (coverage.at(x, y) & kOutline) && (inside || !framed);
            if (!penned && !(inside && brushed)) continue;
            COLORREF const color = penned ? pen.color : state.brush->look.lbColor;
            surface.setPixel(x, y, state.operation == R2_XORPEN ? surface.pixel(x, y) ^ color : color);
        }
    }
}

}  // namespace tavro::windows
