/*
 * Finds the text property values that hold at a place in a paragraph, where a value set on one
 * item stays in force for later items until another item sets it. The single-value getters look at
 * the item itself and then walk backwards. A CTavroParPropertySet does the same for several
 * properties in one backward pass, keeping count of those still wanted. IsMonolithic goes forwards
 * instead, carrying the values along and comparing them where there is text.
 */
#include "tavro/text/par_properties.h"

#include <optional>

#include "tavro/tpal/numeric.h"

using namespace tavro;
using ID = CTavroTextPropertyID;
using Set = CTavroTextStyleSet;

namespace {

// Font sizes are compared as whole steps of 1/1024 point: 12.5 points becomes 12800.
constexpr double kSizeStepsPerPoint = 1024.0;

/// The item whose value of a property holds at `item`; null when none sets it.
CTavroParItem const* holderOf(ID id, CTavroParagraph const& paragraph, ParItemPlace item) {
    // The end iterator is a valid place and must not be dereferenced; for it the search begins
    // with the last item.
    if (item != paragraph.GetItems().end() && item->CheckProperty(id)) return &*item;
    return paragraph.FindLastOccurenceOfProperty(id, item, false);
}

// `value` is the answer when no item sets the property: zero, unless the caller passes another
// default. The class is a template parameter because the getter may belong to the style set or to
// the item.
template <class Class, class Value>
Value valueAt(CTavroParagraph const& paragraph, ParItemPlace item, ID id, bool (Class::*getter)(Value&) const noexcept,
              Value value = {}) {
    if (CTavroParItem const* const holder = holderOf(id, paragraph, item)) (holder->*getter)(value);
    return value;
}

/// An id of 0 is passed over in earlier items too, or the pieces of a split item would differ from the first of them.
std::uint32_t objectIdAt(CTavroParagraph const& paragraph, ParItemPlace item,
                         std::uint32_t (Set::*getter)() const noexcept) {
    auto const& items = paragraph.GetItems();
    // With ids 7, 0, 0 and the last of them asked for, the walk goes back to 7. It gives 0 when it
    // reaches the first item without finding another id.
    std::uint32_t id = item != items.end() ? (*item.*getter)() : 0;
    while (id == 0 && item != items.begin()) id = (*--item.*getter)();
    return id;
}

std::uint32_t effectAt(CTavroParagraph const& paragraph, ParItemPlace item, ID id,
                       bool (Set::*getter)(std::uint32_t&, std::uint32_t&) const noexcept, std::uint32_t type,
                       std::uint32_t& color) {
    // Set before the search, so the caller's colour is defined even when no item has the effect.
    color = kNoColor;
    if (CTavroParItem const* const holder = holderOf(id, paragraph, item)) (holder->*getter)(type, color);
    return type;
}

// The step through a signed integer is for negative values, whose direct conversion from double to
// unsigned is undefined. -3.7 becomes -3 and then 4294967293.
std::uint32_t truncatedBits(double value) { return static_cast<std::uint32_t>(truncateTo<std::int64_t>(value)); }

// `later` must have each id that `earlier` has, or at() throws. IsMonolithic keeps to this because
// its running map gains ids and never loses one.
bool changesAny(CTavroParagraph::CMonolithProps const& earlier, CTavroParagraph::CMonolithProps const& later) {
    for (auto const& [id, value] : earlier) {
        if (later.at(id) != value) return true;
    }
    return false;
}

}  // namespace

// Ids out of range, already required or already found are passed over, which keeps requiredCount_
// equal to the number of flags raised here.
void CTavroParPropertySet::RequireProperty(ID const& id) noexcept {
    if (indexOf(id) >= kIdCount || IsRequired(id) || IsSet(id)) return;
    required_[indexOf(id)] = true;
    ++requiredCount_;
}

// Call this for a required property: the count drops on each call with a valid id, and both
// callers here test IsRequired first. A null item records that the search ended without a holder.
// The item is kept as a plain pointer, so it must outlive the use of the result.
void CTavroParPropertySet::SetProperty(ID const& id, CTavroParItem const* item) noexcept {
    std::size_t const index = indexOf(id);
    if (index >= kIdCount) return;
    found_[index] = item;
    required_[index] = false;
    set_[index] = true;
    --requiredCount_;
}

// Returns true as soon as nothing is left to find, which ends the scan early. A set without
// properties gives false, even if nothing was required.
bool CTavroTextStyleSet::CheckProperties(CTavroParPropertySet& search, CTavroParItem const* item) const noexcept {
    for (CStyleItem const& property : items_) {
        if (search.IsRequired(property.GetPropertyID())) search.SetProperty(property.GetPropertyID(), item);
        if (search.NoneRequired()) return true;
    }
    return false;
}

CTavroParItem const* CTavroParagraph::FindLastOccurenceOfProperty(ID const& id, ConstItemIterator item,
                                                                  bool stopAtText) const {
    for (auto const first = read(items_).begin(); item != first;) {
        // Stepping back before the test leaves out the item passed in, so the end iterator is a
        // valid start.
        --item;
        if (item->CheckProperty(id)) return &*item;
        // The property is tested first, so an item with text can still supply it before its text
        // ends the search. A single space does not count as text here: the search goes on past it.
        if (stopAtText && !item->GetTextRef().empty() && item->GetTextRef() != u" ") break;
    }
    return nullptr;
}

CTavroParItem const* CTavroParagraph::FindLastOccurenceOfProperty(ID const& id, bool stopAtText) const {
    return FindLastOccurenceOfProperty(id, items_.end(), stopAtText);
}

