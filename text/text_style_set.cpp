/*
 * Stores text properties as a list of small items sorted by id, at most one per id, each holding a
 * single 32-bit value. Colours, ids and flags are stored as they are, measures as signed
 * thousandths, and effects as a packed type and colour. Lookups use a binary search, and inserts
 * go to the position it finds, which keeps the order. Getters that return bool report whether the
 * property is present, and two sets are merged either by overwriting or by filling gaps.
 */
#include "tavro/text/text_style_set.h"

#include <algorithm>
#include <cmath>

#include "tavro/tpal/numeric.h"

using namespace tavro;
using Item = CTavroTextStyleSet::CStyleItem;

namespace {

constexpr double kThousand = 1000.0;
constexpr std::uint64_t kOwnSize = 24;
constexpr std::uint64_t kItemSize = 8;

// An effect is packed as 7 bits of type, 1 bit that says whether it has a colour, and 24 bits of colour. A highlight
// is an effect of type 1.
constexpr std::uint32_t kNoEffect = CTavroTextStyleSet::st_NoEffect;
constexpr int kTypeShift = 25;
constexpr std::uint32_t kOffType = 127;
constexpr std::uint32_t kHighlightType = 1;
constexpr std::uint32_t kHasColorBit = 0x0100'0000;
constexpr std::uint32_t kColorBits = 0x00FF'FFFF;
// Has the off type in its top 7 bits and the colour flag clear, so isOff holds for it although its
// colour bits are all set.
constexpr std::uint32_t kNoHighlight = 0xFEFF'FFFF;

std::uint32_t packEffect(std::uint32_t type, std::uint32_t color) {
    if (type == kNoEffect) return kOffType << kTypeShift;
    // With type 1 and colour 0x00FF00 the result is 0x0300FF00: 0x02000000 for the type,
    // 0x01000000 for the colour flag, then the colour. For kNoColor the flag stays clear, and
    // unpackEffect then ignores the low 24 bits.
    return type << kTypeShift | (color & kColorBits) | (color == kNoColor ? 0 : kHasColorBit);
}

bool isOff(std::uint32_t packed) { return packed >> kTypeShift == kOffType; }

void unpackEffect(std::uint32_t packed, std::uint32_t& type, std::uint32_t& color) {
    type = isOff(packed) ? kNoEffect : packed >> kTypeShift;
    color = !isOff(packed) && (packed & kHasColorBit) ? packed & kColorBits : kNoColor;
}

// Tests for off but not for the colour flag, which is enough because SetHighlightColor stores a
// missing colour as kNoHighlight.
std::uint32_t unpackHighlight(std::uint32_t packed) { return isOff(packed) ? kNoColor : packed & kColorBits; }

void resolve(Item const& item, CTavroTextStyleSet::CTextStyleTraits& traits) {
    using enum CTavroTextPropertyID;
    std::uint32_t const value = item.GetDWORD();
    switch (item.GetPropertyID()) {
        case StyleID: traits.styleId = value; break;
        case FontID: traits.fontId = value; break;
        case TextColor: traits.textColor = value; break;
        case FontWeight: traits.weight = value; break;
        case OutlineColor: traits.outlineColor = value; break;
        case VerticalAlignment: traits.verticalAlignment = ETextVerticalAlignment{value}; break;
        case CharSpacing: traits.charSpacing = item.GetDouble(); break;
        case WordSpacing: traits.wordSpacing = item.GetDouble(); break;
        case TextScale: traits.textScale = item.GetDouble(); break;
        case TextRising: traits.textRise = item.GetDouble(); break;
        case FontSize: traits.fontSize = item.GetDouble(); break;
        case Italic: traits.italic = value != 0; break;
        case SmallCaps: traits.smallCaps = value != 0; break;
        case RightToLeft: traits.rightToLeft = value != 0; break;
        case HighlightColor: traits.highlightColor = unpackHighlight(value); break;
        case Underline: unpackEffect(value, traits.underlineType, traits.underlineColor); break;
        case StrikeThrough: unpackEffect(value, traits.strikeThroughType, traits.strikeThroughColor); break;
        case Shadow: unpackEffect(value, traits.shadowType, traits.shadowColor); break;
        // The width loses its fraction here: a stored 1750 reads as 1.75 and becomes 1.
        case OutlineWidth: traits.outlineWidth = truncateTo<std::int32_t>(item.GetDouble()); break;
        default: break;
    }
}

}  // namespace

