// Where cells stand in the grid.
#include <unordered_set>

#include "tables/grid/grid.h"

using namespace tavro;
using namespace tavro::grid;

namespace {

enum class Direction { Left, Right };

/// The entries of `adjacent` that overlap an entry of `row`. Touching it is not enough.
std::vector<TavroRef> overlappingCells(Row const& row, std::size_t column, Row const& adjacent) {
    // Edges are sums of widths, so they are compared with samePosition, not exactly.
    double const left = leftEdgeOf(row, column);
    double const right = left + widthOf(row.cells[column]);
    std::vector<TavroRef> cells;
    double edge = 0.0;
    for (TavroRef const cell : adjacent.cells) {
        // `edge` is still the left edge of `cell` here, so the walk ends once a cell starts at or
        // past the right edge of the entry.
        if (samePosition(edge, right) || edge > right) break;
        edge += widthOf(cell);
        // Now `edge` is the right edge of `cell`. For an entry from 100 to 200 against widths 100,
        // 50 and 100, the first cell ends at 100 and is left out; the other two are taken.
        if (edge > left && !samePosition(edge, left)) cells.push_back(cell);
    }
    return cells;
}

// Takes the neighbour in `row` first, then those in the rows above going up, then those below
// going down. A neighbour that spans several of these rows is listed once per row.
std::vector<TavroRef> cellsBeside(Rows const& rows, std::size_t row, TavroRef cell, Direction direction) {
    std::vector<TavroRef> cells;
    auto const takeFrom = [&](std::size_t holder) {
        // The lookup is dereferenced unchecked, so `holder` must be a row that holds the cell.
        std::size_t const column = *columnOf(rows[holder], cell);
        // For column 0 the subtraction wraps to the largest size_t, which the bounds check then
        // rejects as no neighbour.
        std::size_t const neighbour = direction == Direction::Left ? column - 1 : column + 1;
        if (neighbour < rows[holder].cells.size()) cells.push_back(rows[holder].cells[neighbour]);
    };
    takeFrom(row);
    if (cells.empty() || rowSpanOf(cell) == 1) return cells;
    RowRange const spanned = rowsHolding(rows, row, cell);
    // The test comes before the decrement: from row 3 with a first row of 1 it visits 2 and 1, and
    // at row 0 it stops without wrapping.
    for (std::size_t above = row; above-- > spanned.first;) takeFrom(above);
    for (std::size_t below = row + 1; below < spanned.end; ++below) takeFrom(below);
    return cells;
}

bool standsAt(Row const& row, TavroRef cell, double leftEdge) {
    auto const column = columnOf(row, cell);
    return column && samePosition(leftEdgeOf(row, *column), leftEdge);
}

}  // namespace

std::uint32_t CTavroTable::GetColumns(std::uint32_t row) const {
    return row < GetRows() ? static_cast<std::uint32_t>(rows_[row].cells.size()) : 0;
}

TavroRef CTavroTable::GetCellRef(std::uint32_t row, std::uint32_t column) const {
    return column < GetColumns(row) ? rows_[row].cells[column] : nullptr;
}

// Searches from the top, so a cell that spans rows is found in its first one. `row` and `column`
// stay untouched on failure.
bool CTavroTable::FindCellPos(TavroRef cell, std::uint32_t& row, std::uint32_t& column) const {
    for (std::uint32_t candidate = 0, count = GetRows(); candidate < count; ++candidate) {
        if (auto const found = columnOf(rows_[candidate], cell)) {
            row = candidate;
            column = static_cast<std::uint32_t>(*found);
            return true;
        }
    }
    return false;
}

std::uint32_t CTavroTable::GetMaxRowSpan(std::uint64_t row) const {
    return row < GetRows() ? maxRowSpanOf(rows_[row]) : 0;
}

bool CTavroTable::ValidateTableSpans() const {
    std::unordered_set<TavroRef> met;
    for (std::size_t row = 0, count = GetRows(); row < count; ++row) {
        double leftEdge = 0.0;
        for (TavroRef const cell : rows_[row].cells) {
            std::size_t const end = row + rowSpanOf(cell);
            // `met` lets a spanning cell be checked only where it is first met. With a span of 3
            // from row 1, `end` is 4, so the table needs four rows, and rows 2 and 3 must hold the
            // cell at the same left edge.
            if (end > row + 1 && met.insert(cell).second) {
                if (end > count) return false;
                for (std::size_t below = row + 1; below < end; ++below) {
                    if (!standsAt(rows_[below], cell, leftEdge)) return false;
                }
            }
            leftEdge += widthOf(cell);
        }
    }
    return true;
}

CTavroRect CTavroTable::CalcCellRect(std::uint32_t row, std::uint32_t column) const {
    TavroRef const cell = GetCellRef(row, column);
    if (!cell) return {};
    auto const heightOf = [&](std::size_t first, std::size_t end) {
        double height = 0.0;
        for (; first < end; ++first) height += GetRowHeightWithBorders(static_cast<std::uint32_t>(first));
        return height;
    };
    // Starts from the first spanned row, so asking through a lower row of the span gives the same
    // top and bottom.
    std::size_t const firstRow = rowsHolding(rows_, row, cell).first;
    double const left = leftEdgeOf(rows_[row], column);
    double const top = heightOf(0, firstRow);
    return {left, top, left + widthOf(cell), top + heightOf(firstRow, firstRow + rowSpanOf(cell))};
}

std::vector<TavroRef> CTavroTable::GetCellsAbove(std::uint32_t row, std::uint32_t column) const {
    if (!GetCellRef(row, column) || row == 0) return {};
    return overlappingCells(rows_[row], column, rows_[row - 1]);
}

std::vector<TavroRef> CTavroTable::GetCellsBellow(std::uint32_t row, std::uint32_t column) const {
    if (!GetCellRef(row, column) || row + 1 == rows_.size()) return {};
    return overlappingCells(rows_[row], column, rows_[row + 1]);
}

std::vector<TavroRef> CTavroTable::GetLeftCells(std::uint32_t row, std::uint32_t column) const {
    TavroRef const cell = GetCellRef(row, column);
    return cell ? cellsBeside(rows_, row, cell, Direction::Left) : std::vector<TavroRef>();
}

std::vector<TavroRef> CTavroTable::GetRightCells(std::uint32_t row, std::uint32_t column) const {
    TavroRef const cell = GetCellRef(row, column);
    return cell ? cellsBeside(rows_, row, cell, Direction::Right) : std::vector<TavroRef>();
}
