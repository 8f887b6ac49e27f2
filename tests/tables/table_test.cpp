/*
 * Checks how a table and its cells hold together when rows, spans, lines, styles and cell contents
 * change. A test builds a small grid from texts, one string for a row with '|' between its cells,
 * calls the table or a cell directly, and compares texts, references, sizes or rectangles. After
 * row edits, spansAgreeWithRows checks that spans still match the rows they cover. Cell is another
 * name for the Table fixture, so both suites share its set-up.
 */
#include <gmock/gmock.h>

#include <limits>

#include "support/tables.h"
#include "tavro/core/doc_object_col.h"
#include "tavro/core/document_ex.h"
#include "tavro/text/styles.h"

namespace tavro::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rule = CTavroTable::CTavroRowHeightRule;

// Ordered comparisons with NaN are false, so a plain test for a value <= 0 would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// As a plug-in would derive it.
struct TableStyle : CTavroDocStyle {
    explicit TableStyle(CTavroDocBase* document) : CTavroDocStyle(document, Kind::TableStyle) {}
};

CTavroBorderLine hidden(CTavroBorderLine line) {
    line.presence = CTavroBorderLine::kHidden;
    return line;
}

class Table : public DocumentTest {
protected:
    // Merges the cells of one column from row first to row last, both included. A failed
    // ASSERT_TRUE ends only this helper, and the calling test goes on.
    static void spanRows(CTavroTable& table, std::uint32_t first, std::uint32_t last, std::uint32_t column) {
        Refs cells;
        for (std::uint32_t row = first; row <= last; ++row) cells.push_back(table.GetCellRef(row, column));
        ASSERT_TRUE(table.MergeCells(cells));
    }
};

TEST_F(Table, IsCreatedAsAFullGridOrNotAtAll) {
    EXPECT_FALSE(CTavroTable::CreateTable(&document, 0, 1, nullptr, {10}));
    EXPECT_FALSE(CTavroTable::CreateTable(&document, 1, 0, nullptr, {}));
    EXPECT_FALSE(CTavroTable::CreateTable(&document, 1, 2, nullptr, {10}));
    EXPECT_FALSE(CTavroTable::CreateTable(&document, 1, 1, nullptr, {kNaN}));
    EXPECT_FALSE(CTavroTable::CreateTable(nullptr, 1, 1, nullptr, {10}));
    EXPECT_FALSE(adopt(new CTavroTable(nullptr))->AppendRow(false));

    auto const table = adopt(CTavroTable::CreateTable(&document, 2, 3, nullptr, {10, 20, 30}));
    EXPECT_EQ(table->GetSize(), 6U);
    EXPECT_THAT(widthsOf(*table, 1), ElementsAre(10, 20, 30));
    EXPECT_TRUE(spansAgreeWithRows(*table));
    // The qualified call takes the size the base class reports. On top come 32 for the table and
    // 40 + 3 * 8 = 64 for each row of three cells, 160 in all.
    EXPECT_EQ(table->SizeOf(false), table->CTavroShape::SizeOf(false) + 32 + 2 * (40 + 3 * 8));
    EXPECT_EQ(adopt(table->Clone(&document, Details::SameDocument))->GetType(), Kind::Shape);
}

TEST_F(Table, RefusesIndexesOutOfRangeAndHeightsThatAreNone) {
    auto const table = newTable(document, {"a|b"});
    for (double const height : {0.0, -1.0, kNaN}) table->SetRowHeight(0, height);
    table->SetRowHeight(1, 20);
    table->SetRowHeightRule(1, Rule::PlusBorders);
    EXPECT_EQ(table->GetRowHeight(0), 14);
    EXPECT_EQ(table->GetRowHeightWithBorders(1), 0);
    // Cut to 32 bits, this index would become 0 and pass for the existing row.
    EXPECT_EQ(table->GetMaxRowSpan(1ULL << 32), 0U);
    EXPECT_FALSE(table->GetCellRef(0, 2) || table->InsertRow(1, true) || table->DeleteRow(1));
    EXPECT_FALSE(table->DeleteCell(0, 2) || table->SplitCell(1, 0, 2, 2) || table->AddColumn(0, true, 10));
    EXPECT_EQ(table->CalcCellRect(0, 2), CTavroRect());
    EXPECT_EQ(textsOf(*table), TextRows{"a|b"});
}

