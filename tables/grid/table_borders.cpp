/*
 * Reads and changes the border and fill properties of cells by row and column, and derives from
 * the lines a row's full height and whether lines run between rows. Changes fetch the property map
 * through GridEditor::propertiesOf, which resets the ruling that has read the cell.
 */
#include <algorithm>

#include "tables/grid/grid_editor.h"
#include "tables/grid/ruling.h"

using namespace tavro;
using namespace tavro::grid;

bool CTavroTable::SetBorderStyleProperty(std::uint32_t row, std::uint32_t column, unsigned long id,
                                         CTavroPropertyItem const* item) {
    TDBAssertWriteAllowed(this);
    auto const cell = openForWrite<CTavroCell>(GetCellRef(row, column));
    // Both ends of the range of sides are allowed. A refusal comes before the property map is
    // touched, so the ruling stays valid.
    if (!cell || !item || id < keyOf(Side::First) || id > keyOf(Side::Last)) return false;
    GridEditor::propertiesOf(*cell).SetStyleProperty(id, item);
    return true;
}

CTavroPropertyItem const* CTavroTable::GetBorderStyleProperty(std::uint32_t row, std::uint32_t column, unsigned long id,
                                                              bool) const {
    auto const cell = openForRead<CTavroCell>(GetCellRef(row, column));
    return cell ? cell->GetProperties().GetStyleProperty(id) : nullptr;
}

void CTavroTable::RemoveBorderStyleProperty(std::uint32_t row, std::uint32_t column, unsigned long id) {
    TDBAssertWriteAllowed(this);
    if (auto const cell = openForWrite<CTavroCell>(GetCellRef(row, column))) {
        GridEditor::propertiesOf(*cell).RemoveStyleProperty(id);
    }
}

double CTavroTable::GetRowHeightWithBorders(std::uint32_t row) const {
    double const height = GetRowHeight(row);
    // Also protects the indexing below: a row that does not exist has the default rule and returns
    // here with a height of 0.
    if (GetRowHeightRule(row) != CTavroRowHeightRule::PlusBorders) return height;
    double thickest = 0.0;
    for (TavroRef const cell : rows_[row].cells) {
        // The upper line of a cell that began in an earlier row does not lie on this row, so its
        // lower line is taken instead.
        bool const comesFromAbove = row > 0 && rowSpanOf(cell) > 1 && holds(rows_, row - 1, cell);
        if (auto const* const line = presentLine(cell, comesFromAbove ? Side::LowerLine : Side::UpperLine)) {
            thickest = std::max(thickest, line->Thickness());
        }
    }
    // Only the thickest line counts: a height of 20 with lines of 1 and 1.5 gives 21.5.
    return height + thickest;
}

void CTavroTable::HasInternalHorizontalBorders(std::uint32_t firstRow, bool& any, bool& partial) const {
    // Starts from the caller's flags, which can only turn from false to true. `nextRow` begins at
    // `firstRow`, so a first row past the end leaves both as they were. No cell knows this local
    // ruling, and the remembered one is not used.
    Ruling ruling{.firstRow = firstRow, .any = any, .partial = partial};
    ruling.readToEnd(GetRowRecords());
    any = ruling.any;
    partial = ruling.partial;
}