void CTavroParagraph::FindLastOccurenceOfProperties(CTavroParPropertySet& search) const {
    for (auto item = GetRBeginItem(), end = GetREndItem(); item != end && !search.NoneRequired(); ++item) {
        // The walk starts at the last item and a property stops being required once found, so the
        // item nearest the end wins.
        item->CheckProperties(search, &*item);
    }
    // What no item sets is entered with a null holder, so these ids do not stay required after the
    // search.
    for (auto id = static_cast<std::uint8_t>(ID::StyleID); ID{id} <= ID::PageRef; ++id) {
        if (search.IsRequired(ID{id})) search.SetProperty(ID{id}, nullptr);
    }
}

// An entry is made for a property the item has, and a missing one gets none. The colour of the
// underline is read because the getter asks for it, but it takes no part in the comparison.
CTavroParagraph::CMonolithProps::CMonolithProps(CTavroParItem const& item) {
    std::uint32_t value = 0;
    std::uint32_t color = 0;
    double points = 0.0;
    if (item.GetFontID(value)) emplace(ID::FontID, value);
    if (item.GetFontSize(points)) emplace(ID::FontSize, truncatedBits(points * kSizeStepsPerPoint));
    // Whole points suffice here, unlike for the font size: rises of 2.2 and 2.9 both become 2.
    if (item.GetTextRising(points)) emplace(ID::TextRising, truncatedBits(points));
    if (item.GetFontWeight(value)) emplace(ID::FontWeight, value);
    if (item.GetItalic(value)) emplace(ID::Italic, value);
    if (item.GetUnderline(value, color)) emplace(ID::Underline, value);
}

bool CTavroParagraph::IsMonolithic() const {
    CMonolithProps agreed;
    return IsMonolithic(agreed);
}

// `agreed` is written only when the result is true and some item has text. A paragraph without
// text is monolithic too, but leaves the argument as it was.
bool CTavroParagraph::IsMonolithic(CMonolithProps& agreed) const {
    CMonolithProps effective;
    std::optional<CMonolithProps> ofLastText;
    for (CTavroParItem const& item : read(items_)) {
        // Values add up across items: one that sets just the weight keeps the font that was in
        // force before it.
        for (auto const& [id, value] : CMonolithProps(item)) effective[id] = value;
        // An item without text changes the running values but is not compared. If weight goes from
        // 400 to 700 and back to 400 on empty items between two texts, the texts still agree.
        if (item.GetContentLength() == 0) continue;
        if (ofLastText && changesAny(*ofLastText, effective)) return false;
        ofLastText = effective;
    }
    if (ofLastText) agreed = std::move(*ofLastText);
    return true;
}

namespace tavro {

std::uint32_t GetTavroParItemStyleID(CTavroParagraph const& paragraph, ParItemPlace item) {
    return objectIdAt(paragraph, item, &Set::GetStyleID);
}

std::uint32_t GetTavroParItemFontID(CTavroParagraph const& paragraph, ParItemPlace item) {
    return objectIdAt(paragraph, item, &Set::GetFontID);
}

std::uint32_t GetTavroParItemColor(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::TextColor, &Set::GetTextColor, kNoColor);
}

std::uint32_t GetTavroParItemBgColor(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::HighlightColor, &Set::GetHighlightColor, kNoColor);
}

std::uint32_t GetTavroParItemOutlineColor(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::OutlineColor, &Set::GetOutlineColor, kNoColor);
}

double GetTavroParItemFontSize(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::FontSize, &Set::GetFontSize);
}

double GetTavroParItemCharSpacing(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::CharSpacing, &Set::GetCharSpacing);
}

double GetTavroParItemWordSpacing(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::WordSpacing, &Set::GetWordSpacing);
}

double GetTavroParItemRize(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::TextRising, &Set::GetTextRising);
}

double GetTavroParItemOutlineWidth(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::OutlineWidth, &Set::GetOutlineWidth);
}

// Without a holder the scale is the unscaled value, not the zero that the spacing getters fall
// back to.
double GetTavroParItemScale(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::TextScale, &Set::GetTextScale, Set::kUnscaled);
}

std::uint32_t GetTavroParItemWeigth(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::FontWeight, &Set::GetFontWeight);
}

std::uint32_t GetTavroParItemItalic(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::Italic, &Set::GetItalic);
}

std::uint32_t GetTavroParItemSmallCaps(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::SmallCaps, &Set::GetSmallCaps);
}

std::uint32_t GetTavroParItemLinkID(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::HyperlinkID, &CTavroParItem::GetHyperlinkID);
}

std::uint32_t GetTavroParItemRightToLeft(CTavroParagraph const& paragraph, ParItemPlace item) {
    return valueAt(paragraph, item, ID::RightToLeft, &Set::GetRightToLeft);
}

std::uint32_t GetTavroParItemUnderline(CTavroParagraph const& paragraph, ParItemPlace item, std::uint32_t& color) {
    return effectAt(paragraph, item, ID::Underline, &Set::GetUnderline, Set::st_NoEffect, color);
}

std::uint32_t GetTavroParItemStrikeThrough(CTavroParagraph const& paragraph, ParItemPlace item, std::uint32_t& color) {
    return effectAt(paragraph, item, ID::StrikeThrough, &Set::GetStrikeThrough, Set::st_NoEffect, color);
}

std::uint32_t GetTavroParItemShadow(CTavroParagraph const& paragraph, ParItemPlace item, std::uint32_t& color) {
    return effectAt(paragraph, item, ID::Shadow, &Set::GetShadowEffect, 0, color);
}

bool IsTavroParItemWithTextEffect(CTavroParItem const& item) noexcept {
    return item.CheckProperty(ID::HighlightColor) && item.CheckProperty(ID::Underline) &&
           item.CheckProperty(ID::StrikeThrough);
}

}  // namespace tavro
