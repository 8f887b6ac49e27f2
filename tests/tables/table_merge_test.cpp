/*
 * Checks how tables that were cut at page breaks are joined again. CanMergeWith first decides
 * whether the next table continues the first one and remembers what it found, such as repeated
 * header rows; MergeTable then moves the rows and drops those repeats if told to. Tests that
 * expect rows to be dropped therefore call CanMergeWith before MergeTable. Further tests cover the
 * lines and empty rows at the seam, and the Seam tests run through both MergeTable and InsertTable
 * to show that these agree.
 */
#include <gmock/gmock.h>

#include <functional>

#include "support/tables.h"
#include "tavro/core/document_ex.h"

namespace tavro::test {
namespace {

using testing::ElementsAre;

/// "first|item" to "last|item".
TextRows numbered(int first, int last) {
    TextRows rows;
    for (int number = first; number <= last; ++number) rows.push_back(std::to_string(number) + "|item");
    return rows;
}

// Asks with the three options off. Although the next table is passed as const, the question goes
// through its reference and can change its statistics.
bool continues(CTavroTable& table, CTavroTable const& next) {
    return table.CanMergeWith(next.GetReference(), false, false, false);
}

// Looks at the first cell of the row only, which is enough where a whole row was ruled.
bool showsLine(CTavroTable const& table, std::uint32_t row, Side side) {
    return cellAt(table, row, 0)->GetBorderLine(side) != nullptr;
}

class Merge : public DocumentTest {
protected:
    TablePtr page(TextRows const& rows) { return newTable(document, rows); }

    /// With a line above its first row and one below its last.
    TablePtr framedPage(TextRows const& rows, std::uint32_t color = 0) {
        // Needs at least one row, since the last one is found by subtracting 1 from the row count.
        auto table = page(rows);
        ruleRow(*table, 0, Side::UpperLine, color);
        ruleRow(*table, table->GetRows() - 1, Side::LowerLine, color);
        return table;
    }

