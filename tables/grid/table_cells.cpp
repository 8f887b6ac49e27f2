// Merging, splitting and deleting cells.
#include <algorithm>
#include <unordered_set>

#include "tables/grid/grid_editor.h"

using namespace tavro;
using namespace tavro::grid;

namespace {

/// The selected entries of one row, from `first` up to but without `end`.
struct Stretch {
    std::size_t row;
    std::size_t first;
    std::size_t end;
};

using Selection = std::vector<Stretch>;

/// The entries that hold the cells, top down. Empty when they leave a gap, or a cell is not the table's.
Selection selectEntries(CTavroTable const& table, std::vector<TavroRef> const& cells) {
    auto const isOwned = [&](TavroRef reference) {
        auto const cell = openForRead<CTavroCell>(reference);
        return cell && cell->GetOwnerRef() == table.GetReference();
    };
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    if (cells.empty() || !std::ranges::all_of(cells, isOwned) || !table.FindCellPos(cells[0], row, column)) return {};

    Rows const& rows = table.GetRowRecords();
    std::unordered_set<TavroRef> const selected(cells.begin(), cells.end());
    auto const isSelected = [&](TavroRef cell) { return selected.contains(cell); };
    while (row > 0 && std::ranges::any_of(rows[row - 1].cells, isSelected)) --row;

    std::unordered_set<TavroRef> unseen = selected;
    Selection selection;
    for (; row < rows.size(); ++row) {
        std::optional<Stretch> stretch;
        for (column = 0; column < rows[row].cells.size(); ++column) {
            if (!isSelected(rows[row].cells[column])) continue;
            if (stretch && stretch->end != column) return {};
            stretch = {row, stretch ? stretch->first : column, column + 1};
            unseen.erase(rows[row].cells[column]);
        }
        if (!stretch) break;
        selection.push_back(*stretch);
    }
    return unseen.empty() ? selection : Selection();
}

/// Empty unless the cells fill a rectangle.
Selection selectRectangle(CTavroTable const& table, std::vector<TavroRef> const& cells) {
    Selection const selection = selectEntries(table, cells);
    Rows const& rows = table.GetRowRecords();
    auto const linesUpWithTop = [&](Stretch const& stretch) {
        Stretch const& top = selection.front();
        return samePosition(leftEdgeOf(rows[stretch.row], stretch.first), leftEdgeOf(rows[top.row], top.first)) &&
               samePosition(leftEdgeOf(rows[stretch.row], stretch.end), leftEdgeOf(rows[top.row], top.end));
    };
    return std::ranges::all_of(selection, linesUpWithTop) ? selection : Selection();
}

void moveContent(TavroRef from, CTavroCell& to) {
    auto const source = openForRead<CTavroCell>(from);
    if (!source) return;
    for (TavroRef const child : std::vector<TavroRef>(source->First(), source->End())) to.AddChild(child);
}

/// Splits a cell of one row: the new rows repeat the other cells, which grow to span them.
void splitIntoNewRows(GridEditor const& editor, std::size_t row, std::size_t column, std::uint32_t count) {
    Rows& rows = editor.rows();
    TavroRef const cell = rows[row].cells[column];
    Rows added(count - 1, rows[row]);
    for (Row& copy : added) copy.cells[column] = editor.newCellLike(cell, 1);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row + 1), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
    for (TavroRef const other : rows[row].cells) {
        if (other != cell) GridEditor::setRowSpan(other, rowSpanOf(other) + count - 1);
    }
}

/// Splits a cell along the rows that it spans; answers the parts, top down.
std::vector<TavroRef> splitAlongRows(GridEditor const& editor, RowRange spanned, TavroRef cell) {
    std::vector<TavroRef> parts{cell};
    while (parts.size() < spanned.size()) parts.push_back(editor.newCellLike(cell, 1));
    GridEditor::setRowSpan(cell, 1);
    for (std::size_t part = 1; part < parts.size(); ++part) {
        std::ranges::replace(editor.rows()[spanned.first + part].cells, cell, parts[part]);
    }
    return parts;
}

