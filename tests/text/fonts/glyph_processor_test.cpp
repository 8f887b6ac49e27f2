/*
 * Checks how a paragraph is walked glyph by glyph and how a preprocessing pass rearranges its
 * Arabic text into items. A test fills the fixture's one paragraph through setItems, changes
 * single items, and then either questions it with askEachGlyph or rewrites it with preprocessed.
 * Settings carry on from one item to the next until a later item overrides them, so the order of
 * the items shapes the expected values. Preprocessing can also remove items, after which an index
 * may mean a different item than before.
 */
#include "tavro/text/glyph_processor.h"

#include <cstdlib>
#include <functional>

#include "support/document_test.h"
#include "support/synthetic_font.h"
#include "tavro/text/glyph_calculator.h"

namespace tavro::test {
namespace {

using Position = CTavroParGlyphProcessor::CParPosition;
using Texts = std::vector<std::u16string>;
using Forms = std::vector<EGlyphForm>;
using enum EGlyphForm;

// One letter here and three in kWord: the averages expected after a merge weigh the runs by these
// counts.
std::u16string const kBeh = u"\u0628";
std::u16string const kWord = u"\u0628\u064A\u062A";
constexpr std::uint32_t kSomeShape = 999;

class GlyphProcessor : public DocumentTest {
protected:
    /// Replaces the items. The first sets the synthetic font at 10 points.
    void setItems(Texts const& texts) {
        // Only the items go. Settings of the paragraph itself, such as the writing direction, last
        // from one call to the next.
        paragraph->DeleteItems(paragraph->GetItems().begin(), paragraph->GetItems().end());
        for (auto const& text : texts) paragraph->AppendItem()->SetText(text);
        // The list of texts must not be empty, since its first item is dereferenced here. Later
        // items get no font of their own and take this one over.
        item(0).SetFontId(font);
        item(0).SetFontSize(10);
    }
    CTavroParItem& item(int index) { return *at(index, 0).GetIt(); }
    // An index equal to the number of items gives the end of the paragraph, and tests build their
    // end positions that way. The offset counts UTF-16 units and is passed on unchecked, so a test
    // can point beyond an item's text.
    Position at(int index, std::uint64_t offset) {
        return {paragraph.get(), std::next(paragraph->GetFirstItem().item, index), offset};
    }

    Texts preprocessed() {
        // The constructor does the work when its flag is true. The processor is a temporary, but
        // the changed items stay in the paragraph.
        EXPECT_TRUE(CTavroParGlyphProcessor(*paragraph, true).Successfully());
        Texts texts;
        for (auto const& each : paragraph->GetItems()) texts.push_back(each.GetTextRef());
        return texts;
    }

    template <class Question>
    auto askEachGlyph(Question question) {
        // The answer type follows from the question, which may be a lambda or a pointer to a
        // member function such as GetGlyphForm.
        std::vector<std::invoke_result_t<Question, Position const&>> answers;
        auto position = CTavroParGlyphProcessor(*paragraph, false).GetFirstItem();
        while (!position.IsAtEndIt()) {
            answers.push_back(std::invoke(question, position));
            // The step from the last glyph onto the end still succeeds; it takes a further call,
            // made at the end, to get false.
            EXPECT_TRUE(position.NextItem());
        }
        EXPECT_FALSE(position.NextItem());
        return answers;
    }