// A style of the wrong kind must change nothing: the table keeps tableStyle and the cell keeps
// textStyle. AppendRow(true) copies the cell's style, so the counts end at 1 and 2, and removing
// the table gives back all three uses.
TEST_F(Table, CountsAsAUserOfItsStyleAndACellOfIts) {
    auto const tableStyle = adopt(new TableStyle(&document));
    auto const textStyle = adopt(CTavroTextStyle::CreateTextStyle(&document));
    auto const table = adopt(CTavroTable::CreateTable(&document, 1, 1, tableStyle->GetReference(), {10}));
    cellAt(*table, 0, 0)->SetCellStyle(textStyle->GetReference());
    table->SetTableStyle(textStyle->GetReference());
    cellAt(*table, 0, 0)->SetCellStyle(tableStyle->GetReference());
    table->AppendRow(true);
    EXPECT_EQ(tableStyle->GetUseCount(), 1U);
    EXPECT_EQ(textStyle->GetUseCount(), 2U);

    table->RemoveObject();
    EXPECT_EQ(tableStyle->GetUseCount() + textStyle->GetUseCount(), 0U);
}

TEST_F(Table, AddsRowsAtBothEnds) {
    auto const table = newTable(document, {});
    EXPECT_FALSE(table->AppendRow(true) || table->PrependRow(true));
    // The row added with false has one cell, which the split makes two. The copies above and below
    // it have two as well, while the last PrependRow(false) puts a row of one cell on top.
    ASSERT_TRUE(table->AppendRow(false) && table->SplitCell(0, 0, 2, 1));
    ASSERT_TRUE(table->PrependRow(true) && table->AppendRow(true) && table->PrependRow(false));
    EXPECT_EQ(textsOf(*table), (TextRows{"", "|", "|", "|"}));
    EXPECT_EQ(*table->First(), table->GetCellRef(0, 0));
}

TEST_F(Table, AnInsertedRowCopiesFormatsAndGrowsTheCellsThatSpanAcrossIt) {
    auto const table = newTable(document, {"a|b", "|c"});
    spanRows(*table, 0, 1, 0);
    table->SetRowHeight(1, 30);
    fillRow(*table, 1, 0xFF);

    // With true the new row goes before the given one, with false after it. The first lands inside
    // the span of a, which grows to rows 0 to 2; the second lands below the span and stays
    // outside.
    ASSERT_TRUE(table->InsertRow(1, true) && table->InsertRow(2, false));
    EXPECT_EQ(textsOf(*table), (TextRows{"a|b", "a|", "a|c", "|"}));
    EXPECT_EQ(table->GetRowHeight(1), 30);
    EXPECT_EQ(cellAt(*table, 1, 1)->GetFillColor(), 0xFFU);
    EXPECT_TRUE(spansAgreeWithRows(*table));

    ASSERT_TRUE(table->DeleteRow(0));
    EXPECT_EQ(table->GetMaxRowSpan(0), 2U);
    EXPECT_TRUE(spansAgreeWithRows(*table));
}

TEST_F(Table, FindsNeighboursByOverlapAndAlongSpans) {
    auto const table = newTable(document, {"a|b|c", "d|e|f", "g|h|i"});
    auto const at = [&](int row, int column) { return table->GetCellRef(row, column); };
    // The first cell reaches 0.005 past the edge at 100 in the row below, too little to count as
    // an overlap. Cell 1 of row 1, from 100 to 200, thus lies under cells 1 and 2, which meet at
    // 150.005.
    setWidths(*table, 0, {100.005, 50, 150});
    EXPECT_THAT(table->GetCellsAbove(1, 1), ElementsAre(at(0, 1), at(0, 2)));
    EXPECT_THAT(table->GetCellsBellow(0, 0), ElementsAre(at(1, 0)));
    EXPECT_THAT(table->GetCellsAbove(0, 0), IsEmpty());
    EXPECT_THAT(table->GetCellsBellow(2, 0), IsEmpty());

    setWidths(*table, 0, {100, 100, 100});
    spanRows(*table, 0, 2, 1);
    spanRows(*table, 0, 1, 2);
    // The cell spans all three rows. The neighbour in the row asked for comes first, then those of
    // the other rows from the top; a neighbour that spans two of these rows is listed twice, as
    // (0, 2) is below.
    EXPECT_THAT(table->GetLeftCells(1, 1), ElementsAre(at(1, 0), at(0, 0), at(2, 0)));
    EXPECT_THAT(table->GetRightCells(2, 1), ElementsAre(at(2, 2), at(0, 2), at(0, 2)));
    EXPECT_THAT(table->GetLeftCells(1, 0), IsEmpty());
    EXPECT_THAT(table->GetRightCells(1, 2), IsEmpty());

    EXPECT_TRUE(table->ValidateTableSpans());
    cellAt(*table, 2, 0)->SetCellWidth(100.02);
    EXPECT_FALSE(table->ValidateTableSpans());
}