    TextRows const header{"Name|Qty"};
    TextRows const body{"pear|5", "fig|8"};
};

TEST_F(Merge, ATableCutIntoPagesComesBackWithExactlyItsRows) {
    TextRows const top{"Price list", "No|Item"};
    for (bool const allAtOnce : {true, false}) {
        auto const table = page(top + numbered(1, 30));
        Refs pending;
        for (auto const& [first, last] : {std::pair{31, 60}, {61, 90}, {91, 92}}) {
            auto const next = page(top + numbered(first, last));
            ASSERT_TRUE(continues(*table, *next)) << first;
            pending.push_back(next->GetReference());
            // In the first round the pages are collected and merged by a single call at the last
            // one. Each of them is then compared with a table that still ends at 30.
            if (allAtOnce && last != 92) continue;
            table->MergeTable(pending, true);
            // The merged tables are removed before the comparison, so the rows must have become
            // independent of them. The exchange also empties the list for the next round.
            for (TavroRef merged : std::exchange(pending, {})) removeObject(merged);
        }
        EXPECT_EQ(textsOf(*table), top + numbered(1, 92));
        EXPECT_TRUE(spansAgreeWithRows(*table));
    }
}

TEST_F(Merge, DecidesByColumnsTypesHeadersAndRowNumbers) {
    // Makes rows of two numbers in which the given count of second cells is empty, so sparse(7,
    // 10) leaves 70% of that column empty.
    auto const sparse = [](int empty, int rows) { return repeated(rows - empty, "5|5") + repeated(empty, "5|"); };
    auto const wide = [](TextRows rows) {
        for (std::string& row : rows) row.insert(0, "5|5|5|");
        return rows;
    };
    struct Case {
        char const* name;
        TextRows first;
        TextRows second;
        bool continues;
    };
    // Columns of another type rule out a merge unless there is little evidence. At 7 of 9 empty
    // cells (78%) the column is ignored, at 70% it is a doubt that five columns can bear but two
    // cannot, and at 60% it is a contradiction. One mixed column of five is accepted with ten rows
    // but not with eleven. The headers "Name|Qty" and "No|Item" differ, so only row numbers can
    // join those tables: nine numbered rows followed by 10 suffice, eight do not, and a missing 11
    // breaks the sequence.
    Case const cases[] = {
        {"the same header", header + body, TextRows{"Na me|Qty "} + body, true},
        {"no second header", header + body, body, true},
        {"another header", header + body, TextRows{"Town|Size"} + body, false},
        {"a single row", header + body, {"Town|Size"}, true},
        {"another two header rows", TextRows{"A"} + header + body, TextRows{"B"} + header + body, false},
        {"a title above another header", TextRows{"A"} + header + body, TextRows{"Town|Size"} + body, false},
        {"a title above the same header", TextRows{"A"} + header + body, header + body, true},
        {"more columns", body, {"a|5|5", "a|5|5"}, false},
        {"no rows", {}, {}, false},
        {"a caption of two lines", {"A", "B\nC", "1|2", "3|4"}, {"1|2", "3|4"}, false},
        {"another type", repeated(3, "5|5|5|5|5"), repeated(3, "5|5|5|5|ant"), false},
        {"another type in a nearly empty column", sparse(7, 9), repeated(3, "5|ant"), true},
        {"70% empty is one doubtful column", wide(sparse(7, 10)), wide(repeated(3, "5|ant")), true},
        {"but one of two is too many", sparse(7, 10), repeated(3, "5|ant"), false},
        {"60% empty is a contradiction", wide(sparse(6, 10)), wide(repeated(3, "5|ant")), false},
        {"one mixed column of five", repeated(10, "5|5|5|5|5"), repeated(9, "5|5|5|5|a") + TextRows{"5|5|5|5|5"}, true},
        {"in long tables", repeated(11, "5|5|5|5|5"), repeated(10, "5|5|5|5|a") + TextRows{"5|5|5|5|5"}, false},
        {"two of five", repeated(10, "5|5|5|5|5"), repeated(9, "5|5|5|a|a") + TextRows{"5|5|5|5|5"}, false},
        {"codes after numbers", repeated(3, "5|5"), repeated(3, "5|AB-123") + TextRows{"5|5"}, false},
        {"under the same header", header + repeated(3, "5|5"), header + repeated(3, "5|AB-123") + TextRows{"5|5"},
         true},
        {"row numbers go on", header + numbered(1, 9), TextRows{"No|Item"} + numbered(10, 12), true},
        {"too few of them", header + numbered(1, 8), TextRows{"No|Item"} + numbered(9, 11), false},
        {"with a gap", header + numbered(1, 10), TextRows{"No|Item"} + numbered(12, 25), false},
    };
    for (auto const& [name, first, second, expected] : cases) {
        EXPECT_EQ(continues(*page(first), *page(second)), expected) << name;
    }
    // The third argument makes the test pass over the different types.
    EXPECT_TRUE(page({"5", "5"})->CanMergeWith(page({"a", "a"})->GetReference(), false, true, false));
}

TEST_F(Merge, ComparesWidths) {
    struct Case {
        std::vector<double> first;
        std::vector<double> second;
        bool agree;
    };
    // Edges are compared, not single widths. A right edge at 103.9 against 100 still agrees, one
    // at 104.2 does not. An inner edge may be off by 8, as with 82 against 90, if the other one
    // fits exactly. If that is off too, 36 against 40, the tables disagree.
    Case const cases[] = {
        {{30, 40, 30}, {30, 40, 33.9}, true}, {{30, 40, 30}, {30, 40, 34.2}, false},
        {{40, 50, 10}, {60, 30, 10}, false},  {{30, 40, 30}, {30, 20, 50}, false},
        {{40, 50, 10}, {40, 42, 18}, true},   {{40, 50, 10}, {36, 46, 18}, false},
    };
    for (auto const& [first, second, agree] : cases) {
        auto const table = page({"1|1|1"});
        auto const next = page({"1|1|1"});
        setWidths(*table, 0, first);
        setWidths(*next, 0, second);
        EXPECT_EQ(continues(*table, *next), agree) << testing::PrintToString(second);
    }
}

TEST_F(Merge, HeaderRowsMatchThoughTheirTextIsCutDifferently) {
    TextRows const rest{"a|b|c", "1|1|1"};
    auto const common = [&](std::string const& title, std::string const& cut) {
        return CTavroTableMerge::CommonColumnHeaderRows(*page(TextRows{title} + rest)->GetTableColumns(),
                                                        *page(TextRows{cut} + rest)->GetTableColumns());
    };
    // The title counts as equal though it is split over two cells, and with the row "a|b|c" that
    // makes two.
    EXPECT_EQ(common("Quarter", "Quar|ter"), 2U);
    // The result is 0 and not 1: once the titles fail to match, the equal row below them does not
    // count either.
    EXPECT_EQ(common("Annual", "Ann|ual"), 0U);
}

TEST_F(Merge, ALongNumberingShowsAFirstRowToBeData) {
    TextRows const odd{"11|word|word"};
    auto const rows = [](int first, int last) {
        TextRows numbers;
        for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number) + "|5|5");
        return numbers;
    };
    auto const table = page(rows(1, 10));
    auto const next = page(odd + rows(12, 20));
    // The starting values are the opposite of what is expected, so the test fails if the call
    // leaves them alone.
    std::uint64_t commonRows = 9;
    bool numberingContinues = false;
    ASSERT_TRUE(table->GetEarlyTableMergeHelp(next.get(), commonRows, numberingContinues));
    EXPECT_EQ(std::pair(commonRows, numberingContinues), std::pair(std::uint64_t{0}, true));
    EXPECT_EQ(next->CalculateHeaderRowCount(), 0U);

