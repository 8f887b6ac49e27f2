/*
 * Finds a paragraph's position through a hash index and sums the levels of the members before it
 * through a tree of partial counts. Both are filled on demand: a lookup first indexes the entries
 * appended since the last one, and a count works out just the tree nodes that it lacks. Since
 * index and tree both go by position, closing the gaps has to drop them together.
 */
#include "text/lists/list_members.h"

#include <algorithm>
#include <bit>

namespace tavro {
namespace {

constexpr std::uint32_t kUnused = UINT32_MAX;

constexpr std::size_t lowestBit(std::size_t number) noexcept { return number & (~number + 1); }

/// Fibonacci hashing: references are near-consecutive numbers, and it spreads those evenly.
std::size_t homeOf(TavroRef paragraph, std::size_t indexSize) noexcept {
    constexpr std::uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;
    // Keeps the top bits of the product: with 64-bit sizes, 16 slots shift by 59 + 1 = 60 and
    // leave 0 to 15. The size must be at least 2, as a shift by 64 is undefined.
    return reinterpret_cast<std::uintptr_t>(paragraph) * kGoldenRatio >> (std::countl_zero(indexSize) + 1);
}

std::size_t after(std::size_t slot, std::size_t indexSize) noexcept { return (slot + 1) & (indexSize - 1); }

}  // namespace

void ListMembers::indexNewEntries() {
    std::vector<std::uint32_t>& index = known_->index;
    // Five entries get bit_ceil(10) = 16 slots, which last up to eight entries. The slots that
    // stay unused are what ends a probe.
    if (index.size() < 2 * entries_.size()) {
        index = std::vector<std::uint32_t>(std::bit_ceil(2 * entries_.size()), kUnused);
        known_->indexed = 0;
    }
    for (std::size_t& position = known_->indexed; position < entries_.size(); ++position) {
        if (!entries_[position]) continue;
        std::size_t slot = homeOf(entries_[position], index.size());
        // The slot of a gap is free again.
        while (index[slot] != kUnused && entries_[index[slot]]) slot = after(slot, index.size());
        index[slot] = static_cast<std::uint32_t>(position);
    }
}

template <class Visit>
void ListMembers::forEachIndexedPosition(TavroRef paragraph, Visit visit) const {
    std::vector<std::uint32_t> const& index = known_->index;
    if (index.empty() || !paragraph) return;
    for (auto slot = homeOf(paragraph, index.size()); index[slot] != kUnused; slot = after(slot, index.size())) {
        if (entries_[index[slot]] == paragraph) visit(index[slot]);
    }
}

std::size_t ListMembers::firstPositionOf(TavroRef paragraph) {
    indexNewEntries();
    std::size_t first = entries_.size();
    // A reused slot can put a later entry of the same paragraph ahead of an earlier one, so the
    // whole run is searched for the lowest position.
    forEachIndexedPosition(paragraph, [&](std::size_t position) { first = std::min(first, position); });
    return first;
}

bool ListMembers::removeFirst(TavroRef paragraph) {
    std::size_t const position = firstPositionOf(paragraph);
    if (position == entries_.size()) return false;
    entries_[position] = nullptr;
    forgetAt(position);
    if (++gaps_ > size()) closeGaps();
    return true;
}

void ListMembers::closeGaps() noexcept {
    std::erase(entries_, nullptr);
    gaps_ = 0;
    forgetAll();
}

// Entries that are not indexed yet are passed over, and have no counts to lose, since countBefore
// indexes everything before it counts.
void ListMembers::forget(TavroRef paragraph) noexcept {
    forEachIndexedPosition(paragraph, [&](std::size_t position) { forgetAt(position); });
}

void ListMembers::forgetAt(std::size_t position) noexcept {
    auto& tree = known_->tree;
    // Position 4 clears nodes 5, 6, 8, 16 and so on. An empty node ends the climb, because the
    // larger nodes that cover it are empty already.
    for (std::size_t end = position + 1; end <= tree.size() && tree[end - 1]; end += lowestBit(end)) {
        tree[end - 1].reset();
    }
    // The remembered counts stop short of lastPosition, so a change at or after it leaves them
    // valid.
    if (position < known_->lastPosition) {
        known_->lastPosition = 0;
        known_->beforeLastPosition = {};
    }
}

LevelCounts ListMembers::countBefore(TavroRef paragraph, LevelReader const& levelOf) {
    std::size_t const position = firstPositionOf(paragraph);
    Known& known = *known_;
    // Labelling members in turn adds one entry per step. lastPosition moves only after the
    // counting, so a throwing levelOf leaves it matching its counts.
    if (position == known.lastPosition + 1) {
        known.beforeLastPosition += countAt(known.lastPosition, levelOf);
    } else if (position != known.lastPosition) {
        if (known.tree.size() < position) known.tree.resize(position);
        known.beforeLastPosition = countRange(0, position, levelOf);
    }
    known.lastPosition = position;
    return known.beforeLastPosition;
}

LevelCounts ListMembers::countAt(std::size_t position, LevelReader const& levelOf) const {
    return entries_[position] ? LevelCounts(levelOf(entries_[position])) : LevelCounts();
}

// `first` is where some node starts that reaches as far as `end`, so that whole nodes make up the range.
LevelCounts ListMembers::countRange(std::size_t first, std::size_t end, LevelReader const& levelOf) {
    LevelCounts total;
    for (; end > first; end -= lowestBit(end)) {
        std::optional<LevelCounts>& counts = known_->tree[end - 1];
        // A missing node is built from smaller ones: node 8 from nodes 4, 6 and 7 and the eighth
        // entry.
        if (!counts) counts = countRange(end - lowestBit(end), end - 1, levelOf) + countAt(end - 1, levelOf);
        // The walk runs backwards and the sum depends on order, so the earlier stretch goes on the
        // left.
        total = *counts + total;
    }
    return total;
}

}  // namespace tavro
