#include "app/flat/members.h"
#include "tavro/tables/cell.h"
#include "tavro/text/bookmark.h"
#include "tavro/text/hyperlink.h"

namespace tavro::flat {
namespace {

constexpr Member<Text> kParagraph[] = {
    {u"Text", [](Query const& query) -> Text { return query.item(); }},
};

constexpr Member<Text> kCell[] = {
    {u"Text", [](Query const& query) -> Text { return query.as<CTavroCell>().GetText(); }},
    {u"Value", [](Query const& query) -> Text { return query.as<CTavroCell>().GetValue(); }},
    {u"Format", [](Query const& query) -> Text { return query.as<CTavroCell>().GetFormat(); }},
};

constexpr Member<Text> kBookmark[] = {
    {u"Name", [](Query const& query) -> Text { return query.as<CTavroBookmark>().getBookmarkName(); }},
};

constexpr Member<Text> kExternalHyperlink[] = {
    {u"Url", [](Query const& query) -> Text { return query.as<CTavroExternalHyperlink>().getExternalRef(); }},
};

constexpr Group<Text> kGroups[] = {
    {Kind::Paragraph, kParagraph},
    {Kind::Cell, kCell},
    {Kind::Bookmark, kBookmark},
    {Kind::ExternalHyperlink, kExternalHyperlink},
};

}  // namespace

std::optional<Text> textMember(Query const& query, std::u16string_view name) {
    return readMember<Text>(kGroups, query, name);
}

}  // namespace tavro::flat
