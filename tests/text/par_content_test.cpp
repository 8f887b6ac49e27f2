// A paragraph's text, the properties that its items inherit, and combining and splitting them.
#include <random>
#include <string_view>

#include "support/document_test.h"
#include "tavro/text/font.h"
#include "tavro/text/par_properties.h"
#include "tavro/text/par_split.h"

namespace tavro::test {
namespace {

using ID = CTavroTextPropertyID;
using Texts = std::vector<std::u16string>;
using Traits = CTavroTextStyleSet::CTextStyleTraits;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
// Setting this value differs from leaving a property unset: an item that sets it still counts as
// one with a text effect.
constexpr std::uint32_t kOff = CTavroTextStyleSet::st_NoEffect;

class ParContent : public DocumentTest {
protected:
    /// Starts again with one plain item for each text.
    void fill(Texts const& texts) {
        paragraph->DeleteItems(at(0), at(paragraph->Size()));
        for (auto const& text : texts) paragraph->AppendItem()->SetText(text);
    }
    CTavroParagraph::ItemIterator at(std::size_t index) {
        return std::next(paragraph->GetFirstItem().item, static_cast<std::ptrdiff_t>(index));
    }
    Texts texts() const {
        Texts all;
        for (CTavroParItem const& item : paragraph->GetItems()) all.push_back(item.GetTextRef());
        return all;
    }
    std::vector<Traits> traitsOfCharacters() const {
        std::vector<Traits> all;
        // One object goes through the whole loop, filled again by each item. Traits are repeated
        // for each unit of content, so paragraphs compare equal however their text is divided into
        // items.
        Traits traits;
        for (CTavroParItem const& item : paragraph->GetItems()) {
            item.GetTextStyleTraits(traits);
            all.insert(all.end(), item.GetContentLength(), traits);
        }
        return all;
    }

