// Moving the rows of one table into another.
#include <algorithm>
#include <optional>

#include "tables/grid/grid_editor.h"
#include "tables/grid/ruling.h"
#include "tavro/text/paragraph.h"

using namespace tavro;
using namespace tavro::grid;

namespace {

// Who may give rows

TavroRef ownerOf(TavroRef reference) {
    auto const object = openForRead(reference);
    return object ? object->GetOwnerRef() : nullptr;
}

/// False for the table itself, one that it lies in, and one that has given its cells away, to whichever table.
bool canTakeRows(CTavroTable const& table, CTavroTable const& donor) {
    if (!table.IsStored()) return false;
    for (TavroRef ancestor = table.GetReference(); ancestor; ancestor = ownerOf(ancestor)) {
        if (ancestor == donor.GetReference()) return false;
    }
    auto const isTaken = [&](TavroRef cell) {
        TavroRef const owner = ownerOf(cell);
        return owner && owner != donor.GetReference();
    };
    return std::ranges::none_of(donor.GetRowRecords(),
                                [&](Row const& row) { return std::ranges::any_of(row.cells, isTaken); });
}

/// Puts the rows of `donor` from `firstRow` on before `position`, and makes their cells the table's children.
void takeRows(CTavroTable& table, std::size_t position, CTavroTable const& donor, std::size_t firstRow) {
    Rows const& given = donor.GetRowRecords();
    if (firstRow >= given.size()) return;
    Rows& rows = GridEditor(table).rows();
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(position),
                given.begin() + static_cast<std::ptrdiff_t>(firstRow), given.end());
    for (Row const& row : std::span(given).subspan(firstRow)) {
        for (TavroRef const cell : row.cells) {
            if (ownerOf(cell) != table.GetReference()) table.AddChild(cell);
        }
    }
    // A cell that reaches up into the rows left behind gets shorter.
    for (TavroRef const cell : given[firstRow].cells) {
        RowRange const spanned = rowsHolding(given, firstRow, cell);
        if (spanned.first < firstRow) GridEditor::setRowSpan(cell, RowRange{firstRow, spanned.end}.size());
    }
}

// Filler rows: the empty rows that a page break leaves at the end of one table or the start of the next

bool isBlank(TavroRef reference) {
    auto const cell = openForRead<CTavroCell>(reference);
    return !cell || std::all_of(cell->First(), cell->End(), [](TavroRef child) {
        auto const object = openForRead(child);
        if (!object) return true;
        auto const* const paragraph = objectCast<CTavroParagraph>(object.get());
        return paragraph && std::ranges::all_of(paragraph->GetItems(), &CTavroParItem::IsContentEmpty);
    });
}

bool isFiller(Row const& row, double tableWidth) {
    constexpr double kFullWidthShare = 99.0;
    double const width = widthOf(row);
    return std::ranges::all_of(row.cells, isBlank) &&
           percentOf(std::min(width, tableWidth), std::max(width, tableWidth)) > kFullWidthShare;
}

bool hasSpanningCell(Row const& row) {
    return std::ranges::any_of(row.cells, [](TavroRef reference) {
        auto const cell = openForRead<CTavroCell>(reference);
        return cell && (cell->GetCellRowSpan() > 1 || cell->GetCellColSpan() > 1);
    });
}

bool hasAnyLine(Row const& row, Side side) {
    return std::ranges::any_of(row.cells, [&](TavroRef cell) { return presentLine(cell, side) != nullptr; });
}

/// Whether the two tables meet in rows of equally many cells with no line between them.
bool isOpenSeam(Rows const& above, std::span<Row const> below) {
    if (above.empty() || below.empty()) return false;
    std::size_t const entries = above.back().cells.size();
    return entries == below.front().cells.size() && entries != 1 && !hasAnyLine(above.back(), Side::LowerLine) &&
           !hasAnyLine(below.front(), Side::UpperLine);
}

