// Long tables that an import has cut into pages, one table for each page, the first page often under a title.
#include <gtest/gtest.h>

#include <numeric>

#include "support/tables.h"

namespace tavro::test {
namespace {

constexpr std::uint32_t kGrey = 0xC0C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Line is a row of one cell. Bar is a row of five cells of which only the first holds text, framed
// as if they were one.
enum class Title { None, Line, Bar };

/// No lines, lines at the top, under the header and at the bottom of each page, or lines around every cell.
enum class Lines { None, Framed, Boxed };

// Each string in rows is a table row with '|' between its cells. At least one is needed, since
// page() steps back from the first body row to find the last header row.
struct HeaderKind {
    char const* name;
    TextRows rows;
    // Header rows are filled grey and body rows white; without it neither gets a fill.
    bool banded = false;
    bool spansRows = false;     ///< The first cell stands in both rows.
    bool spansColumns = false;  ///< A cell of the first row spans the last four columns.
};

// The names become parts of test names, so they must differ and consist of letters and digits. The
// first entry also serves as the plain header in the test of filler rows.
HeaderKind const kHeaders[] = {
    {"OneRow", {"Region|Q1|Q2|Q3|Q4"}},
    {"OneBandedRow", {"Region|Q1|Q2|Q3|Q4"}, true},
    {"TwoBandedRows", {"Region|2024|2024|2025|2025", "|Q3|Q4|Q1|Q2"}, true},
    {"SpanningRowsAndColumns", {"Region|Sales|||", "|Q1|Q2|Q3|Q4"}, false, true, true},
    {"SpanningColumns", {"|Sales|||", "Region|Q1|Q2|Q3|Q4"}, false, false, true},
    {"OneCellOverTheRest", {"Quarterly sales", "Region|Q1|Q2|Q3|Q4"}},
};

void PrintTo(HeaderKind const& header, std::ostream* out) { *out << header.name; }

/// Uneven, but close enough for one table.
std::vector<double> const kWidthsOfPage[] = {{80, 55, 55, 55, 55}, {84, 53, 54, 55, 56}, {78, 57, 55, 54, 54}};

/// Rows `first` to `last` of the body, whose figures count up nowhere.
TextRows salesRows(int first, int last) {
    TextRows rows;
    for (int row = first; row <= last; ++row) {
        std::string text = "Store " + std::to_string(row);
        // Stays within 10 to 99 and wraps around, so no column looks like row numbers: column 1
        // gives 58, 95 and 42 for rows 1 to 3.
        for (int column = 1; column <= 4; ++column) text += '|' + std::to_string((row * 37 + column * 11) % 90 + 10);
        rows.push_back(text);
    }
    return rows;
}

class Pages : public DocumentTest {
protected:
    /// Rows 1 to 60 over three pages.
    std::vector<TablePtr> salesPages(HeaderKind const& header, Title title, Lines lines) {
        std::vector<TablePtr> pages;
        for (auto const& [first, last] : {std::pair{1, 25}, {26, 50}, {51, 60}}) {
            // The arguments are evaluated before the page is appended, so empty() and size()
            // describe the pages made so far: the first page alone gets the title, and the third
            // takes widths 2. A fourth range would need a fourth entry in kWidthsOfPage.
            pages.push_back(page(header, pages.empty() ? title : Title::None, lines, salesRows(first, last),
                                 kWidthsOfPage[pages.size()]));
        }
        return pages;
    }

