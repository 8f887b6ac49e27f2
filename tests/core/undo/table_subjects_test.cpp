/*
 * Lets the random undo test make and change tables and their cells. The table subject creates a
 * two by two table and edits its structure; the cells that come with it are edited and described
 * by the cell subject, whose own create answers null. Rows and columns are drawn so that they may
 * lie outside the table, which makes refused calls part of the mix. The shape and section helpers
 * cover what the two classes inherit.
 */
#include "core/undo/undo_subjects.h"
#include "support/tables.h"

namespace tavro::test {
namespace {

void editTable(CTavroTable& table, Editor& editor) {
    // The bound is one more than the row count: a table of 2 rows gets 0, 1 or 2, and 2 is the
    // place after the last row.
    std::uint32_t const row = editor.below(static_cast<int>(table.GetRows()) + 1);
    std::uint32_t const column = editor.below(3);
    CTavroPropertyItem const line(new CTavroBorderLine(editor.below(1000), 1.0));
    switch (editor.below(10)) {
        // PrependRow runs just when InsertRow answers false; the result of the whole expression is
        // dropped.
        case 0: table.InsertRow(row, editor.coin()) || table.PrependRow(false); break;
        case 1: table.DeleteRow(row); break;
        case 2: table.SplitCell(row, column, 1 + editor.below(2), 1 + editor.below(2)); break;
        case 3: table.MergeCells({table.GetCellRef(row, column), table.GetCellRef(row + 1, column)}); break;
        case 4: table.DeleteCell(row, column); break;
        case 5: table.SetBorderStyleProperty(row, column, keyOf(Side::LowerLine), &line); break;
        case 6:
            table.GetTableColumns();
            table.InsertTable(row, editor.any(Kind::Table), editor.coin(), editor.coin());
            break;
        case 7: table.MergeTable({editor.any(Kind::Table)}, editor.coin()); break;
        default:
            table.SetRowHeight(row, 1 + editor.below(50));
            table.SetRowHeightRule(row, CTavroTable::CTavroRowHeightRule(editor.below(3)));
            table.SetCellsGap(editor.below(10));
            table.SetHeaderRowCount(editor.below(3));
            editShape(table, editor);
    }
}

void describeTable(CTavroTable const& table, Description& out) {
    describeShape(table, out);
    out(table.GetCellsGap(), table.GetHeaderRowCount(), table.GetTableStyle());
    for (auto const& row : table.GetRowRecords()) {
        out(row.heightRule, row.height);
        // Cells are written by reference and in order, so a cell that comes back in another place
        // shows as a difference.
        for (TavroRef const cell : row.cells) out(cell);
    }
}

void editCell(CTavroCell& cell, Editor& editor) {
    // Half of the edits change the text alone; the others also put in a new text type.
    if (editor.coin()) return cell.GetTextType()->Value(editor.word());
    editSection(cell, editor);
    cell.SetCellWidth(editor.below(200));
    cell.SetCellVAlignment(CTavroCellVAlignment(editor.below(3)));
    cell.SetTextWrap(editor.coin());
    cell.SetCellStyle(editor.any(Kind::TextStyle));
    cell.SetTextType(new CTavroGeneralTextType(TavroTextType(editor.below(3))));
}

void describeCell(CTavroCell const& cell, Description& out) {
    describeSection(cell, out);
    out(cell.GetCellWidth(), cell.GetCellRowSpan(), cell.GetCellColSpan(), cell.GetCellVAlignment(), cell.GetTextWrap(),
        cell.GetCellStyle(), cell.GetTextType()->Type(), cell.GetValue(), cell.GetBorderColor(Side::LowerLine));
}

RegisterUndoSubject<CTavroTable> const tables(
    [](Editor& editor) {
        return CTavroTable::CreateTable(editor.document, 2, 2, nullptr, {40.0, 60.0});
    },
    editTable, describeTable);

RegisterUndoSubject<CTavroCell> const cells([](Editor&) { return nullptr; }, editCell, describeCell);

}  // namespace
}  // namespace tavro::test
