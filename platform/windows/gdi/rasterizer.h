#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/windows/gdi/objects.h"
#include "tavro/folix/geometry.h"

namespace tavro::windows {

/// Connected points, in pixels.
struct Figure {
    std::vector<CTavroVertex> points;
    bool closed = false;
};

/// All that decides how figures look: what `SaveDC` remembers.
struct DrawingState {
    std::shared_ptr<Pen> pen;
    std::shared_ptr<Brush> brush;
    std::shared_ptr<Bitmap> surface;
    XFORM transform{};
    RasterOperation operation = R2_COPYPEN;
    std::optional<PixelRegion> clip{};
    CTavroVertex position{};  ///< Logical units.
};

enum class Painting { Outline, OutlineAndInterior };

/// Paints on the state's surface. Each pixel is changed once: by the pen where that reaches it, else by the brush.
void paint(std::span<Figure const> figures, Painting painting, DrawingState const& state);

}  // namespace tavro::windows
