#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "tavro/vaultbase/object.h"

namespace tavro {

/// A document's ids with their references, in ascending order. Ids are nearly always given in sequence, so they index
/// an array; those after a leap, or too far apart to fill an array, go into a tree. Either way the room taken follows
/// the number of ids held, not the highest id.
class ObjectIdMap {
public:
    /// Null for an id without an entry.
    TavroRef find(std::uint32_t id) const noexcept;
    /// The smallest id above `id` that has an entry; 0 when there is none.
    std::uint32_t idAfter(std::uint32_t id) const noexcept;
    std::size_t size() const noexcept { return sequentialHeld_ + scattered_.size(); }
    /// The entries that the map has room for, whether they hold an id or not.
    std::size_t slotsHeld() const noexcept { return sequential_.capacity() + scattered_.size(); }

    void assign(std::uint32_t id, TavroRef reference);
    /// Erases the entry of `id` if it is that of `reference`.
    void erase(std::uint32_t id, TavroRef reference) noexcept;

private:
    bool arrayCanReach(std::uint32_t id) const noexcept;

    std::vector<TavroRef> sequential_;
    std::size_t sequentialHeld_ = 0;               ///< Entries of the array that hold an id.
    std::map<std::uint32_t, TavroRef> scattered_;  ///< All its ids lie beyond the array.
};

}  // namespace tavro
