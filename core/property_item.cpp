#include "tavro/core/property_item.h"

#include "tavro/tpal/unicode.h"

CTavroExtendedPropertyItem* CTavroExtendedPropertyItem::Clone() const { return new CTavroExtendedPropertyItem; }

CTavroPropertyItem::CTavroPropertyItem(char16_t const* text) : value_(std::u16string(tavro::pal::viewOf(text))) {}

CTavroPropertyItem::~CTavroPropertyItem() = default;

bool CTavroPropertyItem::operator==(CTavroPropertyItem const& other) const {
    return this == &other || value_ == other.value_;
}

bool CTavroPropertyItem::IsEmpty() const noexcept {
    return !extended_ && (std::holds_alternative<bool>(value_) || value_.valueless_by_exception());
}

CTavroPropertyItem const* CTavroPropertyMap::GetStyleProperty(unsigned long id) const {
    auto const found = find(id);
    return found == end() ? nullptr : &found->second;
}

void CTavroPropertyMap::SetStyleProperty(unsigned long id, CTavroPropertyItem const* item) {
    if (item) insert_or_assign(id, *item);
}
