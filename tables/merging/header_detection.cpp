/*
 * Decides which rows of a table make up its header and gathers the statistics of its body columns
 * on the way. The rows above the first candidate row are recorded, the rows below it are counted
 * per column, and the candidate is then held against those counts by type, by running row numbers
 * and by colour. If it reads like one more body row, it is flagged as data; otherwise the header
 * may grow over row spans from above and over a coloured band. In both cases it finally grows
 * until the row spans that it contains are complete. The counting has to come first, because the
 * later judgements read the columns' uniform and dominant values.
 */
#include "tables/merging/header_detection.h"

#include <algorithm>
#include <optional>

#include "tavro/core/tracer.h"
#include "tavro/tables/text_type_detector.h"
#include "tavro/tpal/parse.h"

namespace tavro::grid {
namespace {

using Type = TavroTextType;

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Reads only what the cell already stores. A cell without a type answers Undetermined, which is
// what makes typedLookOf run the detector.
CellLook lookOf(TavroRef reference) {
    auto const cell = openForRead<CTavroCell>(reference);
    if (!cell) return {};
    CTavroTextType const* const type = cell->GetTextType();
    return type ? CellLook{type->Type(), type->FontColor(), type->FillColor()} : CellLook{Type::Undetermined};
}

// Adds to the counts that the columns already hold; it does not reset them.
void countBody(std::span<Row const> body, std::span<Column> columns) {
    for (Row const& row : body) {
        for (std::size_t entry = 0; entry < row.cells.size(); ++entry) {
            // Looked up before the bounds check, so cells beyond the last column get their type
            // determined too, though they are not counted.
            CellLook const look = typedLookOf(row.cells[entry]);
            if (entry >= columns.size()) continue;
            ++columns[entry].typeCounts[look.type];
            ++columns[entry].textColorCounts[look.fontColor];
            ++columns[entry].fillColorCounts[look.fillColor];
        }
    }
    for (Column& column : columns) column.UpdateDominantValues();
}

// Types: could the cell of the first row be one of its column's body cells?

struct TypeVerdict {
    // How many agreeing columns the verdict costs in typesAreLikeBody.
    int penalty = 0;
    bool tolerated = false;  ///< The cell's kind of type is rare in the column, but occurs.
};

constexpr TypeVerdict kFits{};
constexpr TypeVerdict kDiffers{.penalty = 1};
// Costs two columns, so a single heading over addresses also outweighs one of the allowances made
// there.
constexpr TypeVerdict kHeadsAddresses{.penalty = 2};

/// The shares of a column's types among all rows of the table.
struct Shares {
    Column const& column;
    // The whole table, while the counts cover only the rows below the candidate. With 10 rows and
    // the candidate on top, nine Number cells make 90 percent, not 100.
    std::size_t rows;

