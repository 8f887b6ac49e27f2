#include "text/lists/list_members.h"

namespace tavro {
namespace {

constexpr std::size_t lowestBit(std::size_t number) noexcept { return number & (~number + 1); }

}  // namespace

void ListMembers::indexNewEntries() {
    std::vector<Node>& nodes = known_->nodes;
    if (nodes.capacity() < entries_.size()) {
        nodes.reserve(std::max(entries_.size(), 2 * nodes.size()));
        known_->occurrences.reserve(nodes.capacity());
    }
    for (std::size_t position = nodes.size(); position < entries_.size(); ++position) {
        if (TavroRef const paragraph = entries_[position]) {
            auto const [found, isFirst] = known_->occurrences.try_emplace(paragraph, position, position);
            if (!isFirst) nodes[std::exchange(found->second.last, position)].nextOfSame = position;
        }
        nodes.emplace_back();
    }
}

bool ListMembers::removeFirst(TavroRef paragraph) {
    indexNewEntries();
    auto const found = known_->occurrences.find(paragraph);
    if (found == known_->occurrences.end()) return false;
    std::size_t const position = found->second.first;
    found->second.first = known_->nodes[position].nextOfSame;
    if (found->second.first == kNone) known_->occurrences.erase(found);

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

void ListMembers::forget(TavroRef paragraph) noexcept {
    auto const found = known_->occurrences.find(paragraph);
    if (found == known_->occurrences.end()) return;
    for (auto position = found->second.first; position != kNone; position = known_->nodes[position].nextOfSame) {
        forgetAt(position);
    }
}

void ListMembers::forgetAt(std::size_t position) noexcept {
    std::vector<Node>& nodes = known_->nodes;
    for (std::size_t end = position + 1; end <= nodes.size() && nodes[end - 1].counts; end += lowestBit(end)) {
        nodes[end - 1].counts.reset();
    }
    if (position < known_->lastPosition) {
        known_->lastPosition = 0;
        known_->beforeLastPosition = {};
    }
}

LevelCounts ListMembers::countBefore(TavroRef paragraph, LevelReader const& levelOf) {
    indexNewEntries();
    Known& known = *known_;
    auto const found = known.occurrences.find(paragraph);
    std::size_t const position = found == known.occurrences.end() ? entries_.size() : found->second.first;
    if (position == known.lastPosition + 1) {
        known.beforeLastPosition += countAt(known.lastPosition, levelOf);
    } else if (position != known.lastPosition) {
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
        std::optional<LevelCounts>& counts = known_->nodes[end - 1].counts;
        if (!counts) counts = countRange(end - lowestBit(end), end - 1, levelOf) + countAt(end - 1, levelOf);
        total = *counts + total;
    }
    return total;
}

}  // namespace tavro
