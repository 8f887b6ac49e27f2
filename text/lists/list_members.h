#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tavro/vaultbase/object.h"
#include "text/lists/level_counts.h"

namespace tavro {

/// The paragraphs of a list in the order of their attachment, with what is known of their counts.
///
/// Attaching, detaching and counting the members one after the other take constant amortised time. Any other count
/// takes logarithmic time, also right after an edit anywhere in the list.
class ListMembers {
public:
    /// Answers a member's level, or throws. Whoever gives it must call `forget` when the answer would change.
    using LevelReader = std::function<std::uint32_t(TavroRef)>;

    std::size_t size() const noexcept { return entries_.size() - gaps_; }
    bool contains(TavroRef paragraph) { return firstPositionOf(paragraph) < entries_.size(); }
    void append(TavroRef paragraph) { entries_.push_back(paragraph); }
    /// Whether there was an entry to remove.
    bool removeFirst(TavroRef paragraph);

    /// The counts of the members before the paragraph's first entry; of all when it has none.
    LevelCounts countBefore(TavroRef paragraph, LevelReader const& levelOf);
    void forget(TavroRef paragraph) noexcept;
    void forgetAll() noexcept { *known_ = {}; }

private:
    /// All of it follows from the entries and their levels, and is worked out when it is first needed.
    struct Known {
        /// The positions of the first `indexed` entries, hashed by paragraph with linear probing. Its size is a power
        /// of two, and it is at most half full.
        std::vector<std::uint32_t> index;
        std::size_t indexed = 0;
        /// A Fenwick tree: the n-th node covers as many entries, ending with the n-th, as the lowest bit of n says. A
        /// node has counts only while all nodes that it covers have.
        std::vector<std::optional<LevelCounts>> tree;
        std::size_t lastPosition = 0;
        LevelCounts beforeLastPosition;
    };

    void indexNewEntries();
    template <class Visit>
    void forEachIndexedPosition(TavroRef paragraph, Visit visit) const;
    /// The end of the entries when it has none.
    std::size_t firstPositionOf(TavroRef paragraph);
    void forgetAt(std::size_t position) noexcept;
    void closeGaps() noexcept;
    LevelCounts countAt(std::size_t position, LevelReader const& levelOf) const;
    LevelCounts countRange(std::size_t first, std::size_t end, LevelReader const& levelOf);

    std::vector<TavroRef> entries_;  ///< A detached paragraph leaves a null, so that the others keep their positions.
    std::size_t gaps_ = 0;
    Uncopied<Known> known_;
};

}  // namespace tavro
