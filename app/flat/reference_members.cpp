#include "app/flat/members.h"
#include "tavro/core/doc_style.h"
#include "tavro/graphics/shape.h"
#include "tavro/text/hyperlink.h"
#include "tavro/text/paragraph.h"

namespace tavro::flat {
namespace {

using ID = CTavroTextPropertyID;

template <auto accessor>
TavroRef get(Query const& query) {
    return call(accessor, query);
}

/// Null for an id that names no object.
TavroRef referenceOf(std::uint32_t id, Query const& query) {
    CTDBObjectPtrT<CTavroDocObject const> const object(id, query.object.GetDocument());
    return object ? object->GetReference() : nullptr;
}

TavroRef font(Query const& query) {
    CTavroTextStyleSet const* const set = query.characterSet(ID::FontID);
    return set ? referenceOf(set->GetFontID(), query) : nullptr;
}

TavroRef paragraphStyle(Query const& query) {
    return query.index == kStyleIndex ? query.as<CTavroParagraph>().GetAttachedParagraphStyleRef() : nullptr;
}

TavroRef inlineShape(Query const& query) {
    CTavroParItem const* const item = query.item();
    return item ? referenceOf(item->GetInlineShapeID(), query) : nullptr;
}

TavroRef hyperlink(Query const& query) {
    return referenceOf(valueIn(query.holderOf(ID::HyperlinkID), &CTavroParItem::GetHyperlinkID), query);
}

template <auto getter>
TavroRef ofItem(Query const& query) {
    return referenceOf(valueIn(query.item(), getter), query);
}

constexpr Member<TavroRef> kCharacters[] = {{u"Font", font}};
constexpr Member<TavroRef> kStyle[] = {{u"BasedOn", get<&CTavroDocStyle::GetStyleBasedOn>}};
constexpr Member<TavroRef> kParagraph[] = {{u"BasedOn", paragraphStyle}};

constexpr Member<TavroRef> kItem[] = {
    {u"InlineShape", inlineShape},
    {u"HyperLink", hyperlink},
    {u"BookmarkStart", ofItem<&CTavroParItem::GetBookmarkStartID>},
    {u"BookmarkEnd", ofItem<&CTavroParItem::GetBookmarkEndID>},
};

constexpr Member<TavroRef> kShape[] = {{u"Fill", get<&CTavroShape::GetBackgroundFill>}};
constexpr Member<TavroRef> kInternalHyperlink[] = {{u"Bookmark", get<&CTavroInternalHyperlink::getInternalRef>}};

constexpr Group<TavroRef> kGroups[] = {
    {kCharacterKinds, kCharacters}, {{Kind::TextStyle, Kind::ParStyle, Kind::ListStyle}, kStyle},
    {Kind::Paragraph, kParagraph},  {Kind::Paragraph, kItem, [](int index) { return index != kStyleIndex; }},
    {kShapeKinds, kShape},          {Kind::InternalHyperlink, kInternalHyperlink},
};

}  // namespace

std::optional<TavroRef> referenceMember(Query const& query, std::u16string_view name) {
    return readMember<TavroRef>(kGroups, query, name);
}

}  // namespace tavro::flat
