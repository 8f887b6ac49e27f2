// Bookmarks, hyperlinks and tables of contents.
#include <climits>
#include <memory>

#include "support/document_test.h"
#include "tavro/text/bookmark.h"
#include "tavro/text/hyperlink.h"
#include "tavro/text/toc.h"

namespace tavro::test {
namespace {

using Navigation = DocumentTest;

/// The use count of the token tells how many there are.
struct CountedDestination : TavroDestination::CTavroDestination {
    // The test holds the token too, so the use count is one more than the number of destinations
    // alive. Clone adds one, and deleting a destination takes one away.
    explicit CountedDestination(std::shared_ptr<int> token) : token(std::move(token)) {}
    CountedDestination* Clone() const override { return new CountedDestination(*this); }

    std::shared_ptr<int> token;
};

TEST_F(Navigation, ABookmarkStartsHiddenWithoutANameAndIsCopiedWhole) {
    EXPECT_TRUE(adopt(CTavroBookmark::createTavroBookmark(&document, u""))->isHidden());
    auto const bookmark = adopt(CTavroBookmark::createTavroBookmark(&document, u"here"));
    EXPECT_TRUE(bookmark->isNormalBookmark());
    bookmark->setPageNumber(7);
    // The type is changed after creation, so the clone cannot get it right from the name alone.
    bookmark->setBookmarkType(CTavroBookmark::BookmarkType::CommentReference);

    auto const clone = adopt<CTavroBookmark>(bookmark->Clone(&document, Details::SameDocument));
    EXPECT_EQ(clone->getBookmarkName(), u"here");
    EXPECT_FALSE(clone->isHidden());
    EXPECT_EQ(clone->getPageNumber(), 7U);
    EXPECT_TRUE(clone->isCommentReference());
    EXPECT_FALSE(clone->isNormalBookmark());
}

TEST_F(Navigation, APageBookmarkOwnsItsDestination) {
    auto const token = std::make_shared<int>();
    TavroRef const page = topic()->GetReference();
    auto const bookmark =
        adopt(CTavroPageBookmark::createTavroPageBookmark(&document, page, u"p", new CountedDestination(token)));
    auto const clone = adopt<CTavroPageBookmark>(bookmark->Clone(&document, Details::SameDocument));
    // Copying an object onto itself must not delete its destination before cloning it, or the copy
    // would be made from freed memory. The count of 3 is the test's token, the bookmark's
    // destination and the clone's own.
    clone->CopyObject(*clone, Details::SameDocument);
    EXPECT_EQ(token.use_count(), 3);
    EXPECT_EQ(clone->getPage(), page);

    auto const bare = adopt(CTavroPageBookmark::createTavroPageBookmark(&document, nullptr, u"", nullptr));
    // The source has no destination, so the clone's old one has to be deleted and its pointer
    // become null, which leaves 2.
    clone->CopyObject(*bare, Details::SameDocument);
    EXPECT_EQ(clone->getAction(), nullptr);
    EXPECT_EQ(token.use_count(), 2);

    // The conversion goes by the exact kind: a page bookmark is not accepted as a plain one.
    EXPECT_EQ(CTavroBookmark::toTavroBookmark(CTavroDocObjectPtr(bookmark.get())), nullptr);
    EXPECT_EQ(CTavroPageBookmark::toTavroPageBookmark(CTavroDocObjectPtr(bookmark.get())), bookmark.get());
}

TEST_F(Navigation, ACopiedHyperlinkTakesTheTargetButNotTheAnnotation) {
    TavroRef const target = adopt(CTavroBookmark::createTavroBookmark(&document, u"b"))->GetReference();
    auto const internal = adopt(CTavroInternalHyperlink::createTavroInternalHyperlink(&document, target));
    auto const external = adopt(CTavroExternalHyperlink::createTavroExternalHyperlink(&document, u"mailto:a"));
    // The ids are not zero, so the zero expected of the clones shows that they were not copied.
    // The target stays the same even with the details for another document.
    internal->SetAnnotID(3);
    external->SetAnnotID(4);

    auto const internalClone = adopt<CTavroInternalHyperlink>(internal->Clone(&document, Details::OtherDocument));
    auto const externalClone = adopt<CTavroExternalHyperlink>(external->Clone(&document, Details::OtherDocument));
    EXPECT_EQ(internalClone->getInternalRef(), target);
    EXPECT_EQ(externalClone->getExternalRef(), u"mailto:a");
    EXPECT_EQ(internalClone->GetAnnotID() + externalClone->GetAnnotID(), 0);
    EXPECT_EQ(CTavroInternalHyperlink::toTavroInternalHyperlink(CTavroDocObjectPtr(external.get())), nullptr);
    EXPECT_EQ(CTavroExternalHyperlink::toTavroExternalHyperlink(CTavroDocObjectPtr(external.get())), external.get());
}

TEST_F(Navigation, ATableOfContentsBuildsItsEntries) {
    auto const table = adopt(CTavroTOC::CreateTOC(&document));
    CTavroParagraph::SParagraphTabulator const tab{8400, CTabulatorType::Right, 1};
    // The level count is one more than the deepest level, here 2 + 1, although that level comes
    // first. One more than INT_MAX would not fit an int; that call is refused and leaves both
    // counts at 3.
    for (int const level : {2, 0, 1}) EXPECT_TRUE(table->AddTOCItem(u"Title", level, tab, 12));
    EXPECT_FALSE(table->AddTOCItem(u"Title", INT_MAX, tab, 12));
    EXPECT_FALSE(adopt(CTavroTOC::CreateTOC(nullptr))->AddTOCItem(u"Title", 0, tab, 12));
    EXPECT_EQ(table->GetLevelCount(), 3);
    ASSERT_EQ(table->GetSize(), 3U);

    auto const entry = openForRead<CTavroParagraph>(*table->First());
    std::uint32_t page = 0;
    ASSERT_EQ(entry->Size(), 2U);
    // The title and its tab character form one item; the page number is a property of the second.
    EXPECT_EQ(entry->GetItems().front().GetTextRef(), u"Title\t");
    EXPECT_TRUE(entry->GetItems().back().GetPageRef(page) && page == 12);
    EXPECT_EQ(entry->GetParTabs()->at(8400), tab);

    // Cleared first to tell the two calls apart: AddParagraph leaves the mark alone, while
    // AddNonParagraphItem sets it, here even for a paragraph.
    table->SetIsManual(false);
    EXPECT_TRUE(table->AddParagraph(newParagraph()->GetReference()));
    EXPECT_FALSE(table->IsManual());
    EXPECT_TRUE(table->AddNonParagraphItem(newParagraph()->GetReference()));
    EXPECT_TRUE(table->IsManual());
}

TEST_F(Navigation, ADeepCopyOfASectionKeepsItsTableOfContents) {
    auto const section = addSection(document);
    auto const table = adopt(CTavroTOC::CreateTOC(&document));
    table->AddTOCItem(u"Title", 0, {}, 1);
    section->AddChild(table.get());

    auto const clone = adopt(section->Clone(&document, Details::WithChildren));
    ASSERT_EQ(clone->GetSize(), 1U);
    auto const clonedTable = openForRead<CTavroTOC>(*clone->First());
    ASSERT_EQ(clonedTable->GetSize(), 1U);
    // Copying with children goes down through the table to its entries, so the cloned table holds
    // an entry of its own.
    EXPECT_NE(*clonedTable->First(), *table->First());
}

}  // namespace
}  // namespace tavro::test
