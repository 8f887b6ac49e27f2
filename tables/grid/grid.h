// Questions about rows and cells that many table operations ask. A host may remove a cell behind its table's back, so
// a reference that opens no cell counts as an empty one of no width.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "tavro/core/object_ptr.h"
#include "tavro/tables/table.h"

namespace tavro::grid {

using Row = CTavroTable::CTavroTableRow;
using Rows = CTavroTable::Rows;
using Side = CTavroBorderStylePropertyID;

/// Points.
inline constexpr double kSamePositionTolerance = 0.01;

inline bool samePosition(double a, double b) { return std::abs(a - b) <= kSamePositionTolerance; }

constexpr double percentOf(auto part, auto whole) {
    return static_cast<double>(part) * 100.0 / static_cast<double>(whole);
}

double widthOf(TavroRef cell);
std::uint32_t rowSpanOf(TavroRef cell);
std::u16string textOf(TavroRef cell);

/// The line stored for that side unless it is hidden. It need not have a colour.
CTavroBorderLine const* presentLine(CTavroCell const& cell, Side side);
CTavroBorderLine const* presentLine(TavroRef cell, Side side);

/// `column` may be the row's size, which gives the row's width.
double leftEdgeOf(Row const& row, std::size_t column);
inline double widthOf(Row const& row) { return leftEdgeOf(row, row.cells.size()); }
std::uint32_t maxRowSpanOf(Row const& row);
std::optional<std::size_t> columnOf(Row const& row, TavroRef cell);
/// False for a row that does not exist, the one before the first included.
bool holds(Rows const& rows, std::size_t row, TavroRef cell);

/// Rows from `first` up to but without `end`.
struct RowRange {
    std::size_t first;
    std::size_t end;

    std::uint32_t size() const { return static_cast<std::uint32_t>(end - first); }
};

/// The consecutive rows around `row` that hold `cell`.
RowRange rowsHolding(Rows const& rows, std::size_t row, TavroRef cell);

}  // namespace tavro::grid
