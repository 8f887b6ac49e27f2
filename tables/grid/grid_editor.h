#pragma once

#include "tables/grid/grid.h"

namespace tavro {

/// Write access to the grid of one table, and the steps that its operations share. What the table remembers of its
/// border lines is dropped whenever rows, spans or lines change through here.
class GridEditor {
public:
    /// Asserts write access.
    explicit GridEditor(CTavroTable& table);

    grid::Rows& rows() const { return table_.rows_; }

    /// Cells need a document to be stored in.
    bool canMakeCells() const { return table_.IsStored() && table_.GetDocument(); }
    /// A default cell that stands in no row yet. It is the table's last child, or stands before the given one.
    CTDBObjectPtrT<CTavroCell> newCell() const { return newCell(table_.End()); }
    CTDBObjectPtrT<CTavroCell> newCell(CTavroTable::const_iterator before) const;
    /// A new last child with the format of `model`, but that row span.
    TavroRef newCellLike(TavroRef model, std::uint32_t rowSpan) const;
    /// The same, removed again unless it is released: for cells made before the grid changes.
    Unfinished<CTavroCell> unfinishedCellLike(TavroRef model, std::uint32_t rowSpan) const;

    /// Removes the cell from the database, unless it has gone over to another table.
    void removeCell(TavroRef cell) const;
    void deleteRow(std::size_t row) const;
    /// Ends a cell that spans from the row above into `row`. A new cell takes its place from there on.
    void cutSpan(std::size_t row, TavroRef cell) const;

    static void setRowSpan(TavroRef cell, std::uint32_t rowSpan);
    static void addToColumnSpan(CTavroCell& cell, std::uint32_t columns);
    static CTavroPropertyMap& propertiesOf(CTavroCell& cell);

private:
    Unfinished<CTavroCell> unfinishedCell(CTavroTable::const_iterator before) const;
    bool owns(CTavroCell const& cell) const { return cell.GetOwnerRef() == table_.GetReference(); }

    CTavroTable& table_;
};

}  // namespace tavro
