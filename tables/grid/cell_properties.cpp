/*
 * Copies border lines and fills, and derives a line's thickness from its width and style.
 */
#include "tavro/tables/cell_properties.h"

#include <array>

namespace {

/// By line style.
constexpr std::array kThicknessFactors{1.0, 1.0, 3.0, 1.5, 1.5, 5.0, 2.0};

}  // namespace

CTavroBorderLine* CTavroBorderLine::Clone() const { return new CTavroBorderLine(*this); }

double CTavroBorderLine::Thickness() const noexcept {
    // Style 2 at width 0.5 gives 1.5. A style beyond the table gives the plain width.
    return style < kThicknessFactors.size() ? kThicknessFactors[style] * width : width;
}

CTavroExtendedPropertyItem* tavro::CellFill::Clone() const { return new CellFill(*this); }
