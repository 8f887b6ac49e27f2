/*
 * Combines filled areas with the Clipper library. Contours are flattened onto an integer grid,
 * gathered in one operation as subject or clip, and the resulting tree of polygons is turned back
 * into contours in points. The result replaces the caller's contour, so its curves become straight
 * lines. That assignment comes after all the steps that throw on bad coordinates or failed
 * clipping, which therefore leave the contour as it was.
 */
#include "tavro/folix/clipper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/folix/contours/flattening.h"
#include "platform/folix/contours/grid.h"
#include "tavro/tpal/failure.h"

using namespace ClipperLib;
using namespace tavro::folix;

namespace {

/// Gathers contours and combines the areas they enclose.
class AreaOperation {
public:
    explicit AreaOperation(double flatness, bool clockwise = false) : flatness_(flatness) {
        clipper_.ReverseSolution(clockwise);
    }

    void add(__CTavroContour const& contour, CGSMatrix const* matrix, PolyType role) {
        for (CTavroSubpath const& subpath : contour) {
            // Every subpath is added as closed, even an open one. Clipper refuses a path that
            // encloses nothing, such as a single line, and one accepted path is enough to set the
            // flag.
            hasArea_ |= clipper_.AddPath(toGrid(subpath, matrix ? *matrix : CGSMatrix{}, flatness_), role, true);
        }
    }

    /// Each connected area of the result: its outline, then its holes.
    std::vector<__CTavroContour> pieces(ClipType operation, PolyFillType rule) {
        // Without any area the tree stays empty, and so does the result.
        PolyTree tree;
        // Clipper calls it a failure to have nothing to do.
        if (hasArea_ && !clipper_.Execute(operation, tree, rule, rule)) throw std::runtime_error("Clipping failed");
        std::vector<__CTavroContour> result;
        // The walk visits nested nodes too. An outline with a hole and an island in that hole
        // gives two pieces: the outline with its hole, then the island.
        for (PolyNode const* node = tree.GetFirst(); node; node = node->GetNext()) {
            // The outline around it has already taken this hole.
            if (node->IsHole()) continue;
            __CTavroContour& piece = result.emplace_back();
            piece.push_back(fromGrid(node->Contour));
            for (PolyNode const* hole : node->Childs) piece.push_back(fromGrid(hole->Contour));
        }
        return result;
    }

private:
    Clipper clipper_;
    double flatness_;
    bool hasArea_ = false;
};

std::vector<CTavroSubpath> joined(std::vector<__CTavroContour> const& pieces) {
    std::vector<CTavroSubpath> subpaths;
    for (__CTavroContour const& piece : pieces) subpaths.insert(subpaths.end(), piece.begin(), piece.end());
    return subpaths;
}

bool replaceByOutline(__CTavroContour& contour, PolyFillType rule, double scaleX, double scaleY,
                      std::vector<__CTavroContour>* pieces, bool clockwise) {
    return std::isfinite(scaleX) && std::isfinite(scaleY) && tavro::attempt([&] {
               // The contour itself is not scaled; only the tolerance shrinks to suit the later
               // enlargement. Scales of 4 and -2 give 0.01 / 4 = 0.0025, and scales below 1 do not
               // loosen it.
               AreaOperation operation(kFlatness / std::max({1.0, std::abs(scaleX), std::abs(scaleY)}), clockwise);
               operation.add(contour, nullptr, ptSubject);
               auto areas = operation.pieces(ctUnion, rule);
               // Must come before the move below, which empties `areas`.
               contour.assignSubpaths(joined(areas));
               if (pieces) *pieces = std::move(areas);
           });
}

}  // namespace

// The matrices bring both contours into common coordinates, and the subject's new outline stays in
// those. `alternate` sets the fill rule for both contours alike.
int CTavroTavroClipper::ClipBy(__CTavroContour& subject, CGSMatrix const* subjectMatrix, __CTavroContour const& clip,
                               CGSMatrix const* clipMatrix, bool alternate, bool keepOutside) {
    return tavro::attempt([&] {
        AreaOperation operation(kFlatness);
        operation.add(subject, subjectMatrix, ptSubject);
        operation.add(clip, clipMatrix, ptClip);
        subject.assignSubpaths(
            joined(operation.pieces(keepOutside ? ctDifference : ctIntersection, alternate ? pftEvenOdd : pftNonZero)));
    });
}

// Where two nested squares run the same way, the inner one becomes a hole here, while the winding
// rule fills it.
bool CTavroTavroClipper::SelfAlternateTransform(__CTavroContour& contour, double const& scaleX, double const& scaleY,
                                                std::vector<__CTavroContour>* pieces, bool clockwise) {
    return replaceByOutline(contour, pftEvenOdd, scaleX, scaleY, pieces, clockwise);
}

bool CTavroTavroClipper::SelfWindingTransform(__CTavroContour& contour, double const& scaleX, double const& scaleY,
                                              std::vector<__CTavroContour>* pieces, bool clockwise) {
    return replaceByOutline(contour, pftNonZero, scaleX, scaleY, pieces, clockwise);
}
