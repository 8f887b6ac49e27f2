/*
 * Checks the estimated heights of paragraphs and of table rows. A synthetic font makes the height
 * of a line predictable, and addLines fills cells of the fixture's 2 by 2 table before rowHeight
 * asks for the estimate. The row tests build on the paragraph heights, first without a cache and
 * then with one that the caller owns and may change between calls.
 */
#include "tavro/tables/excel_layouter.h"

#include "support/document_test.h"
#include "support/synthetic_font.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/table.h"

namespace tavro::test {
namespace {

class ExcelLayouter : public DocumentTest {
protected:
    /// Adds paragraphs of 10 points, each of which needs a line of 12.
    void addLines(std::uint32_t row, std::uint32_t column, int count) {
        auto const cell = openForWrite<CTavroCell>(table->GetCellRef(row, column));
        for (int line = 0; line < count; ++line) {
            auto const paragraph = addParagraph(*cell, u"x");
            paragraph->GetTailItem()->SetFontId(font);
            paragraph->GetTailItem()->SetFontSize(10);
        }
    }

    double rowHeight(std::uint32_t row, CExcelLayouter::ParagraphHeights* cache = nullptr) const {
        return CExcelLayouter::EstimateExcelRowHeight(table.get(), row, cache);
    }

    std::uint32_t font = addSyntheticFont(document);
    CTDBObjectPtrT<CTavroTable> table = adopt(CTavroTable::CreateTable(&document, 2, 2, nullptr, {50, 50}));
};

TEST_F(ExcelLayouter, ALineIsAsHighAsItsLargestFontNeeds) {
    struct Case {
        double size, height;
        bool hasFont = true;
    };
    // Without a font the height is one and a half times the size, 8 to 12 and 10 to 15, while the
    // synthetic font needs only 12 for size 10. The heights are multiples of 0.75, which a double
    // holds exactly, so EXPECT_EQ can compare them.
    Case const cases[] = {{2.749, 5.25}, {2.75, 6}, {3.25, 6.75}, {4.75, 8.25}, {6.25, 9},      {7.25, 9.75},
                          {7.9, 9.75},   {8, 9.75}, {10, 12},     {11, 13.5},   {8, 12, false}, {10, 15, false}};
    for (auto const [size, height, hasFont] : cases) {
        auto const paragraph = newParagraph(u"x");
        if (hasFont) paragraph->GetTailItem()->SetFontId(font);
        paragraph->GetTailItem()->SetFontSize(size);
        paragraph->AppendItem()->SetFontSize(1);
        EXPECT_EQ(CExcelLayouter::EstimateSingleLineParagraphHeight(*paragraph), height) << size;
        EXPECT_EQ(CExcelLayouter::CalcParagraphHeight(*paragraph, 99), height) << size;
    }
    EXPECT_EQ(CExcelLayouter::EstimateSingleLineParagraphHeight(*adopt(CTavroParagraph::CreateParagraph(&document))),
              0);
}

TEST_F(ExcelLayouter, ARowIsAsHighAsItsHighestCellWithinLimits) {
    addLines(0, 0, 1);
    EXPECT_EQ(rowHeight(0), 14);
    addLines(0, 1, 3);
    EXPECT_EQ(rowHeight(0), 36);
    // The cell now holds 41 lines, and 41 * 12 = 492 is cut to the upper limit of 409. The single
    // line of 12 above was raised to the lower limit of 14.
    addLines(0, 0, 40);
    EXPECT_EQ(rowHeight(0), 409);
    EXPECT_EQ(rowHeight(2), 0);
    EXPECT_EQ(CExcelLayouter::EstimateExcelRowHeight(nullptr, 0, nullptr), 0);
}

TEST_F(ExcelLayouter, SpanningAndVerticalCellsDoNotCountAndCachedHeightsAreUsed) {
    ASSERT_TRUE(table->MergeCells({table->GetCellRef(0, 0), table->GetCellRef(1, 0)}));
    addLines(0, 0, 3);
    addLines(0, 1, 2);
    addLines(1, 1, 1);
    openForWrite<CTavroCell>(table->GetCellRef(0, 1))->SetTextDirection(TavroTextDirection::Vertical);

    CExcelLayouter::ParagraphHeights cache;
    EXPECT_EQ(rowHeight(0, &cache), 14);
    // Three entries match the paragraphs of the spanning cell, not the two of the vertical one.
    EXPECT_EQ(cache.size(), 3u);
    // A planted height far from the real 12 shows that a cached value replaces the measured one.
    cache[*openForRead(table->GetCellRef(1, 1))->First()] = 77;
    EXPECT_EQ(rowHeight(1, &cache), 77);
}

}  // namespace
}  // namespace tavro::test