    double of(std::uint32_t mask) const { return column.GetTextTypePercentage(mask, rows); }
    double withEmptyCells(std::uint32_t mask) const { return of(mask | maskOf(Type::Empty)); }
};

/// Above this share a second kind of type is as much at home in a column as the dominant one.
constexpr double kCommonShare = 25.0;

// Fits when texts are common in the column and differs when there are none. In between, codes
// among codes and sparse columns still fit, and the rest is a tolerated mismatch.
TypeVerdict judgeTextAmongNumbers(Type type, Shares const& shares) {
    constexpr double kLeastCodeShare = 2.0;
    constexpr double kCodesAndNumbersShare = 90.0;
    constexpr double kSparseColumnShare = 50.0;
    double const texts = shares.of(kTextLikeTypes);
    if (texts > kCommonShare) return kFits;
    if (texts <= 0.0) return kDiffers;
    // A code fits where codes exceed 2 percent and, together with numbers and empty cells, 90
    // percent: 5 percent codes, 80 numbers and 10 empty make 95.
    bool const codeAmongCodes =
        type == Type::AlphaNumeric && shares.of(maskOf(Type::AlphaNumeric)) > kLeastCodeShare &&
        shares.withEmptyCells(maskOf(Type::Number) | maskOf(Type::AlphaNumeric)) > kCodesAndNumbersShare;
    // Texts at 10 percent and empty cells at 45 make 55, which passes as a sparse column.
    if (codeAmongCodes || shares.withEmptyCells(kTextLikeTypes) > kSparseColumnShare) return kFits;
    return {.penalty = 1, .tolerated = true};
}

TypeVerdict judgeNumberAmongTexts(Shares const& shares) {
    double const numbers = shares.of(kNumberLikeTypes);
    // No numbers at all is a plain mismatch; a share above 0 and up to 25 is a tolerated one.
    return numbers > kCommonShare ? kFits : TypeVerdict{.penalty = 1, .tolerated = numbers > 0.0};
}

TypeVerdict judgeTextAmongOtherTexts(Shares const& shares) {
    constexpr double kTextColumnShare = 80.0;
    struct Mix {
        double textsAbove;
        double numbersBelow;
    };
    // The more texts there are, the more numbers are put up with. At 70 percent texts, 15 numbers
    // and 15 empty, the first mix fails on the numbers, the second holds, and 85 percent texts
    // with empty cells passes the last test.
    constexpr Mix kTextualMixes[] = {{20.0, 10.0}, {60.0, 20.0}};
    bool const textual = std::ranges::any_of(kTextualMixes, [&](Mix mix) {
        return shares.of(kTextLikeTypes) > mix.textsAbove && shares.of(kNumberLikeTypes) < mix.numbersBelow;
    });
    return textual && shares.withEmptyCells(kTextLikeTypes) > kTextColumnShare ? kFits : kDiffers;
}

/// The type that a cell of `type` is held against. An empty cell is not held against a merely dominant one.
Type bodyTypeFor(Type type, Column const& column) {
    bool const needsDominant = column.uniformType == Type::Undetermined && type != Type::Empty;
    return needsDominant ? column.GetDominantTextType() : column.uniformType;
}

TypeVerdict judgeType(Type type, Shares const& shares) {
    constexpr double kAddressColumnShare = 99.0;
    Type const body = bodyTypeFor(type, shares.column);
    if (type == body || type == Type::Empty) return kFits;
    bool const addresses = body == Type::EmailAddress;
    // A uniform column takes no other type, so the lenient tests below apply only to columns with
    // mixed types.
    if (shares.column.uniformType != Type::Undetermined) return addresses ? kHeadsAddresses : kDiffers;

    if (isAnyOf(type, kTextLikeTypes) && isAnyOf(body, kNumberLikeTypes)) return judgeTextAmongNumbers(type, shares);
    if (isAnyOf(type, kNumberLikeTypes) && isAnyOf(body, kTextLikeTypes)) return judgeNumberAmongTexts(shares);
    if (isAnyOf(type, kTextLikeTypes) && isAnyOf(body, kTextLikeTypes)) return judgeTextAmongOtherTexts(shares);
    return addresses && shares.withEmptyCells(maskOf(body)) > kAddressColumnShare ? kHeadsAddresses : kDiffers;
}

/// `fullyNumbered` counts the columns whose numbers run through every row of the table.
bool typesAreLikeBody(std::span<CellLook const> first, std::span<Column const> columns, std::size_t rows,
                      std::size_t fullyNumbered) {
    constexpr double kAgreementThatTolerates = 75.0;
    constexpr double kAgreementThatForgivesOne = 89.0;
    // Signed, because penalties of two can take it below zero: two address columns with headings
    // give -2.
    std::ptrdiff_t agreeing = std::ssize(columns);
    std::ptrdiff_t tolerated = 0;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        TypeVerdict const verdict = judgeType(first[index].type, {columns[index], rows});
        agreeing -= verdict.penalty;
        tolerated += verdict.tolerated;
    }
    // Taken before the allowances, so both thresholds see the same figure. One tolerated miss in 5
    // columns leaves 80 percent and is made good; in 4 columns it leaves 75, which is not enough.
    // One plain miss in 10 columns leaves 90 and is forgiven.
    double const agreement = percentOf(agreeing, columns.size());
    if (agreement > kAgreementThatTolerates) agreeing += tolerated;
    if (agreement > kAgreementThatForgivesOne) ++agreeing;
    // Numbers that run through the candidate row as well suggest that it is data, which offsets
    // one more miss.
    if (fullyNumbered == 1) ++agreeing;
    return agreeing >= std::ssize(columns);
}

// Row numbers

std::optional<std::int32_t> integerAt(Row const& row, std::size_t entry) {
    constexpr std::u16string_view kBlanks = u" \t\n";
    // Goes by the stored type, so a cell whose type has not been determined yet counts as holding
    // no number.
    if (entry >= row.cells.size() || lookOf(row.cells[entry]).type != Type::Number) return std::nullopt;
    std::u16string text = textOf(row.cells[entry]);
    // Trims the end first. For a blank text npos + 1 is 0, which erases everything, and the second
    // erase then has nothing left to do.
    text.erase(text.find_last_not_of(kBlanks) + 1).erase(0, text.find_first_not_of(kBlanks));
    std::int32_t value = 0;
    return tpal_Integer_TryParse(text, &value) ? std::optional(value) : std::nullopt;
}

/// Answers how many rows, counted up from the last one, hold consecutive numbers, also when they are too few to make
/// the column a numbering column. `rowsAbove` is how many rows the header and a title above it take.
std::size_t detectNumbering(Rows const& rows, std::size_t entry, std::size_t rowsAbove, Column& column) {
    constexpr std::size_t kConvincingRun = 20;
    constexpr std::size_t kShortestRun = 3;
    constexpr std::size_t kUnnumberedRowsLimit = 5;
    std::optional<std::int64_t> const last = integerAt(rows.back(), entry);
    if (!last) return 0;
    // Counts upwards from the last row. A missing number compares unequal and ends the run, and
    // the 64-bit subtraction cannot overflow.
    std::size_t run = 1;
    while (run < rows.size() && integerAt(rows[rows.size() - 1 - run], entry) == *last - std::int64_t(run)) ++run;
    // A short run counts only if it covers nearly all rows below the header. With 1 row above and
    // a run of 3, a table of 8 rows passes (1 + 5 + 3 > 8), but one of 9 does not.
    if (run >= kConvincingRun || (run >= kShortestRun && rowsAbove + kUnnumberedRowsLimit + run > rows.size())) {
        column.isNumbering = true;
        column.numberedRows = static_cast<std::int32_t>(run);
        column.lastNumber = static_cast<std::uint32_t>(*last);
    }
    return run;
}

// Colours

/// The colour of all the cells that have one; none when they differ.
std::uint32_t sharedColor(std::span<CellLook const> cells, std::uint32_t CellLook::*color) {
    std::uint32_t shared = kNoColor;
    for (CellLook const& cell : cells) {
        // Colourless cells do not stand in the way of a shared colour.
        if (cell.*color == kNoColor) continue;
        if (shared != kNoColor && shared != cell.*color) return kNoColor;
        shared = cell.*color;
    }
    return shared;
}

/// How the colours of the first row stand to those of the body.
class ColorContrast {
public:
    // `first` needs at least as many entries as `columns`. fillBreaksOff_ is set when a filled
    // cell is followed by one without fill: none, blue, blue does not break off, but blue, none
    // does.
    ColorContrast(std::span<CellLook const> first, std::span<Column const> columns)
        : columns_(columns.size()),
          fontColor_(sharedColor(first, &CellLook::fontColor)),
          fill_(sharedColor(first, &CellLook::fillColor)),
          fillBreaksOff_(
              !std::ranges::is_partitioned(first, [](CellLook cell) { return cell.fillColor == kNoColor; })) {
        for (std::size_t index = 0; index < columns.size(); ++index) compare(first[index], columns[index]);
    }