double Item::GetDouble() const noexcept { return static_cast<std::int32_t>(value_) / kThousand; }

void Item::SetDouble(double value) noexcept {
    if (!std::isfinite(value)) return;
    double const half = value > 0 ? 0.5 : -0.5;
    // Half a unit is added away from zero before truncation, so 12.3456 becomes 12346 and -2.5
    // becomes -2500. A negative number is kept as its unsigned bit pattern, which GetDouble casts
    // back to signed.
    value_ = static_cast<std::uint32_t>(truncateTo<std::int32_t>(value * kThousand + half));
}

bool CTavroTextStyleSet::IsNotMovableProperty(std::uint8_t id) noexcept {
    // Movable ids are one continuous range plus two single ones. A property added outside them
    // counts as not movable, and merges with skipNotMovable leave it out until it is listed here.
    ID const property{id};
    bool const movable = (property >= ID::StyleID && property <= ID::HyperlinkID) || property == ID::RightToLeft ||
                         property == ID::VerticalAlignment;
    return !movable;
}

// Relies on items_ being sorted by id. The result is the first position whose id is not smaller,
// or the size of the list, so callers must check both the bound and the id.
std::size_t CTavroTextStyleSet::FindItemPos(std::uint8_t id) const noexcept {
    return static_cast<std::size_t>(std::ranges::lower_bound(items_, id, {}, &Item::GetID) - items_.begin());
}

Item const* CTavroTextStyleSet::GetItem(std::uint8_t id) const noexcept {
    std::size_t const position = FindItemPos(id);
    return position < items_.size() && items_[position].GetID() == id ? &items_[position] : nullptr;
}

void CTavroTextStyleSet::SetItem(std::uint8_t id, std::uint32_t value) {
    auto const position = items_.begin() + static_cast<std::ptrdiff_t>(FindItemPos(id));
    if (position != items_.end() && position->GetID() == id) {
        position->SetDWORD(value);
    } else {
        reshape().emplace(position, id, value);
    }
}

void CTavroTextStyleSet::SetItem(std::uint8_t id, double value) {
    // Without this check SetDouble would leave encoded at its initial value, and that would
    // overwrite the stored property.
    if (!std::isfinite(value)) return;
    Item encoded;
    encoded.SetDouble(value);
    SetItem(id, encoded.GetDWORD());
}

bool CTavroTextStyleSet::get(ID id, std::uint32_t& value) const noexcept {
    Item const* const item = GetItem(raw(id));
    if (item) value = item->GetDWORD();
    return item != nullptr;
}

bool CTavroTextStyleSet::get(ID id, double& value) const noexcept {
    Item const* const item = GetItem(raw(id));
    if (item) value = item->GetDouble();
    return item != nullptr;
}

std::uint32_t CTavroTextStyleSet::valueOrZero(ID id) const noexcept {
    Item const* const item = GetItem(raw(id));
    return item ? item->GetDWORD() : 0;
}

// When the property is absent, type and color keep the caller's values and the result is false. An
// effect that is switched off is still present: it yields true with kNoEffect and kNoColor.
bool CTavroTextStyleSet::getEffect(ID id, std::uint32_t& type, std::uint32_t& color) const noexcept {
    Item const* const item = GetItem(raw(id));
    if (item) unpackEffect(item->GetDWORD(), type, color);
    return item != nullptr;
}

