// Merging, splitting and deleting cells.
#include <algorithm>
#include <iterator>
#include <optional>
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

/// A split worked out on copies of the rows that the cell stands in, with cells of its own making. Only `apply` hands
/// them to the table and changes the cells that the table holds, so that a failure on the way leaves the table whole.
class CellSplit {
public:
    CellSplit(GridEditor const& editor, RowRange spanned, TavroRef cell)
        : editor_(editor),
          spanned_(spanned),
          cell_(cell),
          rows_(editor.rows().begin() + static_cast<std::ptrdiff_t>(spanned.first),
                editor.rows().begin() + static_cast<std::ptrdiff_t>(spanned.end)),
          parts_{cell} {}

    /// The cell's one row becomes `count` rows, which repeat the other cells; those grow to span them.
    void intoNewRows(std::size_t column, std::uint32_t count) {
        Rows added(count - 1, rows_.front());
        for (Row& copy : added) copy.cells[column] = parts_.emplace_back(newCellLike(cell_, 1).GetReference());
        rows_.insert(rows_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        std::ranges::copy_if(rows_.front().cells, std::back_inserter(grown_),
                             [&](TavroRef other) { return other != cell_; });
    }

    /// The cell keeps the first of the rows that it spans; each of the others gets a cell of its own.
    void alongRows() {
        for (std::size_t part = 1; part < rows_.size(); ++part) {
            parts_.push_back(newCellLike(cell_, 1).GetReference());
            std::ranges::replace(rows_[part].cells, cell_, parts_.back());
        }
        spanEnds_ = true;
    }

    /// Each part shares its width with new cells after it, which stand in all the rows that it spans.
    void intoColumns(std::uint32_t count) {
        for (std::size_t part = 0; part < parts_.size(); ++part) {
            TavroRef const cell = parts_[part];
            double const width = widthOf(cell) / count;
            RowRange const spanned = rowsHolding(rows_, part, cell);
            std::vector<TavroRef> added(count - 1);
            std::ranges::generate(added, [&] {
                CTavroCell& made = newCellLike(cell, spanned.size());
                made.SetCellWidth(width);
                return made.GetReference();
            });
            for (std::size_t holder = spanned.first; holder < spanned.end; ++holder) {
                std::vector<TavroRef>& cells = rows_[holder].cells;
                cells.insert(std::ranges::find(cells, cell) + 1, added.begin(), added.end());
            }
            if (part == 0) {
                width_ = width;
            } else {
                openForWrite<CTavroCell>(cell)->SetCellWidth(width);
            }
        }
    }

    void apply() {
        // With a history, the first change of a cell takes its snapshot, which may fail as well.
        for (TavroRef const cell : grown_) claim(cell);
        if (spanEnds_ || width_) claim(cell_);
        Rows& rows = editor_.rows();
        rows.reserve(rows.size() + rows_.size() - spanned_.size());

        // Nothing fails from here on.
        std::uint32_t const addedRows = static_cast<std::uint32_t>(rows_.size()) - spanned_.size();
        for (TavroRef const cell : grown_) GridEditor::setRowSpan(cell, rowSpanOf(cell) + addedRows);
        if (spanEnds_) GridEditor::setRowSpan(cell_, 1);
        if (width_) openForWrite<CTavroCell>(cell_)->SetCellWidth(*width_);
        auto const kept = rows_.begin() + spanned_.size();
        std::move(rows_.begin(), kept, rows.begin() + static_cast<std::ptrdiff_t>(spanned_.first));
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(spanned_.end), std::make_move_iterator(kept),
                    std::make_move_iterator(rows_.end()));
        for (Unfinished<CTavroCell>& cell : made_) adopt(cell.release());
    }

private:
    CTavroCell& newCellLike(TavroRef model, std::uint32_t rowSpan) {
        return *made_.emplace_back(editor_.unfinishedCellLike(model, rowSpan));
    }

    static void claim(TavroRef cell) {
        if (auto const opened = openForWrite<CTavroCell>(cell)) TDBAssertWriteAllowed(opened.get());
    }

    GridEditor const& editor_;
    RowRange const spanned_;
    TavroRef const cell_;
    Rows rows_;                    ///< The rows from the first that the cell spans, as they will be.
    std::vector<TavroRef> parts_;  ///< The cell and the new ones that take its place in the rows after its first.
    std::vector<Unfinished<CTavroCell>> made_;
    std::vector<TavroRef> grown_;  ///< Other cells of the table that come to span the new rows.
    bool spanEnds_ = false;
    std::optional<double> width_;  ///< The cell's own width after the split.
};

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
    if (rows > 1 && spanned.size() > 1 && spanned.size() != rows) return false;
    CellSplit split(editor, spanned, cell);
    if (rows > 1 && spanned.size() == 1) split.intoNewRows(column, rows);
    if (rows > 1 && spanned.size() > 1) split.alongRows();
    if (columns > 1) split.intoColumns(columns);
    split.apply();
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
