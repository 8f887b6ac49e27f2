/*
 * Checks the tab stops that a paragraph layout works with and the rewriting of tab characters to
 * agree with them. Stops are read straight from a paragraph's reference. For the rewriting, a test
 * builds a paragraph, adds stops, lays it out, enables the update and calls updateParContentTabs,
 * which edits the paragraph's items. The result is judged either by the text of those items or by
 * laying the paragraph out again and comparing the places of its words.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "support/layout_test.h"
#include "support/trace_capture.h"
#include "tavro/text/par_properties.h"

namespace tavro::test {
namespace {

using ParagraphTabs = LayoutTest;
using Layout = CTavroParagraphLayoutObj;
using Stops = std::vector<CTabulatorPosInfo>;

constexpr auto kLeft = CTabulatorType::Left;
constexpr auto kRight = CTabulatorType::Right;

Stops stopsOf(CTavroParagraph const& paragraph) {
    return Layout::getParTabsInPoints_ParCoordinateSystem(paragraph.GetReference());
}

// Keeps one string per item, so a comparison also sees where items begin and end and which have
// become empty.
Runs runsOf(CTavroParagraph const& paragraph) {
    Runs runs;
    for (CTavroParItem const& item : paragraph.GetItems()) runs.push_back(item.GetTextRef());
    return runs;
}

TEST_F(ParagraphTabs, CountFromTheOriginAndIncludeTheIndent) {
    auto const paragraph = paragraphOf({u"a"});
    paragraph->SetLeftIndentInTwips(twips(36));
    paragraph->SetFirstLineIndentInTwips(twips(18));
    EXPECT_EQ(stopsOf(*paragraph), Stops());
    // The topic is no list: a reference being set is enough to add a stop at the first-line
    // indent.
    paragraph->SetListRef(topic()->GetReference());
    EXPECT_EQ(stopsOf(*paragraph), (Stops{{kLeft, 18}}));
    paragraph->SetListRef(nullptr);

    addStop(*paragraph, 20);
    addStop(*paragraph, 144, kRight);
    // Places count from the left indent of 36, so 20 becomes -16 and 144 becomes 108. A stop
    // before the origin is kept.
    EXPECT_EQ(stopsOf(*paragraph), (Stops{{kLeft, -16}, {kRight, 108}}));
    paragraph->SetFirstLineIndentInTwips(twips(-18));
    // A hanging first line moves the origin to 36 - 18 = 18, which gives 20 - 18 = 2 and 144 - 18
    // = 126. The left indent itself becomes a further left stop at 36 - 18 = 18.
    EXPECT_EQ(stopsOf(*paragraph), (Stops{{kLeft, 2}, {kLeft, 18}, {kRight, 126}}));
}

TEST_F(ParagraphTabs, TwoAtOnePlaceBecomeOneAndAConflictIsTraced) {
    for (auto const type : {kLeft, kRight}) {
        auto const paragraph = paragraphOf({u"a"});
        paragraph->SetLeftIndentInTwips(twips(18));
        paragraph->SetFirstLineIndentInTwips(twips(-18));
        // Falls on the left stop that the hanging indent makes at 18. One stop remains, with the
        // type that was set explicitly; only a differing type is reported, and once.
        addStop(*paragraph, 18, type);
        TraceCapture const trace(TavroTraceLevel::Details);
        EXPECT_EQ(stopsOf(*paragraph), (Stops{{type, 18}}));
        EXPECT_THAT(trace.lines(),
                    testing::Contains("CTavroParagraphLayoutObj. There is a conflict in a tab collection.")
                        .Times(type == kRight ? 1 : 0));
    }
}

TEST_F(ParagraphTabs, AreFoundInTheTextOfParagraphsOnly) {
    EXPECT_TRUE(Layout::hasTabOrInlineObj(paragraphOf({u"a", u"b\tc"})->GetReference()));
    EXPECT_FALSE(Layout::hasTabOrInlineObj(paragraphOf({u"a b"})->GetReference()));
    // A null reference, a stale one and one to another kind of object all give a plain negative
    // answer instead of an error.
    for (TavroRef const other : {TavroRef(), staleReference(), topic()->GetReference()}) {
        EXPECT_FALSE(Layout::hasTabOrInlineObj(other));
        EXPECT_EQ(Layout::getParTabsInPoints_ParCoordinateSystem(other), Stops());
    }
}

TEST_F(ParagraphTabs, AreRewrittenToMatchTheStopsThatEachGapCrosses) {
    struct Case {
        Runs before;
        std::vector<int> stops;
        Runs after;
    };
    // In the first case the gap between "b" and "c" crosses the stops at 20 and 30, so an item
    // with two tabs is put before "c". Surplus tabs are taken out but their items stay, even when
    // empty. A lone tab stays without any stop, since "a" and "b" would otherwise become one word.
    Case const cases[] = {
        {{u"a ", u"b    ", u"c"}, {20, 30}, {u"a ", u"b    ", u"\t\t", u"c"}},
        {{u"a ", u"b", u"\t", u"c"}, {30}, {u"a ", u"b", u"\t", u"c"}},
        {{u"a ", u"b ", u"\t", u"\t", u"c"}, {}, {u"a ", u"b ", u"", u"", u"c"}},
        {{u"a", u"\t", u"b"}, {30}, {u"a", u"\t", u"b"}},
        {{u"a", u"\t", u"b"}, {}, {u"a", u"\t", u"b"}},
        {{u"a\n   ", u"b"}, {10}, {u"a\n   ", u"\t", u"b"}},
        // Tab characters count, wherever they stand in the gap, and only they go; the last one that keeps two words
        // apart stays.
        {{u"aa ", u"\tbb\t", u"cc"}, {}, {u"aa ", u"bb\t", u"cc"}},
        {{u"a", u"\t\t", u"b"}, {20}, {u"a", u"\t", u"b"}},
        // Words that share an item.
        {{u"a b    c"}, {20}, {u"a b    c"}},
        {{u"\ta\n ", u"b"}, {}, {u"\ta\n ", u"b"}},
    };
    for (auto const& [before, stops, after] : cases) {
        auto const paragraph = paragraphOf(before);
        for (int const stop : stops) addStop(*paragraph, stop);
        Layout layout = layOut(*paragraph, 100);
        // The update is off for a new layout, and a font id of 0 is refused as well. Both must
        // leave the items untouched, which the comparison with the original runs confirms.
        EXPECT_FALSE(layout.updateParContentTabs(fontId));
        layout.SetTabUpdateEnabled(true);
        EXPECT_FALSE(layout.updateParContentTabs(0));
        EXPECT_EQ(runsOf(*paragraph), before);
        EXPECT_TRUE(layout.updateParContentTabs(fontId));
        EXPECT_EQ(runsOf(*paragraph), after);
    }
}

TEST_F(ParagraphTabs, AreRewrittenSoThatEveryWordStaysWhereItWasLaidOut) {
    struct Case {
        Runs runs;
        std::vector<int> stops;
        std::optional<CListModelType> list = std::nullopt;
    };
    Case const cases[] = {
        {{u"aa", u"\t\t", u"bb"}, {20, 40, 60}},
        {{u"aa", u"\t", u"bb", u"\t\t", u"cc"}, {20, 40, 60, 80}},
        // Tabs in the items of the words around the gap.
        {{u"aa", u"\tbb"}, {20, 40}},
        {{u"aa\t", u"bb"}, {20, 40}},
        {{u"aaaa \t", u"bb"}, {10, 20}},
        // A tab that finds no stop goes, the space after it stays.
        {{u"a", u"\t ", u"b"}, {}},
        // One that alone keeps two words apart stays.
        {{u"a", u"\t", u"b"}, {}},
        {{u"aa ", u"\tbb\t", u"cc"}, {}},
        {{u"a", u"\t\t\t", u"b"}, {}},
        // Layout puts a tab after a label unless the list says otherwise.
        {{u"\t", u"b"}, {30, 60, 90}, CListModelType::Default},
        {{u"\tb"}, {30, 60, 90}, CListModelType::Default},
        {{u"\t\t", u"b"}, {30, 60, 90}, CListModelType::WithoutTab},
        {{u" \t", u"b"}, {30, 60}, CListModelType::WithoutTab},
    };
    for (auto const& [runs, stops, list] : cases) {
        auto const paragraph = paragraphOf(runs);
        if (list) {
            ASSERT_TRUE(paragraph->AttachList(newList(u"%1."), 0, *list));
            // With both indents at zero, places count from the paragraph's left edge, and each
            // stop's number is its place.
            paragraph->SetLeftIndentInTwips(0);
            paragraph->SetFirstLineIndentInTwips(0);
        }
        for (int const stop : stops) addStop(*paragraph, stop);
        Layout layout = layOut(*paragraph, 100);
        // Taken before the update, which changes the paragraph that the layout was made from.
        std::string const laidOut = describe(layout);
        layout.SetTabUpdateEnabled(true);
        ASSERT_TRUE(layout.updateParContentTabs(fontId));
        // Lays out the rewritten paragraph from scratch, so a tab too many or too few would show
        // as a word in another place.
        EXPECT_EQ(describe(layOut(*paragraph, 100)), laidOut) << testing::PrintToString(runsOf(*paragraph));
    }
}

TEST_F(ParagraphTabs, AfterALabelCountTheOneThatLayoutPutsThere) {
    auto const paragraph = paragraphOf({u"b"});
    ASSERT_TRUE(paragraph->AttachList(newList(u"%1."), 0, CListModelType::Default));
    paragraph->SetLeftIndentInTwips(0);
    paragraph->SetFirstLineIndentInTwips(0);
    addStop(*paragraph, 30);
    Layout layout = layOut(*paragraph, 100);
    // The tab that takes "b" to 30 comes from the layout, not from the text. The update must count
    // it as present; otherwise it would insert another.
    ASSERT_EQ(describe(layout), "1.@0 b@30");
    layout.SetTabUpdateEnabled(true);
    ASSERT_TRUE(layout.updateParContentTabs(fontId));
    EXPECT_EQ(runsOf(*paragraph), Runs{u"b"});
}

TEST_F(ParagraphTabs, NewOnesTakeTheFontOfTheirWord) {
    auto const paragraph = paragraphOf({u"a b    ", u"c"});
    // Only "c" gets this size, so it reveals which neighbour the new item copies.
    paragraph->GetTailItem()->SetFontSize(12);
    addStop(*paragraph, 20);
    Layout layout = layOut(*paragraph, 100);
    layout.SetTabUpdateEnabled(true);
    // Passes a font other than the paragraph's, to show that the new item does not take it while
    // there is a word to follow.
    ASSERT_TRUE(layout.updateParContentTabs(addSyntheticFont(document)));

    ASSERT_EQ(paragraph->Size(), 3u);
    auto const tabs = std::next(paragraph->GetItems().begin());
    EXPECT_EQ(tabs->GetFontID(), fontId);
    EXPECT_EQ(GetTavroParItemFontSize(*paragraph, tabs), 12);
    EXPECT_EQ(paragraph->GetTailItem()->GetFontID(), fontId);
}

}  // namespace
}  // namespace tavro::test
