/*
 * Checks sections and header and footer blocks as owners of children: what they accept, what a
 * copy takes along and what it removes. Copying replaces the target's children, so many tests
 * count the document's objects and look at who owns a child afterwards. A section also keeps a
 * separate page data object, which is made, cloned and removed with it. Blocks differ from plain
 * containers in that even their shallow copies get children of their own.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "support/document_test.h"
#include "tavro/core/header_footer.h"

namespace tavro::test {
namespace {

// The seconds show whether a transition read back later is a true copy.
struct Fade : TavroTransition::CTavroTransition {
    explicit Fade(int seconds) : seconds(seconds) {}
    Fade* Clone() const override { return new Fade(*this); }
    int seconds;
};

using Section = DocumentTest;

TEST_F(Section, TakesOnlyAttachedObjectsWithoutAnOwner) {
    auto const section = addSection(document);
    auto const last = addParagraph(*section, u"last");
    auto const first = newParagraph();
    EXPECT_TRUE(section->InsParagraph(first.get()));
    // The paragraph already has an owner. The next two are refused for having no document and for
    // being null.
    EXPECT_FALSE(addSection(document)->AddParagraph(last.get()));
    EXPECT_FALSE(section->AddParagraph(adopt(CTavroParagraph::CreateParagraph(nullptr)).get()));
    EXPECT_FALSE(section->AddParagraph(nullptr));
    EXPECT_EQ(childrenOf(*section), (Refs{first->GetReference(), last->GetReference()}));
    EXPECT_EQ(*section->GetPrevObject(section->End()), last->GetReference());
    // The end doubles as the position before the first child.
    EXPECT_EQ(section->GetPrevObject(section->First()), section->End());
}

TEST_F(Section, TakesAStoredChildThatIsNotOpen) {
    CTavroParagraph* const paragraph = CTavroParagraph::CreateParagraph(&document);
    CTavroSection* const section = CTavroSection::CreateSection(&document);
    CTavroHeaderFooter* const footer = CTavroHeaderFooter::CreateFooter(&document);
    // All three are closed before use, so the adding methods have to cope with children that the
    // caller does not hold open.
    ASSERT_TRUE(paragraph->CloseObject() && section->CloseObject() && footer->CloseObject());
    auto const block = adopt(CTavroHeaderFooterBlock::CreateHeaderFooterBlock(&document));
    auto const container = adopt(CTavroContainer::CreateContainer(&document));
    auto const root = topic();
    // Pairs each owner with a call that adds to it, so that one loop can check both the first call
    // and its repetition.
    std::pair<CTavroDocObject const*, std::function<bool()>> const adders[] = {
        {container.get(), [&] { return container->AddParagraph(paragraph); }},
        {root.get(), [&] { return root->AddSection(section); }},
        {block.get(), [&] { return block->InsHeaderFooter(footer); }},
    };
    for (auto const& [owner, add] : adders) {
        std::size_t const children = owner->GetSize();
        EXPECT_TRUE(add());
        EXPECT_FALSE(add()) << "it has an owner now";
        EXPECT_EQ(owner->GetSize(), children + 1);
    }
}

TEST_F(Section, ACopyWithChildrenRemovesTheChildrenItOwnedAndLetsGoOfTheOthers) {
    auto const source = addSection(document);
    for (char16_t const* const text : {u"a", u"b", u"c"}) addParagraph(*source, text);
    auto const target = addSection(document);
    auto const former = addParagraph(*target, u"former");
    std::size_t const objects = document.ObjectsNum();
    for (int copy = 0; copy < 3; ++copy) target->CopyObject(*source, Details::WithChildren);
    // One less for the former paragraph and three more for the copies. The second and third copy
    // each remove the three paragraphs made before them, so the total does not grow.
    EXPECT_EQ(document.ObjectsNum(), objects - 1 + 3);
    EXPECT_FALSE(former->IsValid());
    ASSERT_EQ(target->GetSize(), 3U);
    EXPECT_EQ(textOf(*openForRead<CTavroParagraph>(*target->First())), u"a");

    // This clone lists the paragraphs of source without owning them. When the next copy replaces
    // them, they must be dropped from the list but not removed.
    auto const sharing = adopt(source->Clone(&document, Details::SameDocument));
    sharing->CopyObject(*target, Details::WithChildren);
    auto const ownsItsChildren = [](CTavroDocObject const& owner) {
        return std::ranges::all_of(childrenOf(owner), [&](TavroRef child) {
            return openForRead(child)->GetOwnerRef() == owner.GetReference();
        });
    };
    EXPECT_EQ(sharing->GetSize(), 3U);
    EXPECT_TRUE(ownsItsChildren(*sharing));
    EXPECT_EQ(source->GetSize(), 3U) << "the copy only listed them";
    EXPECT_TRUE(ownsItsChildren(*source));

    auto const inner = adopt(CTavroSection::CreateSection(&document));
    addParagraph(*inner, u"inner");
    // Makes the source of the next copy a child of its target. Replacing the children would remove
    // it while it is being read, so it has to be spared, along with its own paragraph.
    ASSERT_TRUE(target->AddChild(inner.get()));
    target->CopyObject(*inner, Details::WithChildren);
    ASSERT_EQ(target->GetSize(), 1U);
    EXPECT_EQ(textOf(*openForRead<CTavroParagraph>(*target->First())), u"inner");
    ASSERT_TRUE(inner->IsValid()) << "the source of a copy is not removed with the children it stood among";
    EXPECT_EQ(textOf(*openForRead<CTavroParagraph>(*inner->First())), u"inner");
}

TEST_F(Section, ACopyKeepsWhatItsSourceListsFromBelowTheChildrenItReplaces) {
    for (Details const details : {Details::SameDocument, Details::OtherDocument, Details::WithChildren}) {
        auto const target = adopt(CTavroContainer::CreateContainer(&document));
        auto const inner = adopt(CTavroContainer::CreateContainer(&document));
        ASSERT_TRUE(target->AddChild(inner.get()));
        auto const shown = addParagraph(*inner, u"shown");
        // The source only lists the paragraph, which belongs to inner, and inner is a child of the
        // target. The copy removes the target's children, so without care the paragraph would
        // vanish before it is taken over.
        auto const source = adopt(inner->Clone(&document, Details::SameDocument));
        target->CopyObject(*source, details);
        ASSERT_TRUE(shown->IsValid()) << static_cast<int>(details);
        ASSERT_EQ(target->GetSize(), 1U);
        EXPECT_EQ(textOf(*openForRead<CTavroParagraph>(*target->First())), u"shown");
    }
}

TEST_F(Section, TheLastColumnHasWhatIsLeft) {
    auto const section = addSection(document);
    section->SetLeftMargin(1440);
    section->SetRightMargin(1440);
    // Counts in the vertical direction alone, so the widths in the table below ignore it.
    section->SetTopMargin(100);
    section->AddColumn(9, 9);
    section->AddColumn(5000, 720);
    // Drops the column of 9, leaving the one of 5000 and the last.
    EXPECT_EQ(section->RemoveColumn(0), 0);
    // The last column's width is worked out and not stored, so setting it changes nothing.
    EXPECT_EQ(section->SetColumnWidth(1, 1), 0);
    EXPECT_EQ(section->GetColumnsNumber(), 2);
    EXPECT_EQ(section->GetColumnSpace(0), 720);
    // The last column gets the page width less both side margins and the first column with its
    // space: 15840 - 2880 - 5720 = 7240. Indexes outside the two columns give 0.
    for (auto const& [index, width] : {std::pair{-1, 0}, {0, 5000}, {1, 7240}, {2, 0}}) {
        EXPECT_EQ(section->GetColumnWidth(index), width) << index;
    }
    section->SetTextDirection(TavroTextDirection::Vertical);
    // Vertical text runs along the other side of the page, so the height of 12240 and the top
    // margin count now, leaving 6420.
    EXPECT_EQ(section->GetColumnWidth(1), 12240 - 5720 - 100);
}

TEST_F(Section, StartsAsACopyOfTheDefaultSectionAndTakesItsPageDataWithIt) {
    auto const prototype = openForWrite<CTavroSection>(model()->GetDefaultSection());
    Fade const fade(3);
    prototype->SetPageWidth(1000);
    prototype->SetPageBorderSpaces({1, 2, 3, 4});
    prototype->SetPageTransition(&fade);
    prototype->SetTextDirection(TavroTextDirection::RotatedAsian);

    auto const section = addSection(document);
    // The section must have its own copy of the transition, which outlives the prototype's.
    prototype->SetPageTransition(nullptr);
    // Sets the transition from itself, so it must be cloned before the old one is deleted.
    section->SetPageTransition(section->GetPageTransition());
    EXPECT_EQ(section->GetPageWidth(), 1000);
    EXPECT_EQ(section->GetPageBorderSpaces(), CTavroRect(1, 2, 3, 4));
    EXPECT_EQ(dynamic_cast<Fade const&>(*section->GetPageTransition()).seconds, 3);
    EXPECT_EQ(section->GetTextDirection(), TavroTextDirection::RotatedAsian);
    // The prototype no longer has a transition, and the section's makes up the 16.
    EXPECT_EQ(section->SizeOf(true), prototype->SizeOf(true) + 16);

    TavroRef const pageData = section->GetPageData();
    section->RemoveObject();
    // The page data is a separate object, but it goes when its section does.
    EXPECT_FALSE(openForRead(pageData));
}

TEST_F(Section, CanBeMadeWhileTheDefaultPageDataHoldsSections) {
    auto const pageData = openForWrite(openForRead<CTavroSection>(model()->GetDefaultSection())->GetPageData());
    // Puts sections below the page data that new sections are copied from. Making another must
    // still work, and its page data lists the same two.
    for (int count = 0; count < 2; ++count) pageData->AddChild(addSection(document).get());
    EXPECT_EQ(openForRead(addSection(document)->GetPageData())->GetSize(), 2U);
}

TEST_F(Section, ACloneHasThePageButNotTheBreaks) {
    auto const section = addSection(document);
    section->SetPageHeight(777);
    section->SetSectionBreak(CTavroSection::CSectionBreak::OddPage);
    section->SetIsSoftPageBreak(true);
    // The null target gives a clone that belongs to no document, and the page must come along
    // there too.
    for (CTavroDocBase* const target : {static_cast<CTavroDocBase*>(&document), {}}) {
        auto const clone = adopt<CTavroSection>(section->Clone(target, Details::WithChildren));
        EXPECT_EQ(clone->GetPageHeight(), 777);
        EXPECT_NE(clone->GetPageData(), section->GetPageData());
        EXPECT_EQ(clone->GetSectionBreak(), CTavroSection::CSectionBreak::Continuous);
        EXPECT_FALSE(clone->IsSoftPageBreak());
    }
}

TEST_F(Section, PageAccessorsNeverThrow) {
    // Opened for reading, so the page width set below is silently ignored and stays at 15840.
    CTDBObjectPtrT<CTavroSection> section(addSection(document)->GetReference());
    section->SetPageWidth(1);
    // This pointer may write, but a weight that is not a number still reads back as 0.
    openForWrite<CTavroSection>(section->GetReference())->SetPageBorderWeight(std::nan(""));
    EXPECT_EQ(section->GetPageWidth(), 15840);
    EXPECT_EQ(section->GetPageBorderWeight(), 0.0);
    transaction.commit();
    // Without a transaction the getters give 0 instead of throwing.
    EXPECT_EQ(section->GetPageWidth(), 0);
    EXPECT_EQ(section->GetPageBorderColor(), 0U);
}

class HeaderFooterBlock : public DocumentTest {
protected:
    /// One child for each letter: H and F have a paragraph, h and f are empty.
    CTDBObjectPtrT<CTavroHeaderFooterBlock> blockOf(std::string_view letters) {
        auto block = adopt(CTavroHeaderFooterBlock::CreateHeaderFooterBlock(&document));
        for (char const letter : letters) {
            Kind const kind = letter == 'H' || letter == 'h' ? Kind::Header : Kind::Footer;
            auto const child = adopt(CTavroHeaderFooter::CreateHeaderFooter(&document, kind));
            // The letter serves as the offset, so that a clone can be matched with its original.
            child->SetOffsetY(letter);
            if (letter == 'H' || letter == 'F') addParagraph(*child, u"text");
            block->AddHeaderFooter(child.get());
        }
        return block;
    }
};

TEST_F(HeaderFooterBlock, StopsWhatItHasOnlyEmptyOnesOf) {
    // A kind is stopped if the block has some of it and all are empty. "hH" has a filled header,
    // so headers go on, and its lack of footers does not stop those. A block without children
    // stops both.
    constexpr std::tuple<std::string_view, bool, bool> kCases[] = {
        {"", true, true}, {"h", true, false}, {"hH", false, false}, {"Hf", false, true}, {"fhf", true, true}};
    for (auto const& [letters, header, footer] : kCases) {
        EXPECT_EQ(blockOf(letters)->IsStopHeader(), header) << letters;
        EXPECT_EQ(blockOf(letters)->IsStopFooter(), footer) << letters;
    }
}

TEST_F(HeaderFooterBlock, ACloneHasOneSetOfTypedChildrenAtEveryDepth) {
    auto const block = blockOf("Fh");
    block->SetNumberOnStartPage(7);
    CTavroDocBase other;
    // Even the shallow kinds must copy the children here, and the paragraph inside the footer has
    // to end up in the other document too.
    for (Details const details : {Details::SameDocument, Details::OtherDocument, Details::WithChildren}) {
        auto const clone = adopt<CTavroHeaderFooterBlock>(block->Clone(&other, details));
        EXPECT_EQ(clone->GetNumberOnStartPage(), 7U);
        ASSERT_EQ(clone->GetSize(), 2U);
        auto const footer = openForRead<CTavroHeaderFooter>(*clone->First());
        EXPECT_EQ(footer->GetType(), Kind::Footer);
        EXPECT_EQ(footer->GetOffsetY(), 'F');
        EXPECT_EQ(openForRead(*footer->First())->GetDocument(), &other);
    }
    // A clone brings four objects: the block, the footer, the footer's paragraph and the header.
    EXPECT_EQ(other.ObjectsNum(), 3 * 4U);
    // Cloned as a plain container, a footer loses its type.
    EXPECT_EQ(adopt(openForRead(*block->First())->Clone(&other, Details::OtherDocument))->GetType(), Kind::Container);
}

TEST_F(HeaderFooterBlock, ACopyPassesOverChildrenThatAreNoHeaderOrFooter) {
    auto const block = blockOf("F");
    // AddChild takes children of other types, here a container, a paragraph and another block.
    // They stand between the footer and the header, so the copy has to skip them and still go on
    // to the header.
    for (TavroRef const stranger : {adopt(CTavroContainer::CreateContainer(&document))->GetReference(),
                                    newParagraph(u"text")->GetReference(), blockOf("")->GetReference()}) {
        ASSERT_TRUE(block->AddChild(stranger));
    }
    block->AddHeaderFooter(adopt(CTavroHeaderFooter::CreateHeader(&document)).get());
    CTavroDocBase other;
    for (Details const details : {Details::SameDocument, Details::OtherDocument, Details::WithChildren}) {
        auto const clone = adopt<CTavroHeaderFooterBlock>(block->Clone(&other, details));
        std::vector<Kind> kinds;
        for (TavroRef const child : childrenOf(*clone)) kinds.push_back(openForRead(child)->GetType());
        EXPECT_EQ(kinds, (std::vector{Kind::Footer, Kind::Header})) << static_cast<int>(details);
    }
}

TEST_F(HeaderFooterBlock, ACopyRemovesTheHeadersAndFootersThatItHad) {
    auto const target = blockOf("HF");
    Refs const former = childrenOf(*target);
    auto const source = blockOf("h");
    std::size_t const objects = document.ObjectsNum();
    for (Details const details : {Details::SameDocument, Details::OtherDocument, Details::WithChildren}) {
        // The first copy replaces the two original children, and each later one replaces the
        // single header that the copy before it made.
        target->CopyObject(&document, *source, details);
        ASSERT_EQ(target->GetSize(), 1U);
    }
    // The header and the footer with their paragraphs make the four that go, and one header
    // remains.
    EXPECT_EQ(document.ObjectsNum(), objects - 4 + 1) << "two of them held a paragraph each";
    for (TavroRef const child : former) EXPECT_FALSE(openForRead(child));
}

TEST_F(HeaderFooterBlock, IsPassedOverWhenATopicLooksForSections) {
    // Blocks stand at both ends of the topic once the second is added below, so the search must
    // skip them from either side.
    topic()->AddHeaderFooterBlock(blockOf("").get());
    EXPECT_EQ(topic()->GetFirstSection(), nullptr);
    TavroRef const first = addSection(document)->GetReference();
    TavroRef const last = addSection(document)->GetReference();
    topic()->AddHeaderFooterBlock(blockOf("").get());
    EXPECT_EQ(topic()->GetFirstSection(), first);
    EXPECT_EQ(topic()->GetLastSection(), last);
}

TEST_F(Section, RenumberingLeavesThePageDataItsId) {
    auto const section = addSection(document);
    std::uint32_t const pageDataId = openForRead(section->GetPageData())->GetID();
    // The section stays stored while detached and comes back under id 500. Its page data must keep
    // the id it had.
    ASSERT_TRUE(section->DetachDocument(true) && section->AttachDocument(&document, 500));
    EXPECT_EQ(document.ToTavroRef(pageDataId), section->GetPageData());
}

}  // namespace
}  // namespace tavro::test
