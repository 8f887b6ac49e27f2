/*
 * Builds tables and edits their rows, heights, style and placement. Each row lists references to
 * cells, which are children of the table, and a cell that spans rows is listed in each of them.
 * Row edits go through a GridEditor, whose constructor asserts write access and drops the
 * remembered ruling, even if the edit is then refused. Refusals are reported as false or null; the
 * setters for heights and styles ignore bad input without a sign.
 */
#include "tavro/tables/table.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "tables/grid/grid_editor.h"
#include "tavro/core/doc_style.h"

using namespace tavro;

namespace {

constexpr int kInFlowWrapping = 0;
constexpr int kFloatingWrapping = 1;
constexpr auto kInFlowAnchoring = CShapeHorAnchoringType(2);

constexpr std::uint64_t kOwnSize = 32;
constexpr std::uint64_t kRowSize = 40;
constexpr std::uint64_t kEntrySize = 8;

bool isFinite(double value) { return std::isfinite(value); }

}  // namespace

// A new table stands in the flow of the text, so its horizontal placement starts with the one
// anchoring that SetHorPlacement stores for such tables.
CTavroTable::CTavroTable(CTavroDocBase* document) : CTavroShape(document, CTavroObjType::Table) {
    CTavroShape::SetWrappingType(kInFlowWrapping);
    storePlacement(kInFlowAnchoring, CShapeHorAlignment::Default);
    storePlacement(CShapeVertAnchoringType::OffsetOnly, CShapeVertAlignment::ByOffset);
}

CTavroTable* CTavroTable::CreateTable(CTavroDocBase* document, std::uint32_t rows, std::uint32_t columns,
                                      TavroRef style, std::vector<double> const& columnWidths) {
    if (!document || rows == 0 || columns == 0) return nullptr;
    // There must be exactly one finite width for each column.
    if (columnWidths.size() != columns || !std::ranges::all_of(columnWidths, isFinite)) return nullptr;
    return orOnFailure(nullptr, [&] {
        // Discards the half-built table if a later step throws; orOnFailure then turns the failure
        // into null.
        Unfinished<CTavroTable> table(new CTavroTable(document));
        GridEditor const editor(*table);
        editor.rows().resize(rows);
        for (CTavroTableRow& row : editor.rows()) {
            row.cells.reserve(columns);
            for (double const width : columnWidths) {
                // Each new cell becomes the last child, so the children end up in reading order,
                // row by row.
                auto const cell = editor.newCell();
                cell->SetCellWidth(width);
                row.cells.push_back(cell->GetReference());
            }
        }
        // A reference that is not a table style is ignored here, and the table is still made.
        table->SetTableStyle(style);
        return table.release();
    });
}

void CTavroTable::SetTableStyle(TavroRef style) {
    TDBAssertWriteAllowed(this);
    if (style && !kindCast<CTavroDocStyle>(openForRead(style).get(), CTavroObjType::TableStyle)) return;
    CTavroDocStyle::MoveUse(GetReference(), style_, style);
}

double CTavroTable::GetRowHeight(std::uint32_t row) const { return row < GetRows() ? rows_[row].height : 0.0; }

void CTavroTable::SetRowHeight(std::uint32_t row, double points) {
    // write() comes first, so write access is asked for even when the row is refused. The
    // comparison is also false for a NaN.
    if (row < write(rows_).size() && points > 0.0) writeFinite(rows_[row].height, points);
}

CTavroTable::CTavroRowHeightRule CTavroTable::GetRowHeightRule(std::uint32_t row) const {
    return row < GetRows() ? rows_[row].heightRule : CTavroRowHeightRule::Default;
}

void CTavroTable::SetRowHeightRule(std::uint32_t row, CTavroRowHeightRule rule) {
    if (row < write(rows_).size()) rows_[row].heightRule = rule;
}

bool CTavroTable::AppendRow(bool likeLastRow) {
    GridEditor const editor(*this);
    // The check for an empty table comes first, because GetRows() - 1 would wrap. Otherwise the
    // new row goes below the last one.
    if (likeLastRow) return !rows_.empty() && InsertRow(GetRows() - 1, false);
    if (!editor.canMakeCells()) return false;
    // Without a model the row gets a single default cell, whatever the number of columns
    // elsewhere.
    rows_.push_back({.cells = {editor.newCell()->GetReference()}});
    return true;
}

bool CTavroTable::PrependRow(bool likeFirstRow) {
    if (likeFirstRow) return InsertRow(0, true);
    GridEditor const editor(*this);
    if (!editor.canMakeCells()) return false;
    // Placed before the first child, so that the order of the children still follows that of the
    // rows.
    auto const cell = editor.newCell(First());
    rows_.insert(rows_.begin(), {.cells = {cell->GetReference()}});
    return true;
}

