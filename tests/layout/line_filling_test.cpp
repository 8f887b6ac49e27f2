/*
 * Tests how the filler turns the items of a paragraph into lines of placed words. Most tests build
 * a paragraph, lay it out at a given width and compare a short description, in which "ab@10" is a
 * word and its left edge and "|" separates lines. At the default font size a character is 5 wide,
 * so the positions can be checked by hand. The tests go from wrapping and tab stops over list
 * labels, inline objects and fonts to spacing and alignment, and end with input that is refused
 * and with the lifetime of a word.
 */
#include <gmock/gmock.h>

#include "support/layout_test.h"
#include "tavro/graphics/shape.h"

namespace tavro::test {
namespace {

using ParagraphLayouter::CTavroParagraphLayoutFiller;
using testing::ElementsAre;

constexpr auto kRight = CTabulatorType::Right;

class LineFilling : public LayoutTest {
protected:
    // Returns nothing because the ASSERT macro needs a void function to leave early.
    void appendShape(CTavroParagraph& paragraph, double width, double height) {
        auto const shape = adopt(CTavroShape::CreateShape(&document));
        shape->SetWidth(width);
        shape->SetHeight(height);
        ASSERT_TRUE(paragraph.AddInlineShape(shape.get()));
    }
};

// Words are cut from the text as a whole, so one can run across several items, even an empty one.
// The space at which a line wraps is dropped, while one after a hard break counts: the b in the
// last row stands at 5.
TEST_F(LineFilling, CutsTextIntoWordsAndWrapsThem) {
    struct Case {
        Runs runs;
        // A word that ends exactly at the width still fits: in the second row bbbbb runs from 25
        // to 50.
        double width;
        // A positive value moves the first line alone. A negative one leaves the first line at 0
        // and moves the later lines, so -10 puts them at 10.
        int firstLineIndent;
        // A carriage return with a line feed is one break. Breaks at the start or end of the text
        // add no empty line, and after a leading one the first line indent still applies.
        char const* expected;
    };
    Case const cases[] = {
        {{u"aaaaaaaa bbbbbbbb cccccccc"}, 100, 0, "aaaaaaaa@0 bbbbbbbb@45 | cccccccc@0"},
        {{u"aaaa bbbbb c"}, 50, 0, "aaaa@0 bbbbb@25 | c@0"},
        {{u"a bbbbbbbb c"}, 20, 0, "a@0 | bbbbbbbb@0 | c@0"},
        {{u"aaaaaaaa b"}, 20, 0, "aaaaaaaa@0 | b@0"},
        {{u"a  b       c"}, 30, 0, "a@0 b@15 | c@0"},
        {{u"on", u"", u"e t", u"wo"}, 100, 0, "one@0 two@20"},
        {{u"well-known"}, 30, 0, "well-@0 | known@0"},
        {{u"a\u200Bb"}, 100, 0, "a@0 b@5"},
        {{u"a\u2003b"}, 100, 0, "a\u2003@0 b@10"},
        {{u"a\u00ADb\u00AD c"}, 100, 0, "a\u00ADb@0 c@15"},
        {{u"ab\u4E00\u4E8C\u4E09c"}, 20, 0, "ab@0 \u4E00@10 \u4E8C@15 | \u4E09@0 c@5"},
        {{u"a\U0001F600 b"}, 100, 0, "a\U0001F600@0 b@15"},
        {{u"aaaa bbbb cc"}, 50, 10, "aaaa@10 | bbbb@0 cc@25"},
        {{u"aaaa bbbb cc"}, 50, -10, "aaaa@0 bbbb@25 | cc@10"},
        {{u"a bbbbbbbbbb"}, 30, -20, "a@0 | bbbbbbbbbb@20"},
        // Hard breaks.
        {{u"a\r\nb\vc\fd\n\n"}, 100, 0, "a@0 | b@0 | c@0 | d@0"},
        {{u"\u000Ea\u000Eb"}, 100, 10, "a@10 | b@0"},
        {{u"\na"}, 100, 10, "a@10"},
        {{u"aaaa\nb"}, 100, -36, "aaaa@0 | b@36"},
        {{u"aaaa\n b"}, 100, 0, "aaaa@0 | b@5"},
    };
    for (auto const& [runs, width, firstLineIndent, expected] : cases) {
        auto const paragraph = paragraphOf(runs);
        paragraph->SetFirstLineIndentInTwips(twips(firstLineIndent));
        EXPECT_EQ(describe(layOut(*paragraph, width)), expected);
    }
}

// A tab goes to the next stop beyond the text before it. In the third row the text ends at 30, so
// the stop at 30 is passed over and b lands at 60.
TEST_F(LineFilling, MovesTextToTabStops) {
    struct Case {
        char16_t const* text;
        // At a right stop the text up to the next tab or the end is moved so that it ends there:
        // bb ccc is 30 wide and starts at 70 - 30 = 40. Trailing spaces do not count. Text too
        // wide for that starts right behind the text before the tab. With no stops a tab has no
        // width, yet the line can still break there.
        std::vector<std::pair<int, CTabulatorType>> stops;
        char const* expected;
    };
    Case const cases[] = {
        {u"a\tb\tc", {{30, {}}, {60, {}}}, "a@0 b@30 c@60"},
        {u"a\t\tb", {{30, {}}, {60, kRight}}, "a@0 b@55"},
        {u"aaaaaa\tb", {{30, {}}, {60, {}}}, "aaaaaa@0 b@60"},
        {u"aa\tbb ccc", {{70, kRight}}, "aa@0 bb@40 ccc@55"},
        {u"a\tb\tc", {{30, kRight}, {60, kRight}}, "a@0 b@25 c@55"},
        {u"a\tb\tc", {{30, kRight}, {60, {}}}, "a@0 b@25 c@60"},
        {u"aa\tbbb  ", {{70, kRight}}, "aa@0 bbb@55"},
        {u"aa\tbbbbbb cc", {{30, kRight}}, "aa@0 bbbbbb@10 cc@45"},
        {u"aa\tbb", {{30, CTabulatorType{2}}}, "aa@0 bb@10"},
        {u"aaaaaaaa\tb", {{30, {}}}, "aaaaaaaa@0 | b@30"},
        // A stop that lies back to the left takes the tab and the text after it to a new line.
        {u"aaaaaaaa\tb", {{30, kRight}}, "aaaaaaaa@0 | b@25"},
        {u"aaaaaaaa\tbbbbbbbb", {{30, kRight}}, "aaaaaaaa@0 | bbbbbbbb@0"},
        {u"aaaaaaaa\tb", {{30, CTabulatorType{2}}}, "aaaaaaaa@0 | b@0"},
        {u"aaaaaaaa\tb", {{40, kRight}}, "aaaaaaaa@0 b@40"},
        {u"a\n\tb", {{30, {}}}, "a@0 | b@30"},
        {u"a\tb", {}, "a@0 b@5"},
        {u"aaaaaaaaaaaaaaa\tbbbbbbbbbb", {}, "aaaaaaaaaaaaaaa@0 | bbbbbbbbbb@0"},
    };
    for (auto const& [text, stops, expected] : cases) {
        auto const paragraph = paragraphOf({text});
        for (auto const& [points, type] : stops) addStop(*paragraph, points, type);
        EXPECT_EQ(describe(layOut(*paragraph, 100)), expected);
    }
}

TEST_F(LineFilling, CountsStopsFromTheOriginAndRecordsThem) {
    auto const paragraph = paragraphOf({u"a\tb\tc "});
    paragraph->SetLeftIndentInTwips(twips(30));
    // The line starts at 30 - 20 = 10 from the origin. The left indent at 30 acts as a stop of its
    // own and gives 20 within the line, and the stop at 70 gives 60.
    paragraph->SetFirstLineIndentInTwips(twips(-20));
    addStop(*paragraph, 70);
    auto const layout = layOut(*paragraph, 100);
    EXPECT_EQ(describe(layout), "a@0 b@20 c@60");
    EXPECT_THAT(layout.lines[0]->tabs, ElementsAre(CTabulatorPosInfo{{}, 20}, CTabulatorPosInfo{{}, 60}));
    // The trailing space counts here: c ends at 65 and the space at 70, which leaves 30 of 100.
    EXPECT_EQ(layout.lines[0]->remainingWidth, 30);
}

TEST_F(LineFilling, PutsTheListLabelFirst) {
    struct Case {
        char16_t const* levelTemplate;
        // Decides where the label starts and whether a tab follows it. By default it stands at the
        // first line indent of 10 and the text goes to the stop at 50, while without a tab the
        // text follows at 20.
        CListModelType model;
        char const* expected;
    };
    Case const cases[] = {
        {u"%1.", CListModelType::Default, "1.@10 ab@50 c@65"},
        {u"%1.", CListModelType::AtLeftIndent, "1.@0 ab@50 c@65"},
        {u"%1.", CListModelType::WithoutTab, "1.@0 ab@20 c@35"},
        {u"", CListModelType::Default, "ab@10 c@25"},
    };
    for (auto const& [levelTemplate, model, expected] : cases) {
        auto const paragraph = paragraphOf({u"ab c"});
        ASSERT_TRUE(paragraph->AttachList(newList(levelTemplate), 0, model));
        // The indents are set after the list is attached, so they hold even if the list brings its
        // own.
        paragraph->SetLeftIndentInTwips(0);
        paragraph->SetFirstLineIndentInTwips(twips(10));
        addStop(*paragraph, 50);
        auto const layout = layOut(*paragraph, 100);
        EXPECT_EQ(describe(layout), expected);
        EXPECT_DOUBLE_EQ(layout.height, *levelTemplate ? 20 : 10);
        EXPECT_TRUE(layout.IsListParagraph());
    }
}

TEST_F(LineFilling, LabelsAParagraphWithoutItems) {
    auto const paragraph = paragraphOf({});
    paragraph->AttachList(newList(u"%1."), 0, CListModelType::Default);
    paragraph->SetLeftIndentInTwips(0);
    paragraph->SetFirstLineIndentInTwips(0);
    addStop(*paragraph, 10);
    // The label is 10 wide and ends exactly at the stop, so the tab finds none ahead and goes to a
    // second line, which stays empty.
    EXPECT_EQ(describe(layOut(*paragraph, 100)), "1.@0 |");
}

TEST_F(LineFilling, GivesAnInlineObjectItsBox) {
    auto const paragraph = paragraphOf({u"ab"});
    appendShape(*paragraph, 20, 30);
    paragraph->AppendText(u"c");
    // The identifier names an object that is no shape, so this item must add neither a word nor
    // any width.
    paragraph->AppendItem()->SetInlineShapeID(fontId);  // No shape.
    auto const layout = layOut(*paragraph, 100);
    // The object is a word of its own, without text, and separates ab from c although there is no
    // space between them.
    EXPECT_EQ(describe(layout), "ab@0 @10 c@30.5");
    EXPECT_TRUE(layout.lines[0]->words[1]->IsInlineObject());
    EXPECT_DOUBLE_EQ(layout.height, 32);
    EXPECT_TRUE(layout.hasTabOrInlineObj());
}

// An item takes over the settings of the one before it, so the size of 20 holds for the third and
// fourth item as well, and so do the small capitals.
TEST_F(LineFilling, MeasuresEachRunInItsOwnInheritedState) {
    auto const paragraph = paragraphOf({u"a", u"b ", u"cD e ", u"f"});
    auto item = paragraph->GetFirstItem().item;
    (++item)->SetFontSize(20);
    (++item)->SetSmallCaps(1);
    (++item)->SetCharSpacing(1);
    auto const layout = layOut(*paragraph, 200);
    // Small capitals draw the lower case letters and the spaces 8 wide instead of 10, so cD takes
    // 18 and e starts at 25 + 18 + 8 = 51. The extra spacing makes f 9 wide, from 67 to 76.
    EXPECT_EQ(describe(layout), "ab@0 cD@25 e@51 f@67");
    EXPECT_EQ(layout.lines[0]->box.right, 76);
}

TEST_F(LineFilling, KeepsTheTallestFontUntilAHardBreak) {
    auto const paragraph = paragraphOf({u"a", u" bbbb\ncccc"});
    paragraph->GetFirstItem().item->SetFontSize(20);
    paragraph->GetTailItem()->SetFontSize(10);
    auto const layout = layOut(*paragraph, 20);
    EXPECT_EQ(describe(layout), "a@0 | bbbb@0 | cccc@0");
    // The second line has text of size 10 only, but it follows a soft wrap and keeps the height of
    // 20. The hard break resets it for the third line.
    EXPECT_DOUBLE_EQ(layout.height, 20 + 20 + 10);
}

TEST_F(LineFilling, StacksLinesByTheirSpacing) {
    struct Case {
        CTavroLineSpacing mode;
        double value;
        double secondLineTop;
        // Spacing before and after plus two lines: 3 + 15 + 15 + 4 = 37 for a factor of 1.5 on a
        // height of 10. A minimum of 4 is below the height of the font, so it gives 3 + 10 + 10 +
        // 4 = 27. An unknown mode gives the lines no height.
        double height;
        // The height without items. A fixed or least height still counts for the one empty line,
        // as in 3 + 15 + 4 = 22, but a factor has nothing to multiply.
        double emptyHeight;
    };
    constexpr Case kCases[] = {
        {CTavroLineSpacing::Multiple, 1.5, 18, 37, 7}, {CTavroLineSpacing::Exact, 15, 19, 37, 22},
        {CTavroLineSpacing::AtLeast, 14, 21, 35, 21},  {CTavroLineSpacing::AtLeast, 4, 13, 27, 11},
        {CTavroLineSpacing{9}, 14, -2, 7, 7},
    };
    for (auto const& [mode, value, secondLineTop, height, emptyHeight] : kCases) {
        SCOPED_TRACE(secondLineTop);
        auto const paragraph = paragraphOf({u"a\nb"});
        paragraph->SetBeforeSpacing(3);
        paragraph->SetAfterSpacing(4);
        paragraph->SetLineSpacing(mode, value);
        auto layout = layOut(*paragraph, 100);
        EXPECT_DOUBLE_EQ(layout.lines[1]->box.top, secondLineTop);
        EXPECT_DOUBLE_EQ(layout.lines[1]->words[0]->box.top, secondLineTop + 10);
        EXPECT_DOUBLE_EQ(layout.height, height);

        paragraph->DeleteItem(paragraph->GetFirstItem().item);
        // Fills the same layout object again, so the lines of the earlier text must be gone.
        layout.Recalculate();
        EXPECT_EQ(layout.lines.size(), 1u);
        EXPECT_DOUBLE_EQ(layout.height, emptyHeight);
    }
}

// Trailing spaces are left out when a line is aligned, and a line wider than the room stays at 0.
// Justifying spreads the free width over the spaces: 15 points over four spaces add 3.75 to each,
// so b moves from 10 to 13.75 and c from 30 to 45. The last line and a line with a tab keep their
// natural gaps.
TEST_F(LineFilling, AlignsLines) {
    struct Case {
        CTavroParAlignment alignment;
        char16_t const* text;
        char const* expected;
    };
    constexpr Case kCases[] = {
        {CTavroParAlignment::Center, u"aa b \ncccccccccccc", "aa@15 b@30 | cccccccccccc@0"},
        {CTavroParAlignment::Right, u"aa b \ncccccccccccc", "aa@30 b@45 | cccccccccccc@0"},
        {CTavroParAlignment::Justified, u"a b   c dddddd eeee f", "a@0 b@13.75 c@45 | dddddd@0 | eeee@0 f@25"},
        {CTavroParAlignment::Justified, u"a-b\nc", "a-@0 b@10 | c@0"},
        {CTavroParAlignment::Justified, u"a \tb\nc", "a@0 b@10 | c@0"},
    };
    for (auto const& [alignment, text, expected] : kCases) {
        auto const paragraph = paragraphOf({text});
        paragraph->SetAlignment(alignment);
        EXPECT_EQ(describe(layOut(*paragraph, 50)), expected);
    }
}

TEST_F(LineFilling, StretchesOnlyTheBoxOfAJustifiedLineWithAnInlineObject) {
    auto const paragraph = paragraphOf({u"a "});
    appendShape(*paragraph, 10, 5);
    paragraph->AppendText(u"\nb");
    paragraph->SetAlignment(CTavroParAlignment::Justified);
    auto const layout = layOut(*paragraph, 50);
    EXPECT_EQ(describe(layout), "a@0 @10 | b@0");
    // The words keep their places, and just the box of the line reaches the full width.
    EXPECT_EQ(layout.lines[0]->box.right, 50);
}

TEST_F(LineFilling, CanIgnoreAlignmentAndHyphens) {
    auto const paragraph = paragraphOf({u"a-b"});
    paragraph->SetAlignment(CTavroParAlignment::Right);
    CTavroParagraphLayoutObj layout({}, 50, 0, paragraph->GetReference());
    // With these arguments the text stays at the left and in one piece. The alignment stored in
    // the paragraph must not change on the way.
    EXPECT_TRUE(CTavroParagraphLayoutFiller(layout).FillParagraphLayoutObj(true, false));
    EXPECT_EQ(describe(layout), "a-b@0");
    EXPECT_EQ(paragraph->GetAlignment(), CTavroParAlignment::Right);
}

TEST_F(LineFilling, TellsWhereEachLineStartsAndEnds) {
    auto const paragraph = paragraphOf({u"aaa bbb ", u"ccc"});
    auto const layout = layOut(*paragraph, 20);
    std::vector<std::pair<std::ptrdiff_t, std::uint64_t>> places;
    for (auto const& line : layout.lines) {
        // Positions pair an item with an offset in it, and the end lies behind the last character.
        // A line wrapped inside an item ends before the space at 3 and the next starts after it at
        // 4, while the space at the end of an item belongs to the line, hence 8.
        for (auto const& position : {line->start.value(), line->end.value()}) {
            places.emplace_back(std::distance(paragraph->GetItems().begin(), position.item), position.offset);
        }
    }
    EXPECT_EQ(places, (decltype(places){{0, 0}, {0, 3}, {0, 4}, {0, 8}, {1, 0}, {1, 3}}));
}

TEST_F(LineFilling, RefusesWhatItCannotFillAndLeavesNoLines) {
    auto const paragraph = paragraphOf({u"a"});
    TavroRef const good = paragraph->GetReference();
    std::pair<double, TavroRef> const cases[] = {
        {0.0, good},
        {-1.0, good},
        {std::nan(""), good},
        {HUGE_VAL, good},
        {10.0, nullptr},
        {10.0, staleReference()},
        {10.0, topic()->GetReference()},
    };
    for (auto const& [width, reference] : cases) {
        // Filled with valid values first, so that the empty list of lines below shows that a
        // refused call clears the old result.
        auto layout = layOut(*paragraph, 10);
        layout.width = width;
        layout.reference = reference;
        EXPECT_FALSE(CTavroParagraphLayoutFiller(layout).FillParagraphLayoutObj(false, true));
        EXPECT_TRUE(layout.lines.empty());
        EXPECT_FALSE(layout.IsListParagraph());
    }
}

TEST_F(LineFilling, AWordOutlivesItsLayoutAndItsParagraph) {
    auto paragraph = paragraphOf({u"one two"});
    // The layout is a temporary and is gone after this statement, so the word has to stay alive by
    // itself.
    auto const word = layOut(*paragraph, 100).lines[0]->words[1];
    EXPECT_EQ(word->GetText(), u"two");
    TavroRef reference = paragraph->GetReference();
    // Closes the paragraph before it is removed, as it is still open here.
    paragraph.Close();
    removeObject(reference);
    // A word looks its text up in the paragraph instead of keeping a copy, so without the
    // paragraph it answers with empty text.
    EXPECT_EQ(word->GetText(), u"");
}

}  // namespace
}  // namespace tavro::test
