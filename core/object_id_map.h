#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "tavro/vaultbase/object.h"

namespace tavro {

/// A document's ids with their references, in ascending order. Ids are nearly always given in sequence, so they index
/// an array; those after a leap go into a tree.
class ObjectIdMap {
public:
    /// Null for an id without an entry.
    TavroRef find(std::uint32_t id) const noexcept;
    /// The smallest id above `id` that has an entry; 0 when there is none.
    std::uint32_t idAfter(std::uint32_t id) const noexcept;
    std::size_t size() const noexcept { return size_; }

    void assign(std::uint32_t id, TavroRef reference);
    /// Erases the entry of `id` if it is that of `reference`.
    void erase(std::uint32_t id, TavroRef reference) noexcept;

private:
    std::vector<TavroRef> sequential_;
    std::map<std::uint32_t, TavroRef> scattered_;  ///< All its ids lie beyond the array.
    std::size_t size_ = 0;
};

}  // namespace tavro