    // By its types alone the row with 11 looks like a header, since words stand above numbers. The
    // comparison with the first table, whose numbers end at 10, corrects this in the statistics of
    // the next table.
    EXPECT_FALSE(next->GetTableColumns()->GetHeaderRows()[0].isDataLike);
    EXPECT_TRUE(continues(*table, *next));
    EXPECT_TRUE(next->GetTableColumns()->GetHeaderRows()[0].isDataLike);
}

TEST_F(Merge, TheNextPageCanShowWhichRowsAreOnlyATitle) {
    TextRows const first = TextRows{"Stock|March"} + header + repeated(6, "pear|5");
    // Both cells of the title are filled, so it is not recognised as a title without the help of
    // the next page.
    EXPECT_FALSE(continues(*page(first), *page(header + body)));

    // A new table is used, so that no statistics from the refused attempt above are carried over.
    auto const table = page(first);
    TavroRef const next = page(header + body)->GetReference();
    // With the last argument set, the header of the next page shows which row is the real header.
    // The merge can then drop that repeated row and keep the title.
    ASSERT_TRUE(table->CanMergeWith(next, false, false, true));
    table->MergeTable({next}, true);
    EXPECT_EQ(textsOf(*table), first + body);
}

TEST_F(Merge, CanDemandThatTheNextPageRepeatsAsManyRowsAsTheOneAfterIt) {
    auto const table = page(header + body);
    auto const second = page(header + body);
    // The second page has not been compared with a third one yet, so there is no number of
    // repeated rows to meet. The call below supplies it, and the same question is then answered
    // with yes.
    EXPECT_FALSE(table->CanMergeWith(second->GetReference(), true, false, false));
    ASSERT_TRUE(continues(*second, *page(header + body)));
    EXPECT_TRUE(table->CanMergeWith(second->GetReference(), true, false, false));
}

TEST_F(Merge, DropsLeadingRowsOnlyWhereTheyRepeatTheHeader) {
    auto const table = page(header + body);
    auto const plain = page(body);
    auto const headed = page(header + body);
    // Both pages are tested before either is merged. The single merge must still decide for each
    // page by itself, as only the second one starts with the header.
    ASSERT_TRUE(continues(*table, *plain) && continues(*table, *headed));
    table->MergeTable({plain->GetReference(), headed->GetReference()}, true);
    EXPECT_EQ(textsOf(*table), header + body + body + body);
}

