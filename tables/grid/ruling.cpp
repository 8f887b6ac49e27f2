/*
 * Counts the lines between rows, one row at a time, and keeps only whether there are some and
 * whether one of them is incomplete. settle reads as far as appended rows cannot alter the answer
 * and registers the ruling with each cell it reads, so that a changed cell can reset it. readToEnd
 * covers the rest without registering.
 */
#include "tables/grid/ruling.h"

namespace tavro {

using namespace grid;

std::shared_ptr<Ruling> Ruling::settle(std::shared_ptr<Ruling> known, Rows const& rows, std::size_t firstRow) {
    // A merge may delete the last row, and then hide the lines below the one before it.
    constexpr std::size_t kRowsAtSeam = 2;
    auto const hasSettled = [&](std::size_t row) {
        // With five rows of span 1, rows 0 to 2 are settled (2 + 1 + 2 = 5), while rows 3 and 4
        // wait until more rows follow.
        return row < rows.size() && row + maxRowSpanOf(rows[row]) + kRowsAtSeam <= rows.size();
    };
    // A ruling for another first row is of no use, since the first row decides which upper lines
    // count.
    if (!known || known->firstRow != firstRow) known = std::make_shared<Ruling>(Ruling{firstRow});
    while (hasSettled(known->nextRow) && watchCells(rows[known->nextRow], known)) known->readNextRow(rows);
    return known;
}

void Ruling::readToEnd(Rows const& rows) {
    while (nextRow < rows.size()) readNextRow(rows);
}

void Ruling::readNextRow(Rows const& rows) {
    std::vector<TavroRef> const& cells = rows[nextRow].cells;
    std::size_t upperLines = 0;
    std::size_t lowerLines = 0;
    for (TavroRef const reference : cells) {
        auto const cell = openForRead<CTavroCell>(reference);
        if (!cell) continue;
        std::size_t const span = cell->GetCellRowSpan();
        // Where the cell begins is not looked up, so its span is measured from `firstRow`. With
        // `firstRow` 0 and a span of 2, row 1 is skipped because the cell may begin in row 0,
        // whose upper line is an outer edge.
        if (firstRow + span <= nextRow && presentLine(*cell, Side::UpperLine)) ++upperLines;
        // Leaves out the table's bottom edge: of five rows with span 1, row 3 counts and row 4
        // does not.
        if (nextRow + span < rows.size() && presentLine(*cell, Side::LowerLine)) ++lowerLines;
    }
    for (std::size_t const lines : {upperLines, lowerLines}) {
        if (lines > 0) any = true;
        // Four lines over four entries are complete, three are partial. An entry that opens no
        // cell still counts as an entry.
        if (lines > 0 && lines < cells.size()) partial = true;
    }
    ++nextRow;
}

bool Ruling::watchCells(Row const& row, std::shared_ptr<Ruling> const& ruling) {
    for (TavroRef const reference : row.cells) {
        auto const cell = openForRead<CTavroCell>(reference);
        if (!cell) return false;
        if (*cell->readBy_ == ruling) continue;
        cell->spoilRuling();  // That of a table which has given the cell away.
        *cell->readBy_ = ruling;
    }
    return true;
}

}  // namespace tavro
