/*
 * Builds tables from strings, reads them back as strings and changes or checks their cells by row
 * and column. `newTable` and `textsOf` are each other's inverse for texts without a bar, so a test
 * can compare a whole grid in one line. The other helpers reach cells through `cellAt` or set
 * border properties directly on the table.
 */
#include "support/tables.h"

#include <map>
#include <sstream>

#include "tavro/tpal/unicode.h"

namespace tavro::test {
namespace {

constexpr double kRowWidth = 300.0;

std::vector<std::string> split(std::string const& row) {
    std::vector<std::string> texts;
    // The added bar keeps a last empty cell: "a|" becomes "a||" and gives "a" and "", where
    // `getline` would otherwise stop after "a". An empty row still gives one empty text.
    std::istringstream stream(row + '|');
    for (std::string text; std::getline(stream, text, '|');) texts.push_back(text);
    return texts;
}

}  // namespace

TablePtr newTable(CTavroDocBase& document, TextRows const& rows) {
    auto table = adopt(new CTavroTable(&document));
    for (std::uint32_t row = 0; row < rows.size(); ++row) {
        auto const texts = split(rows[row]);
        table->AppendRow(false);
        // The width has to be set before the split, which divides it: three texts leave three
        // cells of 100.
        cellAt(*table, row, 0)->SetCellWidth(kRowWidth);
        table->SplitCell(row, 0, static_cast<std::uint32_t>(texts.size()), 1);
        for (std::uint32_t column = 0; column < texts.size(); ++column) {
            addParagraph(*cellAt(*table, row, column), pal::ToUCS2(texts[column]));
        }
    }
    return table;
}

TextRows textsOf(CTavroTable const& table) {
    TextRows rows(table.GetRows());
    for (std::uint32_t row = 0; row < rows.size(); ++row) {
        for (std::uint32_t column = 0; column < table.GetColumns(row); ++column) {
            // A cell that spans rows repeats its text in every row where it stands.
            rows[row] += (column > 0 ? "|" : "") + pal::ToUTF8(cellAt(table, row, column)->GetText());
        }
    }
    return rows;
}

CTDBObjectPtrT<CTavroCell> cellAt(CTavroTable const& table, std::uint32_t row, std::uint32_t column) {
    return openForWrite<CTavroCell>(table.GetCellRef(row, column));
}

void setWidths(CTavroTable& table, std::uint32_t row, std::vector<double> const& widths) {
    std::uint32_t column = 0;
    // Widths are applied from the left, and columns beyond the end of the list keep theirs. The
    // list must not be longer than the row.
    for (double const width : widths) cellAt(table, row, column++)->SetCellWidth(width);
}

std::vector<double> widthsOf(CTavroTable const& table, std::uint32_t row) {
    std::vector<double> widths;
    for (std::uint32_t column = 0; column < table.GetColumns(row); ++column) {
        widths.push_back(cellAt(table, row, column)->GetCellWidth());
    }
    return widths;
}

void setLine(CTavroTable& table, std::uint32_t row, std::uint32_t column, Side side, CTavroBorderLine const& line) {
    // The property item gets a clone, so `line` may be a temporary, as it is in `ruleRow`.
    CTavroPropertyItem const item(line.Clone());
    EXPECT_TRUE(table.SetBorderStyleProperty(row, column, keyOf(side), &item));
}

void ruleRow(CTavroTable& table, std::uint32_t row, Side side, std::uint32_t color) {
    for (std::uint32_t column = 0; column < table.GetColumns(row); ++column) {
        setLine(table, row, column, side, {color, 1.0});
    }
}

void fillRow(CTavroTable& table, std::uint32_t row, std::uint32_t color) {
    CTavroPropertyItem const fill(new CellFill(color));
    for (std::uint32_t column = 0; column < table.GetColumns(row); ++column) {
        table.SetBorderStyleProperty(row, column, keyOf(Side::Fill), &fill);
    }
}

testing::AssertionResult spansAgreeWithRows(CTavroTable const& table) {
    // Turns the grid around: for each cell, the rows in which it stands, in ascending order.
    std::map<TavroRef, std::vector<std::uint32_t>> rowsOfCell;
    for (std::uint32_t row = 0; row < table.GetRows(); ++row) {
        if (table.GetColumns(row) == 0) return testing::AssertionFailure() << "row " << row << " is empty";
        for (TavroRef const cell : table.GetRowRecords()[row].cells) rowsOfCell[cell].push_back(row);
    }
    for (auto const& [reference, rows] : rowsOfCell) {
        auto const cell = openForRead<CTavroCell>(reference);
        if (!cell || cell->GetOwnerRef() != table.GetReference()) {
            return testing::AssertionFailure() << "row " << rows.front() << " holds a removed or foreign cell";
        }
        // Rows 1, 2 and 3 pass for a span of 3, as 3 - 1 + 1 = 3. Rows 0 and 2 fail because of the
        // gap, and a cell listed twice in one row fails too, as 0 - 0 + 1 is not 2.
        if (cell->GetCellRowSpan() != rows.size() || rows.back() - rows.front() + 1 != rows.size()) {
            return testing::AssertionFailure()
                   << "a cell of span " << cell->GetCellRowSpan() << " stands in " << testing::PrintToString(rows);
        }
    }
    // The cells met so far all belong to this table, so a differing count means a child that the
    // grid does not reach.
    if (table.GetSize() != rowsOfCell.size()) return testing::AssertionFailure() << "a child stands in no row";
    return testing::AssertionSuccess();
}

}  // namespace tavro::test