TEST_F(Merge, KeepsEveryRowOfAPageWhoseHeaderFollowsATitle) {
    TextRows const titled = TextRows{"Stock|March"} + header + repeated(6, "pear|5");
    auto const table = page(header + body);
    auto const next = page(titled);
    // This makes the page learn that its header stands below a title. The later merge then finds
    // no header in the leading rows and drops nothing.
    ASSERT_TRUE(next->CanMergeWith(page(header + body)->GetReference(), false, false, true));
    ASSERT_TRUE(continues(*table, *next));
    table->MergeTable({next->GetReference()}, true);
    EXPECT_EQ(textsOf(*table), header + body + titled);
}

TEST_F(Merge, ACellThatReachesUpIntoADroppedRowGetsShorter) {
    auto const table = page(header + body);
    auto const next = page(header + body);
    ASSERT_TRUE(continues(*table, *next));
    // The cells are merged only after the test, when the first row is already known to repeat the
    // header. The cell keeps the joined text of both rows but covers just the one that remains.
    next->MergeCells({next->GetCellRef(0, 0), next->GetCellRef(1, 0)});
    table->MergeTable({next->GetReference()}, true);
    EXPECT_EQ(textsOf(*table), (header + body + TextRows{"Name\npear|5", "fig|8"}));
    EXPECT_TRUE(spansAgreeWithRows(*table));
}

TEST_F(Merge, KeepsHeadersWhenToldToOrWhenTheTableLastTestedIsGone) {
    auto const table = page(header + body);
    auto const tested = page(header + body);
    ASSERT_TRUE(continues(*table, *tested));
    table->MergeTable({page(header)->GetReference()}, false);
    // What was found about repeated rows no longer applies once the tested table is removed, so
    // this merge keeps the header although it was told to drop repeats.
    tested->RemoveObject();
    table->MergeTable({page(header)->GetReference()}, true);
    EXPECT_EQ(textsOf(*table), header + body + header + header);
}

TEST_F(Merge, DropsAFillerRowThatIsRepeatedUnderTheHeader) {
    TextRows const top = header + TextRows{"|"};
    auto const table = page(top + body);
    auto const next = page(top + body);
    ASSERT_TRUE(continues(*table, *next));
    table->MergeTable({next->GetReference()}, true);
    EXPECT_EQ(textsOf(*table), top + body + body);
}

TEST_F(Merge, TakesNoRowsFromItselfFromATableAroundItOrTwice) {
    auto const outer = page({"x|1"});
    auto const table = page(body);
    TavroRef const next = page(body)->GetReference();
    // The table now lies inside a cell of the outer one, so taking rows from there would make it
    // contain itself.
    cellAt(*outer, 0, 0)->AddShape(table.get());
    EXPECT_FALSE(continues(*table, *table));
    // Only the first mention of the next table adds rows. The table itself, the one around it,
    // null, the repetition and the stale reference are passed over.
    table->MergeTable({table->GetReference(), outer->GetReference(), next, nullptr, next, staleReference()}, false);
    for (TavroRef const refused : {table->GetReference(), outer->GetReference(), next, TavroRef{}}) {
        EXPECT_FALSE(table->InsertTable(0, refused, false, false));
    }
    // A table whose rows were taken once is refused by other tables as well.
    EXPECT_FALSE(page(body)->InsertTable(0, next, false, false));
    // The rows now belong to the merged table, so deleting one through the old table must not take
    // it away there.
    openForWrite<CTavroTable>(next)->DeleteRow(0);
    EXPECT_EQ(textsOf(*table), body + body);
    EXPECT_TRUE(spansAgreeWithRows(*table));
}

