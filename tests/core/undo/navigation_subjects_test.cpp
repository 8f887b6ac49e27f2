/*
 * Registers bookmarks, page bookmarks, both kinds of hyperlink and tables of contents as undo
 * subjects. Plain and page bookmarks share editBookmark, and the page bookmark adds its page and
 * its destination to the common description. Destinations are told apart by a number that a small
 * test class carries through cloning. An internal link points to a bookmark picked by the editor,
 * an external one holds a word.
 */
#include "core/undo/undo_subjects.h"
#include "tavro/text/bookmark.h"
#include "tavro/text/hyperlink.h"
#include "tavro/text/toc.h"

namespace tavro::test {
namespace {

struct NumberedDestination : TavroDestination::CTavroDestination {
    explicit NumberedDestination(int number) : number(number) {}
    // Has to return the derived type with its number. The page bookmark's description reads the
    // number from a cloned bookmark, and its dynamic_cast to a reference would throw std::bad_cast
    // for any other destination type.
    NumberedDestination* Clone() const override { return new NumberedDestination(*this); }

    int number;
};

void editBookmark(CTavroBookmark& bookmark, Editor& editor) {
    switch (editor.below(5)) {
        case 0: bookmark.setBookmarkName(editor.word()); break;
        case 1: bookmark.setHiddenFlag(editor.coin()); break;
        case 2: bookmark.setPageNumber(editor.below(100)); break;
        case 3: bookmark.setBookmarkType(static_cast<CTavroBookmark::BookmarkType>(editor.below(4))); break;
        // Asking for the bookmark's own type makes a page bookmark copy from a page bookmark and a
        // plain one from a plain one, although both come through this function.
        default: bookmark.CopyObject(*openForRead(editor.any(bookmark.GetType())), Details::SameDocument);
    }
}

void describeBookmark(CTavroBookmark const& bookmark, Description& out) {
    out(bookmark.getBookmarkName(), bookmark.isHidden(), bookmark.getPageNumber(), bookmark.getBookmarkType());
}

RegisterUndoSubject<CTavroBookmark> const bookmarks(
    [](Editor& editor) { return CTavroBookmark::createTavroBookmark(editor.document, editor.word()); }, editBookmark,
    describeBookmark);

// The destination is passed as a plain new pointer and is not deleted here, so the bookmark has to
// take it over.
RegisterUndoSubject<CTavroPageBookmark> const pageBookmarks(
    [](Editor& editor) {
        return CTavroPageBookmark::createTavroPageBookmark(editor.document, editor.any(Kind::Section), u"page",
                                                           new NumberedDestination(editor.below(100)));
    },
    editBookmark,
    [](CTavroPageBookmark const& bookmark, Description& out) {
        describeBookmark(bookmark, out);
        // Asking the bookmark itself for its destination would count as a write.
        auto const copy = adopt<CTavroPageBookmark>(bookmark.Clone(nullptr, Details::OtherDocument));
        out(bookmark.getPage(), dynamic_cast<NumberedDestination const&>(*copy->getAction()).number);
    });

// A link starts with a null reference, so the description has to work before the first edit has
// set a bookmark.
RegisterUndoSubject<CTavroInternalHyperlink> const internalLinks(
    [](Editor& editor) { return CTavroInternalHyperlink::createTavroInternalHyperlink(editor.document, nullptr); },
    [](CTavroInternalHyperlink& link, Editor& editor) {
        link.setInternalRef(editor.any(Kind::Bookmark));
        link.SetAnnotID(editor.below(100));
    },
    [](CTavroInternalHyperlink const& link, Description& out) { out(link.getInternalRef(), link.GetAnnotID()); });

RegisterUndoSubject<CTavroExternalHyperlink> const externalLinks(
    [](Editor& editor) { return CTavroExternalHyperlink::createTavroExternalHyperlink(editor.document, u"a"); },
    [](CTavroExternalHyperlink& link, Editor& editor) {
        link.setExternalRef(editor.word());
        link.SetAnnotID(editor.below(100));
    },
    [](CTavroExternalHyperlink const& link, Description& out) { out(link.getExternalRef(), link.GetAnnotID()); });

RegisterUndoSubject<CTavroTOC> const tablesOfContents(
    [](Editor& editor) { return CTavroTOC::CreateTOC(editor.document); },
    [](CTavroTOC& table, Editor& editor) {
        // The items are not described one by one; they show only through the level count.
        table.AddTOCItem(editor.word(), editor.below(9), {}, 1);
        table.SetIsManual(editor.coin());
    },
    [](CTavroTOC const& table, Description& out) { out(table.GetLevelCount(), table.IsManual()); });

}  // namespace
}  // namespace tavro::test
