// Does one table continue another?
#include "tavro/tables/table_merge.h"

#include <algorithm>
#include <optional>

#include "tables/merging/header_detection.h"
#include "tavro/tpal/unicode.h"

using namespace tavro;
using namespace tavro::grid;
using Statistics = CTavroTableColumns;
using Type = TavroTextType;

namespace {

// Widths

bool differByLessThan(double percent, double a, double b) { return std::abs(a - b) < std::max(a, b) * percent / 100.0; }

// Both tables must have equally many columns, because `theirs` is indexed by the positions of
// `ours`; `continues` checks that first. The comparison is strict, so two widths of zero do not
// agree.
bool widthsAgree(Statistics const& own, Statistics const& next) {
    constexpr double kTotalTolerance = 4.0;
    constexpr double kColumnTolerance = 30.0;
    constexpr double kPairTolerance = 3.0;
    constexpr std::size_t kFirstShiftableColumn = 2;
    if (!differByLessThan(kTotalTolerance, own.GetTotalWidth(), next.GetTotalWidth())) return false;

    auto const ours = own.GetColumns();
    auto const theirs = next.GetColumns();
    for (std::size_t index = 0; index < ours.size(); ++index) {
        if (differByLessThan(kColumnTolerance, ours[index].width, theirs[index].width)) continue;
        // A moved line between two columns changes both widths but not their sum. Widths 100, 80,
        // 40 against 100, 60, 61 fail at the last column alone, yet 120 and 121 are close enough.
        // The first two columns get no such allowance.
        bool const onlyLeftEdgeShifted = index >= kFirstShiftableColumn &&
                                         differByLessThan(kPairTolerance, ours[index - 1].width + ours[index].width,
                                                          theirs[index - 1].width + theirs[index].width);
        if (!onlyLeftEdgeShifted) return false;
    }
    return true;
}

// Types

enum class ColumnMatch { Agrees, CodesOrNumbers, Mismatch, Contradiction };

/// Columns of two different uniform types can still be one column where it is nearly empty.
ColumnMatch matchSparseColumns(double emptyShare) {
    constexpr double kEmptyShareThatAgrees = 75.0;
    constexpr double kEmptyShareThatLeavesDoubt = 65.0;
    // A share of 80 agrees, 70 is a mismatch, and 60 is a contradiction, which rejects the pair of
    // tables at once. The limits themselves, 75 and 65, fall on the stricter side.
    if (emptyShare > kEmptyShareThatAgrees) return ColumnMatch::Agrees;
    return emptyShare > kEmptyShareThatLeavesDoubt ? ColumnMatch::Mismatch : ColumnMatch::Contradiction;
}

ColumnMatch matchUniformWithMixed(Type uniform, Type dominant) {
    // This comes first, so that even an empty column does not agree with one that has no dominant
    // type.
    if (dominant == Type::Undetermined) return ColumnMatch::Mismatch;
    if (uniform == dominant || uniform == Type::Empty || dominant == Type::Empty) return ColumnMatch::Agrees;
    // Taking the smaller and the larger value makes the test work whichever side is the uniform
    // one. It relies on `Number` coming before `AlphaNumeric` in the enumeration.
    bool const codesOrNumbers = std::min(uniform, dominant) == Type::Number &&  //
                                std::max(uniform, dominant) == Type::AlphaNumeric;
    return codesOrNumbers ? ColumnMatch::CodesOrNumbers : ColumnMatch::Mismatch;
}

ColumnMatch matchColumn(Statistics const& own, Statistics const& next, std::size_t index) {
    Column const& ours = own.GetColumns()[index];
    Column const& theirs = next.GetColumns()[index];
    // Two columns of mixed content also agree here, without a look at their dominant types.
    if (ours.uniformType == theirs.uniformType) return ColumnMatch::Agrees;
    if (theirs.uniformType == Type::Undetermined) {
        return matchUniformWithMixed(ours.uniformType, theirs.GetDominantTextType());
    }
    if (ours.uniformType == Type::Undetermined) {
        return matchUniformWithMixed(theirs.uniformType, ours.GetDominantTextType());
    }
    if (ours.uniformType == Type::Empty || theirs.uniformType == Type::Empty) return ColumnMatch::Agrees;
    // The larger share decides, so it is enough that one of the two columns is nearly empty.
    return matchSparseColumns(std::max(ours.GetTextTypePercentage(maskOf(Type::Empty), own.GetRowCount()),
                                       theirs.GetTextTypePercentage(maskOf(Type::Empty), next.GetRowCount())));
}

enum class TypeAgreement { Agree, NeedHeaderEvidence, Disagree };

bool isAllHeader(Statistics const& table) { return table.GetHeaderRows().size() == table.GetRowCount(); }

// Weighs the columns that do not match against a limit that is lower when both tables are long.
// With 10 columns and long tables, one mismatch is 10 percent and passes, one mismatch and one
// doubt make 20 and call for header evidence, and two mismatches reject the pair.
TypeAgreement compareTypes(Statistics const& own, Statistics const& next) {
    constexpr std::uint64_t kFewestRowsOfLongTable = 11;
    constexpr double kMismatchLimitOfLongTables = 15.0;
    constexpr double kMismatchLimitOfShortTables = 20.0;
    // A table that is all header has no body whose types could speak against the other.
    if (isAllHeader(own) || isAllHeader(next)) return TypeAgreement::Agree;

    std::size_t const columns = own.GetColumns().size();
    std::size_t mismatches = 0;
    std::size_t doubts = 0;
    for (std::size_t index = 0; index < columns; ++index) {
        switch (matchColumn(own, next, index)) {
            case ColumnMatch::Agrees: break;
            case ColumnMatch::CodesOrNumbers: ++doubts; break;
            case ColumnMatch::Mismatch: ++mismatches; break;
            case ColumnMatch::Contradiction: return TypeAgreement::Disagree;
        }
    }
    // The shorter table decides: 50 rows against 10 are judged by the limit for short tables.
    bool const bothLong = std::min(own.GetRowCount(), next.GetRowCount()) >= kFewestRowsOfLongTable;
    double const limit = bothLong ? kMismatchLimitOfLongTables : kMismatchLimitOfShortTables;
    if (percentOf(mismatches, columns) > limit) return TypeAgreement::Disagree;
    return percentOf(mismatches + doubts, columns) > limit ? TypeAgreement::NeedHeaderEvidence : TypeAgreement::Agree;
}

// Row numbers

/// How many numbered rows it takes for two tables to be believed to share a numbering.
struct NumberingEvidence {
    std::int64_t together;
    std::int64_t onEachSide;
};

constexpr NumberingEvidence kLikelyNumbering{.together = 12, .onEachSide = 3};
constexpr NumberingEvidence kSureNumbering{.together = 20, .onEachSide = 8};

/// Null unless there is exactly one.
Column const* numberingColumnOf(Statistics const& table) {
    auto const columns = table.GetColumns();
    if (std::ranges::count_if(columns, &Column::isNumbering) != 1) return nullptr;
    return &*std::ranges::find_if(columns, &Column::isNumbering);
}

// Subtracting their count from their last number gives the number just before their first, which
// must be our last. If ours ends at 14 with 14 numbered rows and theirs at 20 with 6, then 20 - 6
// = 14 fits. That makes 20 together, but only 6 on the smaller side: likely, not sure.
bool numberingContinues(Statistics const& own, Statistics const& next, NumberingEvidence needed) {
    Column const* const ours = numberingColumnOf(own);
    Column const* const theirs = numberingColumnOf(next);
    if (!ours || !theirs) return false;
    return ours->lastNumber == theirs->lastNumber - static_cast<std::uint32_t>(theirs->numberedRows) &&
           std::int64_t{ours->numberedRows} + theirs->numberedRows >= needed.together &&
           std::min(ours->numberedRows, theirs->numberedRows) >= needed.onEachSide;
}

/// As many header rows as the numbering reaches up into.
void flagNumberedHeaderRows(Statistics& table) {
    // Header rows and numbered rows that add up to more than the table has must overlap. With 10
    // rows, 1 header row and 10 numbered rows, the sum is 11 and one row gets flagged. The table
    // must have exactly one numbering column, which a successful `numberingContinues` guarantees.
    std::uint64_t const claimed = table.GetHeaderRows().size() + numberingColumnOf(table)->numberedRows;
    if (claimed > table.GetRowCount()) table.FlagHeaderRowsAsData(claimed - table.GetRowCount());
}

// Header rows

std::u16string withoutWhiteSpace(std::u16string text) {
    std::erase_if(text, pal::IsWSpace);
    return text;
}

// Cells of different types differ even when their text is the same. White space is removed only
// when the plain comparison fails, which saves the copies in the usual case.
bool sameCell(HeaderRow::Cell const& a, HeaderRow::Cell const& b) {
    return a.type == b.type && (a.text == b.text || withoutWhiteSpace(a.text) == withoutWhiteSpace(b.text));
}

std::u16string joinedText(HeaderRow const& row) {
    std::u16string text;
    for (auto const& cell : row.cells) text += cell.text;
    return text;
}

/// Two rows of wide cells that hold the same text, cut at other places.
bool sameTextCutDifferently(HeaderRow const& a, HeaderRow const& b, std::size_t columns) {
    constexpr std::size_t kCharactersPerColumn = 2;
    if (std::max(a.cells.size(), b.cells.size()) >= columns) return false;
    std::u16string const text = joinedText(a);
    // The text must match exactly, white space included. The minimum length keeps short or empty
    // rows from matching by chance: with 6 columns it takes at least 13 characters.
    return text == joinedText(b) && text.size() > kCharactersPerColumn * columns;
}

bool spansPastHeader(std::span<HeaderRow const> header, std::size_t row) {
    // In a header of 3 rows, the last row may have a reach of up to 2. `row` must lie within the
    // header, or the subtraction wraps around.
    return header.size() - row + 1 < header[row].reach;
}

bool sameColumnCount(Statistics const& own, Statistics const& next) {
    return own.GetColumns().size() == next.GetColumns().size();
}

/// How many rows of `ours`, header rows of `own`, the header of `other` repeats; 0 unless that is all of it.
std::size_t commonRows(std::span<HeaderRow const> ours, Statistics const& own, Statistics const& other) {
    auto const theirs = other.GetHeaderRows();
    std::size_t common = 0;
    for (std::size_t row = 0; row < std::min(ours.size(), theirs.size()); ++row) {
        if (spansPastHeader(ours, row) || spansPastHeader(theirs, row)) break;
        // A data-like row ends the comparison. The rows above it count only if all of them matched
        // and it is the last row of both headers: two headers of 3 rows whose third is data-like
        // can share 2.
        if (ours[row].isDataLike || theirs[row].isDataLike) {
            bool const endsBothHeaders = row + 1 == theirs.size() && row + 1 == ours.size();
            return endsBothHeaders && common == row ? common : 0;
        }
        if (ours[row].cells.size() == theirs[row].cells.size()) {
            // Unequal cells do not stop the loop, but `common` can then no longer reach the size
            // of `theirs`, so the answer is still 0 unless a data-like row ends the loop, where
            // the same check applies.
            if (std::ranges::equal(ours[row].cells, theirs[row].cells, sameCell)) ++common;
        } else if (sameColumnCount(own, other) &&
                   sameTextCutDifferently(ours[row], theirs[row], own.GetColumns().size())) {
            ++common;
        } else {
            break;
        }
    }
    // `ours` may have further rows below the common ones, while a longer `theirs` gives 0. An
    // empty header also gives 0, so callers can read 0 as no repeat.
    return common == theirs.size() ? common : 0;
}

/// The rows at the top of `own` that are its title alone, not the first of a header that `other`, which may be null,
/// can repeat: of those that look like a title, the ones above the header that `other` repeats; where it repeats none,
/// all but as many as `other` starts with too.
std::size_t titleRowsAgainst(Statistics const& own, Statistics const* other) {
    std::size_t const title = own.GetTitleRows();
    if (title == 0 || own.HasSkippedTitle() || !other) return title;
    auto const header = own.GetHeaderRows();
    // Counting upwards keeps the title as small as possible: the first start at which the header
    // is repeated wins. If the title has 2 rows and the other header begins with the second of
    // them, the answer is 1.
    for (std::size_t rows = 0; rows <= std::min(title, header.size()); ++rows) {
        if (commonRows(header.subspan(rows), own, *other) != 0) return rows;
    }
    // With 3 title rows here and 1 in the other table, 2 are left as title.
    return title - std::min(title, other->GetTitleRows());
}

/// The header rows of `own` that `other` is held against.
std::span<HeaderRow const> comparedHeaderOf(Statistics const& own, Statistics const& other) {
    auto const header = own.GetHeaderRows();
    // A skipped title is not among the header rows, so cutting it off here would remove real ones.
    std::size_t const title = own.HasSkippedTitle() ? 0 : titleRowsAgainst(own, &other);
    return header.subspan(std::min(title, header.size()));
}

std::size_t notDataLike(std::span<HeaderRow const> header) {
    return static_cast<std::size_t>(std::ranges::count(header, false, &HeaderRow::isDataLike));
}

bool hasDataLikeRows(std::span<HeaderRow const> header) { return std::ranges::any_of(header, &HeaderRow::isDataLike); }

// Looks for a reason to keep the tables apart, unless evidence is demanded. Only `ours` is
// stripped of its title; `theirs` is taken whole, since a continuation may repeat title rows as
// well.
bool headersAgree(Statistics const& own, Statistics const& next, bool needEvidence) {
    auto const ours = comparedHeaderOf(own, next);
    auto const theirs = next.GetHeaderRows();
    // A continuation without a header is normal, but it is no evidence either.
    if (theirs.empty()) return !needEvidence;
    if (needEvidence && (notDataLike(ours) == 0 || notDataLike(theirs) == 0)) return false;
    // A single row below a page break is accepted whatever it looks like.
    if (commonRows(ours, own, next) != 0 || next.GetRowCount() == 1) return true;
    // By now the headers are known to differ. One proper header row on each side means two
    // different tables, and so do two or more on both sides with no data-like row among them.
    // Counts of 1 and 2 still pass, as do 0 and any other.
    if (notDataLike(ours) == 1) return notDataLike(theirs) != 1;
    return notDataLike(ours) < 2 || notDataLike(theirs) < 2 || hasDataLikeRows(ours) || hasDataLikeRows(theirs);
}

// Runs the tests from firm to weak, and may flag header rows in both statistics, which is why
// neither is const.
bool continues(Statistics& own, Statistics& next, bool skipTypeTest) {
    if (own.HasMultiLineCaption() || next.HasMultiLineCaption()) return false;
    // The column count has to be compared first, because `widthsAgree` indexes both tables alike.
    if (!sameColumnCount(own, next) || !widthsAgree(own, next)) return false;
    TypeAgreement const types = skipTypeTest ? TypeAgreement::Agree : compareTypes(own, next);
    if (types == TypeAgreement::Disagree) return false;
    // A sure numbering also meets the likely limits, so the headers are not consulted below. The
    // flags are for later calls that count common header rows, which must not take numbered body
    // rows for a repeated header.
    if (numberingContinues(own, next, kSureNumbering)) {
        flagNumberedHeaderRows(own);
        flagNumberedHeaderRows(next);
    }
    return numberingContinues(own, next, kLikelyNumbering) ||
           headersAgree(own, next, types == TypeAgreement::NeedHeaderEvidence);
}

}  // namespace