/// The new cells stand in all the rows that `cell` spans.
void splitIntoColumns(GridEditor const& editor, std::size_t row, TavroRef cell, std::uint32_t count) {
    RowRange const spanned = rowsHolding(editor.rows(), row, cell);
    openForWrite<CTavroCell>(cell)->SetCellWidth(widthOf(cell) / count);
    std::vector<TavroRef> added(count - 1);
    std::ranges::generate(added, [&] { return editor.newCellLike(cell, spanned.size()); });
    for (std::size_t holder = spanned.first; holder < spanned.end; ++holder) {
        std::vector<TavroRef>& cells = editor.rows()[holder].cells;
        cells.insert(std::ranges::find(cells, cell) + 1, added.begin(), added.end());
    }
}

}  // namespace

bool CTavroTable::CanMergeCells(std::vector<TavroRef> const& cells) const {
    return !selectRectangle(*this, cells).empty();
}

bool CTavroTable::MergeCells(std::vector<TavroRef> const& cells) {
    GridEditor const editor(*this);
    Selection const selection = selectRectangle(*this, cells);
    if (selection.empty()) return false;

    Stretch const& top = selection.front();
    TavroRef const survivor = rows_[top.row].cells[top.first];
    double const width = leftEdgeOf(rows_[top.row], top.end) - leftEdgeOf(rows_[top.row], top.first);
    auto const merged = openForWrite<CTavroCell>(survivor);
    std::size_t mostErased = 0;
    for (auto const& [row, first, end] : selection) {
        std::vector<TavroRef>& entries = rows_[row].cells;
        for (TavroRef const cell : std::span(entries).subspan(first, end - first)) {
            if (cell == survivor) continue;
            moveContent(cell, *merged);
            editor.removeCell(cell);
        }
        entries[first] = survivor;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(first + 1),
                      entries.begin() + static_cast<std::ptrdiff_t>(end));
        mostErased = std::max(mostErased, end - first - 1);
    }
    merged->SetCellWidth(width);
    GridEditor::setRowSpan(survivor, static_cast<std::uint32_t>(selection.size()));
    GridEditor::addToColumnSpan(*merged, static_cast<std::uint32_t>(mostErased));
    return true;
}

bool CTavroTable::SplitCell(std::uint32_t row, std::uint32_t column, std::uint32_t columns, std::uint32_t rows) {
    GridEditor const editor(*this);
    TavroRef const cell = GetCellRef(row, column);
    if (!openForRead<CTavroCell>(cell) || !editor.canMakeCells()) return false;
    if (rows == 0) return true;

    RowRange const spanned = rowsHolding(rows_, row, cell);
    std::vector<TavroRef> parts{cell};
    if (rows > 1 && spanned.size() == 1) {
        splitIntoNewRows(editor, row, column, rows);
        while (parts.size() < rows) parts.push_back(rows_[row + parts.size()].cells[column]);
    } else if (rows > 1) {
        if (spanned.size() != rows) return false;
        parts = splitAlongRows(editor, spanned, cell);
    }
    for (std::size_t part = 0; columns > 1 && part < parts.size(); ++part) {
        splitIntoColumns(editor, spanned.first + part, parts[part], columns);
    }
    return true;
}

bool CTavroTable::DeleteCell(std::uint32_t row, std::uint32_t column) {
    GridEditor const editor(*this);
    TavroRef const cell = GetCellRef(row, column);
    if (!cell) return false;
    if (GetColumns(row) == 1) return DeleteRow(row);

    if (row > 0 && holds(rows_, row - 1, cell) && holds(rows_, row + 1, cell)) {
        if (!editor.canMakeCells()) return false;
        editor.cutSpan(row + 1, cell);
    }
    std::uint32_t const span = rowsHolding(rows_, row, cell).size();
    if (span > 1) {
        GridEditor::setRowSpan(cell, span - 1);
    } else {
        editor.removeCell(cell);
    }
    rows_[row].cells.erase(rows_[row].cells.begin() + column);
    return true;
}
