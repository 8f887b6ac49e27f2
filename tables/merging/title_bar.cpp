// A title bar is a row of mostly empty cells inside one frame, above a table whose cells are boxed.
#include <algorithm>

#include "tables/merging/header_detection.h"

namespace tavro::grid {
namespace {

constexpr std::size_t kFewestRowsWithBar = 3;
constexpr double kMostMissingLinesPerCell = 0.2;
constexpr double kEmptyShareOfBar = 75.0;
constexpr std::size_t kRowsSearchedForBoxes = 10;

bool hasLine(TavroRef reference, Side side) {
    auto const cell = openForRead<CTavroCell>(reference);
    return cell && cell->GetBorderLine(side);
}

// The first cell alone may have a left line and the last alone a right line, and each cell needs
// an upper line. One line between two cells is therefore enough to reject the row, as is having
// fewer than two cells. Lower lines are not looked at.
bool isFramedAsOne(Row const& row) {
    if (row.cells.size() < 2) return false;
    return std::ranges::all_of(row.cells, [&](TavroRef cell) {
        return hasLine(cell, Side::UpperLine) && hasLine(cell, Side::LeftLine) == (cell == row.cells.front()) &&
               hasLine(cell, Side::RightLine) == (cell == row.cells.back());
    });
}

/// Looks at the first `columns` cells.
bool isMostlyBoxed(Row const& row, std::size_t columns) {
    std::size_t missingLines = 0;
    for (TavroRef const cell : std::span(row.cells).first(std::min(columns, row.cells.size()))) {
        for (Side const side : {Side::LeftLine, Side::UpperLine, Side::RightLine, Side::LowerLine}) {
            if (!hasLine(cell, side)) ++missingLines;
        }
    }
    // The limit grows with the row: four cells give 0.8, so no line may be missing, while five
    // give 1.0 and allow one.
    return static_cast<double>(missingLines) <= kMostMissingLinesPerCell * static_cast<double>(row.cells.size());
}

bool isMostlyEmpty(Row const& row) {
    auto const emptyCells = std::ranges::count_if(row.cells, [](TavroRef cell) { return textOf(cell).empty(); });
    // The comparison is strict: three empty cells of four are exactly 75 percent and not enough.
    return percentOf(emptyCells, row.cells.size()) > kEmptyShareOfBar;
}

bool isBoxedBelow(TavroRef cell) {
    return hasLine(cell, Side::LeftLine) && hasLine(cell, Side::RightLine) && hasLine(cell, Side::LowerLine);
}

}  // namespace

// Returning `widestRow` itself means that no bar was recognised. The index must be valid, because
// the row is read before the number of rows is checked.
std::size_t findFirstStatisticsRow(Rows const& rows, std::size_t widestRow) {
    Row const& bar = rows[widestRow];
    std::size_t const columns = bar.cells.size();
    if (rows.size() < kFewestRowsWithBar || !isFramedAsOne(bar)) return widestRow;
    if (!isMostlyBoxed(rows.back(), columns) || !isMostlyEmpty(bar)) return widestRow;

    // A bar in row 0 that spans two rows starts the search at row 2, and row 9 is the last one
    // tried.
    for (std::size_t row = maxRowSpanOf(bar); row < std::min(rows.size(), kRowsSearchedForBoxes); ++row) {
        if (rows[row].cells.size() == columns && std::ranges::all_of(rows[row].cells, isBoxedBelow)) return row;
    }
    return widestRow;
}

}  // namespace tavro::grid
