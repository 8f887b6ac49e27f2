#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "tavro/text/list_style.h"

namespace tavro {

/// The counters of the nine levels after a stretch of list paragraphs. A paragraph counts at its own level, restarts
/// the deeper ones, and stands for a first paragraph at each outer level that has had none.
///
/// Adding the counts of two neighbouring stretches gives those of both together, however a list is cut into stretches.
class LevelCounts {
public:
    /// Of no paragraph.
    LevelCounts() = default;
    /// Of one paragraph; of none for a level beyond the last.
    explicit LevelCounts(std::uint32_t level) noexcept {
        if (level >= kNoLevel) return;
        firstLevel_ = outermostLevel_ = static_cast<std::uint8_t>(level);
        std::fill_n(counts_.begin(), level + 1, 1);
    }

    std::uint32_t operator[](std::uint32_t level) const noexcept { return counts_[level]; }

    LevelCounts& operator+=(LevelCounts const& later) noexcept {
        if (later.firstLevel_ == kNoLevel) return *this;
        std::uint8_t const shared = later.outermostLevel_;
        // A stretch that starts deeper has counted a paragraph that it does not have; an earlier one takes its place.
        bool const countedTwice = later.firstLevel_ > shared && counts_[shared] > 0;
        for (std::size_t level = 0; level < shared; ++level) counts_[level] = std::max(counts_[level], 1U);
        counts_[shared] += later.counts_[shared] - (countedTwice ? 1 : 0);
        for (std::size_t level = shared + 1U; level < counts_.size(); ++level) counts_[level] = later.counts_[level];
        if (firstLevel_ == kNoLevel) firstLevel_ = later.firstLevel_;
        outermostLevel_ = std::min(outermostLevel_, shared);
        return *this;
    }
    friend LevelCounts operator+(LevelCounts earlier, LevelCounts const& later) noexcept { return earlier += later; }

private:
    static constexpr std::uint8_t kNoLevel = CTavroListStyle::kLevelCount;

    std::array<std::uint32_t, CTavroListStyle::kLevelCount> counts_{};
    std::uint8_t firstLevel_ = kNoLevel;
    std::uint8_t outermostLevel_ = kNoLevel;
};

}  // namespace tavro