TEST_F(Merge, HidesTheLinesAtTheSeamUnlessTheTableIsRuledThroughout) {
    auto const table = framedPage(repeated(6, "pear|5"));
    table->MergeTable({framedPage(body)->GetReference()}, false);
    EXPECT_FALSE(showsLine(*table, 5, Side::LowerLine) || showsLine(*table, 6, Side::UpperLine));
    EXPECT_TRUE(showsLine(*table, 0, Side::UpperLine) && showsLine(*table, 7, Side::LowerLine));

    // A single line inside the table, under row 0, is enough for the lines at the next seam to be
    // kept on both sides.
    ruleRow(*table, 0, Side::LowerLine);
    table->MergeTable({framedPage(body)->GetReference()}, false);
    EXPECT_TRUE(showsLine(*table, 7, Side::LowerLine) && showsLine(*table, 8, Side::UpperLine));
}

TEST_F(Merge, BetweenPartlyRuledTablesHidesOnlyLinesLikeTheOneUnderTheHeader) {
    for (std::uint32_t const frameColor : {0x11, 0x22}) {
        auto const table = framedPage(header + body, frameColor);
        auto const next = page(header + body);
        // The line under the header has colour 0x11. The bottom line of the frame is hidden at the
        // seam if it has that colour and stays if it is 0x22.
        ruleRow(*table, 0, Side::LowerLine, 0x11);
        // One ruled cell in the row makes the table partly ruled.
        setLine(*table, 1, 0, Side::LowerLine, {});
        ASSERT_TRUE(continues(*table, *next));
        table->MergeTable({next->GetReference()}, true);
        EXPECT_EQ(showsLine(*table, 2, Side::LowerLine), frameColor != 0x11);
    }
}

TEST_F(Merge, SeesLinesThatChangedSinceTheLastMerge) {
    CTavroDocBaseEx tracked;
    // Declared before the cases because their functions capture it by reference and must act on
    // the table of the current round.
    TablePtr table;
    auto const ruledCell = [&] { return cellAt(*table, 0, 0); };
    auto const erase = [&] { table->RemoveBorderStyleProperty(0, 0, keyOf(Side::LowerLine)); };
    struct Case {
        char const* name;
        std::function<void()> takeLineAway;
    };
    Case const cases[] = {
        {"through the table", erase},
        {"with its row", [&] { table->DeleteRow(0); }},
        {"by a copy", [&] { ruledCell()->CopyObject(*cellAt(*table, 1, 0), Details::WithChildren); }},
        {"by undo", [&] { EXPECT_TRUE(tracked.Undo() && tracked.Undo()); }},
        {"with its cell", [&] { ruledCell()->RemoveObject(); }},
        {"with a cell that leaves the database", [&] { ruledCell()->DetachDocument(false); }},
        {"from a cell that has left the table",
         [&] {
             table->RemoveChild(table->First());
             erase();
         }},
    };
    for (auto const& [name, takeLineAway] : cases) {
        table = newTable(tracked, repeated(6, "pear"));
        table->GetTableColumns();
        tracked.EndStep();
        ruleRow(*table, 0, Side::LowerLine);
        tracked.EndStep();
        // This merge takes place while the line exists, so whatever it notes about lines is out of
        // date after the next call.
        table->MergeTable({newTable(tracked, {"fig"})->GetReference()}, false);
        takeLineAway();

        auto const next = newTable(tracked, {"plum"});
        ruleRow(*next, 0, Side::UpperLine);
        table->MergeTable({next->GetReference()}, false);
        // The line is looked up through the merged table, because the number of its row in the
        // other one depends on the case. It is hidden only if the removed inner line is no longer
        // counted.
        EXPECT_FALSE(showsLine(*next, 0, Side::UpperLine)) << name;
    }
}

/// Both ways to append a table treat the seam alike.
class Seam : public Merge, public testing::WithParamInterface<bool> {
protected:
    TextRows joined(TablePtr const& table, TablePtr const& next) {
        if (GetParam()) {
            table->MergeTable({next->GetReference()}, false);
        } else {
            // A position beyond the last row appends the table.
            EXPECT_TRUE(table->InsertTable(99, next->GetReference(), false, true));
        }
        // The source is removed before the texts are read, so the joined rows must not depend on
        // it.
        next->RemoveObject();
        EXPECT_TRUE(spansAgreeWithRows(*table));
        return textsOf(*table);
    }

