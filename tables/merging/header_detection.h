// Telling a table's header rows from its body.
#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "tables/grid/grid.h"

namespace tavro::grid {

using Column = CTavroTableColumns::CColumnStats;
using HeaderRow = CTavroTableColumns::CRowRecord;

/// What the statistics read from a cell's text type.
struct CellLook {
    TavroTextType type = TavroTextType::Empty;
    std::uint32_t fontColor = kNoColor;
    std::uint32_t fillColor = kNoColor;
};

/// Types the cell first if it is still undetermined.
CellLook typedLookOf(TavroRef cell);

/// Header rows as they are found: the rows of a table from `firstRow` down, one after the other.
class HeaderRecorder {
public:
    explicit HeaderRecorder(std::size_t firstRow = 0) : nextRow_(firstRow) {}

    /// Records the row after the last one recorded.
    void recordNext(Rows const& rows);

    std::size_t size() const { return rows_.size(); }
    /// The rows of the table above it are the header and what stands above the header.
    std::size_t nextRow() const { return nextRow_; }
    /// How many header rows it takes to hold all the row spans of those recorded.
    std::size_t reach() const { return reach_; }
    void flagLastAsData() { rows_.back().isDataLike = true; }
    std::vector<HeaderRow> take() && { return std::move(rows_); }

private:
    std::vector<HeaderRow> rows_;
    std::unordered_set<TavroRef> spanningCellsMet_;
    std::size_t nextRow_;
    std::size_t reach_ = 0;
};

/// The first row of full width, `widestRow`, or where that is a framed title bar the first boxed row after it.
std::size_t findFirstStatisticsRow(Rows const& rows, std::size_t widestRow);

/// Counts the rows after `firstRow` into `columns`, which has one record for each entry of that row, marks the columns
/// that number the rows, and answers the header, which starts at `headerStart`: the rows above that are a title.
std::vector<HeaderRow> detectHeader(Rows const& rows, std::size_t headerStart, std::size_t firstRow,
                                    std::span<Column> columns);

}  // namespace tavro::grid