    bool isLikeBody() const {
        // A difference counts against the row only if its cells share one colour; a fill that
        // breaks off is not held against it either.
        return (otherFontColors_ == 0 || fontColor_ == kNoColor) &&
               (otherFills_ == 0 || fill_ == kNoColor || fillBreaksOff_);
    }

    /// The fill of a coloured band above a mostly white body; none when the row is no such band.
    std::uint32_t bandFill() const {
        constexpr double kContrastingShare = 75.0;
        constexpr double kWhiteShare = 50.0;
        // Both limits are exclusive: of 4 columns, all 4 must differ in fill, since 3 make just 75
        // percent, and at least 3 must be white below.
        bool const isBand =
            percentOf(otherFills_, columns_) > kContrastingShare && percentOf(whiteColumns_, columns_) > kWhiteShare;
        return isBand ? fill_ : kNoColor;
    }

private:
    void compare(CellLook const& cell, Column const& body) {
        // The uniform colour goes first because the dominant one is left unset where a single real
        // text colour stands beside colourless cells.
        auto const bodyFont = body.uniformTextColor != kNoColor ? body.uniformTextColor : body.GetDominantTextColor();
        auto const bodyFill = body.uniformFillColor != kNoColor ? body.uniformFillColor : body.GetDominantFillColor();
        if (cell.fontColor != kNoColor && bodyFont != kNoColor && cell.fontColor != bodyFont) ++otherFontColors_;
        // Unlike the font colour, a fill also counts as different when the body has none.
        if (cell.fillColor != kNoColor && cell.fillColor != bodyFill) ++otherFills_;
        if (bodyFill == kNoColor || bodyFill == kWhite) ++whiteColumns_;
    }

