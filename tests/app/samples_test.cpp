/*
 * Builds the sample documents that the text classes offer and checks the result. A parameterized
 * suite sends each builder through the same tests: the number of children, pagination, and failure
 * when something is missing. A second fixture, with a font and a section prepared, looks into
 * single samples and compares styles, bookmarks, links, the table of contents and list labels with
 * tables of expected values. The builders find the section to fill through the document, or get
 * its reference, and the results are read back through openForRead.
 */
#include <map>
#include <utility>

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
#include "tavro/tpal/unicode.h"

namespace tavro::test {
namespace {

using Texts = std::vector<std::u16string>;

// One row for each builder; the parameterized tests take all they expect from it.
struct Sample {
    char const* name;
    // A plain function pointer, so the lambdas in the table can't capture. They adapt builders
    // with more parameters by passing null for the rest.
    bool (*build)(CTavroDocBase*);
    std::size_t children;  ///< Of the section that it fills.
    // When false, the builder succeeds in a document that has a section but no font.
    bool needsFont = true;
};

// A null section leaves it to the builder to find the first one. A new row also takes part in the
// pagination test, so its content must fit on the single page set up there.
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
    // The reference is kept instead of the opened object because the section is opened again in a
    // later transaction.
    TavroRef const section = addSection(document)->GetReference();
    // A second, empty section shows that the builder takes the first one and not the last.
    addSection(document);
    // Ends the transaction of the fixture, so the builder has to start and finish one itself.
    transaction.commit();
    EXPECT_TRUE(GetParam().build(&document));

