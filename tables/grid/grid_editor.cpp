/*
 * Makes, removes and splits cells while keeping three things in step: the table's children, the
 * row entries that refer to them, and the row spans stored in the cells. New cells become children
 * first and are entered in rows afterwards, by cutSpan or by the caller. Constructing an editor
 * already drops the table's ruling, so reading the lines starts afresh after it.
 */
#include "tables/grid/grid_editor.h"

#include <algorithm>

namespace tavro {

GridEditor::GridEditor(CTavroTable& table) : table_(table) {
    TDBAssertWriteAllowed(&table);
    table.knownRuling_->reset();
}

CTDBObjectPtrT<CTavroCell> GridEditor::newCell(CTavroTable::const_iterator before) const {
    return adopt(unfinishedCell(before).release());
}

TavroRef GridEditor::newCellLike(TavroRef model, std::uint32_t rowSpan) const {
    return adopt(unfinishedCellLike(model, rowSpan).release())->GetReference();
}

Unfinished<CTavroCell> GridEditor::unfinishedCellLike(TavroRef model, std::uint32_t rowSpan) const {
    auto cell = unfinishedCell(table_.End());
    if (auto const source = openForRead<CTavroCell>(model)) cell->copyFormat(*source);
    // Must follow copyFormat, which brings the model's own span. A model that opens no cell leaves
    // the default format.
    cell->rowSpan_ = rowSpan;
    return cell;
}

Unfinished<CTavroCell> GridEditor::unfinishedCell(CTavroTable::const_iterator before) const {
    // The guard takes the cell before it is inserted, so a failed insertion does not leave it
    // behind.
    Unfinished<CTavroCell> cell(new CTavroCell(table_.GetDocument()));
    table_.InsertChild(cell.get(), before);
    return cell;
}

void GridEditor::removeCell(TavroRef cell) const {
    auto const opened = openForWrite<CTavroCell>(cell);
    if (opened && owns(*opened)) opened->RemoveObject();
}

void GridEditor::deleteRow(std::size_t row) const {
    for (TavroRef const reference : rows()[row].cells) {
        auto const cell = openForWrite<CTavroCell>(reference);
        if (!cell || !owns(*cell)) continue;
        // A cell over three rows goes on with a span of 2 and keeps its entries in the other rows.
        // Only a cell that stands in this row alone is removed.
        if (cell->GetCellRowSpan() > 1) {
            setRowSpan(reference, cell->GetCellRowSpan() - 1);
        } else {
            cell->RemoveObject();
        }
    }
    // Comes last, since the loop above reads this row. The caller must have checked that the row
    // exists.
    rows().erase(rows().begin() + static_cast<std::ptrdiff_t>(row));
}

void GridEditor::cutSpan(std::size_t row, TavroRef cell) const {
    // A cell in rows 1 to 4, cut at row 3, keeps rows 1 and 2, and its successor gets rows 3 and
    // 4. `row` must lie below the cell's first row, or the upper part would have a span of 0.
    grid::RowRange const whole = grid::rowsHolding(rows(), row, cell);
    grid::RowRange const upper{whole.first, row};
    grid::RowRange const lower{row, whole.end};
    // Made before the grid changes, so a failure here leaves rows and spans as they were. It takes
    // the format only; the text stays in the upper cell.
    TavroRef const successor = newCellLike(cell, lower.size());
    setRowSpan(cell, upper.size());
    for (std::size_t below = lower.first; below < lower.end; ++below) {
        std::ranges::replace(rows()[below].cells, cell, successor);
    }
}

void GridEditor::setRowSpan(TavroRef cell, std::uint32_t rowSpan) {
    auto const opened = openForWrite<CTavroCell>(cell);
    if (!opened) return;
    opened->spoilRuling();
    opened->write(opened->rowSpan_) = rowSpan;
}

// Spoils no ruling, because a ruling counts row entries and uses row spans, not column spans.
void GridEditor::addToColumnSpan(CTavroCell& cell, std::uint32_t columns) { cell.write(cell.columnSpan_) += columns; }

CTavroPropertyMap& GridEditor::propertiesOf(CTavroCell& cell) {
    // Happens once, at this call, so the caller makes its change before the table reads the cell
    // again.
    cell.spoilRuling();
    return cell.write(cell.properties_);
}

}  // namespace tavro
