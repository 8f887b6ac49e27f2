/*
 * Answers questions about a table's rows by opening the cells they refer to for reading. A
 * spanning cell is entered in each row it covers, and rowsHolding finds its extent from those
 * entries, not from the span stored in the cell.
 */
#include "tables/grid/grid.h"

#include <algorithm>

namespace tavro::grid {

double widthOf(TavroRef cell) {
    auto const opened = openForRead<CTavroCell>(cell);
    return opened ? opened->GetCellWidth() : 0.0;
}

std::uint32_t rowSpanOf(TavroRef cell) {
    auto const opened = openForRead<CTavroCell>(cell);
    return opened ? opened->GetCellRowSpan() : 1;
}

std::u16string textOf(TavroRef cell) {
    auto const opened = openForRead<CTavroCell>(cell);
    return opened ? opened->GetText() : std::u16string();
}

CTavroBorderLine const* presentLine(CTavroCell const& cell, Side side) {
    CTavroPropertyItem const* const item = cell.GetProperties().GetStyleProperty(keyOf(side));
    auto const* const line = item ? dynamic_cast<CTavroBorderLine const*>(item->GetExtendedItem()) : nullptr;
    return line && line->IsPresent() ? line : nullptr;
}

CTavroBorderLine const* presentLine(TavroRef cell, Side side) {
    auto const opened = openForRead<CTavroCell>(cell);
    return opened ? presentLine(*opened, side) : nullptr;
}

double leftEdgeOf(Row const& row, std::size_t column) {
    double edge = 0.0;
    // `column` must not exceed the number of cells, as first() requires. Widths of 10, 20 and 30
    // give 30 for column 2 and 60 for column 3.
    for (TavroRef const cell : std::span(row.cells).first(column)) edge += widthOf(cell);
    return edge;
}

std::uint32_t maxRowSpanOf(Row const& row) {
    // Stays 0 for a row without entries. An entry that opens no cell counts as 1.
    std::uint32_t largest = 0;
    for (TavroRef const cell : row.cells) largest = std::max(largest, rowSpanOf(cell));
    return largest;
}

std::optional<std::size_t> columnOf(Row const& row, TavroRef cell) {
    auto const found = std::ranges::find(row.cells, cell);
    if (found == row.cells.end()) return std::nullopt;
    return found - row.cells.begin();
}

bool holds(Rows const& rows, std::size_t row, TavroRef cell) { return row < rows.size() && columnOf(rows[row], cell); }

RowRange rowsHolding(Rows const& rows, std::size_t row, TavroRef cell) {
    // Stepping back from row 0 wraps to the largest index, which holds() refuses, so the search
    // ends there. A cell in rows 2 to 4, asked about from row 3, gives 2 up to but without 5.
    RowRange range{row, row + 1};
    while (holds(rows, range.first - 1, cell)) --range.first;
    while (holds(rows, range.end, cell)) ++range.end;
    return range;
}

}  // namespace tavro::grid
