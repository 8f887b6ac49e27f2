#include "tavro/vaultbase/child_list.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <unordered_map>

namespace tavro::vaultbase {
namespace {

constexpr std::size_t kLongestWalkedList = 16;

}  // namespace

/// What a long list remembers to spare walks. Each part is made when first needed, and may be forgotten at any time.
struct ChildList::Shortcuts {
    struct Cursor {
        std::ptrdiff_t index;
        Nodes::const_iterator node;
    };

    std::optional<Cursor> lastRead;
    std::unordered_map<TavroRef, Nodes::const_iterator> positions;  ///< Of all children, or of none.
};

ChildList::ChildList() noexcept = default;
ChildList::ChildList(ChildList const& other) : nodes_(other.nodes_) {}
ChildList::ChildList(ChildList&&) noexcept = default;
ChildList::~ChildList() = default;

ChildList& ChildList::operator=(ChildList other) noexcept {
    nodes_.swap(other.nodes_);
    shortcuts_.swap(other.shortcuts_);
    return *this;
}

ChildList::Shortcuts* ChildList::shortcuts() const noexcept {
    if (size() <= kLongestWalkedList) return nullptr;
    if (!shortcuts_) shortcuts_.reset(new (std::nothrow) Shortcuts);
    return shortcuts_.get();
}

ChildList::const_iterator ChildList::find(TavroRef child) const noexcept {
    if (empty() || nodes_.front() == child) return begin();
    if (nodes_.back() == child) return std::prev(end());

    Shortcuts* const known = shortcuts();
    auto const indexAll = [&] {
        for (auto node = nodes_.begin(); node != nodes_.end(); ++node) known->positions.emplace(*node, node);
    };
    if (known && known->positions.empty() && !attempt(indexAll)) known->positions.clear();
    if (!known || known->positions.empty()) return {&nodes_, std::ranges::find(nodes_, child)};

    auto const found = known->positions.find(child);
    return found == known->positions.end() ? end() : const_iterator(&nodes_, found->second);
}

TavroRef ChildList::at(std::size_t index) const noexcept {
    if (index >= size()) return nullptr;
    auto const wanted = static_cast<std::ptrdiff_t>(index);
    Shortcuts::Cursor start{0, nodes_.begin()};
    auto const startFromIfNearer = [&](Shortcuts::Cursor other) {
        if (std::abs(wanted - other.index) < std::abs(wanted - start.index)) start = other;
    };
    startFromIfNearer({std::ssize(nodes_), nodes_.end()});
    Shortcuts* const known = shortcuts();
    if (known && known->lastRead) startFromIfNearer(*known->lastRead);

    auto const node = std::next(start.node, wanted - start.index);
    if (known) known->lastRead = {wanted, node};
    return *node;
}

// Only a cursor that stands before a change keeps its index, and only for a neighbour is that known without a walk.
void ChildList::keepCursorBefore(const_iterator change) noexcept {
    if (!shortcuts_ || change == end()) return;
    auto& cursor = shortcuts_->lastRead;
    if (!cursor) return;
    if (cursor->node == change.node_ && cursor->index > 0) {
        cursor = {cursor->index - 1, std::prev(cursor->node)};
    } else if (std::next(cursor->node) != change.node_) {
        cursor.reset();
    }
}

ChildList::const_iterator ChildList::insert(const_iterator before, TavroRef child) {
    keepCursorBefore(before);
    auto const node = nodes_.insert(before.node_, child);
    if (shortcuts_) {
        auto& positions = shortcuts_->positions;
        if (!positions.empty() && !attempt([&] { positions.insert_or_assign(child, node); })) positions.clear();
    }
    return {&nodes_, node};
}

void ChildList::erase(const_iterator position) noexcept {
    keepCursorBefore(position);
    if (shortcuts_) {
        // A child that moves within the list is inserted before it is erased; its entry then names the new node.
        auto const found = shortcuts_->positions.find(*position);
        if (found != shortcuts_->positions.end() && found->second == position.node_) shortcuts_->positions.erase(found);
    }
    nodes_.erase(position.node_);
}

}  // namespace tavro::vaultbase