TEST_F(Table, MeasuresRowsWithTheirThickestLine) {
    auto const table = newTable(document, {"a|b|c", "d|e|f"});
    spanRows(*table, 0, 1, 2);
    // The line with the largest second number counts, and its third number is added to the height.
    // In row 0 that is 2, not the 5 of the thinner line, and the hidden line of 9 is passed over.
    // The line below (0, 2) falls to row 1, where that cell ends.
    setLine(*table, 0, 0, Side::UpperLine, {0, 0.5, 2});
    setLine(*table, 0, 1, Side::UpperLine, {0, 0.4, 5});
    setLine(*table, 0, 2, Side::UpperLine, hidden({0, 9.0}));
    setLine(*table, 0, 2, Side::LowerLine, {0, 2.0, 3});
    EXPECT_EQ(table->GetRowHeightWithBorders(0), 14);

    for (std::uint32_t const row : {0, 1}) table->SetRowHeightRule(row, Rule::PlusBorders);
    // Row 0 is 14 + 2 = 16 high and row 1 is 14 + 3 = 17, so row 1 ends at 33.
    EXPECT_EQ(table->CalcCellRect(1, 1), CTavroRect(100, 16, 200, 33));
    EXPECT_EQ(table->CalcCellRect(1, 2), CTavroRect(200, 0, 300, 33));
}

TEST_F(Table, TellsInnerLinesFromOuterOnes) {
    auto const table = newTable(document, {"a|b", "c|d", "e|f"});
    // The first flag tells whether a line lies between any two rows from this row on, the second
    // whether each gap between them has one. A line under a single cell is enough for a gap.
    auto const linesFrom = [&](std::uint32_t row) {
        std::pair<bool, bool> found;
        table->HasInternalHorizontalBorders(row, found.first, found.second);
        return found;
    };
    ruleRow(*table, 0, Side::UpperLine);
    ruleRow(*table, 2, Side::LowerLine);
    EXPECT_EQ(linesFrom(0), std::pair(false, false));
    ruleRow(*table, 1, Side::UpperLine);
    EXPECT_EQ(linesFrom(0), std::pair(true, false));
    EXPECT_EQ(linesFrom(1), std::pair(false, false));
    setLine(*table, 1, 0, Side::LowerLine, {});
    EXPECT_EQ(linesFrom(1), std::pair(true, true));
}

TEST_F(Table, PlacesItselfFreelyOnlyWhenItFloats) {
    using Hor = CShapeHorAlignment;
    using Vert = CShapeVertAlignment;
    auto const table = newTable(document, {});
    EXPECT_FALSE(table->SetHorPlacement(CShapeHorAnchoringType(1), Hor::ByOffset, 5));
    EXPECT_FALSE(table->SetVertPlacement(CShapeVertAnchoringType(1), Vert::ByOffset, 5));
    // Accepted, but the requested type 1 does not stand: type 2 is reported. The offset 7 is kept.
    EXPECT_TRUE(table->SetHorPlacement(CShapeHorAnchoringType(1), Hor::Default, 7));
    EXPECT_EQ(table->GetHorAnchoringType(), CShapeHorAnchoringType(2));

    table->SetWrappingType(1);
    // With wrapping type 1 the requested anchoring stands, but Default alignment leaves the offset
    // alone, so 7 remains and not 9.
    EXPECT_TRUE(table->SetHorPlacement(CShapeHorAnchoringType(0), Hor::Default, 9));
    EXPECT_EQ(table->GetHorAnchoringType(), CShapeHorAnchoringType(0));
    EXPECT_EQ(table->GetXOffset(), 7);
    EXPECT_FALSE(table->SetVertPlacement(CShapeVertAnchoringType(3), Vert::ByOffset, 5));
    EXPECT_FALSE(table->SetVertPlacement(CShapeVertAnchoringType(2), Vert::Default, 5));
    EXPECT_TRUE(table->SetVertPlacement(CShapeVertAnchoringType(2), Vert::ByOffset, 5));
    EXPECT_EQ(table->GetYOffset(), 5);
}

TEST_F(Table, ItsContentIsItsCellsAndNotItsOtherChildren) {
    auto const table = newTable(document, {"a"});
    table->AddChild(newParagraph().get());
    std::set<TavroRef> references;
    CollectTavroRefs(table->GetReference(), references);
    EXPECT_EQ(references, (std::set{table->GetReference(), table->GetCellRef(0, 0), *cellAt(*table, 0, 0)->First()}));
}

TEST_F(Table, SurvivesACellRemovedBehindItsBack) {
    auto const table = newTable(document, {"a|b", "c|d"});
    // Goes past the table's own DeleteCell. Splitting or merging the lost cell is then refused,
    // while inserting and deleting rows still works.
    cellAt(*table, 0, 0)->RemoveObject();
    EXPECT_FALSE(table->SplitCell(0, 0, 2, 2) || table->MergeCells({table->GetCellRef(0, 0)}));
    EXPECT_TRUE(table->InsertRow(0, false) && table->GetTableColumns());
    table->AverageColumnGrid({}, 1);
    EXPECT_TRUE(table->DeleteRow(0));
    EXPECT_TRUE(spansAgreeWithRows(*table));
}

