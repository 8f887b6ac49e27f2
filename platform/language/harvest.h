#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavro::language {

/// How often a document spells each word, and each pair of words with a hyphen between them. Case is ignored.
class Harvest {
public:
    /// The calling thread's harvest in that language, which starts empty and ends with the thread or with `forget`.
    static Harvest& of(std::string_view language);
    static void forget(std::string_view language);

    void add(std::u32string_view text);
    bool isFull() const noexcept { return counts_.size() >= kMostSpellings; }

    std::size_t timesJoined(std::u32string_view left, std::u32string_view right) const;
    std::size_t timesHyphenated(std::u32string_view left, std::u32string_view right) const;

private:
    static constexpr std::size_t kMostSpellings = 200'000;

    std::size_t timesSpelt(std::u32string const& spelling) const;

    std::unordered_map<std::u32string, std::size_t> counts_;
};

}  // namespace tavro::language