bool CTavroTableMerge::CanMergeWith(CTavroTable const* other, bool skipTypeTest) {
    if (!other || own_->GetKind() == Statistics::Kind::NoRows) return false;
    Statistics& next = other->statistics();
    if (&next == own_) return false;
    // Stored before the test, so even a failed one decides which table `CommonColumnHeaderRows`
    // and `TitleRows` refer to from then on.
    lastTested_ = other->GetReference();
    return continues(*own_, next, skipTypeTest);
}

std::uint64_t CTavroTableMerge::CommonColumnHeaderRows(Statistics const& own, Statistics const& other) {
    // The order of the arguments matters: only `own` has its title cut off, and the header of
    // `other` has to be repeated whole.
    return commonRows(comparedHeaderOf(own, other), own, other);
}

std::uint64_t CTavroTableMerge::CommonColumnHeaderRows() const {
    if (!lastTested_) return 0;
    auto const other = openForRead<CTavroTable>(lastTested_);
    return other ? CommonColumnHeaderRows(*own_, other->statistics()) : 0;
}

std::uint64_t CTavroTableMerge::TitleRows() const {
    auto const other = openForRead<CTavroTable>(lastTested_);
    // Without a table to compare with, everything that looks like a title counts as one.
    return titleRowsAgainst(*own_, other ? &other->statistics() : nullptr);
}

