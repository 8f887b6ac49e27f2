// A small software device context: the surface on which selections are highlighted and text boxes outlined.
//
// Coordinates are logical units, which the world transform maps to pixels: x to the right, y downward, a pixel's centre
// at whole numbers. One call changes a pixel at most once, so a figure drawn twice in exclusive-or mode vanishes.
// Handles follow the rules of bitmap.h. One thread at a time may use a context; different contexts are independent.
#pragma once

#include <cstdint>

#include "tavro/export.h"
#include "tavro/windows/bitmap.h"

namespace tavro::windows {

using HDC = struct DeviceContextHandle*;
using HPEN = struct PenHandle*;
using HBRUSH = struct BrushHandle*;

/// 0x00BBGGRR.
using COLORREF = std::uint32_t;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) noexcept {
    return COLORREF{red} | COLORREF{green} << 8 | COLORREF{blue} << 16;
}

/// Maps (x, y) to (eM11·x + eM21·y + eDx, eM12·x + eM22·y + eDy).
struct XFORM {
    float eM11 = 1.0F;
    float eM12 = 0.0F;
    float eM21 = 0.0F;
    float eM22 = 1.0F;
    float eDx = 0.0F;
    float eDy = 0.0F;

    bool operator==(XFORM const&) const = default;
};

enum class Technology : std::int32_t {
    Unknown = -1,  ///< What a handle that is no context answers.
    Plotter = 0,
    RasterDisplay = 1,
    RasterPrinter = 2,
    RasterCamera = 3,
    CharacterStream = 4,
    Metafile = 5,
    DisplayFile = 6,
};

enum class DeviceCapability : std::int32_t { TECHNOLOGY = 2 };
enum class RasterOperation : std::int32_t { R2_ERROR = 0, R2_XORPEN = 7, R2_COPYPEN = 13 };
/// An inside-frame pen keeps a wide outline within the closed figure that it draws.
enum class PenStyle : std::int32_t { PS_SOLID = 0, PS_INSIDEFRAME = 6 };
enum class BrushStyle : std::uint32_t { BS_SOLID = 0, BS_NULL = 1 };
enum class TransformMode : std::uint32_t { MWT_LEFTMULTIPLY = 2 };
enum class ObjectKind : std::uint32_t { OBJ_PEN = 1, OBJ_BRUSH = 2, OBJ_BITMAP = 7 };
using enum DeviceCapability;
using enum RasterOperation;
using enum PenStyle;
using enum BrushStyle;
using enum TransformMode;
using enum ObjectKind;

struct LOGBRUSH {
    BrushStyle lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
};

// Contexts. A new one has the identity transform, a thin black pen, a white brush and `R2_COPYPEN`.

/// A context with a white surface of that many pixels, to be ended with `DeleteDC`; null on failure. The surface is
/// its selected bitmap: 32 bits to a pixel, top-down.
TAVRO_API HDC createDeviceContext(int width, int height, Technology technology = Technology::RasterDisplay) noexcept;
/// A context without pixels until a bitmap is selected, of the technology of `model`, or a display for null.
TAVRO_API HDC CreateCompatibleDC(HDC model) noexcept;
TAVRO_API bool DeleteDC(HDC context) noexcept;
TAVRO_API Technology GetDeviceCaps(HDC context, DeviceCapability capability) noexcept;
/// The pixel in column `x` and row `y` of the surface, whatever the transform; `CLR_INVALID` outside it.
TAVRO_API COLORREF readPixel(HDC context, int x, int y) noexcept;

// State.

/// Remembers transform, raster operation, clip, position and selected objects. Answers a level from 1, or 0.
TAVRO_API int SaveDC(HDC context) noexcept;
/// Goes back to what `SaveDC` remembered at `level` (-1 is the latest) and forgets that and all later levels.
TAVRO_API bool RestoreDC(HDC context, int level) noexcept;
TAVRO_API bool GetWorldTransform(HDC context, XFORM* transform) noexcept;
/// Refuses a transform that is not finite.
TAVRO_API bool SetWorldTransform(HDC context, XFORM const* transform) noexcept;
/// Makes `transform` apply before the current one.
TAVRO_API bool ModifyWorldTransform(HDC context, XFORM const* transform, TransformMode mode) noexcept;
/// Answers the operation before, or `R2_ERROR`.
TAVRO_API RasterOperation SetROP2(HDC context, RasterOperation operation) noexcept;

/// Columns from `left` up to `right` and rows from `top` up to `bottom`, the latter two excluded.
struct PixelRegion {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Confines drawing to `region`; null lifts that.
TAVRO_API bool SelectClipRgn(HDC context, PixelRegion const* region) noexcept;

// Pens, brushes and bitmaps.

/// `width` is in logical units; a pen is never thinner than one pixel.
TAVRO_API HPEN CreatePen(PenStyle style, int width, COLORREF color) noexcept;
TAVRO_API HBRUSH CreateBrushIndirect(LOGBRUSH const* brush) noexcept;
/// Answers the object of the same kind that was selected before, or null on failure.
TAVRO_API HGDIOBJ SelectObject(HDC context, HGDIOBJ object) noexcept;
TAVRO_API HGDIOBJ GetCurrentObject(HDC context, ObjectKind kind) noexcept;
/// Replaces entries of the selected bitmap's colour table and answers how many of them it has.
TAVRO_API unsigned SetDIBColorTable(HDC context, unsigned first, unsigned count, RGBQUAD const* colors) noexcept;

// Drawing. Between `BeginPath` and `EndPath` figures are gathered, not drawn.

TAVRO_API bool MoveToEx(HDC context, int x, int y) noexcept;
/// A thin line leaves out its last pixel; a wide one has round ends.
TAVRO_API bool LineTo(HDC context, int x, int y) noexcept;
/// Outlined with the pen and filled with the brush.
TAVRO_API bool Rectangle(HDC context, int left, int top, int right, int bottom) noexcept;
TAVRO_API bool BeginPath(HDC context) noexcept;
TAVRO_API bool CloseFigure(HDC context) noexcept;
TAVRO_API bool EndPath(HDC context) noexcept;
/// These two draw the ended path and discard it. Filling closes every figure and follows the even-odd rule.
TAVRO_API bool StrokePath(HDC context) noexcept;
TAVRO_API bool StrokeAndFillPath(HDC context) noexcept;

}  // namespace tavro::windows
