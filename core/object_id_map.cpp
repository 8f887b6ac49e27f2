#include "core/object_id_map.h"

namespace tavro {
namespace {

constexpr std::size_t kLargestGap = 1024;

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

void ObjectIdMap::assign(std::uint32_t id, TavroRef reference) {
    bool const belowScattered = scattered_.empty() || id < scattered_.begin()->first;
    if (id >= sequential_.size() && id <= sequential_.size() + kLargestGap && belowScattered) {
        sequential_.resize(std::size_t{id} + 1);
    }
    TavroRef& entry = id < sequential_.size() ? sequential_[id] : scattered_[id];
    if (!entry) ++size_;
    entry = reference;
}

void ObjectIdMap::erase(std::uint32_t id, TavroRef reference) noexcept {
    if (!reference || find(id) != reference) return;
    --size_;
    if (id < sequential_.size()) {
        sequential_[id] = nullptr;
    } else {
        scattered_.erase(id);
    }
}

}  // namespace tavro
