/*
 * Checks how a paginator turns the sections of a document into pages and where it puts paragraphs,
 * headers and footers. The fixture gives the default section a small page; section() and block()
 * then append content in the order of the calls, which matters because a block counts only for
 * pages begun after it. After PaginateDocument, places() reduces each page to a short string that
 * a test can compare. The last test stands apart from the fixture and paginates separate documents
 * in parallel threads.
 */
#include "tavro/layout/paginator.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/layout_test.h"

namespace tavro::test {
namespace {

using Break = CTavroSection::CSectionBreak;
using testing::ElementsAre;

/// Each paragraph by its first word, with its place: "one@10,20 two@10,30".
std::string placesIn(CLayoutCollection const& collection) {
    std::ostringstream text;
    for (CLayoutObj const* const child : collection) {
        // The cast to a reference throws if a child is no paragraph, and at() throws if it has no
        // line or word, so an unexpected layout fails the test instead of printing something
        // misleading.
        auto const& paragraph = dynamic_cast<CTavroParagraphLayoutObj const&>(*child);
        text << ' ' << pal::ToUTF8(paragraph.lines.at(0)->words.at(0)->GetText()) << '@' << child->matrix.e << ','
             << child->matrix.f;
    }
    // Drops the space before the first entry. An empty collection gives an empty string, for which
    // erase(0, 1) is still valid.
    return text.str().erase(0, 1);
}

/// Pages of 200 by 100 points, whose margins leave room for four lines from (10, 20) on.
class Paginator : public LayoutTest {
protected:
    // All four margins differ, so that a mix-up shows in the results. They leave 200 - 10 - 30 =
    // 160 points across and 100 - 20 - 40 = 40 down, which is four lines of 10.
    Paginator() {
        auto const page = defaultSection();
        page->SetPageWidth(twips(200));
        page->SetPageHeight(twips(100));
        page->SetLeftMargin(twips(10));
        page->SetRightMargin(twips(30));
        page->SetTopMargin(twips(20));
        page->SetBottomMargin(twips(40));
    }

    // Sections that set no geometry of their own take it from this one, so changes here reach all
    // pages.
    CTDBObjectPtrT<CTavroSection> defaultSection() { return openForWrite<CTavroSection>(model()->GetDefaultSection()); }

    // Each string becomes one paragraph, in which "\n" starts a new line. An empty list gives a
    // section without content, which can still get a page.
    CTDBObjectPtrT<CTavroSection> section(Runs const& paragraphs, Break sectionBreak = Break::NextPage) {
        auto added = addSection(document);
        added->SetSectionBreak(sectionBreak);
        for (std::u16string const& text : paragraphs) added->AddParagraph(paragraphOf({text}).get());
        return added;
    }

    // Each string becomes a header or footer of its own, 5 points from the edge of the page. Their
    // order counts where odd and even pages differ, and a block with neither ends the ones before
    // it.
    CTDBObjectPtrT<CTavroHeaderFooterBlock> block(Runs const& headers, Runs const& footers = {}) {
        auto added = adopt(CTavroHeaderFooterBlock::CreateHeaderFooterBlock(&document));
        topic()->AddHeaderFooterBlock(added.get());
        for (auto const& [kind, texts] : {std::pair(Kind::Header, headers), std::pair(Kind::Footer, footers)}) {
            for (std::u16string const& text : texts) {
                auto const child = adopt(CTavroHeaderFooter::CreateHeaderFooter(&document, kind));
                child->SetOffsetY(twips(5));
                child->AddParagraph(paragraphOf({text}).get());
                added->AddHeaderFooter(child.get());
            }
        }
        return added;
    }

    CPageLayoutObj const& page(std::size_t index) const { return *paginator.GetPages().at(index); }

    // The pointer to member chooses the part of the page to describe. A page without paragraphs
    // there still yields an empty string, so the size of the result is the number of pages.
    std::vector<std::string> places(CLayoutCollection CPageLayoutObj::*part = &CPageLayoutObj::body) const {
        std::vector<std::string> all;
        for (CPageLayoutObj const* const each : paginator.GetPages()) all.push_back(placesIn(each->*part));
        return all;
    }