bool CTavroTable::InsertRow(std::uint32_t row, bool above) {
    GridEditor const editor(*this);
    if (row >= rows_.size() || !editor.canMakeCells()) return false;
    // The row on the other side of the seam. Above row 0 it wraps to the largest index, which
    // holds() refuses, so no cell is taken to span across the top edge.
    std::size_t const adjacent = above ? std::size_t{row} - 1 : std::size_t{row} + 1;

    // The copy brings the height and the height rule along; its cell entries are replaced below
    // where needed.
    CTavroTableRow added = rows_[row];
    std::vector<TavroRef> spanningAcross;
    for (TavroRef& cell : added.cells) {
        // A cell that crosses the seam runs on through the new row. If it covers rows 1 and 2 and
        // a row goes in below row 1, it is entered there too and its span becomes 3. A cell that
        // ends at the seam gets a neighbour with the same format and a span of 1.
        if (grid::rowSpanOf(cell) > 1 && grid::holds(rows_, adjacent, cell)) {
            spanningAcross.push_back(cell);
        } else {
            cell = editor.newCellLike(cell, 1);
        }
    }
    // `adjacent` is used only for inserting below, so the wrapped value never becomes a position.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(above ? row : adjacent), std::move(added));
    // Waits until the new row is in place, so that spans and entries agree again once the loop
    // ends.
    for (TavroRef const cell : spanningAcross) GridEditor::setRowSpan(cell, grid::rowSpanOf(cell) + 1);
    return true;
}

bool CTavroTable::DeleteRow(std::uint32_t row) {
    GridEditor const editor(*this);
    if (row >= rows_.size()) return false;
    editor.deleteRow(row);
    return true;
}

bool CTavroTable::AddColumn(std::uint32_t, bool, double) {
    TDBAssertWriteAllowed(this);
    return false;
}

bool CTavroTable::SetHorPlacement(CShapeHorAnchoringType anchoring, CShapeHorAlignment alignment, double offset) {
    TDBAssertWriteAllowed(this);
    bool const floats = GetWrappingType() == kFloatingWrapping;
    // A table in the flow cannot be placed by offset; the offset goes with the default alignment
    // there.
    if (alignment == CShapeHorAlignment::ByOffset && !floats) return false;
    // Other alignments ignore the offset, even one that is not finite. Where it does count, it is
    // checked before anything is stored, so a refusal changes nothing.
    if (alignment == (floats ? CShapeHorAlignment::ByOffset : CShapeHorAlignment::Default)) {
        if (!isFinite(offset)) return false;
        SetXOffset(offset);
    }
    // The caller's anchoring is used only for a floating table.
    storePlacement(floats ? anchoring : kInFlowAnchoring, alignment);
    return true;
}

bool CTavroTable::SetVertPlacement(CShapeVertAnchoringType anchoring, CShapeVertAlignment alignment, double offset) {
    TDBAssertWriteAllowed(this);
    // A table in the flow has no vertical placement of its own to set.
    if (GetWrappingType() != kFloatingWrapping || anchoring > CShapeVertAnchoringType::OffsetOnly) return false;
    return CTavroShape::SetVertPlacement(anchoring, alignment, offset);
}

CTDBObject* CTavroTable::backupCopy() const { return snapshotOf(*this); }

void CTavroTable::objectModified() {
    // Covers modifications that did not come through a GridEditor.
    knownRuling_->reset();
    CTavroShape::objectModified();
}

std::uint64_t CTavroTable::SizeOf(bool all) const {
    std::uint64_t size = CTavroShape::SizeOf(all) + kOwnSize;
    // Counts entries, not cells, so a spanning cell adds to each of its rows. Two rows of three
    // entries make 32 + 2 * (40 + 3 * 8) = 160 on top of the base size.
    for (CTavroTableRow const& row : rows_) size += kRowSize + kEntrySize * row.cells.size();
    return size;
}

void CTavroTable::appendContentRefs(std::vector<TavroRef>& references) const {
    // A cell that spans rows stands in each of them, but holds its content once.
    std::unordered_set<TavroRef> listed;
    for (CTavroTableRow const& row : GetRowRecords()) {
        for (TavroRef const cell : row.cells) {
            // The insertion succeeds only at a cell's first entry, so the references come out in
            // reading order.
            if (listed.insert(cell).second) references.push_back(cell);
        }
    }
}

void CTavroTable::releaseUses() {
    SetTableStyle(nullptr);
    CTavroShape::releaseUses();
}
