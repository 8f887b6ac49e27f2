/*
 * Checks the HTML file with SVG pages that a paginator writes as a trace of its layout. The
 * fixture turns on the trace switch, which all paginators share, and builds a one-page document;
 * tests add paragraphs to it, call PaginateDocument and compare the file's text. The file comes
 * either from PaginateDocument itself, once a trace path is set, or from trace(), which draws the
 * pages the paginator holds at that moment.
 */
#include <gmock/gmock.h>

#include "support/decimal_comma_locale.h"
#include "support/document_test.h"
#include "support/scratch_folder.h"
#include "support/synthetic_font.h"
#include "tavro/layout/paginator.h"
#include "tavro/text/list.h"

namespace tavro::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class PaginationTrace : public DocumentTest {
protected:
    PaginationTrace() { CTavroPaginator::SetTraceEnabled(true); }
    ~PaginationTrace() override { CTavroPaginator::SetTraceEnabled(wasEnabled); }

    /// US Letter, with margins of 72 points but 36 at the bottom.
    CTDBObjectPtrT<CTavroSection> addPage() {
        auto page = addSection(document);
        page->SetSectionBreak(CTavroSection::CSectionBreak::NextPage);
        // Sizes are in twips, twenty to a point: 12'240 gives the width of 612 and 1440 a margin
        // of 72.
        page->SetPageWidth(12'240);
        page->SetPageHeight(15'840);
        page->SetLeftMargin(1440);
        page->SetRightMargin(1440);
        page->SetTopMargin(1440);
        page->SetBottomMargin(720);
        return page;
    }

    // Needs at least one run, since the first one creates the paragraph. Each further run becomes
    // an item of its own, so the tail item of the result holds the last run.
    CTDBObjectPtrT<CTavroParagraph> add(std::vector<std::u16string> const& runs) {
        auto paragraph = addParagraph(*section, runs.front());
        paragraph->GetTailItem()->SetFontId(font);
        for (std::size_t index = 1; index < runs.size(); ++index) paragraph->AppendItem()->SetText(runs[index]);
        return paragraph;
    }

    // Does not paginate: without an earlier PaginateDocument there are no pages to draw.
    std::string trace() const {
        paginator.SVGTracePaginator(path.u16string().c_str());
        return readFile(path);
    }

    // Initializers of members run before the constructor's body, so this reads the switch before
    // the fixture sets it, and the destructor can put the old value back.
    bool const wasEnabled = CTavroPaginator::IsTraceEnabled();
    ScratchFolder scratch;
    std::filesystem::path path = scratch / "pagés %1% <&>.html";
    std::uint32_t font = addSyntheticFont(document);
    CTDBObjectPtrT<CTavroSection> section = addPage();
    CTavroPaginator paginator{&document};
};

TEST_F(PaginationTrace, DrawsThePageUprightAtTheEndOfARun) {
    // Under this locale a number such as 0.5 could come out as "0,5", which SVG would not read as
    // one number.
    DecimalCommaLocale const locale;
    add({u"one two three four"});
    paginator.SetPaginationTracePath(path.u16string().c_str());
    ASSERT_TRUE(paginator.PaginateDocument());

    std::string const margin = R"(style="stroke-width:0.5;stroke:red;stroke-dasharray:5,5" />)";
    // SVG counts y downwards, so the outer matrix flips the page and the text gets a second flip
    // to stand upright. The line box is 10 high below the top margin: 792 - 72 - 10 = 710, and its
    // width is 612 - 2 * 72 = 468. Only three of the four words are shown.
    EXPECT_EQ(readFile(path),
              R"x(<html> <head> <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/> </head> <body> )x"
              R"x(<h1>Page 1</h1><svg xmlns="http://www.w3.org/2000/svg" version="1.1"  width="613" height="793" > )x"
              R"x(<defs> <style type="text/css"><![CDATA[ rect { fill: none; stroke: black; stroke-width: 1 } ]]>)x"
              R"x(</style> </defs>  <g transform="matrix(1, 0, 0, -1, 0, 793)">)x"
              R"x( <rect id="obj0" x="0" y="0" width="612" height="792" style="stroke-width:1;stroke:red" />)x"
              R"x( <rect id="obj1" x="0" y="792" width="0" height="0" )x"
              R"x(style="stroke-width:0.2;stroke:rgb(211,217,255)" />)x"
              R"x( <rect id="obj2" x="72" y="710" width="468" height="10" )x"
              R"x(style="stroke-width:0.2;stroke:black;fill:rgb(211,217,255)" />)x"
              R"x( <g transform="matrix(1, 0, 0, -1, 72, 710)">)x"
              R"x( <text id="obj3" x="0" y="0" font-size="10px" stroke="none" fill="black" >one two three</text> )x"
              "\n </g> " +
                  (R"( <line id="obj4" x1="0" y1="720" x2="612" y2="720" )" + margin) +
                  (R"( <line id="obj5" x1="0" y1="36" x2="612" y2="36" )" + margin) +
                  (R"( <line id="obj6" x1="72" y1="0" x2="72" y2="792" )" + margin) +
                  (R"( <line id="obj7" x1="540" y1="0" x2="540" y2="792" )" + margin) +
                  "\n </g> </svg> </body> </html> ");
}

TEST_F(PaginationTrace, NumbersItsElementsThroughEachFile) {
    addPage();
    paginator.PaginateDocument();
    std::string const first = trace();
    // The empty first page uses obj0 for its frame and obj1 to obj4 for the margin lines, so the
    // second page begins with obj5. A second trace replaces the file and numbers from 0 again.
    EXPECT_THAT(first, testing::ContainsRegex(R"(<h1>Page 2</h1>.*<rect id="obj5" x="0" y="0" width="612")"));
    EXPECT_EQ(trace(), first);
}

TEST_F(PaginationTrace, ShowsTheFirstWordsOfTheFirstLine) {
    // At most three words are shown, and they end with the first line. A word may span runs, as
    // "across" does; a tab parts words and is kept; 日 and 😀 count as a word each, which leaves no
    // room for "more".
    std::pair<std::vector<std::u16string>, std::string> const cases[] = {
        {{u"  alone\nbelow it"}, "alone"},
        {{u"ac", u"ross the", u" runs too"}, "across the runs"},
        {{u"<b>&\"%1% x\ty z"}, "&lt;b&gt;&amp;\"%1% x\ty"},
        {{u"é 日😀 more"}, "é 日😀"},
    };
    for (auto const& [runs, shown] : cases) add(runs);
    // The size is cut to a whole number, not rounded: 14.9 is written as 14px.
    add({u"sized ", u"later"})->GetTailItem()->SetFontSize(14.9);
    paginator.PaginateDocument();

    std::string const html = trace();
    for (auto const& [runs, shown] : cases) EXPECT_THAT(html, HasSubstr(" >" + shown + "</text>"));
    EXPECT_THAT(html, HasSubstr(R"(font-size="14px" stroke="none" fill="black" >sized later<)"));
}

TEST_F(PaginationTrace, PutsTheLabelFirstAndCountsItAsAWord) {
    TavroRef list = nullptr;
    ASSERT_TRUE(CTavroList::CreateTestList(&document, nullptr, &list));
    // The section's first child is a paragraph of the new list. Its items are replaced so that the
    // text is known and only the label comes from the list.
    auto const member = openForWrite<CTavroParagraph>(*section->First());
    member->DeleteItems(member->GetItems().begin(), member->GetItems().end());
    member->AppendText(u"one two three");
    paginator.PaginateDocument();
    // The label is narrowed unit by unit below, which is right for ASCII labels only.
    std::u16string const label = openForRead<CTavroList>(list)->GenerateLevelText(member->GetReference());
    EXPECT_THAT(trace(), HasSubstr(" >" + std::string(label.begin(), label.end()) + " one two</text>"));
}

TEST_F(PaginationTrace, PlacesNestedCollectionsByAllTheirMatrices) {
    paginator.PaginateDocument();
    CLayoutCollection& footer = paginator.GetPages().at(0)->footer;
    footer.matrix = {.f = 700};
    auto* const nested = new CLayoutCollection;
    footer.assign({nullptr, nested, new CLayoutCollection});
    // The object lands at x = 5 * 2 + 100 = 110 with a width of 30 * 2 = 60. Downwards it is 2 +
    // 10 + 700 = 712, so its lower edge in the flipped page is 792 - 712 - 20 = 60. The null child
    // is skipped.
    nested->matrix = {.a = 2, .e = 100, .f = 10};
    nested->AddLayoutObj(new CLayoutObj({.e = 5, .f = 2}, 30, 20));
    // The size 77 occurs nowhere else, so its absence from the file shows that this collection is
    // not drawn.
    paginator.GetPages().at(0)->extra.AddLayoutObj(new CLayoutObj({}, 77, 77));

    std::string const html = trace();
    EXPECT_THAT(html, HasSubstr(R"x(x="110" y="60" width="60" height="20" )x"
                                R"x(style="stroke-width:0.2;stroke:black;fill:rgb(213,98,213)")x"));
    EXPECT_THAT(html, HasSubstr(R"x(x="0" y="92" width="0" height="0" )x"
                                R"x(style="stroke-width:0.2;stroke:black;fill:rgb(168,255,168)")x"));
    EXPECT_THAT(html, Not(HasSubstr("77")));
}

TEST_F(PaginationTrace, OutlivesTheTextThatWasLaidOut) {
    TavroRef removed = add({u"removed"})->GetReference();
    auto const emptied = add({u"emptied"});
    auto const shortened = add({u"cut short"});
    paginator.PaginateDocument();
    removeObject(removed);
    emptied->DeleteItem(emptied->GetItems().begin());
    // The trace reads the text when it is written, not when it was laid out: it shows "cut", and
    // an empty text element where the paragraph or its item is gone.
    shortened->GetTailItem()->SetText(u"cut");
    EXPECT_THAT(trace(), testing::AllOf(HasSubstr(" ></text>"), HasSubstr(" >cut</text>")));

    transaction.commit();
    EXPECT_THAT(trace(), Not(HasSubstr("<text")));
}

TEST_F(PaginationTrace, IsWrittenOnlyWhenEnabledAndPossible) {
    // Holds only while every earlier test in the process has put the switch back.
    EXPECT_FALSE(wasEnabled);
    paginator.SVGTracePaginator(nullptr);
    paginator.SetPaginationTracePath((scratch / "missing" / "pages.html").u16string().c_str());
    // A trace that cannot be written, here because its folder does not exist, must not make
    // pagination fail.
    EXPECT_TRUE(paginator.PaginateDocument());

    CTavroPaginator::SetTraceEnabled(false);
    paginator.SetPaginationTracePath(path.u16string().c_str());
    EXPECT_TRUE(paginator.PaginateDocument());
    trace();
    // Also proves that the folder "missing" was not created along the way.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

}  // namespace
}  // namespace tavro::test