    CTavroPaginator paginator{&document};
};

TEST_F(Paginator, NeedsAModelButNoContent) {
    EXPECT_TRUE(paginator.PaginateDocument());
    EXPECT_TRUE(paginator.GetPages().empty());
    CTavroDocBase withoutModel;
    EXPECT_FALSE(CTavroPaginator(&withoutModel).PaginateDocument());
    EXPECT_FALSE(CTavroPaginator(nullptr).PaginateDocument());

    section({u"a"});
    CTavroConverterPaginator converter(&document);
    // The converter's paginator refuses even though the document now has a section to lay out.
    EXPECT_FALSE(converter.PaginateDocument());
    EXPECT_TRUE(converter.GetPages().empty());
}

TEST_F(Paginator, GivesEachSectionOnePageAndLeavesOutWhatDoesNotFit) {
    section({u"a", u"b\nb\nb"});
    // After "c" three lines are left and "d" needs four. It is left out, and so is "e", although
    // one line would fit: nothing after the first misfit is placed, and no further page is made
    // for it.
    section({u"c", u"d\nd\nd\nd", u"e"});
    // A continuous section after a page that left text out starts a new page. The next one goes on
    // below "f" and uses that page's left margin of 10, not its own 50.
    section({u"f"}, Break::Continuous);
    section({u"g"}, Break::Continuous)->SetLeftMargin(twips(50));
    section({});
    ASSERT_TRUE(paginator.PaginateDocument());
    EXPECT_THAT(places(), ElementsAre("a@10,20 b@10,30", "c@10,20", "f@10,20 g@10,30", ""));
}

TEST_F(Paginator, PlacesParagraphsByTheirIndentsInTheFirstColumn) {
    auto const first = section({u"a", u"b"});
    auto const hanging = openForWrite<CTavroParagraph>(childrenOf(*first)[0]);
    hanging->SetLeftIndentInTwips(twips(18));
    // A negative first-line indent does not move the paragraph: its place is 10 + 18 = 28 and its
    // width 160 - 18 - 2 = 140. A positive one counts: 10 + 36 = 46 and 160 - 36 = 124.
    hanging->SetFirstLineIndentInTwips(twips(-18));
    hanging->SetRightIndentInTwips(twips(2));
    openForWrite<CTavroParagraph>(childrenOf(*first)[1])->SetFirstLineIndentInTwips(twips(36));
    auto const second = section({u"c", u"d", u"e", u"f", u"g"});
    // Only the first column is filled. Four lines fit into it, and "g" is left out rather than
    // moved to the second.
    second->AddColumn(twips(60), twips(10));
    second->AddColumn(twips(70), 0);

    paginator.PaginateDocument();
    EXPECT_THAT(places(), ElementsAre("a@28,20 b@46,30", "c@10,20 d@10,30 e@10,40 f@10,50"));
    EXPECT_EQ(page(0).body[0]->width, 140);
    EXPECT_EQ(page(0).body[1]->width, 124);
    EXPECT_EQ(page(1).body[0]->width, 60);
}

TEST_F(Paginator, GivesSectionsOfOtherDirectionsAnEmptyPage) {
    for (std::uint32_t const direction : {1, 4, 9}) section({u"a"})->SetTextDirection(TavroTextDirection{direction});
    section({u"b"});
    ASSERT_TRUE(paginator.PaginateDocument());
    EXPECT_THAT(places(), ElementsAre("", "", "", "b@10,20"));

    auto const geometry = [](CPageLayoutObj const& page) {
        return std::vector{page.width,       page.height,    page.leftMargin,
                           page.rightMargin, page.topMargin, page.bottomMargin};
    };
    // For direction 1 the page is turned by a quarter: width and height change places, and left,
    // right, top and bottom take the former bottom, top, left and right margins. Direction 4 keeps
    // the geometry.
    EXPECT_THAT(geometry(page(0)), ElementsAre(100, 200, 40, 20, 10, 30));
    EXPECT_THAT(geometry(page(1)), ElementsAre(200, 100, 10, 30, 20, 40));
}

TEST_F(Paginator, HeadersAndFootersPushTheBodyOnlyWhenTheyPassTheMargin) {
    block({u"h"}, {u"f"});
    section({u"a"});
    // Three header lines are 30 high, more than the top margin of 20, so the body starts at 30.
    // The footer's 50 exceeds the bottom margin of 40, so the body ends at 50 and "d" is left out.
    block({u"H\nH\nH"}, {u"F\nF\nF\nF\nF"});
    section({u"b", u"c", u"d"});
    paginator.PaginateDocument();
    EXPECT_THAT(places(), ElementsAre("a@10,20", "b@10,30 c@10,40"));
    EXPECT_THAT(places(&CPageLayoutObj::header), ElementsAre("h@10,0", "H@10,0"));
    EXPECT_EQ(page(1).header.matrix, CGSMatrix{.f = 5});
    // The page height less the footer's height and offset: 100 - 50 - 5 = 45.
    EXPECT_EQ(page(1).footer.matrix, CGSMatrix{.f = 45});
    EXPECT_EQ(page(1).footer.height, 50);
}

TEST_F(Paginator, ABlockHoldsForThePagesAfterItUntilItIsReplacedOrStopped) {
    section({u"a"});
    block({u"h"}, {u"f"});
    // Continues the page of "a", which was begun before the block, so that page stays without
    // header and footer.
    section({u"b"}, Break::Continuous);
    section({u"c\nc\nc\nc\nc"});
    // Replaces the header only; the footer "f" stays in force because this block has none.
    block({u"H"});
    section({u"d"});
    block({});
    section({u"e"});
    paginator.PaginateDocument();
    EXPECT_THAT(places(), ElementsAre("a@10,20 b@10,30", "", "d@10,20", "e@10,20"));
    EXPECT_THAT(places(&CPageLayoutObj::header), ElementsAre("", "h@10,0", "H@10,0", ""));
    EXPECT_THAT(places(&CPageLayoutObj::footer), ElementsAre("", "f@10,0", "f@10,0", ""));
}

TEST_F(Paginator, ChoosesOddAndEvenHeadersByTheNumberOfThePageBefore) {
    // With this value the first header of a block serves odd numbers and the second even ones. The
    // block has no second footer, so even cases get none.
    defaultSection()->SetHeaderFooterPatternType(2);
    block({u"odd", u"even"}, {u"odd"})->SetNumberOnStartPage(1);
    // The pages get the numbers 0, 1, 3, 4, 6, 7 and 8.
    for (Break const each : {Break::Continuous, Break::NextPage, Break::OddPage, Break::EvenPage, Break::EvenPage,
                             Break::OddPage, Break::NextPage}) {
        section({}, each);
    }
    // The page numbered 3 follows 1 and gets the odd header, 6 follows 4 and gets the even one.
    // The very first page counts as following an even number.
    paginator.PaginateDocument();
    std::string const odd = "odd@10,0";
    std::string const even = "even@10,0";
    EXPECT_THAT(places(&CPageLayoutObj::header), ElementsAre(even, even, odd, odd, even, even, odd));
    EXPECT_THAT(places(&CPageLayoutObj::footer), ElementsAre("", "", odd, odd, "", "", odd));
}

TEST_F(Paginator, ASecondRunAppendsAndACopyStartsWithoutPages) {
    TavroRef header = *block({u"h"})->First();
    section({u"a"});
    paginator.PaginateDocument();
    EXPECT_TRUE(CTavroPaginator(paginator).GetPages().empty());

    // The second run reads the document anew, so its page lacks the header, and it adds to the
    // pages of the first run instead of replacing them.
    removeObject(header);
    paginator.PaginateDocument();
    EXPECT_THAT(places(), ElementsAre("a@10,20", "a@10,20"));
    EXPECT_TRUE(page(1).header.empty());
}

TEST_F(Paginator, RemovesTheLayoutOfAnObjectAndOfAllBelowIt) {
    TavroRef const headers = block({u"h"})->GetReference();
    TavroRef const first = section({u"a", u"b"})->GetReference();
    TavroRef const paragraph = *section({u"c", u"d"})->First();
    paginator.PaginateDocument();
    CLayoutCollection& extra = paginator.GetPages()[0]->extra;
    auto* const nested = new CLayoutCollection;
    nested->AddLayoutObj(new TLayoutCollection<void>(first));
    extra.assign({nullptr, nested});

    // The null reference must remove no layout. A section or block takes the layout of its
    // descendants with it, on every page.
    for (TavroRef const each : {TavroRef(), headers, first, paragraph}) paginator.RemoveTavroObject(each);
    // "d" keeps its place at 30: removal closes no gap.
    EXPECT_THAT(places(), ElementsAre("", "d@10,30"));
    EXPECT_THAT(places(&CPageLayoutObj::header), ElementsAre("", ""));
    // The null entry is dropped, while the nested collection stays, though emptied, because it
    // does not itself belong to the removed section.
    EXPECT_THAT(extra, ElementsAre(nested));
    EXPECT_TRUE(nested->empty());
}

TEST_F(Paginator, KeepsEveryWordOfALongDocument) {
    // Leaves room for 9'940 / 10 = 994 lines. A paragraph that did not fit would be left out whole
    // and its page would read as "".
    defaultSection()->SetPageHeight(twips(10'000));
    std::u16string filler;
    for (int word = 0; word < 1'000; ++word) filler += u" a";
    std::vector<std::string> expected;
    // Runs through all 58 characters from 'A' to 'z', including the six between 'Z' and 'a', so
    // that each page has a first word of its own.
    for (char16_t letter = u'A'; letter <= u'z'; ++letter) {
        section({letter + filler});
        expected.push_back(static_cast<char>(letter) + std::string("@10,20"));
    }
    paginator.PaginateDocument();
    EXPECT_EQ(places(), expected);
}

TEST_F(Paginator, IsDeletedWhenItsDocumentCloses) {
    struct Watched : CTavroPaginator {
        using CTavroPaginator::CTavroPaginator;
        // The only strong reference, so the weak one expires just when this object is destroyed.
        // As a member of the derived class it also needs the derived destructor to run.
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    auto* const owned = new Watched(&document);
    std::weak_ptr const life = owned->life;
    // The document owns the paginator from here on, so the test must not delete it.
    document.SetModelPaginator(owned);
    document.CloseDocument();
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(document.GetModelPaginator(), nullptr);
}

TEST(PaginatorThreads, EachLaysOutItsOwnDocument) {
    auto const paginateOne = [] {
        constexpr std::size_t kParagraphs = 50;
        // Declared before the document, so that it is destroyed after it.
        auto const transaction = Transaction::StartTransaction();
        CTavroDoc document;
        document.NewDocument();
        std::uint32_t const fontId = addFont(document, *findInstalledFont(u"Liberation Sans"));
        for (std::size_t index = 0; index < kParagraphs; ++index) {
            auto const section = addSection(document);
            section->SetSectionBreak(Break::NextPage);
            // Mixes Latin, Cyrillic and Chinese characters in one paragraph.
            addParagraph(*section, u"Some words, \u0416 and \u4E00")->GetTailItem()->SetFontId(fontId);
        }
        document.SetModelPaginator(new CTavroPaginator(&document));
        EXPECT_TRUE(document.GetModelPaginator()->PaginateDocument());
        EXPECT_THAT(document.GetModelPaginator()->GetPages(), testing::SizeIs(kParagraphs));
        document.CloseDocument();
    };
    // The threads join when the vector is destroyed, so the test cannot end before them.
    std::vector<std::jthread> threads;
    for (int count = 0; count < 4; ++count) threads.emplace_back(paginateOne);
}

}  // namespace
}  // namespace tavro::test