bool cellWidthsAgree(Row const& a, Row const& b) {
    constexpr double kTolerance = 5.0;
    auto const agree = [](TavroRef x, TavroRef y) { return std::abs(widthOf(x) - widthOf(y)) <= kTolerance; };
    return std::ranges::equal(a.cells, b.cells, agree);
}

/// Gets rid of one filler row at an open seam: deletes the table's last row, or else answers 1 for the first of `below`
/// to be left out.
std::size_t dropFillerAtSeam(GridEditor const& editor, std::span<Row const> below, double tableWidth) {
    if (isFiller(editor.rows().back(), tableWidth)) {
        editor.deleteRow(editor.rows().size() - 1);
        return 0;
    }
    return isFiller(below.front(), tableWidth) && !hasSpanningCell(below.front()) ? 1 : 0;
}

/// Whether a filler row parts a header, which ends before `headerEnd`, from a body that has rows.
bool hasFillerUnderHeader(Rows const& rows, std::size_t headerEnd, double tableWidth) {
    return headerEnd > 0 && rows.size() > headerEnd + 1 && isFiller(rows[headerEnd], tableWidth);
}

// Rows of one cell

/// The first right edge of the wrapping cells that `rows` start with that is not well short of `width`.
std::optional<double> edgeReaching(Rows const& rows, double width) {
    constexpr double kSlack = 2.0;
    for (Row const& row : rows) {
        double edge = 0.0;
        for (TavroRef const reference : row.cells) {
            auto const cell = openForRead<CTavroCell>(reference);
            if (!cell || !cell->GetTextWrap()) break;
            edge += cell->GetCellWidth();
            if (edge >= width - kSlack) return edge;
        }
    }
    return std::nullopt;
}

void fitSingleCells(Rows const& rows, Rows const& model) {
    for (Row const& row : rows) {
        if (row.cells.size() != 1) continue;
        auto const cell = openForWrite<CTavroCell>(row.cells.front());
        if (!cell || cell->GetTextWrap()) continue;
        if (auto const edge = edgeReaching(model, cell->GetCellWidth())) cell->SetCellWidth(*edge);
    }
}

// Lines at the seam

/// The colour of the row's lower lines; none unless it has some and they agree.
std::optional<std::uint32_t> colorOfLowerLines(Row const& row) {
    std::optional<std::uint32_t> color;
    for (TavroRef const cell : row.cells) {
        CTavroBorderLine const* const line = presentLine(cell, Side::LowerLine);
        if (line && color && line->color != *color) return std::nullopt;
        if (line) color = line->color;
    }
    return color;
}

void hideLines(Row const& row, Side side, std::optional<std::uint32_t> onlyColor) {
    for (TavroRef const reference : row.cells) {
        CTavroBorderLine const* const line = presentLine(reference, side);
        if (!line || (onlyColor && line->color != *onlyColor)) continue;
        auto* const hidden = line->Clone();
        CTavroPropertyItem const item(hidden);
        hidden->presence = CTavroBorderLine::kHidden;
        GridEditor::propertiesOf(*openForWrite<CTavroCell>(reference)).SetStyleProperty(keyOf(side), &item);
    }
}

/// Hides what were the outer lines of two tables. Between partly ruled tables those are only the lines in the colour of
/// the one under the header, which ends before `headerEnd` (0 for none).
void hideSeam(Rows const& rows, std::size_t seam, std::size_t headerEnd, bool partlyRuled) {
    if (seam == 0 || seam >= rows.size()) return;
    std::optional<std::uint32_t> onlyColor;
    if (partlyRuled) {
        if (headerEnd > 0 && headerEnd <= rows.size()) onlyColor = colorOfLowerLines(rows[headerEnd - 1]);
        if (!onlyColor) return;
    }
    hideLines(rows[seam - 1], Side::LowerLine, onlyColor);
    hideLines(rows[seam], Side::UpperLine, onlyColor);
}