    std::uint32_t const font = addSyntheticFont(document);
    CTDBObjectPtrT<CTavroParagraph> const paragraph = newParagraph();
};

TEST_F(GlyphProcessor, AGlyphIsAUnitAPairOrAnItemWithoutText) {
    // Four glyphs come from the first item: a letter, a surrogate pair, a lone high surrogate and
    // a hyphen. The two items without text give one glyph each, told apart only by the inline
    // shape set on the second of them.
    setItems({u"a\U0001F600\xD800-", u"", u"", u"\t\U0001F600"});
    item(2).SetInlineShapeID(kSomeShape);
    EXPECT_EQ(askEachGlyph([](Position const& each) { return each.GetGlyphUnicodes_NoSmallCaps(); }),
              (Texts{u"a", u"\U0001F600", u"\xD800", u"-", u"", u"", u"\t", u"\U0001F600"}));
    EXPECT_EQ(askEachGlyph([](Position const& each) { return each.IsExistingGlyph(); }),
              (std::vector{true, true, true, true, false, false, false, true}));
    // The hyphen, the inline object and the tab break a word. The plain empty item does not,
    // though it has no glyph either.
    EXPECT_EQ(askEachGlyph([](Position const& each) { return each.IsWordBreak(); }),
              (std::vector{false, false, false, true, false, true, true, false}));
    constexpr auto kNone = IPhysicalFont::kNoGlyph;
    constexpr auto kAstral = SyntheticFontInfo::kAstralGlyph;
    EXPECT_EQ(askEachGlyph([](Position const& each) { return each.GetGlyphIndex(); }),
              (std::vector<std::uint32_t>{'a', kAstral, 0xD800, '-', kNone, kNone, kNone, kAstral}));
}

TEST_F(GlyphProcessor, TheEndHasNoGlyph) {
    setItems({u"a"});
    for (auto const& end : {Position(), at(1, 0)}) {
        // Starts as true so that the check below fails unless the call itself writes false.
        bool changed = true;
        EXPECT_EQ(end.GetGlyphUnicodes(changed), u"");
        EXPECT_FALSE(changed || end.IsInlineObject() || end.IsExistingGlyph());
        EXPECT_TRUE(end.IsWordBreak());
        EXPECT_EQ(end.GetGlyphIndex(), IPhysicalFont::kNoGlyph);
    }
    // With no earlier item to inherit from, font 0 leaves the letter without a font and so without
    // an index.
    item(0).SetFontId(0);
    EXPECT_EQ(at(0, 0).GetGlyphIndex(), IPhysicalFont::kNoGlyph);
}

TEST(GlyphText, LigaturesAreSurrogatePairsAndHyphensBreakOnRequest) {
    // A high surrogate alone passes because a low one may still follow. A low surrogate alone, or
    // a pair with one more unit, does not.
    for (auto const* const text : {u"\xD800", u"\U0001F600"}) EXPECT_TRUE(Position::CanBeLigature(text));
    for (auto const* const text : {u"", u"\xDC00", u"\xD800x", u"fi", u"\U0001F600x"})
        EXPECT_FALSE(Position::CanBeLigature(text));
    EXPECT_TRUE(Position::IsWordBreak(u"-", false, true));
    EXPECT_FALSE(Position::IsWordBreak(u"-", false, false));
    EXPECT_FALSE(Position::IsWordBreak(u"  ", false, true));
}

TEST_F(GlyphProcessor, TheTextBetweenTwoPositionsSpansItems) {
    setItems({u"abc", u"de", u"fg"});
    auto const between = [](Position const& from, Position const& to) {
        return Position::GetGlyphUnicodes_NoSmallCaps(from, to);
    };
    EXPECT_EQ(between(at(0, 1), at(0, 2)), u"b");
    EXPECT_EQ(between(at(0, 1), at(2, 1)), u"bcdef");
    // When the second position is the end, the text stops with the item of the first one: "bc",
    // without "de" and "fg".
    EXPECT_EQ(between(at(0, 1), at(3, 0)), u"bc");
    // Offsets beyond the text count as its end, so nothing is taken from "abc" and all of "de".
    EXPECT_EQ(between(at(0, 9), at(1, 9)), u"de");
    EXPECT_EQ(between(at(2, 0), at(0, 1)), u"");
    item(0).SetInlineShapeID(kSomeShape);
    // The item with the shape adds none of its text, and the last item is entered at offset 0,
    // which leaves "de".
    EXPECT_EQ(between(at(0, 0), at(2, 0)), u"de");
}

TEST_F(GlyphProcessor, InheritedSmallCapitalsChangeLettersAndFlagSpaces) {
    setItems({u"a", u"", u"a Aß-\U00010428"});
    // Set on an empty item on purpose: the setting has to reach the next item although this one
    // has no letters to change.
    item(1).SetSmallCaps(1);
    auto const marked = [](Position const& each) {
        bool changed = false;
        auto const text = each.GetGlyphUnicodes(changed);
        return changed ? text + u'*' : text;
    };
    // A star marks glyphs reported as changed. The space is flagged although its text stays the
    // same, while "A", "ß" and the hyphen are neither altered nor flagged. The last letter shows
    // that a surrogate pair is capitalised as a whole.
    EXPECT_EQ(askEachGlyph(marked), (Texts{u"a", u"", u"A*", u" *", u"A", u"ß", u"-", u"\U00010400*"}));
    EXPECT_EQ(at(2, 0).GetGlyphIndex(), std::uint32_t{'A'});
}

TEST_F(GlyphProcessor, PreprocessingIsolatesArabicAndInlineObjects) {
    setItems({u"abc" + kWord + u"def", u"", u"x", kBeh + u" " + kWord});
    item(2).SetInlineShapeID(kSomeShape);
    // The item that was empty from the start stays, and so does the text of the inline object. The
    // space keeps the Arabic on its two sides apart, so no merge follows the split.
    EXPECT_EQ(preprocessed(), (Texts{u"abc", kWord, u"def", u"", u"x", kBeh, u" ", kWord}));
}

TEST_F(GlyphProcessor, OnlyArabicRunsThatLookAlikeAreMerged) {
    struct Case {
        char const* name;
        std::function<void(CTavroParItem&)> change;
        bool merged;
    };
    auto const otherFont = addSyntheticFont(document);
    // The size tolerance lies between 0.005 and 0.02 points. Colour may differ, because it does
    // not change how letters join or how wide they are.
    Case const cases[] = {
        {"colour", [](auto& run) { run.SetTextColor(5); }, true},
        {"nearly the size", [](auto& run) { run.SetFontSize(10.005); }, true},
        {"font 0 inherits", [](auto& run) { run.SetFontId(0); }, true},
        {"size", [](auto& run) { run.SetFontSize(10.02); }, false},
        {"font", [&](auto& run) { run.SetFontId(otherFont); }, false},
        {"weight", [](auto& run) { run.SetFontWeight(700); }, false},
        {"italic", [](auto& run) { run.SetItalic(1); }, false},
        {"small capitals", [](auto& run) { run.SetSmallCaps(1); }, false},
    };
    for (auto const& each : cases) {
        setItems({kWord, kBeh});
        each.change(item(1));
        // A merge moves the text into the later item. The first item stays behind empty, because
        // it holds the font and size for what follows.
        EXPECT_EQ(preprocessed(), (each.merged ? Texts{u"", kWord + kBeh} : Texts{kWord, kBeh})) << each.name;
    }
}

TEST_F(GlyphProcessor, AMergedRunKeepsItsWidthAndSparesTheNextRun) {
    struct Case {
        double firstScale, secondScale, scale, spacing;
    };
    // The first run has three letters 5 wide, the second one letter and a spacing of 2.
    for (auto const& each : {Case{100, 50, 87.5, 0.5}, {0.5, 0.5, 1, 0.475}, {700, 700, 600, 5.5}}) {
        setItems({kWord, kBeh, u"x"});
        item(0).SetTextScale(each.firstScale);
        item(1).SetTextScale(each.secondScale);
        item(1).SetCharSpacing(2);
        preprocessed();

        CTavroGlyphCalculator calculator(&document);
        // The order counts: the state after the merged run is the starting point for the update
        // with the next item below.
        calculator.UpdateCurrentTextStateFromTheParStart(item(1), *paragraph);
        EXPECT_EQ(calculator.GetCurrentTextScale(), each.scale);
        EXPECT_EQ(calculator.GetCurrentCharSpacing(), each.spacing);
        calculator.UpdateCurrentTextState(item(2));
        // The "x" sets no scale or spacing and used to inherit them from the second run. It must
        // still see that run's old values, not the averages now stored there.
        EXPECT_EQ(calculator.GetCurrentTextScale(), each.secondScale);
        EXPECT_EQ(calculator.GetCurrentCharSpacing(), 2.0);
    }
}

TEST_F(GlyphProcessor, MergingGoesOnAlongAChainAndStartsAfreshAfterIt) {
    setItems({kBeh, kBeh, kWord + kWord, u" ", kBeh, kWord});
    item(1).SetCharSpacing(4);
    item(2).SetCharSpacing(2);
    item(5).SetCharSpacing(6);
    // An emptied item goes unless it sets something.
    ASSERT_EQ(preprocessed(), (Texts{u"", u"", kBeh + kBeh + kWord + kWord, u" ", kBeh + kWord}));
    double spacing = 0.0;
    item(2).GetCharSpacing(spacing);
    // One letter without spacing, one with 4 and six with 2 give 16 / 8 = 2. Averaging in pairs
    // without keeping the letter counts would give something else.
    EXPECT_EQ(spacing, (0 + 4 + 6 * 2) / 8.0);
    item(4).GetCharSpacing(spacing);
    // The first letter inherits 2 across the space and the other three have 6, which gives 20 / 4
    // = 5.
    EXPECT_EQ(spacing, (2 + 3 * 6) / 4.0);
}

TEST_F(GlyphProcessor, AMergedRunKeepsTheSpacingThatTheGapBeforeItSets) {
    setItems({kWord, u" ", kBeh, kWord});
    item(1).SetCharSpacing(2);
    ASSERT_EQ(preprocessed(), (Texts{kWord, u" ", kBeh + kWord}));
    // Starts at a value other than the expected one, so the 2 can only come from the merged item.
    double spacing = 0.0;
    item(2).GetCharSpacing(spacing);
    EXPECT_EQ(spacing, 2.0);
}

/// The environment is read once per process, so each of these runs its checks in a process of its own.
class GlyphFormsDeathTest : public GlyphProcessor {
protected:
    // The "threadsafe" style starts the test program again for the child, which runs the test anew
    // up to this point, fixture included. The checks run only in the child, so their changes to
    // the paragraph never reach the parent.
    static void inNewProcess(bool detection, std::function<void()> const& checks) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        auto const run = [&] {
            // This has to come before the first question about a form. Unsetting matters as well,
            // since the child inherits the parent's environment.
            detection ? setenv("TavroGlyphFormDetectionEnabled", "", 1) : unsetenv("TavroGlyphFormDetectionEnabled");
            checks();
            // Failed expectations in the child would be lost to the parent, so they are turned
            // into the exit code.
            std::_Exit(HasFailure());
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    }

