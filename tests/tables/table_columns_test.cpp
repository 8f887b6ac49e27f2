/*
 * Checks the statistics that a table keeps about its columns and what is derived from them. The
 * ColumnStats tests fill the counts of a single column by hand and call an update method before
 * they read the dominant values. The Statistics tests build whole tables from strings, where '|'
 * separates cells, and let GetTableColumns work out header rows, kind, numbering and counts.
 * Header results are compared as short strings made by headerOf.
 */
#include <gmock/gmock.h>

#include "support/tables.h"
#include "support/trace_capture.h"

namespace tavro::test {
namespace {

using enum TavroTextType;
using Column = CTavroTableColumns::CColumnStats;
using TableKind = CTavroTableColumns::Kind;
template <class Value>
using Counts = CTavroTableColumns::Counts<Value>;

TEST(ColumnStats, FindsTheUniformAndTheDominantType) {
    struct Case {
        Counts<TavroTextType> counts;
        TavroTextType uniform;
        TavroTextType dominant;
        double share;
    };
    // The uniform type ignores empty cells, whereas the dominant type counts them in its favour:
    // two Numbers and six empty cells of ten give 80, and the tie with Date goes to Number. Four
    // Numbers and three AlphaNumerics of ten count together as AlphaNumeric with 70.
    Case const cases[] = {
        {{}, Undetermined, Undetermined, 0},
        {{{Date, 3}}, Date, Date, 100},
        {{{Date, 3}, {Empty, 1}}, Date, Undetermined, 0},
        {{{Undetermined, 3}, {Empty, 1}}, Empty, Undetermined, 0},
        {{{Number, 4}, {Currency, 3}, {Empty, 3}}, Undetermined, Number, 70},
        {{{Number, 2}, {Date, 2}, {Empty, 6}}, Undetermined, Number, 80},
        {{{Number, 5}, {AlphaNumeric, 5}}, Undetermined, AlphaNumeric, 50},
        {{{Number, 4}, {AlphaNumeric, 3}, {Date, 3}}, Undetermined, AlphaNumeric, 70},
        {{{AlphaNumeric, 4}, {Currency, 1}, {Percentage, 2}, {Date, 3}}, Undetermined, AlphaNumeric, 50},
        {{{Date, 4}, {AlphaNumeric, 3}, {Number, 3}}, Undetermined, Date, 40},
    };
    for (auto const& [counts, uniform, dominant, share] : cases) {
        Column column;
        column.typeCounts = counts;
        column.UpdateDominantValues();
        EXPECT_EQ(std::tie(column.uniformType, column.dominantType, column.dominantTypeShare),
                  std::tie(uniform, dominant, share))
            << testing::PrintToString(counts);
        // The field keeps a dominant type of any share, but the getter reports it only from 50
        // percent on, so the last case with Date at 40 yields Undetermined.
        EXPECT_EQ(column.GetDominantTextType(), share >= 50 ? dominant : Undetermined);
    }
}

TEST(ColumnStats, NoColourRivalsAFillButNotATextColour) {
    using Summary = std::tuple<std::uint32_t, std::uint32_t, double>;
    struct Case {
        Counts<std::uint32_t> counts;
        Summary text;
        Summary fill;
    };
    // Each summary holds the uniform colour, the dominant one and its share. For text, cells of no
    // colour only add to the winner: two of colour 1 and six of none make 80. For fills they
    // compete, so the same six win with 60. In the last case four against four goes to colour 2,
    // which then takes in the cells without a fill for 80.
    Case const cases[] = {
        {{{7, 2}}, {7, 7, 100}, {7, 7, 100}},
        {{{0, 6}, {kNoColor, 4}}, {0, kNoColor, 0}, {kNoColor, 0, 100}},
        {{{1, 2}, {2, 2}, {kNoColor, 6}}, {kNoColor, 1, 80}, {kNoColor, kNoColor, 60}},
        {{{1, 2}, {2, 4}, {kNoColor, 4}}, {kNoColor, 2, 80}, {kNoColor, 2, 80}},
    };
    for (auto const& [counts, text, fill] : cases) {
        Column column;
        column.textColorCounts = column.fillColorCounts = counts;
        column.UpdateDominantValues();
        EXPECT_EQ(Summary(column.uniformTextColor, column.dominantTextColor, column.dominantTextColorShare), text);
        EXPECT_EQ(Summary(column.uniformFillColor, column.dominantFillColor, column.dominantFillColorShare), fill);
    }
}

TEST(ColumnStats, DelimitersDominateFromHalfOfTheCells) {
    NumericDelimiters const us{u'.', u','};
    NumericDelimiters const german{u',', u'.'};
    Column column;
    // The column is shared by the three rounds, so its counts grow and each pair of delimiters
    // falls from 1/1 to 1/2 to 1/3 of the cells. At one half a pair still dominates, at one third
    // none does. Only the first element names its type, because the list's type is deduced from
    // it.
    for (auto const& [added, dominant] : {std::pair{us, us}, {german, german}, {{u'.', u'\''}, {}}}) {
        column.AddDelimiters(added);
        column.UpdateDominantDelimiters();
        EXPECT_EQ(column.GetDominantDelimiters(), dominant);
    }
    // The field still holds a pair although the getter reports none after the last round.
    EXPECT_EQ(column.commonDelimiters, us);
}

/// Puts columns of plain text before the rows.
TextRows afterTextColumns(int columns, TextRows rows) {
    for (std::string& row : rows) {
        for (int column = 0; column < columns; ++column) row.insert(0, "word|");
    }
    return rows;
}

/// 'H' for each header row, 'd' for one that is data-like.
std::string headerOf(CTavroTableColumns const& statistics) {
    std::string flags;
    for (auto const& row : statistics.GetHeaderRows()) flags += row.isDataLike ? 'd' : 'H';
    return flags;
}

using Statistics = DocumentTest;

TEST_F(Statistics, TellAHeaderFromDataByItsTypes) {
    // Two of nine cells differ from the rest of their column, few enough to count as rare.
    TextRows const rareText = TextRows{"word", "word"} + repeated(7, "5");
    TextRows const rareNumber = TextRows{"5", "5"} + repeated(7, "word");
    struct Case {
        char const* name;
        TextRows rows;
        char const* header;
    };
    // The paired cases mark limits on the share of columns that speak for a header. One rare type
    // is too little among five columns (20%) but enough among four (25%). One misfit is too little
    // among ten (10%) but enough among nine (11%), and text above an address passes among ten
    // because it counts as two. Three rows numbered from 1 make a numbering column, which shows
    // the first row to be data; two rows are too few for that.
    Case const cases[] = {
        {"no rows", {}, ""},
        {"no text", {"1|2", "3|4"}, ""},
        {"text above numbers", {"Name|Qty", "pear|1", "fig|7"}, "H"},
        {"a title", {"Fruit", "Name|Qty", "pear|1"}, "HH"},
        {"text above text", {"ant|bee", "cat|dog"}, "d"},
        {"an empty cell fits anything", {"ant|", "cat|5"}, "d"},
        {"text is common in the column", {"word", "word", "word", "5", "5", "5"}, "d"},
        {"one rare text among five columns", afterTextColumns(4, rareText), "d"},
        {"one rare text among four", afterTextColumns(3, rareText), "H"},
        {"one rare number among five columns", afterTextColumns(4, rareNumber), "d"},
        {"one rare number among four", afterTextColumns(3, rareNumber), "H"},
        {"one misfit among ten columns", afterTextColumns(9, {"word", "5"}), "d"},
        {"one misfit among nine", afterTextColumns(8, {"word", "5"}), "H"},
        {"text above addresses counts twice", afterTextColumns(9, {"word", "ann@example.com"}), "H"},
        {"a code in a column of text", TextRows{"AB-123", "5"} + repeated(9, "word"), "d"},
        {"the row has a number like all others", {"1|word", "2|5", "3|5"}, "d"},
        {"both rows are numbered, too few to number a column", {"1|word", "2|5"}, "d"},
    };
    for (auto const& [name, rows, header] : cases) {
        EXPECT_EQ(headerOf(*newTable(document, rows)->GetTableColumns()), header) << name;
    }
}

TEST_F(Statistics, TellAHeaderFromDataByItsColours) {
    auto const banded = newTable(document, repeated(8, "ant|bee"));
    for (std::uint32_t const row : {0, 1}) fillRow(*banded, row, 0xC0C0C0);
    for (std::uint32_t row = 2; row < 8; ++row) fillRow(*banded, row, 0xFFFFFF);
    // Both grey rows belong to the header, although their text equals that of the white rows.
    EXPECT_EQ(headerOf(*banded->GetTableColumns()), "HH");

    auto const broken = newTable(document, repeated(3, "ant|bee"));
    fillRow(*broken, 0, 0xC0C0C0);
    // One cell without the fill is enough to stop the colour from marking a header.
    broken->RemoveBorderStyleProperty(0, 1, keyOf(Side::Fill));
    EXPECT_EQ(headerOf(*broken->GetTableColumns()), "d");

    auto const red = newTable(document, repeated(3, "ant"));
    openForWrite<CTavroParagraph>(*cellAt(*red, 0, 0)->First())->GetTailItem()->SetTextColor(0xFF);
    EXPECT_EQ(headerOf(*red->GetTableColumns()), "H");
}

TEST_F(Statistics, TakeInTheRowsThatAHeaderCellSpans) {
    auto const table = newTable(document, {"ant|bee", "|cat", "|dog", "eel|fox"});
    table->MergeCells({table->GetCellRef(0, 0), table->GetCellRef(1, 0), table->GetCellRef(2, 0)});
    // The count stays 0 until GetTableColumns has built the statistics.
    EXPECT_EQ(table->CalculateHeaderRowCount(), 0U);
    // The capture must start before the first call of GetTableColumns, since that call writes the
    // message.
    TraceCapture const trace;
    EXPECT_EQ(headerOf(*table->GetTableColumns()), "dHH");
    EXPECT_EQ(table->CalculateHeaderRowCount(), 3U);
    EXPECT_THAT(trace.text(), testing::HasSubstr("TavroTableMerge - extended table header becase of row span."));

    // A row taken in for a span may start a longer one.
    auto const chained = newTable(document, {"ant|bee", "|cat", "eel|", "gnu|hen", "ibis|jay"});
    chained->MergeCells({chained->GetCellRef(0, 0), chained->GetCellRef(1, 0)});
    // The first span reaches row 1, where this one starts and runs on to row 2, so three rows are
    // reported.
    chained->MergeCells({chained->GetCellRef(1, 1), chained->GetCellRef(2, 1)});
    EXPECT_EQ(headerOf(*chained->GetTableColumns()), "dHH");
}

TEST_F(Statistics, FindTheHeaderOfTheNextPageBelowATitle) {
    /// White rows under a grey one.
    auto const banded = [&](TextRows const& rows, std::uint32_t headerRow) {
        auto table = newTable(document, rows);
        for (std::uint32_t row = 0; row < table->GetRows(); ++row) {
            fillRow(*table, row, row == headerRow ? 0xC0C0C0 : 0xFFFFFF);
        }
        return table;
    };
    /// "Stock" spans two columns over "old|new".
    auto const spanning = [&](TextRows const& rows, std::uint32_t headerRow) {
        auto table = newTable(document, rows);
        table->MergeCells({table->GetCellRef(headerRow, 1), table->GetCellRef(headerRow, 2)});
        return table;
    };
    TextRows const header{"Name|Qty"};
    TextRows const twoRows{"Fruit|Stock|", "|old|new"};
    struct Case {
        TablePtr table;
        TablePtr next;
        char const* header;
    };
    Case const cases[] = {
        {banded(TextRows{"Stock"} + header + repeated(6, "pear|5"), 1), banded(header + repeated(6, "fig|5"), 0), "H"},
        {spanning(TextRows{"Stock"} + twoRows + repeated(6, "pear|5|5"), 1),
         spanning(twoRows + repeated(6, "fig|5|5"), 0), "HH"},
    };
    for (auto const& [table, next, expected] : cases) {
        // The statistics of the next page serve as a guide. Its header stands in the first rows,
        // so the matching rows of the first table are taken as the header and the title above them
        // is left out of the result.
        CTavroTableColumns const guide(next.get(), nullptr);
        EXPECT_EQ(headerOf(CTavroTableColumns(table.get(), &guide)), expected) << textsOf(*table)[1];
    }
}

TEST_F(Statistics, PassOverAFramedTitleBar) {
    for (bool const boxedBody : {true, false}) {
        auto const table = newTable(document, {"Stock||||", "a|b|c|d|e", "1|1|1|1|1"});
        // The title row is framed as one bar, with side lines only at its two ends, while the rows
        // below have side lines at every cell. The upper line of the last row alone decides
        // whether the statistics start below the title.
        ruleRow(*table, 0, Side::UpperLine);
        setLine(*table, 0, 0, Side::LeftLine, {});
        setLine(*table, 0, 4, Side::RightLine, {});
        for (Side const side : {Side::LeftLine, Side::RightLine, Side::LowerLine}) {
            for (std::uint32_t const row : {1, 2}) ruleRow(*table, row, side);
        }
        if (boxedBody) ruleRow(*table, 2, Side::UpperLine);
        EXPECT_EQ(table->GetTableColumns()->GetFirstStatisticsRow(), boxedBody ? 1U : 0U);
    }
}

TEST_F(Statistics, AllowShortRowsOnlyAsSubheadingsAndAtTheEnds) {
    auto const kindOf = [&](TextRows const& rows) { return newTable(document, rows)->GetTableColumns()->GetKind(); };
    EXPECT_EQ(kindOf({}), TableKind::NoRows);
    // Two cells of three are accepted in the first and last row, and a single cell between full
    // rows passes as a subheading. A row of two cells in the middle, or two single cells in
    // succession, makes the table irregular.
    EXPECT_EQ(kindOf({"a|b", "a|b|c", "a", "a|b|c", "a|b"}), TableKind::Regular);
    EXPECT_EQ(kindOf({"a|b|c", "a|b", "a|b|c"}), TableKind::Irregular);
    EXPECT_EQ(kindOf({"a|b|c", "a", "a"}), TableKind::Irregular);
}

TEST_F(Statistics, RecogniseAColumnThatNumbersEnoughOfTheRows) {
    struct Case {
        std::size_t unnumbered;
        int numbered;
        bool isNumbering;
    };
    // The share of numbered rows that is needed falls as the numbering grows. With 12 numbers, 12
    // of 16 rows (75%) pass and 12 of 17 (71%) fail. With 20 numbers 20 of 29 (69%) pass, but 19
    // of 28 (68%) fail. Without other rows at least three are needed.
    for (auto const [unnumbered, numbered, isNumbering] :
         {Case{4, 12, true}, {5, 12, false}, {9, 20, true}, {9, 19, false}, {0, 3, true}, {0, 2, false}}) {
        TextRows rows = repeated(unnumbered, "900");
        for (int number = 1; number <= numbered; ++number) rows.push_back(std::to_string(number));
        Column const column = newTable(document, rows)->GetTableColumns()->GetColumns()[0];
        EXPECT_EQ(column.isNumbering, isNumbering) << unnumbered << ", " << numbered;
        EXPECT_EQ(column.numberedRows, isNumbering ? numbered : 0);
    }
}

TEST_F(Statistics, AddTheCountsOfAMergedTableAndUpdateOnRequest) {
    auto const table = newTable(document, {"Qty", "5"});
    table->MergeTable({newTable(document, {"Qty|More", "ant|1", "bee|1", "cat|1"})->GetReference()}, false);
    CTavroTableColumns& statistics = *table->GetTableColumns();
    EXPECT_EQ(statistics.GetKind(), TableKind::Irregular);
    EXPECT_TRUE(statistics.HasChanged());
    // The merged counts are in, but the dominant type still rests on the single 5 of the first
    // table.
    EXPECT_EQ(statistics.GetColumns()[0].GetDominantTextType(), Number);

    statistics.UpdateStatistics();
    EXPECT_FALSE(statistics.HasChanged());
    EXPECT_EQ(statistics.GetColumns()[0].GetDominantTextType(), General);
    // Neither header row is counted: of 5, ant, bee and cat one in four is a number, hence 25.
    EXPECT_EQ(statistics.GetColumns()[0].GetTextTypePercentage(kNumberLikeTypes), 25);
    EXPECT_EQ(statistics.GetColumns()[1].uniformType, Number);
}

}  // namespace
}  // namespace tavro::test
