#include "text/item_index.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace tavro {

/// Where a paragraph's items are, and which of them set each property. The items own it through their tripwires, so it
/// follows them through undo and redo and goes with the last of them.
class ItemIndex : public Tripwire::Watcher {
    using Items = CTavroParagraph::Items;

public:
    /// Null for a paragraph that is short enough to walk, and when memory is out.
    static ItemIndex const* of(Items const& items) {
        if (items.size() <= kLongestWalkedParagraph) return nullptr;
        auto const* const known = static_cast<ItemIndex const*>(items.front().tripwire_.watcher());
        // Untripped, all its items are still there. If there are no more than those, none has been inserted either.
        if (known && !known->tripped && known->items_.size() == items.size()) return known;
        return orOnFailure(nullptr, [&] { return build(items); });
    }

    CTavroParItem const* item(std::size_t position) const { return items_[position]; }

    CTavroParItem const* holder(std::size_t position, CTavroTextPropertyID id) const {
        auto const found = holders_.find(id);
        if (found == holders_.end()) return nullptr;
        auto const later = std::ranges::upper_bound(found->second, position);
        return later == found->second.begin() ? nullptr : items_[*std::prev(later)];
    }

private:
    static constexpr std::size_t kLongestWalkedParagraph = 32;

    static ItemIndex const* build(Items const& items) {
        auto const index = std::make_shared<ItemIndex>();
        index->items_.reserve(items.size());
        for (CTavroParItem const& item : items) {
            for (auto const& property : item.GetProperties()) {
                index->holders_[property.GetPropertyID()].push_back(index->items_.size());
            }
            index->items_.push_back(&item);
        }
        for (CTavroParItem const& item : items) item.tripwire_.leadTo(index);
        return index.get();
    }

    std::vector<CTavroParItem const*> items_;
    std::map<CTavroTextPropertyID, std::vector<std::size_t>> holders_;  ///< Ascending positions.
};

CTavroParItem const* itemAt(CTavroParagraph const& paragraph, std::size_t position) {
    auto const& items = paragraph.GetItems();
    if (position >= items.size()) return nullptr;
    if (auto const* const index = ItemIndex::of(items)) return index->item(position);
    return &*std::next(items.begin(), static_cast<std::ptrdiff_t>(position));
}

CTavroParItem const* holderAt(CTavroParagraph const& paragraph, std::size_t position, CTavroTextPropertyID id) {
    auto const& items = paragraph.GetItems();
    if (position >= items.size()) return nullptr;
    if (auto const* const index = ItemIndex::of(items)) return index->holder(position, id);
    auto const afterItem = std::next(items.begin(), static_cast<std::ptrdiff_t>(position) + 1);
    return paragraph.FindLastOccurenceOfProperty(id, afterItem, false);
}

}  // namespace tavro
