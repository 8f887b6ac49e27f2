// Clipper resolves crossings but reports none, and never looks at those of open paths. So its grid is used, and the
// edges are compared here.
#include <algorithm>
#include <span>

#include "platform/folix/contours/flattening.h"
#include "platform/folix/contours/grid.h"
#include "tavro/folix/clipper.h"
#include "tavro/tpal/failure.h"

using ClipperLib::IntPoint;

namespace {

/// A line of the flattened path. Its ends are numbered, and only neighbours share a number.
struct Edge {
    IntPoint from;
    IntPoint to;
    std::size_t fromCorner;
    std::size_t toCorner;

    auto left() const { return std::min(from.X, to.X); }
    auto right() const { return std::max(from.X, to.X); }
    auto bottom() const { return std::min(from.Y, to.Y); }
    auto top() const { return std::max(from.Y, to.Y); }

    /// 1 for a point to the left, -1 to the right, 0 in line.
    int sideOf(IntPoint point) const {
        auto const cross = __int128{to.X - from.X} * (point.Y - from.Y) - __int128{to.Y - from.Y} * (point.X - from.X);
        return (cross > 0) - (cross < 0);
    }
    bool straddles(Edge const& other) const { return sideOf(other.from) * sideOf(other.to) <= 0; }
    bool isRetracedBy(Edge const& next) const {
        auto const dot = __int128{to.X - from.X} * (next.to.X - to.X) + __int128{to.Y - from.Y} * (next.to.Y - to.Y);
        return sideOf(next.to) == 0 && dot < 0;
    }
};

/// For two edges whose x ranges overlap.
bool meet(Edge const& first, Edge const& second) {
    if (first.bottom() > second.top() || second.bottom() > first.top()) return false;
    if (first.toCorner == second.fromCorner) return first.isRetracedBy(second);
    if (second.toCorner == first.fromCorner) return second.isRetracedBy(first);
    return first.straddles(second) && second.straddles(first);
}

std::vector<Edge> edgesOf(std::span<CTavroSubpath const> subpaths, unsigned contourFlag) {
    std::vector<Edge> edges;
    std::size_t firstCorner = 0;
    for (CTavroSubpath const& subpath : subpaths) {
        ClipperLib::Path corners = tavro::folix::toGrid(subpath, {}, tavro::folix::kFlatness);
        if (corners.size() < 2) continue;
        bool const endsAtStart = corners.back() == corners.front();
        if (endsAtStart) corners.pop_back();
        // Closing a single line adds nothing to it.
        bool const closes = corners.size() > 2 && (subpath.closed || contourFlag & __CTavroContour::kImplicitlyClosed);
        std::size_t const count = endsAtStart || closes ? corners.size() : corners.size() - 1;
        for (std::size_t from = 0; from < count; ++from) {
            std::size_t const to = (from + 1) % corners.size();
            edges.push_back({corners[from], corners[to], firstCorner + from, firstCorner + to});
        }
        firstCorner += corners.size();
    }
    return edges;
}

/// The sweep along x is quick when the edges are narrow, so a horizontal hatching is turned upright.
void makeNarrow(std::vector<Edge>& edges) {
    __int128 excessWidth = 0;
    for (Edge const& edge : edges) excessWidth += (edge.right() - edge.left()) - (edge.top() - edge.bottom());
    if (excessWidth <= 0) return;
    for (Edge& edge : edges) {
        std::swap(edge.from.X, edge.from.Y);
        std::swap(edge.to.X, edge.to.Y);
    }
}

bool anyEdgesMeet(std::span<CTavroSubpath const> subpaths, unsigned contourFlag) {
    return tavro::orOnFailure(false, [&] {
        std::vector<Edge> edges = edgesOf(subpaths, contourFlag);
        makeNarrow(edges);
        std::ranges::sort(edges, {}, &Edge::left);
        for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
            for (auto later = edge + 1; later != edges.end() && later->left() <= edge->right(); ++later) {
                if (meet(*edge, *later)) return true;
            }
        }
        return false;
    });
}

}  // namespace

bool CTavroTavroClipper::IsSelfIntersectingPath(CTavroSubpath const& path, unsigned int contourFlag) {
    return anyEdgesMeet({&path, 1}, contourFlag);
}

bool CTavroTavroClipper::IsSelfIntersectingContour(__CTavroContour const& contour) {
    return anyEdgesMeet(contour, contour.flag);
}
