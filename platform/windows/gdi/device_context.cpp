/*
 * Draws into bitmaps through context handles, in the manner of the Windows GDI. A call finds its
 * context through `withContext`, then changes the drawing state or maps coordinates to device
 * points. Figures go to the rasterizer at once, or are gathered while a path is open and painted
 * together afterwards. A path has to pass through `BeginPath`, `EndPath` and one painting call, in
 * this order.
 */
#include "tavro/windows/device_context.h"

#include <algorithm>
#include <utility>

#include "platform/windows/gdi/rasterizer.h"
#include "platform/windows/gdi/world_transform.h"
#include "tavro/tpal/failure.h"

namespace tavro::windows {
namespace {

template <class Kind>
std::shared_ptr<Kind> makeStock(auto... arguments) {
    auto object = std::make_shared<Kind>(arguments...);
    object->stock = true;
    issueHandle(object);
    return object;
}

// Contexts start on the same three stock objects, made at the first call. Selecting replaces an
// object only by another one, never by null, so the functions below read pen, brush and surface
// without checking them.
DrawingState initialState() {
    // Plain handles, which outlast static destruction; the table keeps the objects.
    static void const* const pen = makeStock<Pen>(PS_SOLID, 0, RGB(0, 0, 0))->handle;
    static void const* const brush = makeStock<Brush>(LOGBRUSH{BS_SOLID, RGB(255, 255, 255)})->handle;
    static void const* const surface = makeStock<Bitmap>()->handle;
    return {find<Pen>(pen), find<Brush>(brush), find<Bitmap>(surface)};
}

enum class PathState { None, Open, Ended };

struct Context : Resource {
    explicit Context(Technology technology) : technology(technology) {}
    ~Context() override { endHandle(ownSurface); }

    // Points are mapped when they are drawn, so a later change of transform does not move a path
    // already gathered.
    CTavroVertex toDevice(CTavroVertex logical) const {
        return snapToSubpixels(toMatrix(state.transform).Transform(logical));
    }
    CTavroVertex toDevice(int x, int y) const { return toDevice({static_cast<double>(x), static_cast<double>(y)}); }

    // In an open path `painting` is ignored: `StrokePath` or `StrokeAndFillPath` chooses for all
    // figures later.
    void gatherOrPaint(Figure figure, Painting painting) {
        if (pathState != PathState::Open) return paint({&figure, 1}, painting, state);
        path.push_back(std::move(figure));
        lastFigureGoesOn = !path.back().closed;
    }