struct Continuation {
    CTDBObjectPtrT<CTavroTable const> table;
    std::uint32_t repeatedRows = 0;
};

/// How many of its first rows repeat the header of `own`.
std::uint32_t repeatedRowsOf(CTavroTableColumns const& next, CTavroTableColumns const& own) {
    return next.HasSkippedTitle() ? 0 : static_cast<std::uint32_t>(CTavroTableMerge::CommonColumnHeaderRows(own, next));
}

}  // namespace

bool CTavroTable::InsertTable(std::uint32_t row, TavroRef other, bool fitSingleCellRows, bool joinAtSeam) {
    GridEditor const editor(*this);
    auto const donor = openForRead<CTavroTable>(other);
    if (!donor || !editor.canMakeCells() || !canTakeRows(*this, *donor)) return false;
    Rows const& given = donor->GetRowRecords();
    if (fitSingleCellRows) {
        fitSingleCells(rows_, given);
        fitSingleCells(given, rows_);
    }

    std::size_t skipped = 0;
    if (row >= rows_.size()) {
        if (joinAtSeam && isOpenSeam(rows_, given) && cellWidthsAgree(rows_.back(), given.front())) {
            double const width = *statistics_ ? statistics().GetTotalWidth() : widthOf(rows_.back());
            skipped = dropFillerAtSeam(editor, given, width);
        }
    } else if (row > 0 && !given.empty()) {
        for (TavroRef const cell : rows_[row - 1].cells) {
            if (holds(rows_, row, cell)) editor.cutSpan(row, cell);
        }
    }
    takeRows(*this, std::min<std::size_t>(row, rows_.size()), *donor, skipped);
    return true;
}

void CTavroTable::MergeTable(std::vector<TavroRef> const& tables, bool dropRepeatedHeaders) {
    TDBAssertWriteAllowed(this);
    CTavroTableMerge const& merge = merger();
    auto const headerRows = static_cast<std::uint32_t>(dropRepeatedHeaders ? merge.CommonColumnHeaderRows() : 0);
    // The title above the header stays where it is, and is no part of the seams.
    std::size_t const headerEnd = merge.TitleRows() + headerRows;

    std::vector<Continuation> continuations;
    for (TavroRef const reference : tables) {
        auto next = openForRead<CTavroTable>(reference);
        if (!next || !canTakeRows(*this, *next)) continue;
        CTavroTableColumns const& summary = next->statistics();
        continuations.push_back({std::move(next), headerRows > 0 ? repeatedRowsOf(summary, statistics()) : 0});
    }

    auto const settled = Ruling::settle(*knownRuling_, rows_, headerEnd);
    Ruling ruling = *settled;
    ruling.readToEnd(rows_);
    for (auto const& [next, repeatedRows] : continuations) {
        next->HasInternalHorizontalBorders(repeatedRows, ruling.any, ruling.partial);
    }

    GridEditor const editor(*this);
    double const width = statistics().GetTotalWidth();
    bool const repeatsFiller = headerRows > 0 && hasFillerUnderHeader(rows_, headerEnd, width);
    for (auto const& [next, repeatedRows] : continuations) {
        if (!canTakeRows(*this, *next)) continue;  // It was listed twice.
        Rows const& given = next->GetRowRecords();
        std::size_t skipped = repeatedRows;
        auto const belowHeader = std::span(given).subspan(std::min(skipped, given.size()));
        if (repeatsFiller && hasFillerUnderHeader(given, repeatedRows, width)) {
            ++skipped;
        } else if (isOpenSeam(rows_, belowHeader)) {
            skipped += dropFillerAtSeam(editor, belowHeader, width);
        }
        std::size_t const seam = rows_.size();
        takeRows(*this, seam, *next, skipped);
        statistics().MergeFrom(next.get());
        if (!ruling.any || ruling.partial) hideSeam(rows_, seam, headerRows > 0 ? headerEnd : 0, ruling.partial);
    }
    *knownRuling_ = settled;
}
