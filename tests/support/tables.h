// Tables written as rows of texts.
#pragma once

#include <string>
#include <vector>

#include "support/document_test.h"
#include "tavro/tables/table.h"

namespace tavro::test {

using TablePtr = CTDBObjectPtrT<CTavroTable>;
using Side = CTavroBorderStylePropertyID;
/// One string for each row, with '|' between its cells: {"name|price", "pear|1.50"}.
using TextRows = std::vector<std::string>;

inline TextRows repeated(std::size_t count, std::string const& row) { return TextRows(count, row); }

inline TextRows operator+(TextRows rows, TextRows const& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

/// A table that has no owner yet. Each row is 300 points wide, shared equally by its cells, and each cell holds one
/// paragraph.
TablePtr newTable(CTavroDocBase& document, TextRows const& rows);
TextRows textsOf(CTavroTable const& table);
CTDBObjectPtrT<CTavroCell> cellAt(CTavroTable const& table, std::uint32_t row, std::uint32_t column);

void setWidths(CTavroTable& table, std::uint32_t row, std::vector<double> const& widths);
std::vector<double> widthsOf(CTavroTable const& table, std::uint32_t row);

void setLine(CTavroTable& table, std::uint32_t row, std::uint32_t column, Side side, CTavroBorderLine const& line);
/// Sets a line on that side of every cell of the row.
void ruleRow(CTavroTable& table, std::uint32_t row, Side side, std::uint32_t color = 0);
void fillRow(CTavroTable& table, std::uint32_t row, std::uint32_t color);

/// Whether the grid's cells are exactly the table's children, and each stands in as many consecutive rows as it spans.
testing::AssertionResult spansAgreeWithRows(CTavroTable const& table);

}  // namespace tavro::test