    // Builds one page from title, header and body. Widths, fills and lines go on while the rows
    // still have the cells their texts gave them; the merges come last, so that the column indexes
    // used before them hold.
    TablePtr page(HeaderKind const& header, Title title, Lines lines, TextRows const& body,
                  std::vector<double> const& widths) {
        TextRows const top = title == Title::Line  ? TextRows{"Sales by region"}
                             : title == Title::Bar ? TextRows{"Sales by region||||"}
                                                   : TextRows{};
        auto table = newTable(document, top + header.rows + body);
        // A row of one cell is made as wide as the five cells of the other rows together: 300, 302
        // and 298 for the three entries of kWidthsOfPage.
        double const width = std::accumulate(widths.begin(), widths.end(), 0.0);
        for (std::uint32_t row = 0; row < table->GetRows(); ++row) {
            if (table->GetColumns(row) == 1) cellAt(*table, row, 0)->SetCellWidth(width);
            if (table->GetColumns(row) == widths.size()) setWidths(*table, row, widths);
        }
        auto const headerRow = static_cast<std::uint32_t>(top.size());
        // With a title and a header of two rows, headerRow is 1 and firstBodyRow 3; without a
        // title they are 0 and 2.
        auto const firstBodyRow = static_cast<std::uint32_t>(top.size() + header.rows.size());
        for (std::uint32_t row = headerRow; row < firstBodyRow && header.banded; ++row) fillRow(*table, row, kGrey);
        for (std::uint32_t row = firstBodyRow; row < table->GetRows() && header.banded; ++row) {
            fillRow(*table, row, kWhite);
        }
        if (lines == Lines::Boxed) {
            for (std::uint32_t row = headerRow; row < table->GetRows(); ++row) {
                for (Side const side : {Side::LeftLine, Side::UpperLine, Side::RightLine, Side::LowerLine}) {
                    ruleRow(*table, row, side);
                }
            }
        } else if (lines == Lines::Framed) {
            ruleRow(*table, headerRow, Side::UpperLine);
            ruleRow(*table, firstBodyRow - 1, Side::LowerLine);
            ruleRow(*table, table->GetRows() - 1, Side::LowerLine);
        }
        if (title == Title::Bar) frameAsOne(*table, 0);
        if (header.spansColumns) {
            table->MergeCells({table->GetCellRef(headerRow, 1), table->GetCellRef(headerRow, 2),
                               table->GetCellRef(headerRow, 3), table->GetCellRef(headerRow, 4)});
        }
        if (header.spansRows) {
            table->MergeCells({table->GetCellRef(headerRow, 0), table->GetCellRef(headerRow + 1, 0)});
        }
        return table;
    }

    /// One line above the whole row, and one at each end.
    static void frameAsOne(CTavroTable& table, std::uint32_t row) {
        // Nothing is drawn between the cells or below them. Bar is combined only with Boxed, whose
        // line above the header closes the frame.
        ruleRow(table, row, Side::UpperLine);
        setLine(table, row, 0, Side::LeftLine, {});
        setLine(table, row, table.GetColumns(row) - 1, Side::RightLine, {});
    }

    // A guided check is expected to have an effect on table: CalculateHeaderRowCount leaves out
    // the title afterwards. Call this before counting header rows.
    static bool continues(CTavroTable& table, CTavroTable const& next, bool guided) {
        return table.CanMergeWith(next.GetReference(), false, false, guided);
    }