bool CTavroTextStyleSet::HoldsProperty(Item const& property) const noexcept {
    Item const* const own = GetItem(property.GetID());
    return own && *own == property;
}

bool CTavroTextStyleSet::HasNotMovableProperty() const noexcept {
    return !std::ranges::all_of(items_, &Item::IsMovable);
}

bool CTavroTextStyleSet::RemoveProperty(CTavroTextPropertyID id) noexcept {
    return std::erase_if(reshape(), [&](Item const& item) { return item.GetPropertyID() == id; }) > 0;
}

void CTavroTextStyleSet::ForceAddProperties(CTavroTextStyleSet const& other, bool skipNotMovable) {
    if (&other == this) return;
    for (Item const& item : other.items_) {
        if (!skipNotMovable || item.IsMovable()) SetProperty(item);
    }
}

void CTavroTextStyleSet::AddMissingProperties(CTavroTextStyleSet const& other, bool skipNotMovable) {
    if (&other == this) return;
    // Makes room for the case where no id is shared, so the inserts below need not grow the list.
    items_.reserve(items_.size() + other.items_.size());
    for (Item const& item : other.items_) {
        if ((!skipNotMovable || item.IsMovable()) && !GetItem(item.GetID())) SetProperty(item);
    }
}

// Fields whose property is absent keep what the caller put in traits, so it must come in with
// usable defaults.
void CTavroTextStyleSet::GetTextStyleTraits(CTextStyleTraits& traits) const noexcept {
    for (Item const& item : items_) resolve(item, traits);
}

// Counts reserved capacity and not items in use, so spare room left by AddMissingProperties is
// included.
std::uint64_t CTavroTextStyleSet::SizeOf() const noexcept { return kItemSize * items_.capacity() + kOwnSize; }

bool CTavroTextStyleSet::GetTextVerticalAlignment(ETextVerticalAlignment& alignment) const noexcept {
    Item const* const item = GetItem(raw(ID::VerticalAlignment));
    if (item) alignment = ETextVerticalAlignment{item->GetDWORD()};
    return item != nullptr;
}

void CTavroTextStyleSet::SetTextVerticalAlignment(ETextVerticalAlignment alignment) {
    set(ID::VerticalAlignment, static_cast<std::uint32_t>(alignment));
}

// A highlight set to no colour is still present and returns true with kNoColor, unlike a set
// without the property, which returns false.
bool CTavroTextStyleSet::GetHighlightColor(std::uint32_t& color) const noexcept {
    Item const* const item = GetItem(raw(ID::HighlightColor));
    if (item) color = unpackHighlight(item->GetDWORD());
    return item != nullptr;
}

void CTavroTextStyleSet::SetHighlightColor(std::uint32_t color) {
    set(ID::HighlightColor, color == kNoColor ? kNoHighlight : packEffect(kHighlightType, color));
}

bool CTavroTextStyleSet::GetUnderline(std::uint32_t& type, std::uint32_t& color) const noexcept {
    return getEffect(ID::Underline, type, color);
}

void CTavroTextStyleSet::SetUnderline(std::uint32_t type, std::uint32_t color) {
    set(ID::Underline, packEffect(type, color));
}

bool CTavroTextStyleSet::GetStrikeThrough(std::uint32_t& type, std::uint32_t& color) const noexcept {
    return getEffect(ID::StrikeThrough, type, color);
}

void CTavroTextStyleSet::SetStrikeThrough(std::uint32_t type, std::uint32_t color) {
    set(ID::StrikeThrough, packEffect(type, color));
}

bool CTavroTextStyleSet::GetShadowEffect(std::uint32_t& type, std::uint32_t& color) const noexcept {
    return getEffect(ID::Shadow, type, color);
}

void CTavroTextStyleSet::SetShadowEffect(std::uint32_t type, std::uint32_t color) {
    set(ID::Shadow, packEffect(type, color));
}