    TextRows const filler{"|"};
};

TEST_P(Seam, LosesOneFillerRow) {
    EXPECT_EQ(joined(page(body + filler), page(body)), body + body);
    EXPECT_EQ(joined(page(body), page(filler + body)), body + body);
    // With a filler on both sides only one of them is dropped.
    EXPECT_EQ(joined(page(body + filler), page(filler + body)), body + filler + body);
    // In a table of one column an empty row is kept, and so is a filler with a line below it in
    // the next check.
    EXPECT_EQ(joined(page({"a", ""}), page({"b"})), (TextRows{"a", "", "b"}));
    EXPECT_EQ(joined(framedPage(body + filler), page(body)), body + filler + body);
}

TEST_P(Seam, KeepsARowThatIsNarrowerOrStartsASpan) {
    auto const narrow = page(filler + body);
    // The row is 296 wide instead of 300, enough of a difference for it to be kept.
    setWidths(*narrow, 0, {148, 148});
    EXPECT_EQ(joined(page(body), narrow), body + filler + body);

    auto const spanning = page(filler + filler);
    spanning->MergeCells({spanning->GetCellRef(0, 0), spanning->GetCellRef(1, 0)});
    EXPECT_EQ(joined(page(body), spanning), body + filler + filler);
}

TEST_P(Seam, KeepsARowThatHoldsAShape) {
    auto const table = page(body + filler);
    auto const next = page(filler + body);
    // Neither cell has any text, but one holds a nested table and the other a paragraph with an
    // inline shape, so both rows count as filled.
    cellAt(*table, 2, 0)->AddShape(page({"nested"}).get());
    auto const paragraph = newParagraph();
    paragraph->AddInlineShape(adopt(CTavroShape::CreateShape(&document)).get());
    cellAt(*next, 0, 1)->AddParagraph(paragraph.get());
    EXPECT_EQ(joined(table, next), body + filler + filler + body);
}

INSTANTIATE_TEST_SUITE_P(ByMerging, Seam, testing::Bool());

TEST_F(Merge, InsertingATableCutsTheCellsThatSpanAcrossThePlace) {
    auto const table = page({"a|b", "|c"});
    table->MergeCells({table->GetCellRef(0, 0), table->GetCellRef(1, 0)});
    // The arguments are those of the Seam tests apart from the position, yet the leading empty row
    // stays when it lands inside the table. The spanning cell is cut there: its text remains above
    // and an empty cell takes its place below.
    ASSERT_TRUE(table->InsertTable(1, page({"|", "x|y"})->GetReference(), false, true));
    EXPECT_EQ(textsOf(*table), (TextRows{"a|b", "|", "x|y", "|c"}));
    EXPECT_TRUE(spansAgreeWithRows(*table));
}

TEST_F(Merge, InsertingFitsUnwrappedSingleCellsToAnEdgeOfTheOtherTable) {
    auto const table = page({"title", "note", "wrapped"});
    auto const other = page({"short|row", "a|b|c"});
    setWidths(*other, 0, {20, 20});
    // The edges in the second row of the other table lie at 100, 200 and 300. A width of 102 is
    // close enough to fall back to 100, while 102.5 goes on to 200. The third cell has the same
    // 102 but wraps its text and is left alone.
    for (auto const& [row, width] : {std::pair{0, 102.0}, {1, 102.5}, {2, 102.0}}) {
        cellAt(*table, row, 0)->SetCellWidth(width);
        cellAt(*table, row, 0)->SetTextWrap(row == 2);
    }
    ASSERT_TRUE(table->InsertTable(3, other->GetReference(), true, false));
    EXPECT_THAT(widthsOf(*table, 0), ElementsAre(100));
    EXPECT_THAT(widthsOf(*table, 1), ElementsAre(200));
    EXPECT_THAT(widthsOf(*table, 2), ElementsAre(102));
}

}  // namespace
}  // namespace tavro::test
