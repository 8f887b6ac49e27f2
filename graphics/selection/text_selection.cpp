/*
 * Keeps a text selection as a tree: a text item owns paragraph selections, each of these owns run
 * selections, and a run owns a set of intervals with optional quadrilaterals. The add, find and
 * remove methods of the two upper levels share one linear search by key, so adding a known key
 * hands back the existing entry. Moving the selection passes down the same tree to the corner
 * points, while comparing takes no account of the order in which entries were added.
 */
#include "tavro/graphics/text_selection.h"

#include <algorithm>

#include "tavro/tpal/numeric.h"

using namespace tavro;

namespace {

void const* keyOf(RunSelection const& entry) { return entry.getParItem(); }
void const* keyOf(ParagraphSelection const& entry) { return entry.getObjectRef(); }

auto positionOf(auto& entries, void const* key) {
    // A lambda wraps keyOf because an overloaded name cannot be passed as a projection by itself.
    return std::ranges::find(entries, key, [](auto const& entry) { return keyOf(entry); });
}

template <class Entry>
Entry& addEntry(std::vector<Entry>& entries, auto key) {
    // Searching first keeps keys unique, which both tree comparisons rely on. The returned
    // reference lasts until the vector next grows or loses an entry.
    auto const position = positionOf(entries, key);
    return position == entries.end() ? entries.emplace_back(key) : *position;
}

template <class Entry>
Entry const* findEntry(std::vector<Entry> const& entries, void const* key) {
    auto const position = positionOf(entries, key);
    return position == entries.end() ? nullptr : &*position;
}

bool removeEntry(auto& entries, void const* key) {
    auto const position = positionOf(entries, key);
    if (position == entries.end()) return false;
    entries.erase(position);
    return true;
}

std::int32_t saturatingSum(std::int32_t first, std::int32_t second) {
    // Two 32-bit values add exactly in double: 2147483647 + 1 gives 2147483648.0, where integer
    // addition would overflow before truncateTo could act.
    return truncateTo<std::int32_t>(static_cast<double>(first) + second);
}

}  // namespace

CSelectedInterval::CSelectedInterval(std::uint32_t first, std::uint32_t last, Quadrilateral const* quadrilaterals)
    : ends_(std::minmax(first, last)) {
    // Both ends count, so the caller's array must hold last - first + 1 elements. Ends 5 and 3 are
    // sorted to 3 and 5, and three quadrilaterals are copied; null leaves the list empty.
    if (quadrilaterals) quadrilaterals_.assign(quadrilaterals, quadrilaterals + (getLast() - getFirst()) + 1);
}

CSelectedInterval::~CSelectedInterval() = default;

void CSelectedInterval::offset(tagPOINT const& distance) noexcept {
    for (Quadrilateral& quadrilateral : quadrilaterals_) {
        for (tagPOINT& corner : quadrilateral) {
            corner = {saturatingSum(corner.x, distance.x), saturatingSum(corner.y, distance.y)};
        }
    }
}

bool RunSelection::operator==(RunSelection const& other) const {
    return getObjectRef() == other.getObjectRef() && item_ == other.item_ && intervals_ == other.intervals_;
}

TavroSelectionItem* RunSelection::clone() const { return new RunSelection(*this); }

void RunSelection::offset(tagPOINT const& distance) {
    // The set orders by the ends, which do not move.
    for (CSelectedInterval const& interval : intervals_) const_cast<CSelectedInterval&>(interval).offset(distance);
}

RunSelection& ParagraphSelection::addParItemSelectionItem(CTavroParItem const* item) {
    return addEntry(entries_, item);
}

RunSelection const* ParagraphSelection::findParItemSelectionItem(CTavroParItem const* item) const {
    return findEntry(entries_, item);
}

bool ParagraphSelection::remParItemSelectionItem(CTavroParItem const* item) { return removeEntry(entries_, item); }

bool ParagraphSelection::operator==(ParagraphSelection const& other) const {
    auto const hasEqual = [&](RunSelection const& entry) {
        // Runs may stand in any order. Equal sizes and unique keys make this one-way search
        // enough.
        return std::ranges::any_of(other.entries_, [&](RunSelection const& candidate) { return entry == candidate; });
    };
    return getObjectRef() == other.getObjectRef() && entries_.size() == other.entries_.size() &&
           std::ranges::all_of(entries_, hasEqual);
}

TavroSelectionItem* ParagraphSelection::clone() const { return new ParagraphSelection(*this); }

void ParagraphSelection::offset(tagPOINT const& distance) {
    for (RunSelection& entry : entries_) entry.offset(distance);
}

ParagraphSelection& CTavroTextSelectionItem::addParagraphSelectionItem(TavroRef paragraph) {
    return addEntry(entries_, paragraph);
}

ParagraphSelection const* CTavroTextSelectionItem::findParagraphSelectionItem(TavroRef paragraph) const {
    return findEntry(entries_, paragraph);
}

bool CTavroTextSelectionItem::remParagraphSelectionItem(TavroRef paragraph) { return removeEntry(entries_, paragraph); }

bool CTavroTextSelectionItem::operator==(CTavroTextSelectionItem const& other) const {
    auto const matches = [&](ParagraphSelection const& entry) {
        // The key finds the one possible counterpart, then its runs are compared. Without the size
        // test, {A} would equal {A, B}.
        ParagraphSelection const* const counterpart = findEntry(other.entries_, keyOf(entry));
        return counterpart && entry == *counterpart;
    };
    return getObjectRef() == other.getObjectRef() && entries_.size() == other.entries_.size() &&
           std::ranges::all_of(entries_, matches);
}

TavroSelectionItem* CTavroTextSelectionItem::clone() const { return new CTavroTextSelectionItem(*this); }

void CTavroTextSelectionItem::offset(tagPOINT const& distance) {
    for (ParagraphSelection& entry : entries_) entry.offset(distance);
}