    static std::uint32_t titleRowsOf(Title title) { return title == Title::None ? 0 : 1; }
};

/// How the first page looks above its header, and the lines of every page.
struct Look {
    char const* name;
    Title title;
    Lines lines;
};

constexpr Look kLooks[] = {
    {"Framed", Title::None, Lines::Framed},
    {"FramedUnderATitle", Title::Line, Lines::Framed},
    {"Boxed", Title::None, Lines::Boxed},
    {"BoxedUnderATitle", Title::Line, Lines::Boxed},
    {"BoxedUnderATitleBar", Title::Bar, Lines::Boxed},
};

void PrintTo(Look const& look, std::ostream* out) { *out << look.name; }

using Layout = std::tuple<HeaderKind, Look, bool>;

// Pages already brings testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class SalesPages : public Pages, public testing::WithParamInterface<Layout> {};

// Runs 60 layouts: six headers, five looks, guided or not. The expected texts are gathered before
// the merge, because MergeTable changes the first page.
TEST_P(SalesPages, MergeIntoOneTableWithItsTitleAndHeaderOnce) {
    auto const& [header, look, guided] = GetParam();
    auto const pages = salesPages(header, look.title, look.lines);
    TextRows expected = textsOf(*pages[0]);
    for (TablePtr const& next : std::span(pages).subspan(1)) {
        TextRows const texts = textsOf(*next);
        // Later pages have no title, so their header starts at row 0 and skipping header.rows
        // leaves just the body.
        expected.insert(expected.end(), texts.begin() + std::ssize(header.rows), texts.end());
    }
    std::uint32_t const headerRows = header.rows.size();
    // The row of Store 25. Under a title and one header row that is 1 + 1 + 24 = 26, the title
    // being row 0 and Store 1 row 2.
    std::uint32_t const lastOfFirstPage = titleRowsOf(look.title) + headerRows + 24;

    ASSERT_TRUE(continues(*pages[0], *pages[1], guided));
    ASSERT_TRUE(continues(*pages[0], *pages[2], guided));
    // Where the next page shows the title for what it is, it is no header row.
    EXPECT_EQ(pages[0]->CalculateHeaderRowCount(), headerRows + (guided ? 0 : titleRowsOf(look.title)));
    pages[0]->MergeTable({pages[1]->GetReference(), pages[2]->GetReference()}, true);
    EXPECT_EQ(textsOf(*pages[0]), expected);
    EXPECT_TRUE(spansAgreeWithRows(*pages[0]));
    // Only lines between the rows of the body show that the pages are ruled throughout.
    bool const ruledThroughout = look.lines == Lines::Boxed;
    // A Framed page had a line under Store 25, its last row. Once Store 26 follows, that line must
    // be gone, while Boxed pages keep theirs.
    EXPECT_EQ(cellAt(*pages[0], lastOfFirstPage, 1)->GetBorderLine(Side::LowerLine) != nullptr, ruledThroughout);
    for (TablePtr const& next : std::span(pages).subspan(1)) next->RemoveObject();
}

std::string nameOf(testing::TestParamInfo<Layout> const& info) {
    auto const& [header, look, guided] = info.param;
    return std::string(header.name) + look.name + (guided ? "Guided" : "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, SalesPages,
                         testing::Combine(testing::ValuesIn(kHeaders), testing::ValuesIn(kLooks), testing::Bool()),
                         nameOf);

// Widths and lines are those of a real next page, so the header texts have to tell the tables
// apart. The Sales and Costs headers even share their second row, so the first must be compared as
// well. The check that succeeds rules out a refusal for some other reason.
TEST_F(Pages, OfAnotherTableDoNotMergeWhateverTitleStandsAbove) {
    std::pair<HeaderKind, HeaderKind> const pairs[] = {
        {{"Invoice", {"Pos|Description|Qty|Price|Amount"}}, {"OtherInvoice", {"No.|Article|Units|Cost|Total"}}},
        {{"Sales", {"Quarterly sales", "Region|Q1|Q2|Q3|Q4"}}, {"Costs", {"Quarterly costs", "Region|Q1|Q2|Q3|Q4"}}},
    };
    for (auto const& [header, other] : pairs) {
        for (Title const title : {Title::None, Title::Line, Title::Bar}) {
            for (bool const guided : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << header.name << ", title " << int(title) << (guided ? ", guided" : ""));
                auto const table = page(header, title, Lines::Boxed, salesRows(1, 20), kWidthsOfPage[0]);
                EXPECT_TRUE(continues(
                    *table, *page(header, Title::None, Lines::Boxed, salesRows(21, 30), kWidthsOfPage[1]), guided));
                EXPECT_FALSE(continues(
                    *table, *page(other, Title::None, Lines::Boxed, salesRows(1, 10), kWidthsOfPage[1]), guided));
            }
        }
    }
}

// The first two pages end in a row of five empty cells, the third does not. After the merge both
// fillers must be gone along with both repeated headers, leaving Stores 1 to 60 without a gap.
TEST_F(Pages, LoseTheFillerRowThatEndsAPageBeforeTheRepeatedHeader) {
    TextRows const filler{"||||"};
    for (Title const title : {Title::None, Title::Line}) {
        SCOPED_TRACE(titleRowsOf(title));
        HeaderKind const& header = kHeaders[0];
        auto const table = page(header, title, Lines::None, salesRows(1, 25) + filler, kWidthsOfPage[0]);
        auto const second = page(header, Title::None, Lines::None, salesRows(26, 50) + filler, kWidthsOfPage[1]);
        auto const third = page(header, Title::None, Lines::None, salesRows(51, 60), kWidthsOfPage[2]);
        ASSERT_TRUE(continues(*table, *second, false) && continues(*table, *third, false));
        table->MergeTable({second->GetReference(), third->GetReference()}, true);
        TextRows const top = title == Title::Line ? TextRows{"Sales by region"} : TextRows{};
        EXPECT_EQ(textsOf(*table), top + header.rows + salesRows(1, 60));
        EXPECT_TRUE(spansAgreeWithRows(*table));
        second->RemoveObject();
        third->RemoveObject();
    }
}

TEST_F(Pages, CountRowNumbersAsIfTheTitleWereNotThere) {
    // Three rows without numbers and a header above twelve numbered rows are few enough, a title aside.
    TextRows numbered = TextRows{"No|Item"} + repeated(3, "900|nut");
    for (int number = 1; number <= 12; ++number) numbered.push_back(std::to_string(number) + "|bolt");
    // Counting the title in would make five of 17 rows without a sequence number instead of four
    // of 16.
    auto const table = newTable(document, TextRows{"Parts"} + numbered);
    // The guided check comes first, so that the title is left out when the header rows are
    // counted.
    ASSERT_TRUE(continues(*table, *newTable(document, numbered), true));
    EXPECT_EQ(table->CalculateHeaderRowCount(), 1U);
    EXPECT_TRUE(table->GetTableColumns()->GetColumns()[0].isNumbering);
    EXPECT_TRUE(newTable(document, numbered)->GetTableColumns()->GetColumns()[0].isNumbering);
}

}  // namespace
}  // namespace tavro::test
