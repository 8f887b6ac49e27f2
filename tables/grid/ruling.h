#pragma once

#include <memory>

#include "tables/grid/grid.h"

namespace tavro {

/// What has been found out about the lines between a table's rows, reading from `firstRow` down.
///
/// Every merge needs this for the whole table, so a table keeps it from one merge to the next. Any edit of the rows
/// drops it. A cell can be changed, moved or removed without its table knowing, so each cell that was read remembers
/// the ruling, and takes it back to its start when it changes.
struct Ruling {
    /// Continues `known`, which may be null, over the rows that appending to the table cannot affect.
    static std::shared_ptr<Ruling> settle(std::shared_ptr<Ruling> known, grid::Rows const& rows, std::size_t firstRow);

    void readToEnd(grid::Rows const& rows);

    std::size_t firstRow = 0;
    std::size_t nextRow = firstRow;
    bool any = false;
    bool partial = false;  ///< Some line runs along only a part of a row.

private:
    void readNextRow(grid::Rows const& rows);
    /// False when an entry opens no cell: nothing would tell `ruling` if undo brought that back.
    static bool watchCells(grid::Row const& row, std::shared_ptr<Ruling> const& ruling);
};

}  // namespace tavro
