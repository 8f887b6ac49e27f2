#include <array>

#include "app/samples/sample_builder.h"
#include "tavro/core/collections.h"
#include "tavro/text/bookmark.h"
#include "tavro/text/hyperlink.h"

using namespace tavro;

namespace {

constexpr char16_t const* kBookmarkNames[] = {u"1st Bookmark", u"2st Bookmark", u"3rd Bookmark"};

/// The two texts of each paragraph. An empty item follows each.
constexpr char16_t const* kTexts[][2] = {
    {u"1st paragraph. 1st paritem. A bookmark is absent. ", u"1st paragraph. 2nd paritem. A bookmark is absent. "},
    {u"2nd paragraph. 1st paritem. A bookmark is absent. ",
     u"2nd paragraph. 2nd paritem. '1st Bookmark' and '3rd Bookmark' are started. "},
    {u"3rd paragraph. 1st paritem. '2nd Bookmark' is started. ", u"3rd paragraph. 2nd paritem. A bookmark is absent. "},
    {u"4th paragraph. 1st paritem. '1st Bookmark' is ended. ", u"4th paragraph. 2nd paritem. A bookmark is absent. "},
    {u"5th paragraph. 1st paritem. A bookmark is absent. ",
     u"5th paragraph. 2nd paritem. '2nd Bookmark' and '3rd Bookmark' are ended. "},
};

/// Both count from 0.
struct Place {
    std::size_t paragraph;
    std::ptrdiff_t item;
};

struct Extent {
    Place start;
    Place end;
};

constexpr Extent kExtents[std::size(kBookmarkNames)] = {{{1, 2}, {3, 0}}, {{2, 0}, {4, 2}}, {{1, 3}, {4, 3}}};

struct Link {
    Place place;
    std::size_t bookmark;
    char16_t const* text;
};

constexpr Link kLinks[] = {
    {{0, 0}, 0, u"1st paragraph. 1st paritem. Link to '1st Bookmark'. "},
    {{0, 2}, 1, u"1st paragraph. 2nd paritem. Link to '2nd Bookmark'. "},
};

/// The bookmarks and the paragraphs, still open.
struct BookmarkedText {
    CTavroParItem& itemAt(Place place) const {
        return *std::next(paragraphs[place.paragraph]->GetFirstItem().item, place.item);
    }

    std::array<CTDBObjectPtrT<CTavroBookmark>, std::size(kBookmarkNames)> bookmarks;
    std::array<CTDBObjectPtrT<CTavroParagraph>, std::size(kTexts)> paragraphs;
};

BookmarkedText addBookmarkedText(SampleBuilder const& sample) {
    CTavroParItem emptyItem;
    emptyItem.CopyObject(sample.runProperties());
    auto const section = sample.openHost(nullptr);
    auto const collection = openForWrite<CTavroBookmarkCol>(sample.model().GetBookmarkCollection());

    BookmarkedText made;
    for (std::size_t index = 0; index < made.bookmarks.size(); ++index) {
        made.bookmarks[index] = adopt(CTavroBookmark::createTavroBookmark(sample.document(), kBookmarkNames[index]));
        collection->AddBookmark(made.bookmarks[index].get());
    }
    for (std::size_t index = 0; index < made.paragraphs.size(); ++index) {
        auto const& paragraph = made.paragraphs[index] = sample.appendParagraph(*section);
        for (char16_t const* const text : kTexts[index]) {
            paragraph->AppendItem(emptyItem)->SetText(text);
            paragraph->AppendItem(emptyItem);
        }
    }
    for (std::size_t index = 0; index < made.bookmarks.size(); ++index) {
        made.itemAt(kExtents[index].start).SetBookmarkStartID(made.bookmarks[index]->GetID());
        made.itemAt(kExtents[index].end).SetBookmarkEndID(made.bookmarks[index]->GetID());
    }
    return made;
}

}  // namespace

bool CTavroBookmark::CreateTestBookmarks(CTavroDocBase* document) {
    return SampleBuilder::run(document, addBookmarkedText);
}

bool CTavroInternalHyperlink::CreateTestHyperlinks(CTavroDocBase* document) {
    return SampleBuilder::run(document, [&](SampleBuilder const& sample) {
        BookmarkedText const made = addBookmarkedText(sample);
        auto const collection = openForWrite<CTavroHyperlinkCol>(sample.model().GetHyperlinkCollection());
        for (auto const& [place, bookmark, text] : kLinks) {
            auto const link = adopt(createTavroInternalHyperlink(document, made.bookmarks[bookmark]->GetReference()));
            collection->AddInternalHyperlink(link.get());
            made.itemAt(place).SetHyperlinkID(link->GetID());
            made.itemAt(place).SetText(text);
        }
    });
}
