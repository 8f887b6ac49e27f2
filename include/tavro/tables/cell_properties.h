// The border lines and the fill of a table cell. Both are extended property items:
//
//     CTavroPropertyItem const rule(new CTavroBorderLine(0x000000, 0.5));
//     table.SetBorderStyleProperty(row, column, tavro::keyOf(CTavroBorderStylePropertyID::LowerLine), &rule);
#pragma once

#include <cstdint>

#include "tavro/core/property_item.h"
#include "tavro/core/units.h"

/// The ids of a cell's properties. Those between `First` and `Last` that have no name are only stored.
enum class CTavroBorderStylePropertyID : std::uint32_t {
    First = 0x2000,
    UpperLine = 0x2002,
    LowerLine = 0x2004,
    LeftLine = 0x2005,
    RightLine = 0x2007,
    Fill = 0x200A,
    Last = 0x200B,
};

/// The line along one side of a cell.
class TAVRO_API CTavroBorderLine : public CTavroExtendedPropertyItem {
public:
    /// The value of `presence` for a line that is stored but not shown.
    static constexpr std::uint32_t kHidden = 0xFFFFFFFF;

    CTavroBorderLine() = default;
    CTavroBorderLine(std::uint32_t color, double width, std::uint32_t style = 0)
        : color(color), style(style), width(width) {}

    CTavroBorderLine* Clone() const override;

    bool IsPresent() const noexcept { return presence != kHidden; }
    /// The room that the line takes, in points: 3 times its width for style 2, 1.5 times for the styles 3 and 4, 5
    /// times for style 5, twice for style 6, and else its width.
    double Thickness() const noexcept;

    std::uint32_t color = 0;
    std::uint32_t style = 0;
    std::uint32_t presence = 0;
    double width = 0.0;  ///< Points.
};

namespace tavro {

/// The background of a cell.
class TAVRO_API CellFill : public CTavroExtendedPropertyItem {
public:
    explicit CellFill(std::uint32_t color) : color(color) {}

    CTavroExtendedPropertyItem* Clone() const override;

    std::uint32_t color;
};

/// The id as property maps take it.
constexpr unsigned long keyOf(CTavroBorderStylePropertyID id) noexcept { return static_cast<unsigned long>(id); }

}  // namespace tavro
