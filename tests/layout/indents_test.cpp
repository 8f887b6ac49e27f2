/*
 * Tests how far the indents of a paragraph can move without changing its line breaks, and how
 * several paragraphs are given common indents within that freedom. The first function returns one
 * interval for the left and one for the right indent, and mergeIndents picks a value from the
 * intervals that the paragraphs share. The synthetic font makes a character 5 points wide, so the
 * expected numbers can be worked out by hand from the text, the frame width and the indents.
 */
#include "tavro/layout/indents.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "support/document_test.h"
#include "support/synthetic_font.h"

namespace tavro::test {
namespace {

using Range = std::pair<double, double>;
using Tab = CTavroParagraph::SParagraphTabulator;
using enum CTavroParAlignment;

/// Characters are 5 wide. In a room of 100 the first line is 85 wide, and the word after it 40, 25 or 20.
constexpr char16_t kThen40[] = u"aaaaaaaa bbbbbbbb cccccccc";
constexpr char16_t kThen25[] = u"aaaaaaaa bbbbbbbb ccccc";
constexpr char16_t kThen20[] = u"aaaaaaaa bbbbbbbb cccc";

// Describes a paragraph in points, except for the tab stop, whose position is in twips: 1800
// stands for 90 points. With no stop given, the paragraph gets none.
struct Input {
    CTavroParAlignment alignment;
    char16_t const* text;
    int left = 0;
    int right = 0;
    int firstLine = 0;
    std::optional<Tab> tab = {};
};

class Indents : public DocumentTest {
protected:
    // Builds the paragraph at the end of the section and returns just its reference. The pointer
    // closes the paragraph on return, so that the tested functions can open it themselves. A point
    // has 20 twips.
    TavroRef make(Input const& input) {
        auto const paragraph = addParagraph(*section, input.text);
        paragraph->GetTailItem()->SetFontId(font);
        paragraph->SetAlignment(input.alignment);
        paragraph->SetLeftIndentInTwips(input.left * 20);
        paragraph->SetRightIndentInTwips(input.right * 20);
        paragraph->SetFirstLineIndentInTwips(input.firstLine * 20);
        if (input.tab) paragraph->AddTab(*input.tab, false);
        return paragraph->GetReference();
    }

    static Range indentsOf(TavroRef reference) {
        auto const paragraph = openForRead<CTavroParagraph>(reference);
        return {paragraph->GetLeftIndentInPoints(), paragraph->GetRightIndentInPoints()};
    }