    std::size_t columns_;
    std::uint32_t fontColor_;
    std::uint32_t fill_;
    bool fillBreaksOff_;
    std::size_t otherFontColors_ = 0;
    std::size_t otherFills_ = 0;
    std::size_t whiteColumns_ = 0;
};

// Growing the header

void recordUpTo(HeaderRecorder& header, Rows const& rows, std::size_t row) {
    while (header.nextRow() < std::min(row, rows.size())) header.recordNext(rows);
}

// Ends early at the end of the table, so the header may stay smaller than `size`.
void extendTo(HeaderRecorder& header, Rows const& rows, std::size_t size) {
    while (header.size() < size && header.nextRow() < rows.size()) header.recordNext(rows);
}

void extendOverBand(HeaderRecorder& header, Rows const& rows, std::size_t columns, std::uint32_t fill) {
    auto const hasFill = [&](TavroRef reference) {
        auto const cell = openForRead<CTavroCell>(reference);
        return cell && cell->GetFillColor() == fill;
    };
    auto const isInBand = [&](Row const& row) {
        return row.cells.size() == columns && std::ranges::all_of(row.cells, hasFill);
    };
    // Without this, a missing fill would match rows that have no fill and draw them into the
    // header.
    if (fill == kNoColor) return;
    while (header.nextRow() < rows.size() && isInBand(rows[header.nextRow()])) header.recordNext(rows);
}

void extendOverRowSpans(HeaderRecorder& header, Rows const& rows) {
    // Kept so that the trace is written only when rows were really added.
    std::size_t const sizeBefore = header.size();
    // A row taken in may start a span that reaches further.
    while (header.size() < header.reach() && header.nextRow() < rows.size()) header.recordNext(rows);
    if (header.size() == sizeBefore) return;
    CTavroTracer::TraceText(TavroTraceLevel::Details, u"TavroTableMerge - extended table header becase of row span.");
}

}  // namespace

CellLook typedLookOf(TavroRef cell) {
    if (CellLook const look = lookOf(cell); look.type != Type::Undetermined) return look;
    // The detector's result is read back from the cell, so a later call finds it there. It may
    // still be Undetermined.
    CTextTypeDetector().DetermineTextType(cell);
    return lookOf(cell);
}

// There must be a next row; the loops above test for it before they call.
void HeaderRecorder::recordNext(Rows const& rows) {
    Row const& row = rows[nextRow_++];
    HeaderRow recorded;
    for (TavroRef const cell : row.cells) {
        recorded.cells.push_back({textOf(cell), typedLookOf(cell).type});
        std::uint32_t const span = rowSpanOf(cell);
        // A spanning cell stands in several rows but counts only where it is first met. Counted
        // again one row down, a span of 3 would seem to reach 4 rows.
        if (span > 1 && spanningCellsMet_.insert(cell).second) recorded.reach = std::max(recorded.reach, span);
    }
    // Must come before the push: rows_.size() is still the index of this row, so a span of 2 in
    // the second recorded row reaches 1 + 2 = 3 rows.
    reach_ = std::max(reach_, rows_.size() + recorded.reach);
    rows_.push_back(std::move(recorded));
}

// `firstRow` must be a row of the table with at least as many cells as there are columns, since
// its looks are read by column index.
std::vector<HeaderRow> detectHeader(Rows const& rows, std::size_t headerStart, std::size_t firstRow,
                                    std::span<Column> columns) {
    HeaderRecorder header(headerStart);
    recordUpTo(header, rows, firstRow);
    // Taken before the candidate is recorded, so it covers only spans that start above it.
    std::size_t const reachAbove = header.reach();

    std::vector<CellLook> first;
    for (TavroRef const cell : rows[firstRow].cells) first.push_back(typedLookOf(cell));
    countBody(std::span(rows).subspan(firstRow + 1), columns);
    std::size_t fullyNumbered = 0;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        // Numbering is looked for only in columns whose candidate cell is held against Number.
        if (bodyTypeFor(first[index].type, columns[index]) != Type::Number) continue;
        // A run equal to the row count includes the candidate row itself.
        if (detectNumbering(rows, index, header.nextRow(), columns[index]) == rows.size()) ++fullyNumbered;
    }

    ColorContrast const colors(first, columns);
    bool const holdsText = std::ranges::any_of(first, [](CellLook cell) { return isAnyOf(cell.type, kTextLikeTypes); });
    // A row without text is not taken as a header for its own sake, but the growth below can still
    // take it in.
    if (holdsText) header.recordNext(rows);
    if (holdsText && typesAreLikeBody(first, columns, rows.size(), fullyNumbered) && colors.isLikeBody() &&
        reachAbove <= header.size()) {
        // The row stays recorded and is only marked, so the rows recorded above it keep their
        // places.
        header.flagLastAsData();
    } else {
        extendTo(header, rows, reachAbove);
        extendOverBand(header, rows, columns.size(), colors.bandFill());
    }
    // Comes last, since the rows added before it may bring spans of their own.
    extendOverRowSpans(header, rows);
    return std::move(header).take();
}

}  // namespace tavro::grid
