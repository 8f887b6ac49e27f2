/*
 * Tests how widths and the font box follow from a text state, and how the next tab stop is found.
 * A calculator first receives a state, looks up the font by its id and keeps the physical font
 * together with the settings; later calls measure with what it kept. Without a font found in this
 * way all measures are zero. The tab stop tests need no font and run on a calculator without a
 * document.
 */
#include "tavro/text/glyph_calculator.h"

#include <cmath>

#include "support/document_test.h"
#include "support/synthetic_font.h"
#include "tavro/text/font.h"

namespace tavro::test {
namespace {

using State = CTavroTextStyleSet::CTextStyleTraits;
using enum ETextVerticalAlignment;
constexpr auto kPlain = EGlyphForm::Isolated;

class GlyphCalculator : public DocumentTest {
protected:
    CTavroGlyphCalculator calculatorWith(State const& state) {
        CTavroGlyphCalculator calculator(&document);
        calculator.UpdateCurrentTextState(state);
        return calculator;
    }
    auto openFont(std::uint32_t id) { return openForWrite<CTavroFont>(document.ToTavroRef(id)); }

    // Its glyphs are half an em wide, so a default state at 10 points gives the 5.0 that many
    // cases expect.
    std::uint32_t const font = addSyntheticFont(document);
};

TEST_F(GlyphCalculator, WithoutAPhysicalFontAllIsZero) {
    CTavroGlyphCalculator calculator(nullptr);
    // There is no document in which to look up the id, so no font is found. The box stays empty
    // even though a rise is set.
    calculator.UpdateCurrentTextState(State{.fontId = font, .textRise = 3, .smallCaps = true});
    EXPECT_EQ(calculator.CalculateGlyphWidthByUnicode('a', kPlain, true), 0.0);
    EXPECT_EQ(calculator.CalculateGlyphWidthByGlyphIndex(5, true, true), 0.0);
    EXPECT_EQ(calculator.GetFontBBox(true), CTavroRect());
    EXPECT_FALSE(calculator.IsSymbolicFont(font));
}

TEST_F(GlyphCalculator, WidthsFollowTheTextState) {
    struct Case {
        char const* name;
        State state;
        double unscaled;
        double viewWidth;
    };
    // The scale applies to the glyph before the spacing is added: 5 * 50% + 1 = 3.5. A negative
    // spacing stops at zero, as 5 - 6 would give -1. At 11 points small capitals count as 9 and a
    // superscript as half the size, 5.5. Both together give 4.5, half of the 9.
    Case const cases[] = {
        {"plain", {}, 5.0, 5.0},
        {"spacing is not scaled", {.charSpacing = 1, .textScale = 50}, 5.0, 3.5},
        {"never negative", {.charSpacing = -6}, 5.0, 0.0},
        {"small capitals at 9", {.fontSize = 11, .smallCaps = true}, 4.5, 4.5},
        {"superscript at 5.5", {.fontSize = 11, .verticalAlignment = Superscript}, 2.75, 2.75},
        {"small subscript at 4.5", {.fontSize = 11, .smallCaps = true, .verticalAlignment = Subscript}, 2.25, 2.25},
    };
    for (auto [name, state, unscaled, viewWidth] : cases) {
        state.fontId = font;
        auto const calculator = calculatorWith(state);
        EXPECT_EQ(calculator.CalculateGlyphWidthByUnicode('a', kPlain, false), unscaled) << name;
        EXPECT_EQ(calculator.CalculateGlyphViewWidthByUnicode('a', kPlain, true), viewWidth) << name;
        // A glyph index does not tell whether its character was lower case, so the caller has to
        // say if the reduced size applies.
        EXPECT_EQ(calculator.CalculateGlyphViewWidthByGlyphIndex('A', true, state.smallCaps), viewWidth) << name;
    }
}

TEST_F(GlyphCalculator, SmallCapitalsMeasureLowerCaseAsReducedCapitals) {
    auto const sans = addFont(document, *findInstalledFont(u"Liberation Sans"));
    auto const calculator = calculatorWith({.fontId = sans, .fontSize = 11, .smallCaps = true});
    // 'a' is measured with the 1366 units of 'A' but at 9 points, about 6.003, while 'A' itself
    // keeps 11. A blank is reduced too. A digit and ß have no single capital character to change
    // to, so they keep their own glyph and the full size.
    struct Case {
        char16_t character;
        double size;
        int units;
    };
    // Georgian has capitals, but not in this font.
    for (auto const& each :
         {Case{'a', 9, 1366}, {'A', 11, 1366}, {' ', 9, 569}, {'1', 11, 1139}, {u'ß', 11, 1251}, {u'ა', 11, 2048}}) {
        EXPECT_EQ(calculator.CalculateGlyphWidthByUnicode(each.character, kPlain, true), each.size * each.units / 2048)
            << +each.character;
    }
    EXPECT_EQ(calculator.CalculateGlyphWidthByGlyphIndex(0, true, false), 11.0);
}

TEST_F(GlyphCalculator, SlidesAreMeasuredInEighthsOfAPoint) {
    // 10.3 * 0.55 = 5.665. On a slide this is rounded to eighths: 5.665 * 8 = 45.32, so 45 / 8 =
    // 5.625. The scale comes after the rounding: half of it is 2.8125, which is no longer a whole
    // number of eighths.
    State const state{.fontId = addSyntheticFont(document, {.advance = 0.55}), .fontSize = 10.3, .textScale = 50};
    EXPECT_DOUBLE_EQ(calculatorWith(state).CalculateGlyphWidthByUnicode('a', kPlain, false), 5.665);
    document.SetIsPowerPointDocument(true);
    EXPECT_EQ(calculatorWith(state).CalculateGlyphWidthByUnicode('a', kPlain, false), 5.625);
    EXPECT_EQ(calculatorWith(state).CalculateGlyphWidthByGlyphIndex('a', true, false), 2.8125);
}

TEST_F(GlyphCalculator, TheRiseShiftsTheBoxAndKeepsTheBaselineInIt) {
    // Without the rise the box reaches from 8 down to -2. A rise of 5 would move it to 13 and 3,
    // but the lower edge is held at the baseline, 0. With -9 the edges would be -1 and -11, and
    // here the upper one is held at 0.
    EXPECT_EQ(calculatorWith({.fontId = font, .textRise = 5}).GetFontBBox(false), CTavroRect(0, 8, 5, -2));
    EXPECT_EQ(calculatorWith({.fontId = font, .textRise = 5}).GetFontBBox(true), CTavroRect(0, 13, 5, 0));
    EXPECT_EQ(calculatorWith({.fontId = font, .textRise = -9}).GetFontBBox(true), CTavroRect(0, 0, 5, -11));
}

TEST_F(GlyphCalculator, ThePhysicalFontChangesOnlyForAnotherFont) {
    auto calculator = calculatorWith({.fontId = font});
    auto const* const physical = openFont(font)->GetIPhysicalFont();
    // Zero, an unknown id and the id of an object that is not a font must all keep the physical
    // font in use.
    for (std::uint32_t const id : {0u, 9999u, topic()->GetID()}) {
        calculator.UpdateCurrentTextState(State{.fontId = id});
        EXPECT_EQ(calculator.GetCurrentFont(), physical) << id;
        EXPECT_FALSE(calculator.IsSymbolicFont(id));
    }
    auto const bare = adopt(CTavroFont::CreateTavroFont(&document, 0, u"Bare"));
    bare->SetCharSet(CTavroFont::kSymbolCharSet);
    calculator.UpdateCurrentTextState(State{.fontId = bare->GetID()});
    // Unlike an unknown id, a real font without a physical font does replace the current one, here
    // with null.
    EXPECT_EQ(calculator.GetCurrentFont(), nullptr);
    EXPECT_TRUE(calculator.IsSymbolicFont(bare->GetID()));
    EXPECT_FALSE(calculator.IsSymbolicFont(font));
}

TEST_F(GlyphCalculator, ItKeepsThePhysicalFontOfARemovedFont) {
    auto const calculator = calculatorWith({.fontId = font});
    // The state is not updated after the removal, so the calculator has to measure with the
    // physical font it already holds. That font must outlive its removed owner.
    openFont(font)->RemoveObject();
    EXPECT_EQ(calculator.CalculateGlyphWidthByUnicode('a', kPlain, true), 5.0);
}

TEST_F(GlyphCalculator, ItemsAreLaidOverTheStateUpToTheGivenOne) {
    auto const paragraph = newParagraph();
    paragraph->GetTailItem()->SetFontId(font);
    auto* const second = paragraph->AppendItem();
    second->SetFontSize(20);
    paragraph->AppendItem()->SetFontSize(30);

    auto calculator = calculatorWith({.textScale = 50});
    // The font comes from the first item and the 20 points from the second, whose own settings are
    // included; the 30 of the third are not. The scale of 50 from the earlier state stays, so 0.5
    // * 20 * 50% = 5.
    calculator.UpdateCurrentTextStateFromTheParStart(*second, *paragraph);
    EXPECT_EQ(calculator.CalculateGlyphWidthByUnicode('a', kPlain, true), 5.0);
    // This item is not in the paragraph, so the walk never meets its end and lays all items over
    // the state, up to the size of 30.
    calculator.UpdateCurrentTextStateFromTheParStart(CTavroParItem(), *paragraph);
    EXPECT_EQ(calculator.GetCurrentFontSize(), 30.0);
}

TEST(TabStops, TheNextStopLiesBeyondThePosition) {
    using enum CTabulatorType;
    constexpr CTabulatorType kUntouched{9};
    constexpr CTabulatorType kOther{2};
    // Tab positions are in twentieths of a point: 720 is 36 points and 1440 is 72.
    CTavroParagraph::TabMap const tabs{{720, {720, Right}}, {1440, {1440, kOther}}};
    struct Case {
        double firstLineIndent, leftIndent, from, expected;
        CTabulatorType type;
    };
    // A tab stop counts from the left indent: with an indent of 10 and a position of 30, the stop
    // at 36 is already passed and the next lies at 72 - 10 = 62. A first line hanging by 18 adds a
    // left stop at 18. A stop only 0.005 ahead counts as reached, and where a hanging indent
    // nearly meets a real tab, the tab wins.
    constexpr Case kCases[] = {
        {0, 0, 0, 36, Right},
        {0, 0, 35.995, 72, kOther},
        {0, 10, 30, 62, kOther},
        {-18, 0, 0, 18, Left},
        {-18, 0, 17.995, 36, Right},
        {-35.995, 0, 0, 36, Right},
        {-100, 0, 72, 72, kUntouched},  // a hanging indent alone is no stop
        {0, -INFINITY, 5, 5, kUntouched},
    };
    CTavroGlyphCalculator const calculator(nullptr);
    for (auto const& each : kCases) {
        double position = each.from;
        auto type = kUntouched;
        // When no stop is found the call returns false and must leave position and type as they
        // were, which the sentinel type makes visible.
        EXPECT_EQ(calculator.ProcessTabSymbol(each.firstLineIndent, &tabs, each.leftIndent, position, type),
                  each.type != kUntouched);
        EXPECT_EQ(position, each.expected) << each.from;
        EXPECT_EQ(type, each.type) << each.from;
        EXPECT_FALSE(FindNextTabStop(each.firstLineIndent, nullptr, 0, position, type));
    }
}

}  // namespace
}  // namespace tavro::test