    // Reading needs a transaction again, since the one of the fixture is over.
    auto const reading = Transaction::StartTransaction();
    EXPECT_EQ(openForRead(section)->GetSize(), GetParam().children);
}

TEST_P(EverySample, IsPaginatedWithAllItsParagraphs) {
    addSyntheticFont(document);
    auto const section = addSection(document);
    section->SetPageWidth(12'240);
    // High enough for each sample to fit on one page, which the check of the page count and the
    // use of the first page alone depend on.
    section->SetPageHeight(100'000);
    ASSERT_TRUE(GetParam().build(&document));
    Refs paragraphs = childrenOf(*section);
    // Opening a child as another type gives null, so children such as the text box drop out. They
    // must not show up among the laid out paragraphs either.
    std::erase_if(paragraphs, [](TavroRef child) { return !openForRead<CTavroParagraph>(child); });

    auto* const paginator = new CTavroPaginator(&document);
    document.SetModelPaginator(paginator);
    ASSERT_TRUE(paginator->PaginateDocument());
    ASSERT_EQ(paginator->GetPages().size(), 1U);
    Refs placed;
    for (CLayoutObj const* const object : paginator->GetPages().front()->body) {
        // The cast to a reference throws if the page body holds anything but paragraph layouts,
        // which fails the test.
        auto const& layout = dynamic_cast<CTavroParagraphLayoutObj const&>(*object);
        placed.push_back(layout.reference);
        auto const list = openForRead<CTavroList>(openForRead<CTavroParagraph>(layout.reference)->GetAttachedListRef());
        // Paragraphs outside a list have no label to compare, but they already count as placed.
        if (!list) continue;
        ASSERT_FALSE(layout.lines.at(0)->words.empty());
        // The label is laid out as the first word of the first line and must equal the text that
        // the list generates for the same paragraph.
        EXPECT_EQ(layout.lines.front()->words.front()->GetText(), list->GenerateLevelText(layout.reference));
    }
    // Comparing the whole sequences catches a paragraph that is lost, laid out twice or out of
    // order.
    EXPECT_EQ(placed, paragraphs);
}

// The document gains one thing at a time: none at all, one without a model, one without a section,
// and at last one with a section but no font. The order matters, because the section stays once it
// is added.
TEST_P(EverySample, FailsWithoutWhatItNeeds) {
    CTavroDocBase withoutModel;
    EXPECT_FALSE(GetParam().build(nullptr));
    EXPECT_FALSE(GetParam().build(&withoutModel));
    EXPECT_FALSE(GetParam().build(&document)) << "without a section";
    addSection(document);
    // Only the samples marked as needing no font may succeed here; the others must report failure.
    EXPECT_EQ(GetParam().build(&document), !GetParam().needsFont);
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Samples, EverySample, testing::ValuesIn(kSamples),
                         [](auto const& sample) { return sample.param.name; });

// Gives each test a document with one font and one empty section.
class SampleContent : public DocumentTest {
protected:
    static CTDBObjectPtrT<CTavroParagraph const> paragraphAt(CTavroDocObject const& parent, std::size_t index) {
        // An index past the end throws, so a sample that is too short fails the test instead of
        // reading out of bounds.
        return openForRead<CTavroParagraph>(childrenOf(parent).at(index));
    }
    // Collects the list labels in document order and leaves out paragraphs without a list. Each
    // child must be a paragraph, since it is used without a null check.
    static Texts labelsIn(CTavroDocObject const& parent) {
        Texts labels;
        for (TavroRef const child : parent.GetCollection()) {
            auto const list = openForRead<CTavroList>(openForRead<CTavroParagraph>(child)->GetAttachedListRef());
            if (list) labels.push_back(list->GenerateLevelText(child));
        }
        return labels;
    }

    // Runs before the section is added; the id is kept to check later which font a builder chose.
    std::uint32_t const firstFont = addSyntheticFont(document);
    CTDBObjectPtrT<CTavroSection> section = addSection(document);
};

/// The character properties of the item without its bookmark and hyperlink ids.
CTavroTextStyleSet formatOf(CTavroParItem const& item) {
    CTavroTextStyleSet format;
    format.CopyObject(item);
    // These ids differ from item to item, while the remaining properties are expected to be the
    // same everywhere. The item itself stays unchanged, as they are removed from a copy.
    for (auto const id : {CTavroTextPropertyID::BookmarkStartID, CTavroTextPropertyID::BookmarkEndID,
                          CTavroTextPropertyID::HyperlinkID}) {
        format.RemoveProperty(id);
    }
    return format;
}

Texts itemTextsOf(CTavroParagraph const& paragraph) {
    Texts texts;
    // Empty items are kept as empty strings, so the number of items is compared too.
    for (CTavroParItem const& item : paragraph.GetItems()) texts.emplace_back(item.GetText());
    return texts;
}

double fontSizeOf(CTavroParItem const& item) {
    double points = 0.0;
    // A missing size is recorded as a failure, but the test goes on with the value returned.
    EXPECT_TRUE(item.GetFontSize(points));
    return points;
}

struct SampleStyle {
    char16_t const* name;
    char16_t const* basedOn;  ///< Empty for none.
    CTavroParAlignment alignment;
    double before;  ///< Points, as the three that follow.
    double after;
    double firstLine;  ///< 600 twips in the indented styles.
    double fontSize;   ///< Resolved along the chain, as the weight and the italic flag.
    std::uint32_t weight;
    bool italic;
};

// My Heading 2 is based on My Heading 1 and shares its weight of 700, yet has its own size, 14
// instead of 18 points.
constexpr SampleStyle kSampleStyles[] = {
    {u"Normal", u"", CTavroParAlignment::Left, 0.0, 0.0, 0.0, 10.0, 0, false},
    {u"My Heading 1", u"Normal", CTavroParAlignment::Center, 6.0, 18.0, 0.0, 18.0, 700, false},
    {u"My Heading 2", u"My Heading 1", CTavroParAlignment::Left, 6.0, 6.0, 30.0, 14.0, 700, true},
    {u"My Body", u"Normal", CTavroParAlignment::Justified, 0.0, 6.0, 30.0, 12.0, 0, false},
};

TEST_F(SampleContent, TheStylesSetWhatTheSampleNeedsAndTheHeadingsInherit) {
    ASSERT_TRUE(CTavroParStyle::CreateTestStyleSample(&document, section->GetReference()));
    std::map<std::u16string, TavroRef> styles;
    for (TavroRef const style : openForRead(model()->GetParStyleCollection())->GetCollection()) {
        styles[openForRead<CTavroParStyle>(style)->GetStyleName()] = style;
    }
    // The default style is taken from the model itself, so the test doesn't depend on its being in
    // the collection.
    styles[u"Normal"] = model()->GetDefaultParStyle();
    for (auto const& expected : kSampleStyles) {
        SCOPED_TRACE(pal::ToUTF8(expected.name));
        // An unknown name makes the map add a null reference, so a missing style ends at the
        // assertion below.
        auto const style = openForRead<CTavroParStyle>(styles[expected.name]);
        ASSERT_TRUE(style);
        auto const basedOn = openForRead<CTavroParStyle>(style->GetStyleBasedOn());
        // A style without a base gives an empty string, as the row for Normal expects.
        EXPECT_EQ(std::u16string(basedOn ? basedOn->GetStyleName() : u""), expected.basedOn);
        EXPECT_EQ(style->GetAlignment(), expected.alignment);
        EXPECT_EQ(style->GetBeforeSpacing(), expected.before);
        EXPECT_EQ(style->GetAfterSpacing(), expected.after);
        EXPECT_EQ(style->GetFirstLineIndentInPoints(), expected.firstLine);
        CTavroTextStyleSet properties;
        CTavroTextStyleSet::CTextStyleTraits traits;
        // The character properties are gathered along the chain before the traits are read, as the
        // expected size, weight and italic flag are the resolved ones.
        style->GetActualTextStyleData(properties);
        properties.GetTextStyleTraits(traits);
        EXPECT_EQ(std::tuple(traits.fontSize, traits.weight, traits.italic),
                  std::tuple(expected.fontSize, expected.weight, expected.italic));
    }

    using Styled = std::pair<std::u16string, std::u16string>;
    // Text and style are compared as one list in document order, which also covers the number of
    // paragraphs.
    std::vector<Styled> paragraphs;
    for (TavroRef const child : section->GetCollection()) {
        auto const paragraph = openForRead<CTavroParagraph>(child);
        auto const style = openForRead<CTavroParStyle>(paragraph->GetAttachedParagraphStyleRef());
        paragraphs.emplace_back(textOf(*paragraph), style->GetStyleName());
    }
    EXPECT_EQ(paragraphs, (std::vector<Styled>{{u"Heading 1 Style", u"My Heading 1"},
                                               {u"Heading 2 Style (1-st)", u"My Heading 2"},
                                               {u"Here is can be a long long body", u"My Body"},
                                               {u"Heading 2 Style (2-nd)", u"My Heading 2"},
                                               {u"Here is can be another long long body", u"My Body"}}));
}

/// The texts of the four items of each paragraph, the second and the fourth empty.
std::vector<Texts> const kBookmarkTexts = {
    {u"1st paragraph. 1st paritem. A bookmark is absent. ", u"", u"1st paragraph. 2nd paritem. A bookmark is absent. ",
     u""},
    {u"2nd paragraph. 1st paritem. A bookmark is absent. ", u"",
     u"2nd paragraph. 2nd paritem. '1st Bookmark' and '3rd Bookmark' are started. ", u""},
    {u"3rd paragraph. 1st paritem. '2nd Bookmark' is started. ", u"",
     u"3rd paragraph. 2nd paritem. A bookmark is absent. ", u""},
    {u"4th paragraph. 1st paritem. '1st Bookmark' is ended. ", u"",
     u"4th paragraph. 2nd paritem. A bookmark is absent. ", u""},
    {u"5th paragraph. 1st paritem. A bookmark is absent. ", u"",
     u"5th paragraph. 2nd paritem. '2nd Bookmark' and '3rd Bookmark' are ended. ", u""},
};

TEST_F(SampleContent, BookmarksAndLinksComeWithTheSampleTextsInTwelvePointsOfTheFirstFont) {
    // A second font next to that of the fixture, so that the check of the font id can tell the
    // first from the last.
    addSyntheticFont(document);
    CTavroTextStyleSet format;
    format.SetFontSize(12.0);
    format.SetFontId(firstFont);
    format.SetCharSpacing(0.0);
    format.SetWordSpacing(0.0);
    format.SetTextRising(0.0);
    format.SetTextScale(100.0);
    format.SetItalic(0);
    format.SetRightToLeft(0);
    format.SetFontWeight(400);
    format.SetTextColor(0);
    format.SetOutlineColor(0xFF0000);
    format.SetOutlineWidth(1.0);
    // The two samples differ only in the first and third item of the first paragraph, where the
    // link texts stand.
    auto linkedTexts = kBookmarkTexts;
    linkedTexts[0][0] = u"1st paragraph. 1st paritem. Link to '1st Bookmark'. ";
    linkedTexts[0][2] = u"1st paragraph. 2nd paritem. Link to '2nd Bookmark'. ";

    ASSERT_TRUE(CTavroBookmark::CreateTestBookmarks(&document));
    // The second builder adds its five paragraphs after the first five instead of replacing them,
    // hence the joined list expected below.
    ASSERT_TRUE(CTavroInternalHyperlink::CreateTestHyperlinks(&document));

    std::vector<Texts> made;
    for (TavroRef const child : section->GetCollection()) {
        auto const paragraph = openForRead<CTavroParagraph>(child);
        made.push_back(itemTextsOf(*paragraph));
        for (CTavroParItem const& item : paragraph->GetItems()) EXPECT_TRUE(formatOf(item).IsEqual(format));
    }
    auto expected = kBookmarkTexts;
    expected.insert(expected.end(), linkedTexts.begin(), linkedTexts.end());
    EXPECT_EQ(made, expected);
}

TEST_F(SampleContent, LinksAndBookmarksStandWhereTheTextsSay) {
    ASSERT_TRUE(CTavroInternalHyperlink::CreateTestHyperlinks(&document));
    Texts marks;
    // Writes a mark as place, action and the first character of the bookmark name. That character
    // is enough because the three names begin with different digits.
    auto const mark = [&](std::u16string const& what, TavroRef bookmark) {
        marks.push_back(what + openForRead<CTavroBookmark>(bookmark)->getBookmarkName().front());
    };
    for (std::size_t index = 0; index < section->GetSize(); ++index) {
        auto const paragraph = paragraphAt(*section, index);
        // The place starts as paragraph number and item 0, and its last character is raised before
        // each item: the third item of the second paragraph becomes 2.3. This works for up to nine
        // paragraphs and nine items.
        std::u16string place{static_cast<char16_t>(u'1' + index), u'.', u'0'};
        for (CTavroParItem const& item : paragraph->GetItems()) {
            ++place.back();
            std::uint32_t id = 0;
            if (item.GetBookmarkStartID(id)) mark(place + u" starts ", document.ToTavroRef(id));
            if (item.GetBookmarkEndID(id)) mark(place + u" ends ", document.ToTavroRef(id));
            // Start, end and link are asked for separately, because one item may carry more than
            // one of them.
            if (!item.GetHyperlinkID(id)) continue;
            // A link leads to its bookmark in two steps: the id gives the hyperlink, whose
            // internal reference gives the bookmark.
            mark(place + u" links ", openForRead<CTavroInternalHyperlink>(document.ToTavroRef(id))->getInternalRef());
        }
    }
    // Two bookmarks start together in the second paragraph. An item reports one start id, so the
    // second start sits on the empty item that follows: 2.3 and 2.4. The ends at 5.3 and 5.4 work
    // the same way. The ranges overlap without being nested: the first ends at 4.1, inside the
    // second.
    EXPECT_EQ(marks, (Texts{u"1.1 links 1", u"1.3 links 2", u"2.3 starts 1", u"2.4 starts 3", u"3.1 starts 2",
                            u"4.1 ends 1", u"5.3 ends 2", u"5.4 ends 3"}));
    Texts names;
    for (TavroRef const bookmark : openForRead(model()->GetBookmarkCollection())->GetCollection()) {
        names.push_back(openForRead<CTavroBookmark>(bookmark)->getBookmarkName());
    }
    EXPECT_EQ(names, (Texts{u"1st Bookmark", u"2st Bookmark", u"3rd Bookmark"}));
    // The third bookmark has no link to it.
    EXPECT_EQ(openForRead(model()->GetHyperlinkCollection())->GetSize(), 2U);
}

struct SampleEntry {
    char16_t const* heading;
    double fontSize;
    double leftIndent;           ///< Points.
    char16_t const* pageNumber;  ///< After the tab, in an item of its own.
};

// No paginator runs in the test that uses these rows, so the page numbers are texts that the
// sample writes itself.
constexpr SampleEntry kSampleEntries[] = {
    {u"Heading 1", 13.0, 0.0, u"\t1"},  {u"Heading 1.1", 12.0, 50.0, u"\t5"},   {u"Heading 1.2", 12.0, 50.0, u"\t10"},
    {u"Heading 2", 13.0, 0.0, u"\t11"}, {u"Heading 2.1", 12.0, 50.0, u"\t100"}, {u"Heading 2.2", 12.0, 50.0, u"\t111"},
};

struct SampleChapter {
    char16_t const* heading;
    double fontSize;
    // How many body paragraphs follow the heading before the next one.
    int bodyParagraphs;
};

// Six headings and eight body paragraphs make 14 children; with the table in front they are the 15
// that the Contents row expects.
constexpr SampleChapter kSampleChapters[] = {
    {u"Heading 1", 16.0, 0}, {u"Heading 1.1", 14.0, 2}, {u"Heading 1.2", 14.0, 2},
    {u"Heading 2", 16.0, 0}, {u"Heading 2.1", 14.0, 2}, {u"Heading 2.2", 14.0, 2},
};

TEST_F(SampleContent, TheTableOfContentsStandsBeforeItsChapters) {
    ASSERT_TRUE(CTavroTOC::CreateTestToc(&document, nullptr));
    auto const table = openForRead<CTavroTOC>(*section->First());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetLevelCount(), 0);
    // Must hold before the loop, which reads one entry of the table for each row.
    ASSERT_EQ(table->GetSize(), std::size(kSampleEntries));
    // The map is keyed by the tab position, which the value repeats.
    CTavroParagraph::TabMap const pageNumberTab{{8400, {8400, CTabulatorType::Left, 1}}};
    for (std::size_t index = 0; index < std::size(kSampleEntries); ++index) {
        auto const& expected = kSampleEntries[index];
        SCOPED_TRACE(pal::ToUTF8(expected.heading));
        auto const entry = paragraphAt(*table, index);
        ASSERT_EQ(itemTextsOf(*entry), (Texts{expected.heading, expected.pageNumber}));
        EXPECT_EQ(fontSizeOf(entry->GetItems().front()), expected.fontSize);
        EXPECT_EQ(entry->GetLeftIndentInPoints(), expected.leftIndent);
        EXPECT_EQ(entry->GetAlignment(), CTavroParAlignment::Left);
        // The getter returns a pointer, so it is checked before the maps are compared.
        ASSERT_NE(entry->GetParTabs(), nullptr);
        EXPECT_EQ(*entry->GetParTabs(), pageNumberTab);
    }

    std::u16string body = u"The quick brown fox jumps over the lazy dog.";
    for (int more = 1; more < 6; ++more) body += u" The quick brown fox jumps over the lazy dog.";
    // Six sentences of 44 characters and the five spaces between them: 6 * 44 + 5 = 269.
    ASSERT_EQ(body.size(), 269U);
    Refs const chapters = childrenOf(*section);
    // Child 0 is the table itself, so the chapters begin at 1.
    std::size_t next = 1;
    // Checks the child at next and moves on by one. A failed assertion leaves only the lambda, so
    // the loop below continues with its next call.
    auto const expectParagraph = [&](std::u16string const& text, double fontSize, CTavroParAlignment alignment,
                                     double firstLine) {
        SCOPED_TRACE(next);
        ASSERT_LT(next, chapters.size());
        auto const paragraph = openForRead<CTavroParagraph>(chapters[next++]);
        ASSERT_EQ(itemTextsOf(*paragraph), Texts{text});
        EXPECT_EQ(fontSizeOf(paragraph->GetItems().front()), fontSize);
        EXPECT_EQ(paragraph->GetAlignment(), alignment);
        EXPECT_EQ(paragraph->GetFirstLineIndentInPoints(), firstLine);
    };
    for (auto const& [heading, fontSize, bodyParagraphs] : kSampleChapters) {
        expectParagraph(heading, fontSize, CTavroParAlignment::Center, 0.0);
        for (int count = 0; count < bodyParagraphs; ++count) {
            expectParagraph(body, 12.0, CTavroParAlignment::Justified, 20.0);  // 400 twips
        }
    }
    // Fails if children are left over after the last chapter.
    EXPECT_EQ(next, chapters.size());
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
    // The label repeats the number of the level above but not its color name: 1.BROWN is followed
    // by (1.0.)OLIVEGREEN, without BROWN.
    EXPECT_EQ(labelsIn(*section).at(9), u"(1.0.)OLIVEGREEN");
    // "1.BROWN" at 42 points, half an em a character.
    EXPECT_DOUBLE_EQ(openForRead<CTavroList>(list)->GetLabelWidth(childrenOf(*section).at(8)), 7 * 21.0);
}

TEST_F(SampleContent, PlainParagraphsDoNotInterruptTheCounting) {
    ASSERT_TRUE(CTavroList::CreateReversedTestList(&document, section->GetReference()));
    // Paragraphs without a list leave no trace in these labels, so the numbers must go on across
    // them. The count also survives the two labels that begin with a: @.2 is followed by @.3.
    EXPECT_EQ(labelsIn(*section), (Texts{u"@.1.a", u"@.2", u"a", u"a.1.a", u"@.3"}));
}

}  // namespace
}  // namespace tavro::test
