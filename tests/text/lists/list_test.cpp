/*
 * Checks the labels that a numbered list gives its paragraphs: their text, number and width, and
 * which paragraphs the list counts. A test writes pattern, format and start value into a level of
 * the style, attaches paragraphs to the list, then asks the list for the result. The list refers
 * to the style, so a level changed after the attachment shows in the next label. Attachments move
 * the count on, so the order in which a test adds items is part of what it expects.
 */
#include "tavro/text/list.h"

#include <array>
#include <cmath>

#include "support/document_test.h"
#include "support/synthetic_font.h"
#include "tavro/graphics/text_box.h"
#include "tavro/text/font.h"

namespace tavro::test {
namespace {

using Format = enTavroListFormat;
using Texts = std::vector<std::u16string>;

class List : public DocumentTest {
protected:
    // Returns a copy, so a change has no effect until it goes back through SetListStyleProperty.
    // The pointer is not checked: the index must be 0 to 8, as the style answers 9 with null.
    CTavroListStyleSet level(std::uint32_t index) const { return *style->GetListStyleProperty(index); }
    // Reads the level, changes three settings and writes it back, so its font, size and indent
    // stay. A call without a start value sets the start back to 1.
    void setLevel(std::uint32_t index, std::u16string const& pattern, Format format, std::uint32_t start = 1) {
        CTavroListStyleSet settings = level(index);
        settings.SetListTemplate(pattern);
        settings.SetListFormat(format);
        settings.SetListStartValue(start);
        style->SetListStyleProperty(settings, index);
    }
    TavroRef addItem(std::uint32_t index, CTavroContainer& container) {
        auto const paragraph = addParagraph(container, u"item");
        EXPECT_TRUE(paragraph->AttachList(list->GetReference(), index, CListModelType::Default));
        return paragraph->GetReference();
    }
    TavroRef addItem(std::uint32_t index) { return addItem(index, *section); }
    // Each label is taken straight after its own item is attached, before the next one exists, so
    // the result shows the count as it grows.
    Texts labelsOfNewItems(std::initializer_list<std::uint32_t> levels) {
        Texts labels;
        for (std::uint32_t const index : levels) labels.push_back(list->GenerateLevelText(addItem(index)));
        return labels;
    }

