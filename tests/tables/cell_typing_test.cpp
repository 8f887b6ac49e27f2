/*
 * Fills tables with texts, runs the detector's three passes over the document and compares the
 * values and formats that the cells end up with. `addTable` or `newTable` supplies the grid,
 * `runPasses` types the cells, settles what one text leaves open and writes the outcome, and
 * `results` turns a column into strings to compare. Two parameterised suites send lists of cases
 * down this path, one with single columns and one with whole grids. The remaining tests set
 * options or cell types first, call single passes, or drive the table traverser by itself. Options
 * on `detector` have to be set before the passes run.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <memory>

#include "support/decimal_comma_locale.h"
#include "support/tables.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/date_time_text_type.h"
#include "tavro/tables/table.h"
#include "tavro/tables/text_type_detector.h"
#include "tavro/tpal/unicode.h"

namespace tavro::test {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;
using enum TavroTextType;

// The detector is a member, so a test can set its options before `runPasses` and can run the
// passes more than once on the same object.
class CellTyping : public DocumentTest {
protected:
    /// Appends a section with a table of these columns, which are equally long.
    TablePtr addTable(std::vector<Texts> const& columns) {
        // The outer vector holds columns, not rows as in `TextRows`: {{"a", "c"}, {"b", "d"}} is
        // the grid a b over c d. There must be at least one column, as the first one decides the
        // number of rows.
        auto table = adopt(CTavroTable::CreateTable(&document, columns.front().size(), columns.size(), nullptr,
                                                    std::vector(columns.size(), 50.0)));
        // The passes start at the model, so a table has to hang in a section to be found. Later
        // tables come later in document order, which matters where the first table decides.
        addSection(document)->AddShape(table.get());
        for (std::uint32_t column = 0; column < columns.size(); ++column) {
            for (std::uint32_t row = 0; row < table->GetRows(); ++row) {
                addParagraph(*cellAt(*table, row, column), pal::ToUCS2(columns[column][row]));
            }
        }
        return table;
    }

    // The order is fixed. The first pass types cells by their own text, the second compares them
    // to settle delimiters and date orders, and the third writes values and formats by what was
    // settled.
    void runPasses() {
        detector.DetermineTextType(document.GetModelRef());
        detector.ConsolidateTypes(document.GetModelRef());
        detector.ApplyTypesToCells(document.GetModelRef());
    }

    /// "value|format" of each cell, or "text" for one that is neither a number nor a date.
    static Texts results(CTavroTable const& table, std::uint32_t column = 0) {
        Texts texts;
        for (std::uint32_t row = 0; row < table.GetRows(); ++row) {
            auto const cell = cellAt(table, row, column);
            bool const hasValue = cell->GetTextType()->IsNumberLike() || cell->GetTextType()->IsDateLike();
            // Nothing after the bar means that no format was written: "01/02/2020|" is a date
            // whose order stayed open and whose text was kept. A cell that spans rows is reported
            // once for each of them.
            texts.push_back(hasValue ? pal::ToUTF8(cell->GetValue() + u'|' + cell->GetFormat()) : "text");
        }
        return texts;
    }

    CTextTypeDetector detector;
};

TEST(TextTypeDetector, TheFirstDetectorThatKnowsATextGivesItsType) {
    // Near neighbours show where the types part. "1 234 56" is a number but "1 12 20" a date, and
    // four groups with points are neither. "12E3" has no sign in its exponent and is General,
    // while a column case below reads "2E-567" as a number.
    std::pair<char16_t const*, TavroTextType> const cases[] = {
        {u"", Empty},
        {u" - ", Empty},
        {u"1 234 56", Number},
        {u"1 12 20", Date},
        {u"31.12.2020", Date},
        {u"10.100.200.255", AlphaNumeric},
        {u"a1@example.org", EmailAddress},
        {u"2020-01-31 10:20:30", DateTime},
        {u"10:20:30", Time},
        {u"12E3", General},
        {u"$1.5E+3", General},
        {u"+-5", General},
        {u"12 High Street", General},
    };
    for (auto const& [text, expected] : cases) {
        // The caller owns the returned type. The 7 is an arbitrary color, passed in to see whether
        // it comes out again.
        std::unique_ptr<CTavroTextType> const type(CTextTypeDetector::DetermineTextType(text, 7));
        EXPECT_EQ(type->Type(), expected) << pal::ToUTF8(text);
        // The condition groups as (General or empty text) ? `kNoColor` : 7. So " - " keeps the
        // color although its type is Empty, and the text of no characters does not.
        EXPECT_EQ(type->FontColor(), expected == General || *text == 0 ? kNoColor : 7u) << pal::ToUTF8(text);
    }
}

TEST_F(CellTyping, OnlyOneParagraphInOneStyleIsReadAsAValue) {
    auto const table = addTable({{"", "1", "1", "1", "1"}});
    addParagraph(*cellAt(*table, 1, 0), u"2");
    // Pins the size and color of the first run and returns the run added after it, so that the
    // caller can make the two differ in just one respect.
    auto const appendRun = [&](std::uint32_t row) {
        auto const paragraph = openForWrite<CTavroParagraph>(*cellAt(*table, row, 0)->First());
        paragraph->GetTailItem()->SetFontSize(10);
        paragraph->GetTailItem()->SetTextColor(0x0000FF);
        paragraph->AppendItem()->SetText(u"2");
        return paragraph->GetTailItem();
    };
    appendRun(2)->SetFontSize(6);
    appendRun(3)->SetTextColor(0x00FF00);
    // A type that is set before the first pass must survive it: the text "1" would otherwise
    // become a number.
    cellAt(*table, 4, 0)->SetTextType(new CTavroGeneralTextType(Text));

    detector.DetermineTextType(table->GetReference());

    auto const typeAt = [&](std::uint32_t row) { return cellAt(*table, row, 0)->GetTextType(); };
    // Row 1 has two paragraphs and row 2 two font sizes, so both are General. Row 3 differs in
    // color alone, which does not part the runs: they read as "12" and take the color of the
    // first.
    EXPECT_THAT((std::array{typeAt(0)->Type(), typeAt(1)->Type(), typeAt(2)->Type(), typeAt(3)->Type()}),
                ElementsAre(Empty, General, General, Number));
    EXPECT_EQ(typeAt(1)->FontColor(), 0u);
    EXPECT_EQ(typeAt(3)->FontColor(), 0x0000FFu);
    EXPECT_EQ(typeAt(3)->Value(), u"12");
    EXPECT_EQ(typeAt(4)->Type(), Text);
}

TEST_F(CellTyping, AFootnoteMarkIsNoFurtherDigit) {
    auto const table = addTable({{"12", "12", "", "12"}});
    // Appends a "3" that would turn 12 into 123 if it were read as a digit, and returns its run
    // for styling.
    auto const markIn = [](CTavroParagraph& paragraph) {
        paragraph.AppendItem()->SetText(u"3");
        return paragraph.GetTailItem();
    };
    auto const paragraphAt = [&](std::uint32_t row) {
        return openForWrite<CTavroParagraph>(*cellAt(*table, row, 0)->First());
    };
    markIn(*paragraphAt(0))->SetTextVerticalAlignment(ETextVerticalAlignment::Superscript);
    markIn(*paragraphAt(1))->SetTextRising(4);
    // The first paragraph of this cell is empty, so the number and its smaller mark stand in the
    // second one.
    auto const belowAnEmptyLine = addParagraph(*cellAt(*table, 2, 0), u"12");
    belowAnEmptyLine->GetTailItem()->SetFontSize(10);
    markIn(*belowAnEmptyLine)->SetFontSize(6);
    // A rise of 0.2 is too slight to make a mark, so the runs join to 123. The rise of 4 in row 1
    // does make one.
    markIn(*paragraphAt(3))->SetTextRising(0.2);

    runPasses();
    EXPECT_THAT(results(*table), ElementsAre("text", "text", "text", "123|0"));
}

// `texts` and `expected` run in parallel, one entry for each row. `name` becomes part of the
// test's name, so it must be unique and hold only letters and digits.
struct ColumnCase {
    char const* name;
    Texts texts, expected;
};

// One clear text settles the unclear ones of its column. "25.12.2020" can only start with the day,
// so "1.2.2020" is 1 February; "12/25/2020" makes "01/02/2020" 2 January. "3.5" turns "1,234" into
// 1234, and "1 234 567,8" turns it into 1.234. Without such help "1.234" is read as a decimal, but
// "1,234" becomes text. Years of two digits turn at 30: 29 is 2029 and 30 is 1930. Numbers outside
// the range of a double become text when too large, but keep their digits when too small.
ColumnCase const kColumns[] = {
    {"UnitedStates",
     {"Item", "$1,234.50", "12.5%", "(2,000)", "12/25/2020", "01/02/2020", "AB-1234", "10.0.0.1"},
     {"text", "1234.50|$#,##0.00", "0.125000|0.0%", "-2000|#,##0_);(#,##0)", "2020-12-25T00:00:00.000|mm/dd/yyyy;@",
      "2020-01-02T00:00:00.000|mm/dd/yyyy;@", "text", "text"}},
    {"German",
     {"1.234", "1.234,50 €", "12,5 %", "25.12.2020", "1.2.2020"},
     {"1234|#,##0", "1234.50|#,##0.00 €", "0.125000|0.0 %", "2020-12-25T00:00:00.000|d.m.yyyy;@",
      "2020-02-01T00:00:00.000|d.m.yyyy;@"}},
    {"French",
     {"1 234 567,8", "1,234", "5,25 EUR", "01/02/2020", "25/12/2020"},
     {"1234567.8|#,##0.0", "1.234|0.000", "5.25|0.00 [$EUR]", "2020-02-01T00:00:00.000|dd/mm/yyyy;@",
      "2020-12-25T00:00:00.000|dd/mm/yyyy;@"}},
    {"Swiss", {"1'234.50", "1.234", "2.5%", "CHF 5"}, {"1234.50|#,##0.00", "1.234|0.000", "0.025000|0.0%", "text"}},
    {"OneDecimalSettlesTheCommas", {"1,234", "1,234", "3.5"}, {"1234|#,##0", "1234|#,##0", "3.5|0.0"}},
    {"APointAmongDecimalCommas", {"1 234,5", "1.234", "2,5"}, {"1234.5|#,##0.0", "text", "2.5|0.0"}},
    {"AmbiguousPointsAlone", {"1.234", "5.678"}, {"1.234|0.000", "5.678|0.000"}},
    {"NoGroupAfterFourDigits",
     {"1.234,5", "2.345", "6.789,5", "1234.567"},
     {"1234.5|#,##0.0", "2345|#,##0", "6789.5|#,##0.0", "text"}},
    {"Integers", {"1", "20"}, {"1|0", "20|0"}},
    {"AmbiguousCommasAlone", {"1,234", "5,678", "9"}, {"text", "text", "9|0"}},
    {"TheMinorityOfAColumn", {"1.5", "2.5", "3,5", "4.5"}, {"1.5|0.0", "2.5|0.0", "text", "4.5|0.0"}},
    {"NumbersAmongCodes", {"Part", "A1", "B2", "C3", "1.5"}, {"text", "text", "text", "text", "text"}},
    {"ConflictingOrders", {"01/02/2020", "25/12/2020", "12/25/2020"}, {"01/02/2020|", "25/12/2020|", "12/25/2020|"}},
    {"OpenOrder", {"01/02/2020", "03/04/2020"}, {"01/02/2020|", "03/04/2020|"}},
    {"DaysThatDoNotExist",
     {"29/02/2020", "29/02/2021", "30/02/05", "0/1/2"},
     {"2020-02-29T00:00:00.000|d/m/yyyy;@", "29/02/2021|", "30/02/05|", "0/1/2|"}},
    {"TwoDigitYears",
     {"12/25/29", "12/25/30", "12/25/00"},
     {"2029-12-25T00:00:00.000|mm/dd/yy;@", "1930-12-25T00:00:00.000|mm/dd/yy;@",
      "2000-12-25T00:00:00.000|mm/dd/yy;@"}},
    {"LongMonthNames",
     {"5 March 2020", "31 May 2020"},
     {"2020-03-05T00:00:00.000|d mmmm yyyy;@", "2020-05-31T00:00:00.000|d mmmm yyyy;@"}},
    {"MonthsOfFourLetters",
     {"June 5 2020", "July 4 2020"},
     {"2020-06-05T00:00:00.000|mmmm d yyyy;@", "2020-07-04T00:00:00.000|mmmm d yyyy;@"}},
    {"ShortMonthNamesWin",
     {"05-March-2020", "31-Jan-2020"},
     {"2020-03-05T00:00:00.000|dd-mmm-yyyy;@", "2020-01-31T00:00:00.000|dd-mmm-yyyy;@"}},
    {"DatesWithTimes",
     {"2020-01-31T10:20:30.25Z", "2020-01-02"},
     {"2020-01-31T10:20:30.250|yyyy-mm-dd hh:mm:ss.00;@", "2020-01-02T00:00:00.000|yyyy-mm-dd;@"}},
    {"Tenths",
     {"9:05:07.5", "23:00:00"},
     {"1899-12-31T09:05:07.500|h:mm:ss.0;@", "1899-12-31T23:00:00.000|h:mm:ss.0;@"}},
    {"Thousandths", {"9:05:07.123"}, {"1899-12-31T09:05:07.123|h:mm:ss.000;@"}},
    {"APointWithoutDecimals", {"200.", "+3."}, {"200|0.", "3|0."}},
    {"AboveTheRangeOfADouble", {"2e5022", "-1.5E+400", std::string(400, '9')}, {"text", "text", "text"}},
    {"BelowTheRangeOfADouble",
     {"2E-567", ".5E-11234", "0." + std::string(400, '0') + "1"},
     {"2E-567|0E+000", "0.5E-11234|0.0E+00000", "0." + std::string(400, '0') + "1|0." + std::string(401, '0')}},
};

class CellTypingOfAColumn : public CellTyping, public testing::WithParamInterface<ColumnCase> {};

TEST_P(CellTypingOfAColumn, GivesTrueValuesOrNone) {
    auto const table = addTable({GetParam().texts});
    // The column is alone in its document, so nothing but its own texts and the detector's
    // defaults can settle it.
    runPasses();
    EXPECT_EQ(results(*table), GetParam().expected);
}

// Failures are reported under the name of the case instead of its index.
INSTANTIATE_TEST_SUITE_P(Styles, CellTypingOfAColumn, testing::ValuesIn(kColumns),
                         [](auto const& each) { return each.param.name; });

TEST_F(CellTyping, TheLocaleOfTheProcessChangesNothing) {
    // The variable keeps the object alive through the passes; an unnamed one would be destroyed at
    // the end of this statement.
    DecimalCommaLocale const locale;
    auto const table = addTable({{"1,234.5", "12.5%", "2020-01-31", "9:05:07.5"}});
    runPasses();
    EXPECT_THAT(results(*table), ElementsAre("1234.5|#,##0.0", "0.125000|0.0%", "2020-01-31T00:00:00.000|yyyy-mm-dd;@",
                                             "1899-12-31T09:05:07.500|h:mm:ss.0;@"));
}

/// What printf makes of the layouts that readers of the values expect.
template <class... Numbers>
std::string printed(char const* layout, Numbers... numbers) {
    // A longer result would be cut to 254 characters and still end in a zero.
    std::array<char, 255> buffer{};
    // The layouts use %ld, so each number is cast to long; passing an int for it would be
    // undefined behavior.
    std::snprintf(buffer.data(), buffer.size(), layout, static_cast<long>(numbers)...);
    return buffer.data();
}

TEST_F(CellTyping, ValuesOfDatesAndTimesAreLaidOutAsPrintfWouldWriteThem) {
    // The inputs cover fractions of different lengths, which have to become milliseconds: .25 is
    // 250, .5 is 500, .007 is 007 and .99 is 990. A missing fraction is 000.
    auto const table = addTable({{"2020-01-31", "1999-12-05", "2020-01-31T10:20:30.25", "2020-01-31 01:02:03",
                                  "7:05:00", "9:05:07.5", "9:05:07.007", "23:59:59.99"}});
    runPasses();
    Texts values;
    // Keeps what stands before the bar. A cell that came out as "text" has no bar, stays whole and
    // so fails the comparison.
    for (auto const& result : results(*table)) values.push_back(result.substr(0, result.find('|')));

    char const* const kDate = "%04ld-%02ld-%02ldT00:00:00.000";
    char const* const kDateTime = "%04ld-%02ld-%02ldT%02ld:%02ld:%02ld.%03ld";
    // A time without a date is placed on 1899-12-31, so this day is part of the layout and not an
    // argument.
    char const* const kTime = "1899-12-31T%02ld:%02ld:%02ld.%03ld";
    EXPECT_THAT(values,
                ElementsAre(printed(kDate, 2020, 1, 31), printed(kDate, 1999, 12, 5),
                            printed(kDateTime, 2020, 1, 31, 10, 20, 30, 250),
                            printed(kDateTime, 2020, 1, 31, 1, 2, 3, 0), printed(kTime, 7, 5, 0, 0),
                            printed(kTime, 9, 5, 7, 500), printed(kTime, 9, 5, 7, 7), printed(kTime, 23, 59, 59, 990)));
}

TEST_F(CellTyping, TheUsersDelimitersDecideWhatTheDocumentLeavesOpen) {
    auto const table = addTable({{"1,234"}});
    // The first argument is the decimal mark and the second the thousands mark. Alone in a
    // document "1,234" is ambiguous and would become text; with these marks it is 1.234.
    detector.UserSpecifiedDelimiters(u',', u'.');
    runPasses();
    EXPECT_THAT(results(*table), ElementsAre("1.234|0.000"));
}

TEST_F(CellTyping, WithoutAutoDetectionTheUsersDelimitersHoldAgainstTheDocument) {
    auto const table = addTable({{"1,234", "3.5"}});
    // With detection on, "3.5" would prove the point to be the decimal mark and make "1,234" 1234.
    // With it off the user's comma stands, and "3.5" becomes the text.
    detector.AutoDetectNumericDelimiters(false);
    detector.UserSpecifiedDelimiters(u',', u'.');
    runPasses();
    EXPECT_THAT(results(*table), ElementsAre("1.234|0.000", "text"));
}

// The "1" fits either style. The other two have a single digit after the mark, so the mark cannot
// separate thousands and the column is a plain vote for one style.
Texts const kPoints = {"1", "2.5", "3.5"}, kCommas = {"1", "2,5", "3,5"};

// The first table has one column for points and one for commas, so it decides nothing. The second
// has two for commas against one, and that holds for the whole document, including the table
// before it. The third is all points but comes too late.
TEST_F(CellTyping, TheFirstTableWithAMajorityOfColumnsDecidesForAll) {
    auto const undecided = addTable({{"a", "b", "c"}, kPoints, kCommas});
    auto const deciding = addTable({kCommas, kPoints, kCommas});
    auto const later = addTable({kPoints, kPoints});
    runPasses();
    EXPECT_THAT(results(*deciding, 0), ElementsAre("1|0", "2.5|0.0", "3.5|0.0"));
    EXPECT_THAT(results(*undecided, 2), ElementsAre("1|0", "2.5|0.0", "3.5|0.0"));
    // The columns of the losing style become text as a whole, even their "1", which would be valid
    // in both styles.
    for (auto const& lost : {results(*undecided, 1), results(*deciding, 1), results(*later, 0)}) {
        EXPECT_THAT(lost, testing::Each("text"));
    }
}

TEST_F(CellTyping, TheFirstColumnLosesADraw) {
    auto const table = addTable({kPoints, kCommas});
    runPasses();
    // One column stands against one and no other table decides, so the later column's comma wins.
    // Swapping the columns would swap the results.
    EXPECT_THAT(results(*table, 0), testing::Each("text"));
    EXPECT_THAT(results(*table, 1), ElementsAre("1|0", "2.5|0.0", "3.5|0.0"));
}

// The whole grid is typed, but `expected` describes only `column`. The other columns are there for
// their influence on it.
struct ColumnRuleCase {
    char const* name;
    TextRows rows;
    std::uint32_t column;
    Texts expected;
};

// Both columns follow one pattern, three codes and then a number, so their different outcomes come
// from their position alone.
TextRows const kCodes = {"A1|D4", "B2|E5", "C3|F6", "1.5|2.5"};
/// The middle column writes its thousands with a space, unlike the other two. The third row of the irregular grid is
/// short of a cell.
TextRows const kRegularGrid = {"1,234.5|1 234.5|1,234.5", "2.5|2.5|2.5", "3.5|3.5|3.5", "4.5|4.5|4.5"};
TextRows const kIrregularGrid = {"1,234.5|1 234.5|1,234.5", "2.5|2.5|2.5", "3.5|3.5", "4.5|4.5|4.5"};

// Among codes, the number of the first column becomes text and that of a later one stays. In the
// regular grid the odd "1 234.5" costs its whole column the numbers; in the irregular grid it
// costs just that cell.
ColumnRuleCase const kColumnRules[] = {
    {"NumbersAmongCodesOfTheFirstColumn", kCodes, 0, {"text", "text", "text", "text"}},
    {"NumbersAmongCodesOfALaterColumn", kCodes, 1, {"text", "text", "text", "2.5|0.0"}},
    {"AColumnOfARegularGridThatContradicts", kRegularGrid, 1, {"text", "text", "text", "text"}},
    {"AColumnOfAnIrregularGridThatContradicts", kIrregularGrid, 1, {"text", "2.5|0.0", "3.5|0.0", "4.5|0.0"}},
};

class CellTypingOfATable : public CellTyping, public testing::WithParamInterface<ColumnRuleCase> {};

TEST_P(CellTypingOfATable, TurnsTheNumbersOfSomeColumnsIntoText) {
    // `addTable` cannot make rows of different lengths, so the grid comes from `newTable`. That
    // table has no owner, and the passes reach it only once it is in a section.
    auto const table = newTable(document, GetParam().rows);
    addSection(document)->AddShape(table.get());
    runPasses();
    EXPECT_EQ(results(*table, GetParam().column), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Columns, CellTypingOfATable, testing::ValuesIn(kColumnRules),
                         [](auto const& each) { return each.param.name; });

TEST_F(CellTyping, ACellThatSpansRowsIsConvertedOnceAndADateGivesItsSerial) {
    auto const table = addTable({{"50%", ""}, {"31/12/2020", "01/02/2020"}});
    ASSERT_TRUE(table->MergeCells({table->GetCellRef(0, 0), table->GetCellRef(1, 0)}));
    runPasses();
    // Both rows lead to the one merged cell. Its value is still 0.5, so meeting it in two rows did
    // not convert it twice.
    EXPECT_THAT(results(*table), testing::Each("0.500000|0%"));

    auto const cell = cellAt(*table, 1, 1);
    // The cast to a reference throws if the type is another one, which fails the test. `cell`
    // stays open because `date` refers to an object that it holds.
    auto const& date = dynamic_cast<CTavroDateTimeTextType const&>(*cell->GetTextType());
    double serial = 0;
    EXPECT_TRUE(date.ToExcelDate(&serial));
    // "31/12/2020" allows only the day first, so "01/02/2020" is 1 February 2020, day 43862 in
    // Excel's count. The possible orders have shrunk to DMY accordingly.
    EXPECT_EQ(serial, 43862);
    EXPECT_THAT(date.GetPossibleDateOrders(), ElementsAre(u"DMY"));
}

TEST_F(CellTyping, TheLaterPassesWantAModelAndTolerateAnyTextType) {
    auto const table = addTable({{"1.5", "2", "3"}});
    detector.DetermineTextType(document.GetModelRef());
    // None of these roots is a model: a null reference, a stale one and a table. The formats stay
    // empty below, which shows that the later passes did nothing with them.
    for (TavroRef const root : {TavroRef(), staleReference(), table->GetReference()}) {
        detector.DetermineTextType(root);
        detector.ConsolidateTypes(root);
        detector.ApplyTypesToCells(root);
    }
    EXPECT_THAT(results(*table), ElementsAre("1.5|", "2|", "3|"));

    // This type is number-like but has no value or format, so it comes out as a bare "|". The cell
    // whose type is null is typed afresh from its text and gives "3|0".
    cellAt(*table, 1, 0)->SetTextType(new CTavroGeneralTextType(Number));
    cellAt(*table, 2, 0)->SetTextType(nullptr);
    runPasses();
    EXPECT_THAT(results(*table), ElementsAre("1.5|0.0", "|", "3|0"));
}

// Notes the objects that the traverser hands over, in order, and ends the walk by returning false
// at the limit.
struct Recorder : CTavroTableTraverser::Operation {
    Recorder(Kind kind, std::size_t limit) : kind(kind), limit(limit) {}
    Kind GetObjectType() const override { return kind; }
    bool Apply(TavroRef object, CTavroTableTraverser::OperationData*) override {
        met.push_back(object);
        // The object is stored before the count is compared, so a limit of 3 gives true, true,
        // false and leaves three objects in `met`.
        return met.size() < limit;
    }

    Kind kind;
    std::size_t limit;
    Refs met;
};

TEST_F(CellTyping, TheTraverserMeetsTablesOrCellsInOrderUntilItIsStopped) {
    addParagraph(*addSection(document), u"prose");
    auto const first = addTable({{"a", "c"}, {"b", "d"}}), second = addTable({{"e"}});
    CTavroTableTraverser traverser;

    // Only the limit of 3 is within reach; 9 is more than there is to meet, so those walks run to
    // their end.
    Recorder tables(Kind::Table, 9), cells(Kind::Cell, 3), column(Kind::Table, 9);
    EXPECT_TRUE(traverser.Traverse(document.GetModelRef(), &tables, nullptr));
    EXPECT_THAT(tables.met, ElementsAre(first->GetReference(), second->GetReference()));
    // False means that the operation stopped the walk. The cells came row by row: both of the
    // first row, then the first of the second.
    EXPECT_FALSE(traverser.Traverse(document.GetModelRef(), &cells, nullptr));
    EXPECT_THAT(cells.met, ElementsAre(first->GetCellRef(0, 0), first->GetCellRef(0, 1), first->GetCellRef(1, 0)));

    // The new row has a single cell and so nothing in column 1; the walk down that column passes
    // over it.
    first->AppendRow(false);
    // This walk hands over cells although `column` asks for tables, so the kind plays no part
    // here.
    EXPECT_TRUE(traverser.TraverseColumn(first.get(), 1, &column, nullptr));
    EXPECT_THAT(column.met, ElementsAre(first->GetCellRef(0, 1), first->GetCellRef(1, 1)));

    // A null root, operation or table also gives false, so the result alone does not tell a
    // refused walk from a stopped one.
    EXPECT_FALSE(traverser.Traverse(nullptr, &tables, nullptr));
    EXPECT_FALSE(traverser.Traverse(document.GetModelRef(), nullptr, nullptr));
    EXPECT_FALSE(traverser.TraverseColumn(nullptr, 0, &column, nullptr));
}

}  // namespace
}  // namespace tavro::test
