#include "core/object_id_map.h"

#include <algorithm>

namespace tavro {
namespace {

constexpr std::size_t kLargestGap = 1024;
/// An array this short may be as empty as it likes.
constexpr std::size_t kSmallestArray = 1024;
/// Beyond that, at least one entry in so many holds an id, so that the array, which may have room for twice its
/// length, takes no more than a tree would.
constexpr std::size_t kSlotsPerId = 4;

}  // namespace

TavroRef ObjectIdMap::find(std::uint32_t id) const noexcept {
    if (id < sequential_.size()) return sequential_[id];
    auto const found = scattered_.find(id);
    return found == scattered_.end() ? nullptr : found->second;
}

std::uint32_t ObjectIdMap::idAfter(std::uint32_t id) const noexcept {
    for (std::size_t next = std::size_t{id} + 1; next < sequential_.size(); ++next) {
        if (sequential_[next]) return static_cast<std::uint32_t>(next);
    }
    auto const found = scattered_.upper_bound(id);
    return found == scattered_.end() ? 0 : found->first;
}

bool ObjectIdMap::arrayCanReach(std::uint32_t id) const noexcept {
    std::size_t const length = std::size_t{id} + 1;
    bool const belowScattered = scattered_.empty() || id < scattered_.begin()->first;
    bool const filledEnough = length <= std::max(kSmallestArray, kSlotsPerId * (sequentialHeld_ + 1));
    return length - sequential_.size() <= kLargestGap + 1 && belowScattered && filledEnough;
}

void ObjectIdMap::assign(std::uint32_t id, TavroRef reference) {
    if (id >= sequential_.size() && arrayCanReach(id)) sequential_.resize(std::size_t{id} + 1);
    if (id < sequential_.size()) {
        TavroRef& entry = sequential_[id];
        if (!entry) ++sequentialHeld_;
        entry = reference;
    } else {
        scattered_[id] = reference;
    }
}

void ObjectIdMap::erase(std::uint32_t id, TavroRef reference) noexcept {
    if (!reference || find(id) != reference) return;
    if (id < sequential_.size()) {
        sequential_[id] = nullptr;
        --sequentialHeld_;
    } else {
        scattered_.erase(id);
    }
}

}  // namespace tavro
