#include "support/document_test.h"
#include "support/synthetic_font.h"
#include "tavro/graphics/text_box.h"
#include "tavro/layout/paginator.h"
#include "tavro/layout/paragraph_layout.h"
#include "tavro/text/bookmark.h"
#include "tavro/text/hyperlink.h"
#include "tavro/text/list.h"
#include "tavro/text/styles.h"
#include "tavro/text/toc.h"

namespace tavro::test {
namespace {

using Texts = std::vector<std::u16string>;

struct Sample {
    char const* name;
    bool (*build)(CTavroDocBase*);
    std::size_t children;  ///< Of the section that it fills.
    bool needsFont = true;
};

constexpr Sample kSamples[] = {
    {"Styles", [](CTavroDocBase* into) { return CTavroParStyle::CreateTestStyleSample(into, nullptr); }, 5, false},
    {"Contents", [](CTavroDocBase* into) { return CTavroTOC::CreateTestToc(into, nullptr); }, 15, false},
    {"Bookmarks", CTavroBookmark::CreateTestBookmarks, 5},
    {"Hyperlinks", CTavroInternalHyperlink::CreateTestHyperlinks, 5},
    {"List", [](CTavroDocBase* into) { return CTavroList::CreateTestList(into, nullptr, nullptr); }, 15},
    {"Sizes", [](CTavroDocBase* into) { return CTavroList::CreateFontSizeTestList(into, nullptr, nullptr); }, 15},
    {"Colors", [](CTavroDocBase* into) { return CTavroList::CreateColorTestList(into, nullptr, nullptr); }, 15},
    {"Reversed", CTavroList::CreateTestListInRootContent, 10},
    {"Intersected", CTavroList::CreateTestIntersectedListInRootContent, 4},
    {"TextBox", CTavroList::CreateTestListInTextBox, 1},
};

class EverySample : public DocumentTest, public testing::WithParamInterface<Sample> {};

TEST_P(EverySample, FillsTheFirstSectionInATransactionOfItsOwn) {
    addSyntheticFont(document);
    TavroRef const section = addSection(document)->GetReference();
    addSection(document);
    transaction.commit();
    EXPECT_TRUE(GetParam().build(&document));

    auto const reading = Transaction::StartTransaction();
    EXPECT_EQ(openForRead(section)->GetSize(), GetParam().children);
}

TEST_P(EverySample, IsPaginatedWithAllItsParagraphs) {
    addSyntheticFont(document);
    auto const section = addSection(document);
    section->SetPageWidth(12'240);
    section->SetPageHeight(100'000);
    ASSERT_TRUE(GetParam().build(&document));
    Refs paragraphs = childrenOf(*section);
    std::erase_if(paragraphs, [](TavroRef child) { return !openForRead<CTavroParagraph>(child); });

    auto* const paginator = new CTavroPaginator(&document);
    document.SetModelPaginator(paginator);
    ASSERT_TRUE(paginator->PaginateDocument());
    ASSERT_EQ(paginator->GetPages().size(), 1U);
    Refs placed;
    for (CLayoutObj const* const object : paginator->GetPages().front()->body) {
        auto const& layout = dynamic_cast<CTavroParagraphLayoutObj const&>(*object);
        placed.push_back(layout.reference);
        auto const list = openForRead<CTavroList>(openForRead<CTavroParagraph>(layout.reference)->GetAttachedListRef());
        if (!list) continue;
        ASSERT_FALSE(layout.lines.at(0)->words.empty());
        EXPECT_EQ(layout.lines.front()->words.front()->GetText(), list->GenerateLevelText(layout.reference));
    }
    EXPECT_EQ(placed, paragraphs);
}

TEST_P(EverySample, FailsWithoutWhatItNeeds) {
    CTavroDocBase withoutModel;
    EXPECT_FALSE(GetParam().build(nullptr));
    EXPECT_FALSE(GetParam().build(&withoutModel));
    EXPECT_FALSE(GetParam().build(&document)) << "without a section";
    addSection(document);
    EXPECT_EQ(GetParam().build(&document), !GetParam().needsFont);
}

INSTANTIATE_TEST_SUITE_P(Samples, EverySample, testing::ValuesIn(kSamples),
                         [](auto const& sample) { return sample.param.name; });

class SampleContent : public DocumentTest {
protected:
    SampleContent() { addSyntheticFont(document); }

    static CTDBObjectPtrT<CTavroParagraph const> paragraphAt(CTavroDocObject const& parent, std::size_t index) {
        return openForRead<CTavroParagraph>(childrenOf(parent).at(index));
    }
    static Texts labelsIn(CTavroDocObject const& parent) {
        Texts labels;
        for (TavroRef const child : parent.GetCollection()) {
            auto const list = openForRead<CTavroList>(openForRead<CTavroParagraph>(child)->GetAttachedListRef());
            if (list) labels.push_back(list->GenerateLevelText(child));
        }
        return labels;
    }

    CTDBObjectPtrT<CTavroSection> section = addSection(document);
};

TEST_F(SampleContent, TheSecondHeadingInheritsFromTheFirst) {
    ASSERT_TRUE(CTavroParStyle::CreateTestStyleSample(&document, section->GetReference()));
    auto const style = openForRead<CTavroParStyle>(paragraphAt(*section, 3)->GetAttachedParagraphStyleRef());
    CTavroTextStyleSet properties;
    CTavroTextStyleSet::CTextStyleTraits traits;
    style->GetActualTextStyleData(properties);
    properties.GetTextStyleTraits(traits);
    EXPECT_EQ(std::u16string(style->GetStyleName()), u"My Heading 2");
    EXPECT_EQ(std::tuple(traits.fontSize, traits.weight, traits.italic), std::tuple(14.0, 700U, true));
    EXPECT_EQ(style->GetFirstLineIndentInPoints(), 30.0);
}

TEST_F(SampleContent, LinksAndBookmarksStandWhereTheTextsSay) {
    ASSERT_TRUE(CTavroInternalHyperlink::CreateTestHyperlinks(&document));
    Texts marks;
    auto const mark = [&](std::u16string const& what, TavroRef bookmark) {
        marks.push_back(what + openForRead<CTavroBookmark>(bookmark)->getBookmarkName().front());
    };
    for (std::size_t index = 0; index < section->GetSize(); ++index) {
        auto const paragraph = paragraphAt(*section, index);
        std::u16string place{static_cast<char16_t>(u'1' + index), u'.', u'0'};
        for (CTavroParItem const& item : paragraph->GetItems()) {
            ++place.back();
            std::uint32_t id = 0;
            if (item.GetBookmarkStartID(id)) mark(place + u" starts ", document.ToTavroRef(id));
            if (item.GetBookmarkEndID(id)) mark(place + u" ends ", document.ToTavroRef(id));
            if (!item.GetHyperlinkID(id)) continue;
            mark(place + u" links ", openForRead<CTavroInternalHyperlink>(document.ToTavroRef(id))->getInternalRef());
        }
    }
    EXPECT_EQ(marks, (Texts{u"1.1 links 1", u"1.3 links 2", u"2.3 starts 1", u"2.4 starts 3", u"3.1 starts 2",
                            u"4.1 ends 1", u"5.3 ends 2", u"5.4 ends 3"}));
    Texts names;
    for (TavroRef const bookmark : openForRead(model()->GetBookmarkCollection())->GetCollection()) {
        names.push_back(openForRead<CTavroBookmark>(bookmark)->getBookmarkName());
    }
    EXPECT_EQ(names, (Texts{u"1st Bookmark", u"2st Bookmark", u"3rd Bookmark"}));
    EXPECT_EQ(openForRead(model()->GetHyperlinkCollection())->GetSize(), 2U);
}

TEST_F(SampleContent, TheTableOfContentsStandsBeforeItsChapters) {
    ASSERT_TRUE(CTavroTOC::CreateTestToc(&document, nullptr));
    auto const table = openForRead<CTavroTOC>(*section->First());
    EXPECT_EQ(table->GetLevelCount(), 0);
    EXPECT_EQ(textOf(*paragraphAt(*table, 5)), u"Heading 2.2\t111");
    EXPECT_EQ(paragraphAt(*table, 5)->GetLeftIndentInPoints(), 50.0);
    EXPECT_EQ(textOf(*paragraphAt(*section, 2)), u"Heading 1.1");
    EXPECT_EQ(paragraphAt(*section, 3)->GetTextLength(), 269U);
}

TEST_F(SampleContent, TheListInTheTextBoxCountsFromZero) {
    ASSERT_TRUE(CTavroList::CreateTestListInTextBox(&document));
    EXPECT_EQ(labelsIn(*openForRead(openForRead<CTavroTextBox>(*section->First())->GetRootContentColl())),
              (Texts{u"0.", u"(0.0.)", u"0.0.`", u"0.0.a", u"=0.0.a..=", u"=0.0.a.I.=", u"(0.1.)", u"0.1.`", u"1.",
                     u"(1.0.)", u"1.0.`", u"=1.0.`..=", u"•", u"•", u"o"}));
}

TEST_F(SampleContent, EachLevelGetsItsSizeAndTheNameOfItsColorOnce) {
    TavroRef list = nullptr;
    ASSERT_TRUE(CTavroList::CreateColorTestList(&document, nullptr, &list));
    EXPECT_EQ(labelsIn(*section).at(9), u"(1.0.)OLIVEGREEN");
    // "1.BROWN" at 42 points, half an em a character.
    EXPECT_DOUBLE_EQ(openForRead<CTavroList>(list)->GetLabelWidth(childrenOf(*section).at(8)), 7 * 21.0);
}

TEST_F(SampleContent, PlainParagraphsDoNotInterruptTheCounting) {
    ASSERT_TRUE(CTavroList::CreateReversedTestList(&document, section->GetReference()));
    EXPECT_EQ(labelsIn(*section), (Texts{u"@.1.a", u"@.2", u"a", u"a.1.a", u"@.3"}));
}

}  // namespace
}  // namespace tavro::test
