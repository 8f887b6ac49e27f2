// Reading a paragraph's text and tidying its items.
#include <algorithm>

#include "tavro/text/paragraph.h"
#include "tavro/text/styles.h"
#include "text/font_mark.h"

using namespace tavro;

namespace {

using Set = CTavroTextStyleSet;
using Property = Set::CStyleItem;

constexpr char16_t kColumnBreak = 0x0E;

// The end-of-line flag is not looked at, so callers that remove blank items test it themselves.
bool isBlank(CTavroParItem const& item) { return item.GetPropertyCount() == 0 && item.IsContentEmpty(); }

// One direction only: the holder may have further properties that the other lacks.
bool holdsAllOf(Set const& holder, Set const& other) {
    return std::ranges::all_of(other.GetProperties(), [&](Property const& each) { return holder.HoldsProperty(each); });
}

/// A mark is a property that is not movable.
bool holdsMarksOf(Set const& holder, Set const& other) {
    return std::ranges::all_of(other.GetProperties(),
                               [&](Property const& each) { return each.IsMovable() || holder.HoldsProperty(each); });
}

/// `effective` has the properties that hold at the item before `next`.
bool continues(CTavroParItem const& next, Set const& effective) {
    // Joining keeps the earlier item's flag, so a line end on the later one would be lost.
    if (next.IsEndOfLine()) return false;
    // Movable properties just have to be in force already, but marks must match both ways, since
    // text joined to an item comes under that item's marks.
    return isBlank(next) || (holdsAllOf(effective, next) && holdsMarksOf(next, effective));
}

/// Whether `next` can stand for the item before it too, once it has taken that item's properties.
bool absorbs(CTavroParItem const& next, CTavroParItem const& item) {
    // The later item keeps its own text and nothing else, so the earlier one must have none.
    if (!item.IsContentEmpty()) return false;
    return !item.HasNotMovableProperty() || (holdsMarksOf(next, item) && holdsMarksOf(item, next));
}

}  // namespace

void CTavroParagraph::GetText(std::u16string& text, bool withFontMarks) const {
    std::size_t const length = GetTextLength();
    text.clear();
    text.reserve(length);
    for (CTavroParItem const& item : items_) {
        if (withFontMarks) {
            text += withFontMark(item.GetTextRef(), item.GetFontID(), GetDocument());
        } else {
            text += item.GetTextRef();
        }
    }
}

// Appends to `text`, where GetText replaces it, and takes `to` as inclusive. Within one item
// "hello", offsets 1 to 3 give "ell". A false result leaves the text as it was.
bool CTavroParagraph::TranslateToUnicode(CConstParPosition from, CConstParPosition to, std::u16string& text) const {
    auto const end = read(items_).end();
    if (from.paragraph != this || to.paragraph != this) return false;
    std::size_t const lengthBefore = text.size();
    for (; from.item != to.item && from.item != end; ++from.item, from.offset = 0) {
        text.append(from.item->GetTextRef(), from.offset);
    }
    // The end came before `to`, so `to` lies ahead of `from`; what was appended is taken back.
    if (from.item != to.item) {
        text.resize(lengthBefore);
        return false;
    }
    if (to.item == end) return true;

    std::u16string const& last = to.item->GetTextRef();
    std::size_t const stop = to.offset < last.size() ? to.offset + 1 : last.size();
    // Keeps the unsigned subtraction below from wrapping. An offset beyond the whole text goes on
    // to append, which throws.
    if (from.offset > stop && from.offset <= last.size()) return false;
    text.append(last, from.offset, stop - from.offset);
    return true;
}

void CTavroParagraph::CombineParItems() {
    if (write(items_).empty()) return;
    // Starting from the defaults lets a later item drop a value that merely restates one.
    Set effective = CTavroTextStyle::GetTextStyleDefaults();
    auto item = items_.begin();
    for (auto next = std::next(item); next != items_.end(); next = std::next(item)) {
        // Marks belong to their own item, so they go before the current item's properties are
        // added; movable ones carry on.
        effective.RemovePropertiesIf([](Property const& each) { return !each.IsMovable(); });
        effective.ForceAddProperties(*item, false);
        // The current item stays current after a join, so a chain such as "ab", "cd", "ef"
        // collapses into the first.
        if (!item->IsEndOfLine() && continues(*next, effective)) {
            item->GetTextRef() += next->GetTextRef();
            items_.erase(next);
        } else if (!item->IsEndOfLine() && absorbs(*next, *item)) {
            // Missing properties alone are taken over, because the later item's own values would
            // have overridden these anyway.
            next->AddMissingProperties(*item, false);
            item = items_.erase(item);
        } else {
            next->RemovePropertiesIf(
                [&](Property const& each) { return each.IsMovable() && effective.HoldsProperty(each); });
            item = next;
        }
    }
    // The last item has no successor to absorb it. A paragraph of one empty item without marks
    // ends up with no items.
    if (item->IsContentEmpty() && !item->HasNotMovableProperty()) items_.erase(item);
}

void CTavroParagraph::RemoveEmptyParItems() {
    for (auto item = write(items_).begin(); item != items_.end(); ++item) {
        auto next = std::next(item);
        // The first item always stays, even when blank, and a line end on either side keeps the
        // pair apart.
        while (next != items_.end() && !item->IsEndOfLine() && !next->IsEndOfLine() && isBlank(*next)) {
            next = items_.erase(next);
        }
    }
}

bool CTavroParagraph::EraseColBreak() {
    bool anyErased = false;
    for (auto item = write(items_).begin(); item != items_.end();) {
        // The shape test comes first, so the text of an item with an inline shape is not touched.
        bool const erased = item->GetInlineShapeID() == 0 && item->EraseChar(kColumnBreak);
        anyErased |= erased;
        // An item goes only if losing the break emptied it; items that were empty before remain.
        item = erased && item->IsContentEmpty() ? items_.erase(item) : std::next(item);
    }
    return anyErased;
}