    static Forms formsInText(std::u16string const& text) {
        Forms forms;
        // Runs one index past the last unit on purpose, so the result has one form more than the
        // text has units. The extra one is Isolated.
        for (std::size_t index = 0; index <= text.size(); ++index)
            forms.push_back(CTavroParGlyphProcessor::getGlyphForm(text, index));
        return forms;
    }
};

TEST_F(GlyphFormsDeathTest, WithoutTheVariableAllFormsAreIsolated) {
    inNewProcess(false, [&] {
        setItems({kWord});
        EXPECT_EQ(askEachGlyph(&Position::GetGlyphForm), Forms(3, Isolated));
        EXPECT_EQ(formsInText(kWord), Forms(4, Isolated));
    });
}

TEST_F(GlyphFormsDeathTest, InATextOnlyArabicTakesFormsAndHyphensJoin) {
    inNewProcess(true, [&] {
        EXPECT_EQ(formsInText(kBeh), Forms(2, Isolated));
        // The space ends the word. The hyphen is itself Isolated, yet the letters around it join
        // across it as Initial and Final.
        EXPECT_EQ(formsInText(kWord + u" " + kBeh + u"-" + kBeh),
                  (Forms{Initial, Medial, Final, Isolated, Initial, Isolated, Final, Isolated}));
    });
}

TEST_F(GlyphFormsDeathTest, InAParagraphTheWritingDirectionDecidesWhichEndIsInitial) {
    inNewProcess(true, [&] {
        setItems({kWord});
        // While the paragraph is not set to right-to-left writing, the first letter in storage
        // order takes the Final form.
        EXPECT_EQ(askEachGlyph(&Position::GetGlyphForm), (Forms{Final, Medial, Initial}));
        paragraph->SetRightToLeftWriting(1);
        EXPECT_EQ(askEachGlyph(&Position::GetGlyphForm), (Forms{Initial, Medial, Final}));

        setItems({u"a", u"", u"b-c", u"", u"de"});
        item(3).SetInlineShapeID(kSomeShape);
        // The "b" joins the "a" across the empty item, and right-to-left writing is still on, so
        // it is Final. Unlike in a plain text, Latin letters take forms here and the hyphen
        // separates: "c" stands alone between it and the inline object, and "d" starts a new word
        // after that object.
        EXPECT_EQ(at(2, 0).GetGlyphForm(), Final);
        EXPECT_EQ(at(2, 2).GetGlyphForm(), Isolated);
        EXPECT_EQ(at(4, 0).GetGlyphForm(), Initial);
    });
}

}  // namespace
}  // namespace tavro::test