    Technology const technology;
    // Set only by `createDeviceContext`, whose bitmap belongs to the context and loses its handle
    // with it.
    HGDIOBJ ownSurface = nullptr;
    DrawingState state = initialState();
    // Oldest first. The path is no part of these states, so saving and restoring leave it alone.
    std::vector<DrawingState> saved;
    std::vector<Figure> path;
    PathState pathState = PathState::None;
    // True while the next `LineTo` must extend `path.back()`, so it may be set only when `path`
    // has a figure.
    bool lastFigureGoesOn = false;
};

/// What `work` answers for the context; `failure` when there is none or memory runs out.
template <class Work, class Result = std::invoke_result_t<Work, Context&>>
Result withContext(HDC handle, Work work, std::type_identity_t<Result> failure = {}) noexcept {
    auto const context = find<Context>(handle);
    return context ? orOnFailure(failure, [&] { return work(*context); }) : failure;
}

template <class Kind>
HGDIOBJ selectIfOfKind(std::shared_ptr<Kind>& selected, std::shared_ptr<Resource> const& object) {
    auto wanted = std::dynamic_pointer_cast<Kind>(object);
    return wanted ? std::exchange(selected, std::move(wanted))->handle : nullptr;
}

bool paintPath(HDC context, Painting painting) {
    return withContext(context, [&](Context& self) {
        if (self.pathState != PathState::Ended) return false;
        // Taking the path out makes it good for one painting only. Pen, brush and operation are
        // those selected now, not those at the time of gathering.
        self.pathState = PathState::None;
        paint(std::exchange(self.path, {}), painting, self.state);
        return true;
    });
}

}  // namespace

HDC createDeviceContext(int width, int height, Technology technology) noexcept {
    // The height is negated below to make the first row the top one, which works only for a height
    // above 0.
    if (height <= 0) return nullptr;
    return orOnFailure(nullptr, [&] {
        BITMAPINFO const format{{.biWidth = width, .biHeight = -height, .biBitCount = 32}, {}};
        auto const surface = std::make_shared<Bitmap>(format, SharedPixels{});
        constexpr std::uint8_t kWhiteLevel = 0xFF;  // In every byte of a pixel, the unused fourth too.
        std::fill_n(surface->bits().data.get(), surface->bits().size, kWhiteLevel);
        auto const context = std::make_shared<Context>(technology);
        // The context holds this handle before its own is issued, so if that fails, its destructor
        // still ends the surface's handle.
        context->ownSurface = issueHandle(surface);
        context->state.surface = surface;
        return static_cast<HDC>(issueHandle(context));
    });
}

HDC CreateCompatibleDC(HDC model) noexcept {
    // A null `model` means a raster display, while a handle that names no context answers
    // `Unknown` and is refused.
    Technology const technology = model ? GetDeviceCaps(model, TECHNOLOGY) : Technology::RasterDisplay;
    if (technology == Technology::Unknown) return nullptr;
    return orOnFailure(nullptr, [&] { return static_cast<HDC>(issueHandle(std::make_shared<Context>(technology))); });
}

bool DeleteDC(HDC context) noexcept { return find<Context>(context) && endHandle(context); }

Technology GetDeviceCaps(HDC context, DeviceCapability) noexcept {
    return withContext(
        context, [](Context& self) { return self.technology; }, Technology::Unknown);
}

COLORREF readPixel(HDC context, int x, int y) noexcept {
    auto const read = [&](Context& self) {
        Bitmap const& surface = *self.state.surface;
        return x >= 0 && x < surface.width() && y >= 0 && y < surface.height() ? surface.pixel(x, y) : CLR_INVALID;
    };
    return withContext(context, read, CLR_INVALID);
}

int SaveDC(HDC context) noexcept {
    return withContext(context, [](Context& self) {
        self.saved.push_back(self.state);
        return static_cast<int>(self.saved.size());
    });
}

bool RestoreDC(HDC context, int level) noexcept {
    return withContext(context, [&](Context& self) {
        // Positive levels count from the oldest state, negative ones from the newest. With 3
        // saved, levels 2 and -2 both give index 1; level 0 gives -1 and is refused.
        auto const index = level < 0 ? std::ssize(self.saved) + level : level - 1;
        if (index < 0 || index >= std::ssize(self.saved)) return false;
        self.state = self.saved[index];
        // The restored state goes too, with all newer ones: after index 1 of 3, only the first is
        // left.
        self.saved.erase(self.saved.begin() + index, self.saved.end());
        return true;
    });
}

bool GetWorldTransform(HDC context, XFORM* transform) noexcept {
    return transform && withContext(context, [&](Context& self) {
               *transform = self.state.transform;
               return true;
           });
}

bool SetWorldTransform(HDC context, XFORM const* transform) noexcept {
    if (!transform || !toMatrix(*transform).IsFinite()) return false;
    return withContext(context, [&](Context& self) {
        self.state.transform = *transform;
        return true;
    });
}

bool ModifyWorldTransform(HDC context, XFORM const* transform, TransformMode mode) noexcept {
    auto const current = worldMatrixOf(context);
    if (!current || !transform || mode != MWT_LEFTMULTIPLY) return false;
    XFORM const product = toTransform(toMatrix(*transform).Concat(*current));
    // Two finite transforms can have a product that is not finite; `SetWorldTransform` then
    // refuses it and the current one stays.
    return SetWorldTransform(context, &product);
}

RasterOperation SetROP2(HDC context, RasterOperation operation) noexcept {
    if (operation != R2_XORPEN && operation != R2_COPYPEN) return R2_ERROR;
    return withContext(context, [&](Context& self) { return std::exchange(self.state.operation, operation); });
}

bool SelectClipRgn(HDC context, PixelRegion const* region) noexcept {
    return withContext(context, [&](Context& self) {
        self.state.clip = region ? std::optional(*region) : std::nullopt;
        return true;
    });
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object) noexcept {
    return withContext(context, [found = findResource(object)](Context& self) {
        if (HGDIOBJ const previous = selectIfOfKind(self.state.pen, found)) return previous;
        if (HGDIOBJ const previous = selectIfOfKind(self.state.brush, found)) return previous;
        return selectIfOfKind(self.state.surface, found);
    });
}

HGDIOBJ GetCurrentObject(HDC context, ObjectKind kind) noexcept {
    return withContext(context, [&](Context& self) -> HGDIOBJ {
        switch (kind) {
            case OBJ_PEN: return self.state.pen->handle;
            case OBJ_BRUSH: return self.state.brush->handle;
            case OBJ_BITMAP: return self.state.surface->handle;
        }
        return nullptr;
    });
}

unsigned SetDIBColorTable(HDC context, unsigned first, unsigned count, RGBQUAD const* colors) noexcept {
    if (!colors) return 0;
    // The colors belong to the bitmap, not to the state, so `RestoreDC` does not bring the old
    // ones back.
    return withContext(context, [&](Context& self) { return self.state.surface->setColors(first, {colors, count}); });
}

bool MoveToEx(HDC context, int x, int y) noexcept {
    return withContext(context, [&](Context& self) {
        // Kept in logical coordinates, so that a new figure starts where the transform of that
        // moment puts it.
        self.state.position = {static_cast<double>(x), static_cast<double>(y)};
        self.lastFigureGoesOn = false;
        return true;
    });
}

bool LineTo(HDC context, int x, int y) noexcept {
    return withContext(context, [&](Context& self) {
        // In a path, moving to (0, 0) and drawing to (10, 0) and (10, 10) gives one figure of
        // three points. Outside a path it gives two lines of two points each, painted separately.
        if (self.lastFigureGoesOn) {
            self.path.back().points.push_back(self.toDevice(x, y));
        } else {
            self.gatherOrPaint({{self.toDevice(self.state.position), self.toDevice(x, y)}}, Painting::Outline);
        }
        self.state.position = {static_cast<double>(x), static_cast<double>(y)};
        return true;
    });
}

bool Rectangle(HDC context, int left, int top, int right, int bottom) noexcept {
    return withContext(context, [&](Context& self) {
        // Each corner is mapped by itself, so a rotation turns the rectangle. The figure is closed
        // and the position stays, so a following `LineTo` starts a figure of its own.
        std::vector corners{self.toDevice(left, top), self.toDevice(right, top), self.toDevice(right, bottom),
                            self.toDevice(left, bottom)};
        self.gatherOrPaint({std::move(corners), true}, Painting::OutlineAndInterior);
        return true;
    });
}

bool BeginPath(HDC context) noexcept {
    return withContext(context, [](Context& self) {
        self.path.clear();
        self.pathState = PathState::Open;
        self.lastFigureGoesOn = false;
        return true;
    });
}

bool CloseFigure(HDC context) noexcept {
    return withContext(context, [](Context& self) {
        // With nothing to close, an open path still answers true. After closing, the next `LineTo`
        // starts a new figure at the current position.
        if (std::exchange(self.lastFigureGoesOn, false)) self.path.back().closed = true;
        return self.pathState == PathState::Open;
    });
}

bool EndPath(HDC context) noexcept {
    return withContext(context, [](Context& self) {
        if (self.pathState != PathState::Open) return false;
        self.pathState = PathState::Ended;
        self.lastFigureGoesOn = false;
        return true;
    });
}

bool StrokePath(HDC context) noexcept { return paintPath(context, Painting::Outline); }

bool StrokeAndFillPath(HDC context) noexcept { return paintPath(context, Painting::OutlineAndInterior); }

}  // namespace tavro::windows
