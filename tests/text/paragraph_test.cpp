/*
 * Exercises paragraphs, their items and their chunk lines, mostly through a fixture that supplies
 * the document. Each paragraph test builds its own paragraph and changes it step by step, so later
 * expectations rest on the calls before them. The last two tests need no document: one fills a
 * single item from text states, the other measures lines made of plain chunks.
 */
#include "support/document_test.h"

namespace tavro::test {
namespace {

using Paragraph = DocumentTest;
using Tab = CTavroParagraph::SParagraphTabulator;

TEST_F(Paragraph, AppendsTextToItsLastItemUnlessThatHoldsAShape) {
    auto const paragraph = adopt(CTavroParagraph::CreateParagraph(&document));
    // A null text adds no content, and the end of the returned range, 0xFFFFFFFF, tells this apart
    // from a real append.
    EXPECT_EQ(paragraph->AppendText(nullptr), (CTavroRange{0, 0xFFFFFFFF}));
    EXPECT_EQ(paragraph->GetCurrentContent(), nullptr);
    EXPECT_EQ(paragraph->AppendText(u"abc"), (CTavroRange{0, 3}));
    EXPECT_EQ(paragraph->AppendText(u"de"), (CTavroRange{3, 5}));
    EXPECT_EQ(paragraph->Size(), 1U);
    // The shape closes the tail item to further text, so "f" needs a second item. Its range still
    // starts at 5, because positions count on across items.
    paragraph->GetTailItem()->SetInlineShapeID(9);
    EXPECT_EQ(paragraph->AppendText(u"f"), (CTavroRange{5, 6}));
    EXPECT_EQ(paragraph->Size(), 2U);
}

TEST_F(Paragraph, DeletesOnlyProperRangesOfItems) {
    auto const paragraph = newParagraph();
    EXPECT_TRUE(paragraph->IsEmpty());
    auto const second = findTavroParIterator(*paragraph, *paragraph->AppendItem());
    // Neither call may change anything: this range runs backwards, from the second item to the
    // first, and GetLastItem gives the end position, where there is no item to delete.
    paragraph->DeleteItems(second, paragraph->GetFirstItem().item);
    paragraph->DeleteItem(paragraph->GetLastItem().item);
    EXPECT_FALSE(paragraph->IsEmpty());
    paragraph->DeleteItems(second, paragraph->GetLastItem().item);
    EXPECT_EQ(paragraph->Size(), 1U);
}

TEST_F(Paragraph, KeepsATabStopUnlessItsOwnPositionSaysOtherwise) {
    auto const paragraph = newParagraph();
    Tab const added{1440, CTabulatorType::Right};
    // With true the stop with the greater position stays, with false the one with the smaller, and
    // a tie keeps the held one. Against the added 1440, a held 1000 is thus replaced for true and
    // a held 2000 for false.
    for (auto const& [held, keepGreater, replaced] : {std::tuple{1440, true, false},
                                                      {1440, false, false},
                                                      {1000, true, true},
                                                      {1000, false, false},
                                                      {2000, true, false},
                                                      {2000, false, true}}) {
        // The key stays 1440 while the tab under it may say 1000 or 2000, since AddTab finds the
        // rival by key but compares the positions inside the tabs.
        CTavroParagraph::TabMap const tabs{{1440, {held}}};
        paragraph->SetParTabs(&tabs);
        paragraph->AddTab(added, keepGreater);
        EXPECT_EQ(paragraph->GetParTabs()->at(1440), replaced ? added : Tab{held});
    }
    CTavroParagraph::TabMap const none;
    paragraph->SetParTabs(&none);
    EXPECT_EQ(paragraph->GetParTabs(), nullptr);
}

TEST_F(Paragraph, ACloneLacksTheSourceLinesAndTheNextRunsProperties) {
    auto const paragraph = newParagraph(u"text");
    paragraph->AddTab({720}, false);
    paragraph->SetRightIndentInTwips(40);
    paragraph->GetNextParRunProperties()->SetItalic(1);
    paragraph->SetChunkLines(new CTavroParagraphChunkLines);
    // The second call replaces lines that the paragraph already holds, and the copy onto itself
    // below must not lose the text, tabs or indent that the clone is checked for.
    paragraph->SetChunkLines(new CTavroParagraphChunkLines);
    paragraph->CopyObject(*paragraph, Details::WithChildren);

    auto const clone = adopt<CTavroParagraph>(paragraph->Clone(&document, Details::SameDocument));
    EXPECT_EQ(textOf(*clone), u"text");
    EXPECT_EQ(clone->GetParTabs()->size(), 1U);
    // A point has 20 twips, so 40 twips read back as 2.0.
    EXPECT_EQ(clone->GetRightIndentInPoints(), 2.0);
    EXPECT_EQ(clone->GetNextParRunProperties()->GetPropertyCount(), 0U);
    EXPECT_EQ(clone->GetChunkLines(), nullptr);
}

TEST(ParItem, StartsFromATextState) {
    CTavroParItem item;
    item.SetText(u"old");
    EXPECT_FALSE(CTavroParItem::InitParItem({}, item));
    EXPECT_TRUE(item.IsContentEmpty());

    constexpr std::uint32_t kUnset = 1;
    // One item is reused throughout, so the 700 stored for 450 must be gone when 400 follows. For
    // 400 no weight is stored and the getter leaves its argument at kUnset, whereas 0 is stored as
    // a weight of its own.
    for (auto const& [given, stored] : {std::pair{450U, 700U}, {400U, kUnset}, {0U, 0U}, {900U, 900U}, {1000U, 700U}}) {
        ASSERT_TRUE(CTavroParItem::InitParItem({.fontId = 5, .weight = given}, item));
        std::uint32_t weight = kUnset;
        item.GetFontWeight(weight);
        EXPECT_EQ(weight, stored);
    }
    std::string painted;
    // Modes 4 to 6 give the same colours and outlines as 0 to 2, while 3, 7 and the out-of-range 8
    // give neither.
    for (std::uint32_t mode = 0; mode <= 8; ++mode) {
        CTavroParItem::InitParItem({.fontId = 5, .renderingMode = CTavroParItem::RenderingMode{mode}}, item);
        if (item.CheckProperty(CTavroTextPropertyID::TextColor)) painted += 'f';
        if (item.CheckProperty(CTavroTextPropertyID::OutlineWidth)) painted += 's';
        painted += ',';
    }
    EXPECT_EQ(painted, "f,s,fs,,f,s,fs,,,");
}

TEST(ChunkLines, BoundsSkipEmptyChunks) {
    // With sides of only 0.005 the speck counts as empty, so its position near 100 must not
    // stretch the bounds, whether it comes between other chunks or first.
    CTavroParagraphChunk const speck({100, 100.005, 100.005, 100}, u".");
    CTavroParagraphChunkLine const first{{{{0, 10, 20, 0}, u"a"}, speck, {{5, 30, 40, 5}, u"b"}}};
    CTavroParagraphChunkLine const second{{speck, {{50, 60, 70, 40}, u"c"}}};
    EXPECT_EQ(first.GetBounds(), CTavroRect(0, 30, 40, 0));
    EXPECT_EQ(second.GetBounds(), CTavroRect(50, 60, 70, 40));
    EXPECT_EQ((CTavroParagraphChunkLines{{{}, first, second}}).GetBounds(), CTavroRect(0, 60, 70, 0));
}

}  // namespace
}  // namespace tavro::test
