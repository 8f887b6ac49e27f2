#include "app/flat/members.h"

#include "tavro/text/list_style.h"
#include "tavro/text/styles.h"
#include "text/item_index.h"

namespace tavro::flat {
namespace {

CTavroListStyleSet const& nothingSet() {
    static auto const* const level = new CTavroListStyleSet;
    return *level;
}

bool asksForItem(Query const& query) { return query.object.GetType() == Kind::Paragraph && query.index >= 0; }

/// The set outlasts the open: a stored object stays where it is until it is removed.
CTavroTextStyleSet const* setOfStyle(CTavroParagraph const& paragraph) {
    auto const style = openForRead<CTavroParStyle>(paragraph.GetAttachedParagraphStyleRef());
    return style ? style->GetTextStyleSet() : nullptr;
}

}  // namespace

CTavroParItem const* Query::item() const {
    return asksForItem(*this) ? itemAt(as<CTavroParagraph>(), static_cast<std::size_t>(index)) : nullptr;
}

CTavroParItem const* Query::holderOf(CTavroTextPropertyID id) const {
    return asksForItem(*this) ? holderAt(as<CTavroParagraph>(), static_cast<std::size_t>(index), id) : nullptr;
}

CTavroListStyleSet const& Query::level() const {
    auto const* const level = as<CTavroListStyle>().GetListStyleProperty(static_cast<std::uint32_t>(index));
    return level ? *level : nothingSet();
}

CTavroTextStyleSet const* Query::characterSet(CTavroTextPropertyID id) const {
    if (object.GetType() == Kind::ListStyle) return &level();
    if (object.GetType() != Kind::Paragraph) return as<CTavroTextStyle>().GetTextStyleSet();
    if (index == kStyleIndex) return setOfStyle(as<CTavroParagraph>());
    CTavroParItem const* const holder = holderOf(id);
    return holder ? holder : item();
}

}  // namespace tavro::flat
