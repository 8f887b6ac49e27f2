// The inputs of the benchmarks: the same on every run and every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavro::bench {

using Texts = std::vector<std::u16string>;

/// A linear congruential generator, which always starts from the same state.
class Random {
public:
    std::uint32_t below(std::size_t bound) {
        state_ = state_ * kMultiplier + kIncrement;
        return static_cast<std::uint32_t>((state_ >> kWeakBits) % bound);
    }
    /// Common English words, with a blank between them.
    std::u16string words(int count);

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005u;
    static constexpr std::uint64_t kIncrement = 1442695040888963407u;
    static constexpr int kWeakBits = 33;

    std::uint64_t state_ = 1;
};

Texts phrases(std::size_t count, int wordsEach);
std::size_t totalLength(Texts const& texts);

}  // namespace tavro::bench