    // Members are initialized from top to bottom: the list takes the reference of the style, so
    // the style has to be declared above it.
    CTDBObjectPtrT<CTavroSection> section = addSection(document);
    CTDBObjectPtrT<CTavroListStyle> style = adopt(CTavroListStyle::CreateListStyle(&document));
    CTDBObjectPtrT<CTavroList> list =
        adopt(CTavroList::CreateList(&document, topic()->GetReference(), style->GetReference()));
};

// The value stays unsigned while its decimal text is signed: 2147483648 is written as -2147483648
// but still reported as 2147483648. Letters repeat with each round of 26: for 6630, 6629 / 26 is
// 254, so the letter stands 255 times, and 6629 % 26 is 25, which is Z. 6631 would need 256
// letters and comes as digits. So does 244999 in Roman numerals, although 244 + 6 = 250 characters
// would do.
TEST_F(List, WritesNumbersInEveryFormat) {
    using enum enTavroListFormat;
    // The number serves as the start value and as the value expected of the level's only item. The
    // parentheses in the pattern make an empty text visible as "()".
    struct Case {
        Format format;
        std::uint32_t number;
        std::u16string text;
    } const cases[] = {
        {Decimal, 0, u"0"},
        {Decimal, 2147483648, u"-2147483648"},
        {TwoDigits, 7, u"07"},
        {TwoDigits, 10, u"10"},
        {LowerRoman, 0, u""},
        {LowerRoman, 1994, u"mcmxciv"},
        {UpperRoman, 449, u"CDXLIX"},
        {UpperRoman, 8888, u"MMMMMMMMDCCCLXXXVIII"},
        {UpperRoman, 244887, std::u16string(244, u'M') + u"DCCCLXXXVII"},  // 255 characters
        {LowerRoman, 244888, u"244888"},                                   // 256 characters: decimal from here on
        {UpperRoman, 244999, u"244999"},
        {LowerRoman, 255000, u"255000"},  // 255 ms alone, but past the first that is too long
        {UpperRoman, 4294967294, u"-2"},
        {LowerLetter, 0, u"`"},
        {LowerLetter, 26, u"z"},
        {LowerLetter, 27, u"aa"},
        {UpperLetter, 0, u"@"},
        {UpperLetter, 53, u"AAA"},
        {UpperLetter, 6630, std::u16string(255, u'Z')},
        {UpperLetter, 6631, u"6631"},
        {UpperLetter, 3000000000, u""},
        {LowerLetter, 4294967271, u""},   // n - 1 is -26: no round at all
        {LowerLetter, 4294967272, u"H"},  // n - 1 is -25: one round of a - 25
        {Cjk, 0, u"0"},
        {Cjk, 10, u"十"},
        {Cjk, 11, u"十一"},
        {Cjk, 20, u"二十"},
        {Cjk, 49, u"四十九"},
        {Cjk, 50, u"50"},
        {FinancialSimplified, 10, u"壹拾"},
        {FinancialSimplified, 26, u"贰拾陆"},
        {FinancialTraditional, 6, u"陸"},
        {FinancialTraditional, 33, u"參拾參"},
        {HeavenlyStems, 10, u"癸"},
        {HeavenlyStems, 11, u"11"},
        {IrohaHalfWidth, 25, u"ヰ"},
        {IrohaHalfWidth, 30, u"\uFF8F"},
        {IrohaFullWidth, 30, u"マ"},
        {IrohaFullWidth, 31, u"31"},
        {AiueoHalfWidth, 30, u"\uFF8E"},
        {AiueoFullWidth, 30, u"ホ"},
        {KoreanSyllables, 0, u"0"},
        {KoreanSyllables, 15, u"가"},
        {KoreanConsonants, 28, u"ㅎ"},
        {Circled, 20, u"⑳"},
        {Circled, 21, u"21"},
    };
    TavroRef const item = addItem(0);
    for (auto const& [format, number, text] : cases) {
        setLevel(0, u"(%1)", format, number);
        EXPECT_EQ(list->GenerateLevelText(item), u"(" + text + u")") << static_cast<int>(format) << ": " << number;
        EXPECT_EQ(list->CalculateNumericValue(item), number);
    }
}

// Each table in its well-known order, by code point: a character out of place anywhere must show.
TEST_F(List, WritesEveryEntryOfTheCharacterTables) {
    using enum enTavroListFormat;
    // Each entry is a single UTF-16 unit, so substr can cut out one label. afterLast belongs to
    // the number one past the end: digits where a table runs out, the first character where it
    // starts over.
    struct Table {
        Format format;
        std::u16string_view entries;
        std::u16string_view afterLast;
    } const tables[] = {
        // jia yi bing ding wu ji geng xin ren gui
        {HeavenlyStems, u"\u7532\u4E59\u4E19\u4E01\u620A\u5DF1\u5E9A\u8F9B\u58EC\u7678", u"11"},
        // i ro ha ni ho he to chi ri nu ru wo wa ka yo ta re so tsu ne na ra mu u wi no o ku ya ma
        {IrohaFullWidth,
         u"\u30A4\u30ED\u30CF\u30CB\u30DB\u30D8\u30C8\u30C1\u30EA\u30CC\u30EB\u30F2\u30EF\u30AB\u30E8"
         u"\u30BF\u30EC\u30BD\u30C4\u30CD\u30CA\u30E9\u30E0\u30A6\u30F0\u30CE\u30AA\u30AF\u30E4\u30DE",
         u"31"},
        {IrohaHalfWidth,
         u"\uFF72\uFF9B\uFF8A\uFF86\uFF8E\uFF8D\uFF84\uFF81\uFF98\uFF87\uFF99\uFF66\uFF9C\uFF76\uFF96"
         u"\uFF80\uFF9A\uFF7F\uFF82\uFF88\uFF85\uFF97\uFF91\uFF73\u30F0\uFF89\uFF75\uFF78\uFF94\uFF8F",
         u"31"},
        // a i u e o, ka to ko, sa to so, ta to to, na to no, ha to ho
        {AiueoFullWidth,
         u"\u30A2\u30A4\u30A6\u30A8\u30AA\u30AB\u30AD\u30AF\u30B1\u30B3\u30B5\u30B7\u30B9\u30BB\u30BD"
         u"\u30BF\u30C1\u30C4\u30C6\u30C8\u30CA\u30CB\u30CC\u30CD\u30CE\u30CF\u30D2\u30D5\u30D8\u30DB",
         u"31"},
        {AiueoHalfWidth,
         u"\uFF71\uFF72\uFF73\uFF74\uFF75\uFF76\uFF77\uFF78\uFF79\uFF7A\uFF7B\uFF7C\uFF7D\uFF7E\uFF7F"
         u"\uFF80\uFF81\uFF82\uFF83\uFF84\uFF85\uFF86\uFF87\uFF88\uFF89\uFF8A\uFF8B\uFF8C\uFF8D\uFF8E",
         u"31"},
        {Circled,
         u"\u2460\u2461\u2462\u2463\u2464\u2465\u2466\u2467\u2468\u2469"
         u"\u246A\u246B\u246C\u246D\u246E\u246F\u2470\u2471\u2472\u2473",
         u"21"},
        // ga na da ra ma ba sa a ja cha ka ta pa ha, and from the start again
        {KoreanSyllables, u"\uAC00\uB098\uB2E4\uB77C\uB9C8\uBC14\uC0AC\uC544\uC790\uCC28\uCE74\uD0C0\uD30C\uD558",
         u"\uAC00"},
        {KoreanConsonants, u"\u3131\u3134\u3137\u3139\u3141\u3142\u3145\u3147\u3148\u314A\u314B\u314C\u314D\u314E",
         u"\u3131"},
    };
    TavroRef const item = addItem(0);
    for (auto const& [format, entries, afterLast] : tables) {
        auto const labelOf = [&](std::size_t number) {
            setLevel(0, u"%1", format, static_cast<std::uint32_t>(number));
            return list->GenerateLevelText(item);
        };
        for (std::size_t number = 1; number <= entries.size(); ++number) {
            EXPECT_EQ(labelOf(number), entries.substr(number - 1, 1)) << static_cast<int>(format) << ": " << number;
        }
        EXPECT_EQ(labelOf(entries.size() + 1), afterLast) << static_cast<int>(format);
    }
    // Unlike letters, which grow to aa in the second round, the Korean characters stay single: (47
    // - 1) % 14 is 4, the index of the fifth entry.
    setLevel(0, u"%1", KoreanConsonants, 47);  // three rounds of fourteen, then the fifth
    EXPECT_EQ(list->GenerateLevelText(item), u"\u3141");
}

// Digits one to nine, then the tens: 十一 for 11 and 二十一 for 21 in everyday numerals, 壹拾壹 and 贰拾壹 in
// financial ones.
TEST_F(List, WritesEveryChineseNumberUpToFortyNine) {
    using enum enTavroListFormat;
    constexpr std::uint32_t kTen = 10;
    constexpr std::uint32_t kLast = 49;
    // tens is indexed by the tens digit and is empty below ten. Everyday numerals write ten
    // without a leading one, financial numerals with it.
    struct Numerals {
        Format format;
        std::u16string_view digits;
        std::array<std::u16string_view, 5> tens;
    } const systems[] = {
        {Cjk,
         u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D",
         {u"", u"\u5341", u"\u4E8C\u5341", u"\u4E09\u5341", u"\u56DB\u5341"}},
        {FinancialSimplified,
         u"\u58F9\u8D30\u53C1\u8086\u4F0D\u9646\u67D2\u634C\u7396",
         {u"", u"\u58F9\u62FE", u"\u8D30\u62FE", u"\u53C1\u62FE", u"\u8086\u62FE"}},
        {FinancialTraditional,
         u"\u58F9\u8CB3\u53C3\u8086\u4F0D\u9678\u67D2\u634C\u7396",
         {u"", u"\u58F9\u62FE", u"\u8CB3\u62FE", u"\u53C3\u62FE", u"\u8086\u62FE"}},
    };
    TavroRef const item = addItem(0);
    for (auto const& [format, digits, tens] : systems) {
        for (std::uint32_t number = 1; number <= kLast; ++number) {
            // 21 becomes tens[2] and digits[0]. For 20 no digit may follow: the index 0 - 1 would
            // wrap round to the largest unsigned number.
            std::u16string expected(tens[number / kTen]);
            if (number % kTen != 0) expected += digits[number % kTen - 1];
            setLevel(0, u"%1", format, number);
            EXPECT_EQ(list->GenerateLevelText(item), expected) << static_cast<int>(format) << ": " << number;
        }
    }
}

TEST_F(List, DeeperLevelsRestartAndOuterOnesStartByThemselves) {
    setLevel(0, u"%1.", Format::Decimal);
    setLevel(1, u"(%1.%2)", Format::LowerLetter);
    setLevel(2, u"%1.%2.%3", Format::LowerRoman, 3);
    // The first item is at level 2, so levels 0 and 1 start by themselves as 1 and a, and these
    // count as used: the next item at level 1 is b, the next at level 0 is 2. After that the
    // deeper levels begin anew, level 2 again at iii. Level 8 was not set and shows the default
    // bullet.
    EXPECT_EQ(labelsOfNewItems({2, 2, 1, 0, 1, 2, 8}),
              (Texts{u"1.a.iii", u"1.a.iv", u"(1.b)", u"2.", u"(2.a)", u"2.a.iii", u"•"}));
}

// For the item at level 2, %2%3 first becomes %21 with its own number 1. Then %2 gives way to the
// template of the bullet level, which makes [%1]1, and %1 at last turns into 4. In the opposite
// direction the %1 that the bullet brings in would stay unreplaced.
TEST_F(List, ExpandsEachPlaceholderOnceFromTheOwnLevelOutward) {
    setLevel(0, u"%1 %1 %2", Format::Decimal, 4);
    setLevel(1, u"[%1]", Format::Bullet);
    setLevel(2, u"%2%3", Format::Decimal);
    setLevel(3, u"%4.", Format{18});
    setLevel(4, u"%5.", Format::Decimal);
    EXPECT_EQ(labelsOfNewItems({0, 2, 3, 4}), (Texts{u"4 %1 %2", u"[4]1", u"", u"1."}));
}

TEST_F(List, MarksASymbolFontOnRequestAndMeasuresTheLabelWithoutIt) {
    std::uint32_t const fontId = addSyntheticFont(document);
    setLevel(0, u"%1.\uF0B7\uF01F\uE000", Format::Decimal);
    CTavroListStyleSet settings = level(0);
    settings.SetFontId(fontId);
    settings.SetTextScale(50.0);
    settings.SetCharSpacing(1.0);
    EXPECT_FALSE(settings.IsInitialized());
    settings.SetFontSize(20.0);
    EXPECT_TRUE(settings.IsInitialized());
    style->SetListStyleProperty(settings, 0);

    TavroRef const item = addItem(0);
    // The font is not yet a symbol font, so no mark is written, and the three private use
    // characters drop out.
    EXPECT_EQ(list->GenerateLevelText(item, true), u"1.");
    auto const font = openForWrite<CTavroFont>(document.ToTavroRef(fontId));
    font->SetCharSet(CTavroFont::kSymbolCharSet);
    // The bullet of the symbol font comes as the font's code for it; what lies outside the font's codes is left out.
    EXPECT_EQ(list->GenerateLevelText(item, true), u"<‽" + std::u16string(font->GetFontName()) + u">1.\u00B7");
    EXPECT_EQ(list->GenerateLevelText(item), u"1.\uF0B7\uF01F\uE000");
    // Five characters are measured: the digit, the full stop and three private use characters.
    // Each is 10 wide at size 20, halved by the scale, plus 1 of spacing. The mark adds nothing.
    EXPECT_DOUBLE_EQ(list->GetLabelWidth(item), 5 * (5.0 + 1.0));
}

TEST_F(List, MeasuresACharacterBeyondTheBasicPlaneAsOne) {
    CTavroListStyleSet settings = level(0);
    settings.SetListTemplate(u"%1😀");
    settings.SetListFormat(Format::Decimal);
    settings.SetFontId(addSyntheticFont(document));
    settings.SetFontSize(20.0);
    style->SetListStyleProperty(settings, 0);
    // The emoji takes two UTF-16 units, so the label has three units but two characters, each 10
    // wide at size 20.
    EXPECT_DOUBLE_EQ(list->GetLabelWidth(addItem(0)), 2 * 10.0);
}

TEST_F(List, HasNoLabelForWhatIsNotItsParagraph) {
    setLevel(0, u"%1.", Format::Decimal);
    TavroRef const item = addItem(0);
    // The clone shares the style but takes over no members, so it can neither detach nor number an
    // item of the first list.
    auto const clone = adopt<CTavroList>(list->Clone(&document, Details::SameDocument));
    EXPECT_EQ(clone->GetStyleTavroRef(), style->GetReference());
    EXPECT_FALSE(clone->DetachParagraph(item));
    for (TavroRef const stranger : {item, TavroRef(), staleReference(), section->GetReference()}) {
        EXPECT_EQ(clone->CalculateNumericValue(stranger), 0U);
        EXPECT_EQ(clone->GenerateLevelText(stranger), u"");
        EXPECT_EQ(clone->GetLabelWidth(stranger), 0.0);
    }
}

TEST_F(List, ARefusedAttachmentLeavesTheParagraphInNoList) {
    std::pair<TavroRef, std::uint32_t> const refused[] = {
        {list->GetReference(), 9}, {nullptr, 0}, {staleReference(), 0}, {style->GetReference(), 0}};
    for (auto const& [target, index] : refused) {
        // The paragraph is already in the list at level 3, so the refusal has something to undo. A
        // false result still has an effect: the old list and level are gone, and the list no
        // longer knows the paragraph.
        auto const paragraph = openForWrite<CTavroParagraph>(addItem(3));
        EXPECT_FALSE(paragraph->AttachList(target, index, CListModelType::WithoutTab));
        EXPECT_EQ(paragraph->GetAttachedListRef(), nullptr);
        EXPECT_EQ(paragraph->GetAttachedListLevel(), 0U);
        EXPECT_FALSE(list->DetachParagraph(paragraph->GetReference()));
    }
}

TEST_F(List, CountsInTheOrderOfAttachmentButListsInThatOfTheDocument) {
    setLevel(0, u"%1", Format::Decimal);
    Refs const items{addItem(0), addItem(0), addItem(0, *addSection(document))};
    addParagraph(*section, u"plain");
    // Attaching again moves the item to the end of the count instead of counting it twice. The
    // order is now second, third, first, which makes it number 3.
    openForWrite<CTavroParagraph>(items[0])->AttachList(list->GetReference(), 0, CListModelType::Default);
    EXPECT_EQ(list->CalculateNumericValue(items[0]), 3U);
    EXPECT_EQ(list->GetAttachedParagraphs(), items);

    openForWrite(items[1])->RemoveObject();
    EXPECT_EQ(list->CalculateNumericValue(items[0]), 2U);
}

TEST_F(List, ListsEveryMemberAlsoAfterACopyThatNamesTheList) {
    auto const copy = addParagraph(*section, u"copy");
    Refs const members{addItem(0), addItem(1)};
    copy->CopyObject(*openForRead(members[0]), Details::SameDocument);
    ASSERT_EQ(copy->GetAttachedListRef(), list->GetReference());
    // The copy was never attached by a call; it belongs because the copied content names the list.
    EXPECT_EQ(list->GetAttachedParagraphs(), (Refs{copy->GetReference(), members[0], members[1]}));
}

TEST_F(List, ARemovedParagraphIsNotCountedWhateverListItNamedLast) {
    setLevel(0, u"%1", Format::Decimal);
    auto const other = adopt(CTavroList::CreateList(&document, topic()->GetReference(), style->GetReference()));
    Refs const leaving{addItem(0), addItem(0), addItem(0), addParagraph(*section, u"item")->GetReference()};
    openForWrite(leaving[0])->CopyObject(*newParagraph(), Details::SameDocument);
    openForWrite<CTavroParagraph>(leaving[1])->SetListRef(nullptr);
    // A second AttachParagraph adds a second entry, unlike a repeated AttachList, which moves the
    // item.
    list->AttachParagraph(leaving[2]);
    // Counted by a list that it has never named.
    openForWrite<CTavroParagraph>(leaving[3])->AttachList(other->GetReference(), 0, CListModelType::Default);
    list->AttachParagraph(leaving[3]);
    TavroRef const last = addItem(0);
    // Six entries: one each for the first two, which still count although they no longer name the
    // list, two for the third, one for the fourth, one for the last.
    EXPECT_EQ(list->GenerateLevelText(last), u"6");

    // Removal has to clear both entries of the third paragraph too, or the last item would keep a
    // number above 1.
    for (TavroRef const each : leaving) openForWrite(each)->RemoveObject();
    EXPECT_EQ(list->GenerateLevelText(last), u"1");
}

TEST_F(List, TakesNothingButParagraphs) {
    for (TavroRef const stranger : {TavroRef(), section->GetReference(), staleReference(), style->GetReference()}) {
        EXPECT_FALSE(list->AttachParagraph(stranger));
    }
    TavroRef const item = addItem(0);
    EXPECT_EQ(list->GenerateLevelText(item), u"•");
    EXPECT_EQ(list->GetAttachedParagraphs(), Refs{item});
}

TEST_F(List, ListsTheParagraphsOfAnInlineTextBoxOnce) {
    auto const box = adopt(CTavroTextBox::CreateTextBox(&document, true));
    TavroRef const anchor = addItem(0);
    TavroRef const inside = addItem(0, *openForWrite<CTavroContainer>(box->GetRootContentColl()));
    openForWrite<CTavroParagraph>(anchor)->AddInlineShape(box.get());
    ASSERT_NE(box->GetOwnerRef(), nullptr);
    // A box that is inline in its own text must not make the search go round for ever.
    openForWrite<CTavroParagraph>(inside)->AppendItem()->SetInlineShapeID(box->GetID());
    TavroRef const last = addItem(0);
    EXPECT_EQ(list->GetAttachedParagraphs(), (Refs{inside, anchor, last}));  // The box stands before its anchor.
}

TEST_F(List, AStyleTakesAsManyIndentsAsItIsGiven) {
    // Indents are rounded down to twentieths of a point: 36.049 is 720.98 twentieths and becomes
    // 720, or 36.0, while -0.01 goes down to one negative twentieth, -0.05. NAN leaves its level
    // at the default, 30 points for each step, so 90 at index 3.
    style->InitIndents({36.049, 36.05, -0.01, NAN});
    double const expected[] = {36.0, 36.05, -0.05, 90.0, 120.0, 150.0, 180.0, 210.0, 240.0};
    auto const clone = adopt<CTavroListStyle>(style->Clone(&document, Details::SameDocument));
    for (std::uint32_t index = 0; index < CTavroListStyle::kLevelCount; ++index) {
        double indent = 0.0;
        clone->GetListStyleProperty(index)->GetLeftIndentInPoints(indent);
        EXPECT_DOUBLE_EQ(indent, expected[index]);
    }
    EXPECT_EQ(style->GetListStyleProperty(9), nullptr);
    EXPECT_FALSE(style->SetListStyleProperty({}, 9));
}

}  // namespace
}  // namespace tavro::test