bool CTavroTableMerge::NumberingSurelyContinues(Statistics const& own, Statistics const& other) {
    return numberingContinues(own, other, kSureNumbering);
}

CTavroTableMerge& CTavroTable::merger(CTavroTableColumns const* guide) const {
    TDBAssertReadAllowed(this);
    // The merger is made once and works on this table's kept statistics. A guide is therefore of
    // use only if neither the merger nor the statistics exist yet.
    std::optional<CTavroTableMerge>& merger = *merger_;
    if (!merger) merger.emplace(statistics(guide));
    return *merger;
}

bool CTavroTable::CanMergeWith(TavroRef other, bool compareHeaderCounts, bool skipTypeTest, bool guidedByOther) {
    auto const next = openForRead<CTavroTable>(other);
    if (!next || next.get() == this) return false;
    CTavroTableMerge& merge = merger(guidedByOther ? &next->statistics() : nullptr);
    if (!merge.CanMergeWith(next.get(), skipTypeTest)) return false;
    // The count on the right belongs to the table that `next` was itself last tested against, and
    // is 0 if there was none. The result thus depends on the order in which a chain of tables is
    // tested.
    return !compareHeaderCounts || merge.CommonColumnHeaderRows() == next->merger().CommonColumnHeaderRows();
}

bool CTavroTable::GetEarlyTableMergeHelp(CTavroTable const* other, std::uint64_t& commonHeaderRows,
                                         bool& numberingContinues) {
    TDBAssertWriteAllowed(this);
    // Called for its effect: it makes this table's merger and statistics if they do not exist yet.
    merger();
    if (!other || other == this) return false;
    // A temporary summary without a guide, so the statistics that `other` keeps are neither used
    // nor created. Both output values are left untouched when the answer is false.
    Statistics const next(other, nullptr);
    commonHeaderRows = CTavroTableMerge::CommonColumnHeaderRows(statistics(), next);
    numberingContinues = CTavroTableMerge::NumberingSurelyContinues(statistics(), next);
    return true;
}
