// How selected shapes, areas and frames show on a device context.
#include <algorithm>
#include <array>

#include "graphics/shapes/drawing.h"
#include "graphics/shapes/visibility.h"
#include "platform/windows/gdi/scopes.h"
#include "platform/windows/gdi/world_transform.h"
#include "tavro/graphics/selection_item.h"
#include "tavro/graphics/shape.h"
#include "tavro/tpal/numeric.h"

using namespace tavro;
using namespace tavro::windows;
using Folix_Export::PDFRECT;

namespace {

struct PenLook {
    PenStyle style;
    int width;
    COLORREF color;
};

// These colours are combined with what is already on the device by exclusive-or, so they are not
// what the user sees. On white, 102, 62 and 37 show as 153, 193 and 218; drawing the same again
// gives 255 in each channel.
constexpr PenLook kShapePen{PS_SOLID, 1, RGB(102, 62, 37)};
// Widths in fine units are scaled back by the transform that `invert` sets, so 2 * kFineUnits
// comes out as 2 units: page units for areas, device units for frames and grips. The shape pen
// goes with unscaled coordinates, hence its plain 1.
constexpr PenLook kAreaPen{PS_INSIDEFRAME, 2 * kFineUnits, RGB(178, 158, 146)};
constexpr PenLook kFramePen{PS_SOLID, 2 * kFineUnits, RGB(156, 101, 24)};
constexpr PenLook kGripPen{PS_SOLID, 2 * kFineUnits, RGB(187, 147, 98)};
constexpr LOGBRUSH kAreaBrush{BS_SOLID, RGB(102, 62, 37)};
constexpr double kGripRadius = 2.0;  // device units

using Quad = std::array<CTavroVertex, 4>;

/// Runs `drawing` in exclusive-or mode with that pen and world transform, and leaves the context as it was.
bool invert(HDC context, PenLook const& look, CGSMatrix const& world, auto drawing) {
    // Declared before the pen, so that the state is restored last. If any step of the setup fails,
    // `drawing` does not run and the result is false. A second identical call removes the
    // highlight, since exclusive-or undoes itself.
    SavedState const saved(context);
    TemporaryTool const pen(context, CreatePen(look.style, look.width, look.color));
    XFORM const transform = toTransform(world);
    return saved && pen && SetWorldTransform(context, &transform) && SetROP2(context, R2_XORPEN) != R2_ERROR &&
           drawing();
}

int whole(double coordinate) { return truncateTo<int>(coordinate); }

/// The lines from the first corner to the last.
bool traceCorners(HDC context, Quad const& corners, int (*toLogical)(double)) {
    // The figure stays open, and callers close it in their own way. `toLogical` has to suit the
    // transform in force: toFineUnits where it scales fine units back, `whole` where the corners
    // are in device units already.
    return MoveToEx(context, toLogical(corners[0].x), toLogical(corners[0].y)) &&
           std::all_of(corners.begin() + 1, corners.end(),
                       [&](CTavroVertex corner) { return LineTo(context, toLogical(corner.x), toLogical(corner.y)); });
}

/// Where a rectangle item is to be drawn.
struct Target {
    HDC context;
    CGSMatrix world;
    Quad corners;  ///< On the page.
};

/// Nothing without a GDI or GDI+ context, or for a corner that is not finite.
std::optional<Target> targetOf(CTavroRectSelectionItem const& item, TavroDeviceContextInfo const* info) {
    HDC const context = info ? info->GetDirectContext() : nullptr;
    auto const world = worldMatrixOf(context);
    Quad const corners{item.getCornerPoint(0), item.getCornerPoint(1), item.getCornerPoint(2), item.getCornerPoint(3)};
    // The coordinates end up as integers in GDI calls, and an infinite or NaN value has no integer
    // to stand for it.
    if (!world || !std::ranges::all_of(corners, &CTavroVertex::IsFinite)) return std::nullopt;
    return Target{context, *world, corners};
}

bool invertArea(Target const& target) {
    HDC const context = target.context;
    // The transform first undoes the fine units and then applies the page's own matrix, so the
    // corners can stay in page units. The border therefore grows with the zoom, 2 page units being
    // 4 device units at double size.
    return invert(context, kAreaPen, CGSMatrix(kFromFineUnits).Concat(target.world), [&] {
        TemporaryTool const brush(context, CreateBrushIndirect(&kAreaBrush));
        if (!brush || !BeginPath(context)) return false;
        // The outcome is kept instead of returned at once, so that EndPath closes the path even
        // after a failed line. Border and interior are then painted in one call, in which the fill
        // does not overlap the stroke, so no pixel is inverted by both.
        bool const traced = traceCorners(context, target.corners, toFineUnits) && CloseFigure(context);
        return EndPath(context) && traced && StrokeAndFillPath(context);
    });
}

/// Frames and grips are drawn in device space, so that they keep their thickness at any zoom.
bool invertFrame(Target const& target) {
    return invert(target.context, kFramePen, kFromFineUnits, [&] {
        // The corners are mapped to device space here, and the transform of the context just
        // undoes the fine units. The remainder closes the frame: edge 3 runs from corner 3 to
        // corner 0.
        for (std::size_t edge = 0; edge < target.corners.size(); ++edge) {
            CTavroVertex const from = target.world.Transform(target.corners[edge]);
            CTavroVertex const to = target.world.Transform(target.corners[(edge + 1) % target.corners.size()]);
            MoveToEx(target.context, toFineUnits(from.x), toFineUnits(from.y));
            if (!LineTo(target.context, toFineUnits(to.x), toFineUnits(to.y))) return false;
        }
        return true;
    });
}

bool invertGrips(Target const& target, Quad const& middles) {
    auto const drawGrip = [&](CTavroVertex onPage) {
        auto const [x, y] = target.world.Transform(onPage);
        // The centre is mapped first and the radius added afterwards, so the size does not depend
        // on the zoom: a centre at 50, 30 gives a square from 48, 28 to 52, 32. Rectangle also
        // fills it with the brush selected in the context.
        return Rectangle(target.context, toFineUnits(x - kGripRadius), toFineUnits(y - kGripRadius),
                         toFineUnits(x + kGripRadius), toFineUnits(y + kGripRadius));
    };
    return invert(target.context, kGripPen, kFromFineUnits, [&] {
        return std::ranges::all_of(target.corners, drawGrip) && std::ranges::all_of(middles, drawGrip);
    });
}

bool invertOutline(CTavroShape const& shape, TavroDeviceContextInfo const& info) {
    auto const toDevice = shapeToDevice(shape, info);
    if (!toDevice) return false;
    auto const [left, bottom, right, top] = normalized(shape.getShapeBounds());
    // The corners go round the bounds, so the lines between neighbours are the sides and not a
    // diagonal. Each is mapped by itself, which lets a rotated shape get a tilted outline.
    Quad corners{{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
    for (CTavroVertex& corner : corners) corner = mapInSinglePrecision(*toDevice, corner);
    HDC const context = info.GetDirectContext();
    return invert(context, kShapePen, {}, [&] {
        // The corners are in device space already, so they need no fine units. The last line
        // returns to the first corner, as there is no path to close here.
        return traceCorners(context, corners, whole) && LineTo(context, whole(corners[0].x), whole(corners[0].y));
    });
}

}  // namespace

bool CTavroShapeSelectionItem::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
                                    PDFRECT const* clip) {
    using enum CTavroDeviceContextType;
    return withDevice(info, [&] {
        CTDBObjectPtrT<CTavroShape> const shape(getObjectRef());
        if (!shape) return false;
        // Comes before the test of the device context, so a shape out of view is a success even
        // without one.
        if (!shape->objectIsVisible(info, shape->getShapeBounds(), clip, nullptr)) return true;
        if (!info->GetDeviceContext()) return false;
        if (info->GetType() != EMFThroughGDI && info->GetType() != EMFThroughGDIPlus) {
            return invertOutline(*shape, *info);
        }
        shape->draw(info, cache, clip);  // A metafile has no pixels to invert.
        return true;
    });
}

bool CTavroRectSelectionItem::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache*, PDFRECT const*) {
    auto const target = targetOf(*this, info);
    return target && invertArea(*target);
}

bool CTavroSimpleBBoxSelectionItem::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache*, PDFRECT const*) {
    auto const target = targetOf(*this, info);
    return target && invertFrame(*target);
}

bool CTavroBBoxSelectionItem::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache*, PDFRECT const*) {
    auto const target = targetOf(*this, info);
    // The grips are a second exclusive-or pass, made only if the frame succeeded. Where they cross
    // the frame, both colours combine.
    return target && invertFrame(*target) &&
           invertGrips(*target, {getMiddlePoint(0), getMiddlePoint(1), getMiddlePoint(2), getMiddlePoint(3)});
}