using Cell = Table;

TEST_F(Cell, HasThePageOfTheDefaultSectionWithoutMargins) {
    auto const prototype = openForWrite<CTavroSection>(model()->GetDefaultSection());
    prototype->SetPageWidth(1234);
    prototype->SetLeftMargin(100);
    prototype->SetBottomMargin(100);
    auto const cell = cellAt(*newTable(document, {""}), 0, 0);
    EXPECT_EQ(cell->GetPageWidth(), 1234);
    EXPECT_EQ(cell->GetLeftMargin() + cell->GetBottomMargin(), 0);
}

TEST_F(Cell, ReadsOnlyItsParagraphsAndSkipsEmptyOnes) {
    auto const cell = cellAt(*newTable(document, {""}), 0, 0);
    cell->AddShape(adopt(CTavroShape::CreateShape(&document)).get());
    // Paragraph 0 is the empty one that newTable makes, so this is paragraph 1. Empty paragraphs
    // count for the index but not for the text, and the shape counts for neither: indexes 0 to 3
    // exist and 4 does not.
    TavroRef const second = addParagraph(*cell, u"a")->GetReference();
    addParagraph(*cell, u"");
    addParagraph(*cell, u"b");
    EXPECT_EQ(cell->GetText(), u"a\nb");
    EXPECT_EQ(cell->NonEmptyParagraphCount(), 2);
    EXPECT_FALSE(cell->GetParagraph(4));
    CTDBObjectPtr const paragraph = cell->GetParagraph(1);
    EXPECT_EQ(paragraph->GetReference(), second);
    EXPECT_TRUE(paragraph->CloseObject());
}

TEST_F(Cell, ShowsOnlyLinesThatArePresentAndColoured) {
    auto const table = newTable(document, {""});
    auto const cell = cellAt(*table, 0, 0);
    setLine(*table, 0, 0, Side::LeftLine, {0x11, 1});
    setLine(*table, 0, 0, Side::UpperLine, hidden({0x22, 1}));
    setLine(*table, 0, 0, Side::LowerLine, {kNoColor, 1});
    setLine(*table, 0, 0, Side(0x2003), {0x33, 1});
    EXPECT_EQ(cell->GetBorderColor(Side::LeftLine), 0x11U);
    for (Side const side : {Side::UpperLine, Side::LowerLine, Side::RightLine, Side(0x2003)}) {
        EXPECT_FALSE(cell->GetBorderLine(side));
    }

    CTavroPropertyItem const number(5);
    for (unsigned long const id : {0x1FFF, 0x200C}) EXPECT_FALSE(table->SetBorderStyleProperty(0, 0, id, &number));
    EXPECT_TRUE(table->SetBorderStyleProperty(0, 0, keyOf(Side::Fill), &number));
    EXPECT_EQ(cell->GetFillColor(), kNoColor);
    table->RemoveBorderStyleProperty(0, 0, keyOf(Side::Fill));
    EXPECT_FALSE(table->GetBorderStyleProperty(0, 0, keyOf(Side::Fill), true));
    // The four lines set above count 60 each, shown or not; the removed fill adds nothing.
    EXPECT_EQ(cell->SizeOf(true), cell->CTavroSection::SizeOf(true) + 49 + 4 * 60 + cell->GetTextType()->SizeOf());
}

TEST_F(Cell, OwnsItsTextTypeAndGivesItsCloneACopy) {
    auto const cell = cellAt(*newTable(document, {"a"}), 0, 0);
    cell->GetTextType()->Value(u"1.5");
    // Setting the text type the cell already owns must not lose it: 1.5 has to survive into the
    // clone.
    cell->SetTextType(cell->GetTextType());
    auto const clone = adopt<CTavroCell>(cell->Clone(&document, Details::WithChildren));
    cell->SetTextType(nullptr);
    EXPECT_EQ(cell->GetValue() + cell->GetFormat(), u"");
    EXPECT_EQ(clone->GetValue(), u"1.5");
    EXPECT_EQ(clone->GetText(), u"a");
    EXPECT_EQ(clone->GetCellWidth(), 300);
}

TEST_F(Cell, ReadingItsTextTypeLeavesTheHistoryAlone) {
    CTavroDocBaseEx tracked;
    auto const table = newTable(tracked, {"a"});
    tracked.EndStep();
    table->SetCellsGap(2);
    ASSERT_TRUE(tracked.Undo());
    // A read recorded as a change would discard the step waiting for Redo.
    EXPECT_TRUE(CTDBObjectPtrT<CTavroCell>(table->GetCellRef(0, 0))->GetTextType());
    EXPECT_TRUE(tracked.Redo());
}

}  // namespace
}  // namespace tavro::test
