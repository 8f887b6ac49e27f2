/*
 * Builds a table's column statistics from its rows and adds the counts of other tables to them.
 * The constructor first settles where the table really starts, then takes the columns from one
 * full-width row and lets the header detection fill in the counts. A guide table can move that
 * start down to where its own header turns up again. `CTavroTable::statistics` makes the object on
 * first use and keeps it, so a guide has an effect only in the call that makes it.
 */
#include "tavro/tables/table_columns.h"

#include <algorithm>

#include "tables/merging/header_detection.h"

using namespace tavro;
using namespace tavro::grid;

namespace {

/// A repeated header is looked for at this many rows from the first widest one down, and only in a table that has more
/// rows than that besides it.
constexpr std::size_t kRepeatedHeaderStarts = 5;

// Among equally wide rows the topmost wins. The answer is an index from the top of the table, not
// from `start`, which must be less than the number of rows.
std::size_t firstWidestRow(Rows const& rows, std::size_t start) {
    auto const entries = [](Row const& row) { return row.cells.size(); };
    return std::ranges::max_element(rows.begin() + static_cast<std::ptrdiff_t>(start), rows.end(), {}, entries) -
           rows.begin();
}

/// Rows may be short only at the very end, or as a subheading of one cell above a full row.
bool isRegular(Rows const& rows, std::size_t widestRow) {
    std::size_t const columns = rows[widestRow].cells.size();
    // Rows above the widest one are not looked at, and the last row is never tested. Row sizes 4,
    // 1, 4, 3 pass, while 4, 3, 4 and 4, 1, 1 fail.
    for (std::size_t row = widestRow; row + 1 < rows.size(); ++row) {
        bool const isSubheading = rows[row].cells.size() == 1 && rows[row + 1].cells.size() == columns;
        if (rows[row].cells.size() < columns && !isSubheading) return false;
    }
    return true;
}

bool endsInMultiLineCaption(std::span<HeaderRow const> header) {
    return header.size() >= 2 && header.back().cells.size() == 1 &&
           header.back().cells.front().text.find(u'\n') != std::u16string::npos;
}

/// The rows of one cell at the top, and the framed bar that may follow them: a title above the header. Rows above
/// `widestRow` have fewer cells; `firstRow` is below it when it is a framed bar.
std::size_t titleRowsOf(Rows const& rows, std::size_t widestRow, std::size_t firstRow) {
    std::size_t title = 0;
    while (title < widestRow && rows[title].cells.size() == 1) ++title;
    // When only rows of one cell stand above the bar, the bar counts as title over its full
    // height. With two such rows and a bar one row high, the title has 3 rows.
    if (title == widestRow && firstRow != widestRow) title += std::max<std::size_t>(maxRowSpanOf(rows[widestRow]), 1);
    return std::min(title, firstRow);
}

template <class Counts>
void addCounts(Counts& sums, Counts const& counts) {
    for (auto const& [value, count] : counts) sums[value] += count;
}

}  // namespace

CTavroTableColumns::CTavroTableColumns(CTavroTable const* table, CTavroTableColumns const* guide) {
    // The early return is needed because every later step indexes a row that an empty table does
    // not have.
    if (!table || table->GetRows() == 0) {
        kind_ = Kind::NoRows;
        return;
    }
    Rows const& rows = table->GetRowRecords();
    std::size_t widestRow = firstWidestRow(rows, 0);
    // An answer of 0 leaves the whole table in use, whether no repeat was found or it stands in
    // the top row.
    std::size_t const headerStart = guide ? findRepeatedHeader(*table, widestRow, *guide) : 0;
    if (headerStart > 0) {
        skippedTitle_ = true;
        // The repeat can start below the first widest row, so the widest row is looked for again
        // from there down.
        widestRow = firstWidestRow(rows, headerStart);
    }
    kind_ = isRegular(rows, widestRow) ? Kind::Regular : Kind::Irregular;
    firstStatisticsRow_ = findFirstStatisticsRow(rows, widestRow);
    rowCount_ = rows.size();
    titleRows_ = skippedTitle_ ? headerStart : titleRowsOf(rows, widestRow, firstStatisticsRow_);
    // The columns must exist before `detectHeader` runs, as it counts into them in place.
    for (TavroRef const cell : rows[firstStatisticsRow_].cells) columns_.emplace_back().width = widthOf(cell);
    headerRows_ = detectHeader(rows, headerStart, firstStatisticsRow_, columns_);
    multiLineCaption_ = endsInMultiLineCaption(headerRows_);
}

std::size_t CTavroTableColumns::findRepeatedHeader(CTavroTable const& table, std::size_t start,
                                                   CTavroTableColumns const& guide) {
    Rows const& rows = table.GetRowRecords();
    std::size_t const size = guide.headerRows_.size();
    // For a guide header of 2 rows the table needs at least 8.
    if (size == 0 || rows.size() <= size + kRepeatedHeaderStarts) return 0;
    // The header's own first rows may be narrower than the widest.
    std::size_t const first = start - std::min(start, size - 1);
    // With `start` 4 and a header of 3 rows, rows 2 to 8 are tried and the first match wins. The
    // second condition keeps the recorder within the table.
    for (std::size_t row = first; row < start + kRepeatedHeaderStarts && row + size <= rows.size(); ++row) {
        HeaderRecorder recorder(row);
        while (recorder.size() < size) recorder.recordNext(rows);
        CTavroTableColumns trial;
        trial.headerRows_ = std::move(recorder).take();
        if (CTavroTableMerge::CommonColumnHeaderRows(trial, guide) == size) return row;
    }
    return 0;
}

double CTavroTableColumns::GetTotalWidth() const {
    double total = 0.0;
    for (CColumnStats const& column : columns_) total += column.width;
    return total;
}

void CTavroTableColumns::FlagHeaderRowsAsData(std::size_t count) {
    for (CRowRecord& row : std::span(headerRows_).first(std::min(count, headerRows_.size()))) row.isDataLike = true;
}

void CTavroTableColumns::MergeFrom(CTavroTable const* other) {
    CTavroTableColumns const* const added = other ? other->GetTableColumns() : nullptr;
    // Adding the statistics to themselves would double the counts.
    if (!added || added == this) return;
    if (added->columns_.size() != columns_.size() || added->kind_ == Kind::Irregular) kind_ = Kind::Irregular;
    columns_.resize(std::max(columns_.size(), added->columns_.size()));
    changed_ = true;
    for (std::size_t index = 0; index < added->columns_.size(); ++index) {
        addCounts(columns_[index].typeCounts, added->columns_[index].typeCounts);
        addCounts(columns_[index].textColorCounts, added->columns_[index].textColorCounts);
        addCounts(columns_[index].fillColorCounts, added->columns_[index].fillColorCounts);
    }
}

void CTavroTableColumns::UpdateStatistics() {
    for (CColumnStats& column : columns_) column.UpdateDominantValues();
    changed_ = false;
}

// Later calls get the same object whatever guide they pass.
CTavroTableColumns& CTavroTable::statistics(CTavroTableColumns const* guide) const {
    if (!*read(statistics_)) *statistics_ = std::make_unique<CTavroTableColumns>(this, guide);
    return **statistics_;
}

CTavroTableColumns* CTavroTable::GetTableColumns() {
    TDBAssertWriteAllowed(this);
    return &statistics();
}

std::uint32_t CTavroTable::CalculateHeaderRowCount() const {
    CTavroTableColumns const* const columns = GetTableColumns();
    return columns ? static_cast<std::uint32_t>(columns->GetHeaderRows().size()) : 0;
}
