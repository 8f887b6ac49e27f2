#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavro {

/// A map from code points or glyph indexes to small values, in which a lookup is two array reads.
template <class Value>
class GlyphTable {
public:
    /// The last code point of Unicode. Larger keys are never held.
    static constexpr std::uint32_t kMaxKey = 0x10FFFF;

    /// Null when the key is not held. Valid until the table changes.
    Value const* find(std::uint32_t key) const noexcept {
        auto const page = key / kPageSize;
        if (page >= directory_.size() || directory_[page] == kNoPage) return nullptr;
        auto const& entry = pages_[directory_[page]][key % kPageSize];
        return entry ? &*entry : nullptr;
    }

    /// A key that is held already keeps its value.
    void insert(std::uint32_t key, Value value) {
        if (key > kMaxKey) return;
        auto const page = key / kPageSize;
        if (page >= directory_.size()) directory_.resize(page + 1, kNoPage);
        if (directory_[page] == kNoPage) {
            pages_.emplace_back();
            directory_[page] = static_cast<std::uint16_t>(pages_.size() - 1);
        }
        auto& entry = pages_[directory_[page]][key % kPageSize];
        if (!entry) entry = value;
    }

    /// How many of the keys from `first` to `last`, both included, are held.
    std::uint64_t count(std::uint32_t first, std::uint32_t last) const noexcept {
        auto const end = std::min(std::uint64_t{last} + 1, std::uint64_t{directory_.size()} * kPageSize);
        std::uint64_t held = 0;
        for (auto key = first; key < end; ++key) held += find(key) != nullptr;
        return held;
    }

    void clear() noexcept {
        directory_.clear();
        pages_.clear();
    }

private:
    static constexpr std::uint32_t kPageSize = 128;
    static constexpr std::uint16_t kNoPage = 0xFFFF;

    std::vector<std::array<std::optional<Value>, kPageSize>> pages_;
    std::vector<std::uint16_t> directory_;  ///< For each stretch of keys, its place in `pages_`.
};

}  // namespace tavro
