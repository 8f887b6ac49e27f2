/*
 * Checks operations that change the grid of a table: snapping and averaging column edges, merging,
 * splitting and deleting cells. The first tests work on small tables and compare texts and widths,
 * where a spanning cell shows its text in each row that it covers. RandomGrid then applies long
 * random sequences of such edits and tests after every step that the rows still fit together and
 * that the expected paragraphs are there. A cell is addressed by its position within a row, so the
 * same spanning cell can have different column numbers in different rows.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

#include "support/tables.h"

namespace tavro::test {
namespace {

using testing::ElementsAre;
using Widths = std::vector<double>;
using Entries = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

Refs cellsAt(CTavroTable const& table, Entries const& entries) {
    Refs cells;
    for (auto const& [row, column] : entries) cells.push_back(table.GetCellRef(row, column));
    return cells;
}

using Grid = DocumentTest;

TEST_F(Grid, SnapsEdgesToARegularStep) {
    struct Case {
        char const* name;
        double step;
        Widths before;
        Widths after;  ///< Empty when refused.
    };
    // Edges are sums of widths, and it is they that are rounded. 12 and 13 give edges 12 and 25,
    // which go to 10 and 25, hence widths 10 and 15. In the second case edge 3 would fall on the
    // start at 0 and moves to 10. In the third, 29 and 31 both round to 30, so the earlier one
    // steps back to 20.
    Case const cases[] = {
        {"nearest lines", 5, {12, 13}, {10, 15}},
        {"a collision moves the later edge", 10, {3, 30}, {10, 20}},
        {"or the earlier one, if that has room", 10, {29, 2, 30}, {20, 10, 30}},
        {"the last edge makes its own room", 10, {29, 2}, {30, 10}},
        {"no room", 10, {3, 8}, {}},
        {"no step", 0, {12, 13}, {}},
        {"a negative step", -5, {12, 13}, {}},
    };
    for (auto const& [name, step, before, after] : cases) {
        auto const table = adopt(CTavroTable::CreateTable(&document, 1, before.size(), nullptr, before));
        EXPECT_EQ(table->AdjustOnRegularGrid(step), !after.empty()) << name;
        // A refused call must leave the widths as they were.
        EXPECT_EQ(widthsOf(*table, 0), after.empty() ? before : after) << name;
    }
}

TEST_F(Grid, AveragesAnEdgeWithNearbyOnesOfOtherTablesOnly) {
    auto const table = newTable(document, {"||", "||"});
    auto const other = newTable(document, {"|"});
    setWidths(*table, 0, {100, 100, 100});
    setWidths(*table, 1, {100, 100.5, 99.5});
    setWidths(*other, 0, {100.5, 200.5});
    // The other table has its edges at 100.5 and 301. The edge at 100 meets 100.5 and moves to
    // 100.25. The edges at 200 and 200.5 are close only to each other, in the same table, and
    // stay. The edge at 300 is a full 1.0 away from 301, which is no longer near.
    table->AverageColumnGrid({staleReference(), other->GetReference()}, 1.0);
    EXPECT_THAT(widthsOf(*table, 0), ElementsAre(100.25, 99.75, 100));
    EXPECT_THAT(widthsOf(*table, 1), ElementsAre(100.25, 100.25, 99.5));
    EXPECT_THAT(widthsOf(*other, 0), ElementsAre(100.5, 200.5));
}

TEST_F(Grid, AveragesTheEdgeAtTheStartOnlyWhereACellOfNoWidthEnds) {
    auto const table = newTable(document, {"|"});
    auto const other = newTable(document, {"|"});
    setWidths(*table, 0, {0, 10});
    setWidths(*other, 0, {0.5, 9.5});
    table->AverageColumnGrid({other->GetReference()}, 1.0);
    // The second cell starts at 0.25 points instead of 0 and still ends at 10, which leaves 9.75.
    EXPECT_THAT(widthsOf(*table, 0), ElementsAre(0, 9.75));  // 0 and 10 twips average to 5
}

TEST_F(Grid, MergesOnlyRectanglesOfItsOwnCells) {
    auto const table = newTable(document, {"a|b|c", "d|e|f", "g|h|i"});
    for (Entries const& entries : std::vector<Entries>{
             {}, {{0, 0}, {0, 2}}, {{0, 0}, {2, 0}}, {{0, 0}, {0, 1}, {1, 0}}, {{0, 0}, {1, 1}}, {{0, 0}, {9, 9}}}) {
        EXPECT_FALSE(table->MergeCells(cellsAt(*table, entries))) << testing::PrintToString(entries);
    }
    EXPECT_FALSE(table->CanMergeCells({newTable(document, {"x"})->GetCellRef(0, 0)}));

    ASSERT_TRUE(table->MergeCells(cellsAt(*table, {{1, 1}, {0, 0}, {0, 1}, {1, 0}})));
    EXPECT_EQ(textsOf(*table), (TextRows{"a\nb\nd\ne|c", "a\nb\nd\ne|f", "g|h|i"}));
    EXPECT_THAT(widthsOf(*table, 1), ElementsAre(200, 100));
    EXPECT_EQ(cellAt(*table, 0, 0)->GetCellColSpan(), 2U);
    // Position 1 of row 0 is now "c", which is one row high beside a cell of two, so they form no
    // rectangle.
    EXPECT_FALSE(table->CanMergeCells(cellsAt(*table, {{0, 0}, {0, 1}})));
    EXPECT_TRUE(spansAgreeWithRows(*table));
}

TEST_F(Grid, SplitsACellIntoNewRowsAndColumns) {
    auto const table = newTable(document, {"a|b"});
    ASSERT_TRUE(table->SplitCell(0, 0, 3, 2));
    // The neighbour is not split but spans both new rows, so "b" appears twice.
    EXPECT_EQ(textsOf(*table), (TextRows{"a|||b", "|||b"}));
    EXPECT_THAT(widthsOf(*table, 1), ElementsAre(50, 50, 50, 150));
    // A row count of 0 is accepted and changes nothing.
    EXPECT_TRUE(table->SplitCell(0, 0, 2, 0));
    EXPECT_EQ(table->GetColumns(0), 4U);
    EXPECT_TRUE(spansAgreeWithRows(*table));
}

TEST_F(Grid, SplitsASpanningCellWhereverItStandsInEachRow) {
    auto const table = newTable(document, {"a|b", "c|d|"});
    setWidths(*table, 1, {75, 75, 150});
    // The cells have different positions, 1 and 2, but both reach from 150 to 300 and can be
    // merged.
    ASSERT_TRUE(table->MergeCells(cellsAt(*table, {{0, 1}, {1, 2}})));
    // A cell that spans two rows cannot be cut into three.
    EXPECT_FALSE(table->SplitCell(0, 1, 1, 3));
    ASSERT_TRUE(table->SplitCell(0, 1, 2, 1));
    EXPECT_EQ(textsOf(*table), (TextRows{"a|b|", "c|d|b|"}));
    ASSERT_TRUE(table->SplitCell(1, 2, 1, 2));
    EXPECT_EQ(textsOf(*table), (TextRows{"a|b|", "c|d||"}));
    EXPECT_TRUE(spansAgreeWithRows(*table));
}

TEST_F(Grid, DeletingAnEntryLeavesASpanningCellInItsOtherRows) {
    // Each entry is the result for the row with its index. Deleting from the middle row cuts the
    // span in two: the text stays with the upper part and the lower row gets an empty cell.
    TextRows const results[] = {{"a", "b|x", "c|x"}, {"a|x", "b", "c|"}, {"a|x", "b|x", "c"}};
    for (std::uint32_t row = 0; row < 3; ++row) {
        auto const table = newTable(document, {"a|x", "b|", "c|"});
        table->MergeCells(cellsAt(*table, {{0, 1}, {1, 1}, {2, 1}}));
        ASSERT_TRUE(table->DeleteCell(row, 1));
        EXPECT_EQ(textsOf(*table), results[row]);
        // That was the last cell of the row, so the row disappears as well.
        ASSERT_TRUE(table->DeleteCell(row, 0));
        EXPECT_EQ(table->GetRows(), 2U);
        EXPECT_TRUE(spansAgreeWithRows(*table)) << row;
    }
}

/// Edits a table at random, and knows which paragraphs it must still hold.
class RandomGrid : public DocumentTest, public testing::WithParamInterface<unsigned> {
protected:
    std::uint32_t below(std::size_t bound) { return random() % bound; }

    std::set<TavroRef> paragraphs() const {
        std::set<TavroRef> found;
        for (TavroRef const reference : table->GetCollection()) {
            for (TavroRef const child : childrenOf(*openForRead(reference))) found.insert(child);
        }
        return found;
    }

    // Gives every empty cell a paragraph of its own before the next edit, so that a loss in any
    // cell would be noticed.
    void fillNewCells() {
        for (TavroRef const reference : table->GetCollection()) {
            auto const cell = openForWrite<CTavroCell>(reference);
            if (cell->GetSize() == 0) expected.insert(addParagraph(*cell, u"text")->GetReference());
        }
    }

    void deleteRow(std::uint32_t row) {
        for (TavroRef const reference : table->GetRowRecords()[row].cells) {
            auto const cell = openForRead<CTavroCell>(reference);
            // A cell that spans further rows outlives the deleted row, and its paragraphs must
            // still be found.
            if (cell->GetCellRowSpan() > 1) continue;
            for (TavroRef const paragraph : cell->GetCollection()) expected.erase(paragraph);
        }
        EXPECT_TRUE(table->DeleteRow(row));
    }

    void mergeWithNeighbours(std::uint32_t row, std::uint32_t column) {
        Refs cells{table->GetCellRef(row, column)};
        auto const add = [&](Refs const& more) { cells.insert(cells.end(), more.begin(), more.end()); };
        if (below(3) > 0) add(table->GetRightCells(row, column));
        if (below(3) > 0) add(table->GetCellsBellow(row, column));
        bool const possible = table->CanMergeCells(cells);
        EXPECT_EQ(table->MergeCells(cells), possible);
        merges += possible;
    }

    void edit() {
        std::uint32_t const row = below(table->GetRows());
        std::uint32_t const column = below(table->GetColumns(row));
        bool const wide = cellAt(*table, row, column)->GetCellWidth() > 10;
        switch (below(8)) {
            case 0: EXPECT_TRUE(table->InsertRow(row, below(2) == 0)); break;
            case 1:
            // The result is not checked, because a spanning cell may refuse the number of rows.
            // Cells of 10 points or less are not divided into columns, which keeps widths from
            // shrinking towards nothing.
            case 2: table->SplitCell(row, column, wide ? 1 + below(3) : 1, 1 + below(3)); break;
            case 3:
            case 4:
                if (table->GetRows() > 4) deleteRow(row);
                break;
            default: mergeWithNeighbours(row, column);
        }
    }

    // Seeded with the test parameter, so a failing sequence can be repeated.
    std::mt19937 random{GetParam()};
    TablePtr const table = adopt(CTavroTable::CreateTable(&document, 4, 4, nullptr, {60, 90, 120, 30}));
    std::set<TavroRef> expected;
    int merges = 0;
};

TEST_P(RandomGrid, StaysAGridAndLosesNoParagraph) {
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE(step);
        fillNewCells();
        edit();
        ASSERT_TRUE(spansAgreeWithRows(*table));
        ASSERT_TRUE(table->ValidateTableSpans());
        // Cells made by this edit are still empty and add nothing to either set.
        ASSERT_EQ(paragraphs(), expected);
        for (std::uint32_t row = 0; row < table->GetRows(); ++row) {
            // Each row must still end at the initial total, 60 + 90 + 120 + 30 = 300.
            ASSERT_NEAR(table->CalcCellRect(row, table->GetColumns(row) - 1).right, 300, 0.01);
        }
    }
    // Guards against a run in which nearly every merge was refused and little was tested.
    EXPECT_GT(merges, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGrid, testing::Range(1U, 9U));

}  // namespace
}  // namespace tavro::test
