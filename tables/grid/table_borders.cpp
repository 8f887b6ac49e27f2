#include <algorithm>

#include "tables/grid/grid_editor.h"

using namespace tavro;
using namespace tavro::grid;

namespace {

/// The lines of one row that lie inside the part of the table from `firstRow` on.
void findInternalLines(Rows const& rows, std::size_t firstRow, std::size_t row, bool& any, bool& partial) {
    std::size_t upperLines = 0;
    std::size_t lowerLines = 0;
    for (TavroRef const reference : rows[row].cells) {
        auto const cell = openForRead<CTavroCell>(reference);
        if (!cell) continue;
        std::size_t const span = cell->GetCellRowSpan();
        if (firstRow + span <= row && presentLine(*cell, Side::UpperLine)) ++upperLines;
        if (row + span < rows.size() && presentLine(*cell, Side::LowerLine)) ++lowerLines;
    }
    for (std::size_t const lines : {upperLines, lowerLines}) {
        if (lines > 0) any = true;
        if (lines > 0 && lines < rows[row].cells.size()) partial = true;
    }
}

}  // namespace

bool CTavroTable::SetBorderStyleProperty(std::uint32_t row, std::uint32_t column, unsigned long id,
                                         CTavroPropertyItem const* item) {
    TDBAssertWriteAllowed(this);
    auto const cell = openForWrite<CTavroCell>(GetCellRef(row, column));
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
    if (GetRowHeightRule(row) != CTavroRowHeightRule::PlusBorders) return height;
    double thickest = 0.0;
    for (TavroRef const cell : rows_[row].cells) {
        bool const comesFromAbove = row > 0 && rowSpanOf(cell) > 1 && holds(rows_, row - 1, cell);
        if (auto const* const line = presentLine(cell, comesFromAbove ? Side::LowerLine : Side::UpperLine)) {
            thickest = std::max(thickest, line->Thickness());
        }
    }
    return height + thickest;
}

void CTavroTable::HasInternalHorizontalBorders(std::uint32_t firstRow, bool& any, bool& partial) const {
    Ruling const& known = *read(knownRuling_);
    std::size_t row = firstRow;
    if (known.firstRow == firstRow) {
        row = known.endRow;
        any = any || known.any;
        partial = partial || known.partial;
    }
    for (; row < rows_.size(); ++row) findInternalLines(rows_, firstRow, row, any, partial);
}

CTavroTable::Ruling CTavroTable::settledRuling(std::size_t firstRow) const {
    // A merge may delete the last row, and then hide the lines below the one before it.
    constexpr std::size_t kRowsAtSeam = 2;
    Ruling ruling = knownRuling_->firstRow == firstRow ? *knownRuling_ : Ruling{firstRow, firstRow};
    while (ruling.endRow + GetMaxRowSpan(ruling.endRow) + kRowsAtSeam <= rows_.size()) {
        findInternalLines(rows_, firstRow, ruling.endRow++, ruling.any, ruling.partial);
    }
    return ruling;
}