    CTDBObjectPtrT<CTavroParagraph> paragraph = newParagraph();
};

TEST_F(ParContent, MarksOnlyItemsThatSetASymbolFontThemselves) {
    auto const symbols = adopt(CTavroFont::CreateTavroFont(&document, {}, u"Dingo"));
    auto const letters = adopt(CTavroFont::CreateTavroFont(&document, {}, u"Plain"));
    symbols->SetCharSet(CTavroFont::kSymbolCharSet);
    fill({u"a\uF0B7\uE000", u"b\uF0B7", u"c", u"d"});
    at(0)->SetFontId(symbols->GetID());
    at(2)->SetFontId(letters->GetID());
    at(3)->SetFontId(paragraph->GetID());

    std::u16string text = u"old";
    paragraph->GetText(text, true);
    // The symbol font's characters come as its own codes after the mark; without one they are left out.
    EXPECT_EQ(text, u"<‽Dingo>a\u00B7bcd");
    paragraph->GetText(text);
    EXPECT_EQ(text, u"a\uF0B7\uE000b\uF0B7cd");
}

TEST_F(ParContent, AppendsTheTextBetweenTwoPositions) {
    fill({u"abcdef", u"gh"});
    auto const between = [&](std::size_t first, std::size_t from, std::size_t last, std::size_t to) {
        std::u16string text = u">";
        bool const done =
            paragraph->TranslateToUnicode({paragraph.get(), at(first), from}, {paragraph.get(), at(last), to}, text);
        return done ? text : text + u"refused";
    };
    // The end position is included: 1 to 3 gives bcd. An end equal to the item's length takes the
    // rest of the item, and the position after the last item takes everything. A start behind the
    // end is refused with the text untouched, but a start beyond the item's text throws.
    EXPECT_EQ(between(0, 1, 0, 3), u">bcd");
    EXPECT_EQ(between(0, 4, 0, 6), u">ef");
    EXPECT_EQ(between(0, 4, 1, 0), u">efg");
    EXPECT_EQ(between(0, 1, 2, 0), u">bcdefgh");
    EXPECT_EQ(between(1, 0, 0, 0), u">refused");
    EXPECT_EQ(between(0, 4, 0, 1), u">refused");
    EXPECT_THROW(between(0, 7, 0, 9), std::out_of_range);

    std::u16string text;
    EXPECT_FALSE(newParagraph()->TranslateToUnicode({paragraph.get(), at(0)}, {paragraph.get(), at(1)}, text));
}

TEST_F(ParContent, ItemsInheritFromTheNearestItemThatSetsAProperty) {
    fill({u"a", u"b", u"c"});
    at(0)->SetFontId(7);
    at(0)->SetFontSize(10.0);
    at(1)->SetFontSize(12.0);
    at(1)->SetUnderline(2, kRed);
    at(2)->SetFontId(0);

    std::uint32_t color = 0;
    EXPECT_EQ(GetTavroParItemFontSize(*paragraph, at(0)), 10.0);
    // at(3) is the end position and gives the last size set before it. For the third item the font
    // id 0 does not count as set, so the search goes back to 7.
    EXPECT_EQ(GetTavroParItemFontSize(*paragraph, at(3)), 12.0);
    EXPECT_EQ(GetTavroParItemFontID(*paragraph, at(2)), 7U);
    EXPECT_EQ(GetTavroParItemScale(*paragraph, at(2)), 100.0);
    EXPECT_EQ(GetTavroParItemColor(*paragraph, at(2)), kNoColor);
    EXPECT_EQ(GetTavroParItemUnderline(*paragraph, at(0), color), kOff);
    EXPECT_EQ(GetTavroParItemUnderline(*paragraph, at(2), color), 2U);
    EXPECT_EQ(color, kRed);
    EXPECT_EQ(GetTavroParItemShadow(*paragraph, at(2), color), 0U);
    EXPECT_EQ(color, kNoColor);

    at(1)->SetHighlightColor(kNoColor);
    EXPECT_FALSE(IsTavroParItemWithTextEffect(*at(1)));
    at(1)->SetStrikeThrough(kOff, kOff);
    EXPECT_TRUE(IsTavroParItemWithTextEffect(*at(1)));
}

TEST_F(ParContent, ASearchThatStopsAtTextPassesOnlyEmptyItemsAndSingleSpaces) {
    fill({u"red", u"", u" ", u"ab"});
    at(0)->SetTextColor(kRed);
    // The search begins before the item it is given and checks the property before the text, so
    // the red item is found although it has text. From the end, the item ab sets no colour and
    // stops the search at once.
    EXPECT_EQ(paragraph->FindLastOccurenceOfProperty(ID::TextColor, at(3), true), &*at(0));
    EXPECT_EQ(paragraph->FindLastOccurenceOfProperty(ID::TextColor, true), nullptr);
    EXPECT_EQ(paragraph->FindLastOccurenceOfProperty(ID::TextColor, false), &*at(0));
    EXPECT_EQ(paragraph->FindLastOccurenceOfProperty(ID::TextColor, at(0), false), nullptr);
}

TEST_F(ParContent, FindsSeveralPropertiesAtOnceAndIgnoresNumbersThatAreNoIds) {
    fill({u"a", u"b"});
    at(0)->SetTextColor(kRed);
    at(0)->SetItalic(1);
    at(1)->SetTextColor(kBlue);
    at(1)->SetProperty({200, 1});

    CTavroParPropertySet search(paragraph.get());
    for (ID const id : {ID::TextColor, ID::TextColor, ID::Italic, ID::PageRef, ID{28}, ID{200}}) {
        search.RequireProperty(id);
    }
    search.SetProperty(ID{28}, &*at(0));
    paragraph->FindLastOccurenceOfProperties(search);
    // The repeated id and the two numbers that are no ids leave nothing outstanding. PageRef,
    // which no item sets, is finished as well: it counts as set, with null as its item.
    EXPECT_TRUE(search.NoneRequired());
    EXPECT_EQ(search.GetProperty(ID::TextColor), &*at(1));
    EXPECT_EQ(search.GetProperty(ID::Italic), &*at(0));
    EXPECT_TRUE(search.IsSet(ID::PageRef));
    EXPECT_EQ(search.GetProperty(ID::PageRef), nullptr);
    EXPECT_FALSE(search.IsSet(ID{28}));
}

TEST_F(ParContent, IsMonolithicUnlessTextChangesAPropertyThatEarlierTextHad) {
    fill({u"a", u"", u"b"});
    at(0)->SetFontSize(9.999);
    at(1)->SetFontSize(20.0);
    // The empty item has no text to differ, but it hands its size of 20 on to b.
    EXPECT_FALSE(paragraph->IsMonolithic());

    at(2)->SetFontSize(9.9994);
    at(2)->SetTextColor(kRed);
    at(2)->SetTextRising(2.9);
    CTavroParagraph::CMonolithProps agreed;
    EXPECT_TRUE(paragraph->IsMonolithic(agreed));
    // 9.999 and 9.9994 agree as one size: 9.999 times 1024 is 10238.976, here without its
    // fraction. The rising loses its fraction too, 2.9 to 2. The colour that only b sets breaks
    // nothing and is not listed.
    EXPECT_EQ(agreed, (std::map<ID, std::uint32_t>{{ID::FontSize, 10238}, {ID::TextRising, 2}}));
}

TEST_F(ParContent, CombiningJoinsWhatLooksAlikeWithinASourceLine) {
    fill({u"a", u"b", u"c", u"d", u"e"});
    for (std::size_t const index : {0U, 2U, 3U}) at(index)->SetFontId(1);
    at(2)->SetEndOfLine(true);
    at(4)->SetTextColor(0);
    CombineTavroParItems(*paragraph);
    // b joins a because it inherits font 1. c carries the line mark and stays apart from both
    // sides. Colour 0 does not set e apart from d, which has no colour. Properties that repeat
    // what is inherited are dropped.
    EXPECT_EQ(texts(), (Texts{u"ab", u"c", u"de"}));
    EXPECT_EQ(at(0)->GetFontID(), 1U);
    EXPECT_EQ(at(1)->GetPropertyCount() + at(2)->GetPropertyCount(), 0U);
}

TEST_F(ParContent, CombiningDropsEmptyItemsButKeepsTheirMarks) {
    fill({u"", u"a", u"", u"b", u""});
    at(0)->SetTextColor(kRed);
    at(0)->SetItalic(1);
    at(1)->SetTextColor(kBlue);
    at(2)->SetBookmarkStartID(5);
    at(4)->SetPageRef(5);
    paragraph->CombineParItems();
    // The first item goes, but its italic passes to a, while its red gives way to a's own blue.
    // The items with a bookmark start and a page reference stay although they are empty.
    EXPECT_EQ(texts(), (Texts{u"a", u"", u"b", u""}));
    EXPECT_EQ(GetTavroParItemColor(*paragraph, at(0)), kBlue);
    EXPECT_EQ(GetTavroParItemItalic(*paragraph, at(0)), 1U);

    fill({u"a", u""});
    at(1)->SetTextColor(kRed);
    paragraph->CombineParItems();
    EXPECT_EQ(texts(), Texts{u"a"});
}

TEST_F(ParContent, RemovesBlankItemsAndColumnBreaks) {
    fill({u"", u"", u"", u"a", u"", u"", u"\x0E", u"b\x0E", u"\x0E"});
    at(3)->SetEndOfLine(true);
    at(8)->SetInlineShapeID(9);
    paragraph->RemoveEmptyParItems();
    EXPECT_TRUE(paragraph->EraseColBreak());
    // In the end one empty item is left on each side of a, and b has lost its break. The last
    // break belongs to an inline shape and stays, so a second call finds nothing to erase.
    EXPECT_EQ(texts(), (Texts{u"", u"a", u"", u"b", u"\x0E"}));
    EXPECT_FALSE(paragraph->EraseColBreak());
}

TEST_F(ParContent, SplitsOutAnInterval) {
    // An interval that is empty or reaches past the six characters splits nothing. SIZE_MAX + 2
    // wraps round to 1, so a check of the plain sum would let it pass.
    struct Case {
        std::size_t start, count;
        Texts pieces;
    } const cases[] = {
        {2, 2, {u"ab", u"cd", u"ef"}}, {0, 2, {u"ab", u"cdef"}}, {4, 2, {u"abcd", u"ef"}},   {0, 6, {u"abcdef"}},
        {2, 0, {u"abcdef"}},           {5, 2, {u"abcdef"}},      {SIZE_MAX, 2, {u"abcdef"}},
    };
    for (auto const& [start, count, pieces] : cases) {
        fill({u"abcdef"});
        at(0)->SetEndOfLine(true);
        // The result is the number of items added. The end-of-line mark has to move to the last
        // piece, where the line still ends.
        EXPECT_EQ(SplitTavroParByCharInterval(at(0), start, count, *paragraph), std::ssize(pieces) - 1);
        EXPECT_EQ(texts(), pieces);
        for (std::size_t index = 0; index < paragraph->Size(); ++index) {
            EXPECT_EQ(at(index)->IsEndOfLine(), index + 1 == pieces.size());
        }
    }
}

TEST_F(ParContent, SplitsOutCharactersAndInlineShapes) {
    fill({u"a,,b", u",,", u",c,"});
    // With false, neighbouring matches stay together, but only within an item: the commas of the
    // second and third items are not joined. With true, each match is a piece of its own.
    EXPECT_TRUE(SplitTavroParByChar(u',', false, *paragraph));
    EXPECT_EQ(texts(), (Texts{u"a", u",,", u"b", u",,", u",", u"c", u","}));
    EXPECT_FALSE(SplitTavroParByChar(u',', false, *paragraph));

    fill({u"a,;bc"});
    EXPECT_TRUE(SplitTavroParByChars({u',', u';'}, true, *paragraph));
    EXPECT_EQ(texts(), (Texts{u"a", u",", u";", u"bc"}));

    fill({u"ab日本cd", u"ef"});
    at(1)->SetInlineShapeID(9);
    SplitTavroParByCJchar(*paragraph);
    SplitTavroParByInlineObjects(*paragraph);
    EXPECT_EQ(texts(), (Texts{u"ab", u"日", u"本", u"cd", u"", u"ef"}));
    EXPECT_EQ(at(4)->GetInlineShapeID(), 9U);
}

TEST_F(ParContent, SplitsWholeCodePoints) {
    fill({u"a\U00020000\U0002A6D6b", u"\U00020000", u"\U0001F600\u6F22"});
    SplitTavroParByCJchar(*paragraph);
    EXPECT_EQ(texts(), (Texts{u"a", u"\U00020000", u"\U0002A6D6", u"b", u"\U00020000", u"\U0001F600", u"\u6F22"}));

    fill({u"a\U0001F600\U0001F600,b"});
    EXPECT_TRUE(SplitTavroParByChars({U'\U0001F600', u','}, false, *paragraph));
    EXPECT_EQ(texts(), (Texts{u"a", u"\U0001F600\U0001F600,", u"b"}));
    EXPECT_TRUE(SplitTavroParByChar(U'\U0001F600', true, *paragraph));
    EXPECT_EQ(texts(), (Texts{u"a", u"\U0001F600", u"\U0001F600", u",", u"b"}));

    // A surrogate names the code point of its own value, which only an unpaired one is.
    fill({u"a\U0001F600b", {u'\xD83D', u'a'}});
    // U+1F600 is stored as D83D DE00. Neither half matches inside the pair, so DE00 finds nothing
    // and D83D just the single one in the second item.
    EXPECT_FALSE(SplitTavroParByChars(std::set<char16_t>{u'\xDE00'}, false, *paragraph));
    EXPECT_TRUE(SplitTavroParByChar(u'\xD83D', false, *paragraph));
    EXPECT_EQ(texts(), (Texts{u"a\U0001F600b", u"\xD83D", u"a"}));
}

TEST_F(ParContent, EveryPieceOfAnItemWithTheIdZeroInheritsAsItDid) {
    fill({u"a", u"b,c"});
    at(0)->SetFontId(7);
    at(0)->SetStyleID(8);
    at(1)->SetFontId(0);
    at(1)->SetStyleID(0);
    ASSERT_TRUE(SplitTavroParByChar(u',', true, *paragraph));
    // Runs from the first piece to the end position. A zero has to stay unset on each piece; taken
    // as a real id it would hide the 7 and 8 of the first item.
    for (std::size_t index = 1; index <= paragraph->Size(); ++index) {
        EXPECT_EQ(GetTavroParItemFontID(*paragraph, at(index)), 7U) << index;
        EXPECT_EQ(GetTavroParItemStyleID(*paragraph, at(index)), 8U) << index;
    }
}

TEST_F(ParContent, RandomParagraphsKeepTheirTextAndLookThroughSplittingAndCombining) {
    constexpr std::u16string_view kPieces[] = {u"a", u"b", u",", u"日", u"\U00020000", u"\U0001F600"};
    // The fixed seed gives the same sequence on each run, so the round named in a failure can be
    // repeated.
    std::mt19937 random(1);
    auto const below = [&](std::uint32_t limit) { return static_cast<std::uint32_t>(random() % limit); };
    for (int round = 0; round < 300; ++round) {
        fill({});
        for (std::uint32_t count = below(8); count > 0; --count) {
            CTavroParItem& item = *paragraph->AppendItem();
            for (std::uint32_t length = below(5); length > 0; --length) item.GetTextRef() += kPieces[below(6)];
            if (below(3) == 0) item.SetTextColor(below(2));
            if (below(3) == 0) item.SetFontSize(10.0 + below(2));
            if (below(6) == 0) item.SetInlineShapeID(1 + below(2));
            item.SetEndOfLine(below(5) == 0);
        }
        auto const before = std::pair(textOf(*paragraph), traitsOfCharacters());
        SplitTavroParByChar(u',', below(2) == 0, *paragraph);
        SplitTavroParByCJchar(*paragraph);
        SplitTavroParByInlineObjects(*paragraph);
        // Text and traits are compared, not items: splitting may only add borders between items,
        // and combining may only remove them.
        ASSERT_TRUE(before == std::pair(textOf(*paragraph), traitsOfCharacters())) << round;
        paragraph->CombineParItems();
        ASSERT_TRUE(before == std::pair(textOf(*paragraph), traitsOfCharacters())) << round;
    }
}

}  // namespace
}  // namespace tavro::test