    std::uint32_t font = addSyntheticFont(document);
    CTDBObjectPtrT<CTavroSection> section = addSection(document);
};

// The call succeeds for paragraphs that cannot move, too. Their interval has a single value,
// mostly the indent they already have.
TEST_F(Indents, MayMoveAsLongAsTheLinesBreakAlike) {
    struct {
        char const* name;
        Input input;
        // For right-aligned text this is the side that moves. With 15 points free it may grow by
        // 14, keeping 1 in reserve. Centred text moves on both sides at once, so the amounts are
        // halved: 15 / 2 - 1 = 6.5 upwards and -25 / 2 + 1 = -11.5 downwards.
        Range left;
        // For left-aligned text this is the side that moves. The first line leaves 15 of 100
        // points free, and 2 are kept in reserve, so the upper end is 13. The next word is 40 wide
        // and would fit with 25 points more, so the lower end is -25 + 1 = -24. A single line has
        // no next word and hence no lower end. A left stop at 90 limits the growth to 100 - 90 - 2
        // = 8.
        Range right;
    } const cases[] = {
        {"left", {Left, kThen40}, {0, 0}, {-24, 13}},
        {"one line", {Left, u"aaaa"}, {0, 0}, {-DBL_MAX, 78}},
        {"hanging", {Left, kThen40, 20, 0, -20}, {20, 20}, {-24, 13}},
        {"first line indented", {Left, kThen40, 0, 0, 10}, {0, 0}, {-34, 3}},
        {"text up to the indent", {Left, kThen40, 0, 15}, {0, 0}, {14, 14}},
        {"hyphen at the end", {Left, u"aaaaaaaa bbbbbbb- cccccccc", 0, 2}, {0, 0}, {2, 2}},
        {"dash in the next word", {Left, u"aaaaaaaa bbbbbbbb ccc\u2212cccc", 0, 2}, {0, 0}, {2, 2}},
        {"Japanese", {Left, u"日本", 0, 2}, {0, 0}, {2, 2}},
        {"no words", {Left, u" ", 0, 2}, {0, 0}, {2, 2}},
        {"left stop", {Left, u"aaaa", 0, 0, 0, Tab{1800}}, {0, 0}, {0, 8}},
        {"stop of another kind", {Left, u"aaaa", 0, 2, 0, Tab{1800, CTabulatorType::Right}}, {0, 0}, {2, 2}},
        {"no room", {Left, u"aaaa", 60, 40}, {60, 60}, {0, 0}},

        {"right", {Right, kThen40}, {-24, 14}, {0, 0}},
        {"right, one line", {Right, u"aaaa"}, {-DBL_MAX, 79}, {0, 0}},
        {"right, leading space", {Right, u" aaaa", 2}, {2, 2}, {0, 0}},
        {"right, hyphen", {Right, u"aa-aa", 2}, {2, 2}, {0, 0}},
        {"right stop", {Right, u"aaaa", 0, 0, 0, Tab{200, CTabulatorType::Right}}, {0, 9}, {0, 0}},
        {"right, left stop", {Right, u"aaaa", 2, 0, 0, Tab{200}}, {2, 2}, {0, 0}},
        {"right, no room", {Right, u"aaaa", 60, 40}, {0, 0}, {40, 40}},

        {"centred", {Center, kThen40}, {-11.5, 6.5}, {-11.5, 6.5}},
        {"centred, dash", {Center, u"aaaaaaaa bbbbbbbb ccc-cccc", 1, 2}, {1, 1}, {2, 2}},
        {"centred, hyphen", {Center, u"aaaa-", 1, 2}, {1, 1}, {2, 2}},
        {"centred, invisible start", {Center, u"\u00AD aaaa", 60, 40}, {60, 60}, {40, 40}},
        {"centred, stop", {Center, u"aaaa", 1, 2, 0, Tab{200}}, {1, 1}, {2, 2}},
        {"centred, no room", {Center, u"aaaa", 60, 40}, {0, 0}, {0, 0}},

        {"justified", {Justified, kThen40, 1, 2}, {1, 1}, {2, 2}},
    };
    for (auto const& expected : cases) {
        Range left, right;
        EXPECT_TRUE(getParagraphIndentInterval(make(expected.input), {100, 500}, left, right)) << expected.name;
        EXPECT_EQ(std::pair(left, right), std::pair(expected.left, expected.right)) << expected.name;
    }
}

TEST_F(Indents, HaveNoIntervalsWithoutAParagraphAnAlignmentOrAFrame) {
    Range left, right;
    for (TavroRef const other : {TavroRef(), staleReference(), section->GetReference()}) {
        // Starting from values other than zero shows that a failing call resets both ranges.
        left = right = {1, 1};
        EXPECT_FALSE(getParagraphIndentInterval(other, {100, 500}, left, right));
        EXPECT_EQ(std::pair(left, right), std::pair(Range(), Range()));
    }
    // An alignment outside the known ones fails too, but here the right range is left unbounded
    // instead of zero.
    EXPECT_FALSE(getParagraphIndentInterval(make({CTavroParAlignment{4}, u"a"}), {100, 500}, left, right));
    EXPECT_EQ(right, Range(-DBL_MAX, DBL_MAX));

    TavroRef const paragraph = make({Left, kThen40, 1, 2});
    EXPECT_FALSE(getParagraphIndentInterval(paragraph, {NAN, 500}, left, right));
    // A frame width that is not finite must leave the paragraph untouched, as the next check
    // shows.
    EXPECT_FALSE(mergeIndents({paragraph}, {INFINITY, 500}));
    EXPECT_EQ(indentsOf(paragraph), Range(1, 2));
}

TEST_F(Indents, AreMergedAmongParagraphsThatAreAlignedAlike) {
    struct {
        char const* name;
        // With 130 points and a right indent of 30 the room is 100 again, so the intervals follow
        // from the widths given at the top: 30 - 9 = 21 up to 30 + 13 = 43.
        double frameWidth;
        std::vector<Input> inputs;
        // The common value is the one nearest to 0 in the shared interval: 21 to 43 and 26 to 43
        // give 26, -14 to 23 gives 0 and -24 to -7 gives -7. A single line keeps its indent, and
        // draws others to it if it lies in their interval: 33 does, 5 does not. Results are whole
        // twips of 0.05, rounded down, so -0.02 becomes -0.05, but 26.0496 is close enough to
        // count as 26.05. Centred text keeps the difference of its sides, so 40 and 10 become 30
        // and 0.
        std::vector<Range> indents;
    } const cases[] = {
        {"none", 130, {}, {}},
        {"21 to 43 and 26 to 43", 130, {{Left, kThen25, 0, 30}, {Left, kThen20, 0, 35}}, {{0, 26}, {0, 26}}},
        {"one line stays", 130, {{Left, kThen25, 0, 30}, {Left, u"a", 0, 5}}, {{0, 21}, {0, 5}}},
        {"and draws others to it", 130, {{Left, kThen25, 0, 30}, {Left, u"a", 0, 33}}, {{0, 33}, {0, 33}}},
        {"-14 to 23", 110, {{Left, kThen40, 0, 10}}, {{0, 0}}},
        {"-24 to -7", 80, {{Left, kThen20, 0, -20}}, {{0, -7}}},
        {"rounded down", 130.04, {{Left, kThen20, 0, 35}}, {{0, 26}}},
        {"nearly a twip", 130.0496, {{Left, kThen20, 0, 35}}, {{0, 26.05}}},
        {"rounded down below 0", 86.98, {{Left, kThen20, 0, -10}}, {{0, -0.05}}},
        {"right", 130, {{Right, kThen25, 30}, {Right, kThen20, 35}}, {{26, 0}, {26, 0}}},
        {"centred", 160, {{Center, kThen25, 30, 30}, {Center, kThen20, 30, 30}}, {{28.5, 28.5}, {28.5, 28.5}}},
        {"centred off the middle", 160, {{Center, u"aaaa", 40, 10}}, {{30, 0}}},
        {"and the other way", 160, {{Center, u"aaaa", 10, 40}}, {{0, 30}}},
        {"left alone",
         160,
         {{Center, u"a", 30, 30, 10}, {Right, u"a", 30, 30, -10}, {Justified, kThen20, 30, 30}},
         {{30, 30}, {30, 30}, {30, 30}}},
    };
    for (auto const& expected : cases) {
        Refs paragraphs;
        for (Input const& input : expected.inputs) paragraphs.push_back(make(input));
        Refs withOthers = paragraphs;
        // A null reference and an object that is no paragraph are skipped. They must neither fail
        // the call nor change the result for the rest, even where no paragraph is left.
        withOthers.insert(withOthers.begin(), {nullptr, section->GetReference()});
        EXPECT_TRUE(mergeIndents(withOthers, {expected.frameWidth, 500})) << expected.name;

        std::vector<Range> indents;
        for (TavroRef const paragraph : paragraphs) indents.push_back(indentsOf(paragraph));
        EXPECT_EQ(indents, expected.indents) << expected.name;
    }
}

TEST_F(Indents, OfCenteredRightToLeftTextStay) {
    TavroRef const rightToLeft = make({Center, u"aaaa", 30, 30});
    // The pointer is a temporary, so the paragraph is closed again before mergeIndents runs.
    openForWrite<CTavroParagraph>(rightToLeft)->SetRightToLeftWriting(1);
    EXPECT_FALSE(mergeIndents({rightToLeft}, {160, 500}));
    // The second paragraph can be merged, which makes the call succeed, but the right-to-left one
    // still keeps its indents.
    EXPECT_TRUE(mergeIndents({rightToLeft, make({Center, u"aaaa", 30, 30})}, {160, 500}));
    EXPECT_EQ(indentsOf(rightToLeft), Range(30, 30));
}

}  // namespace
}  // namespace tavro::test
