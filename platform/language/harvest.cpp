#include "platform/language/harvest.h"

#include <map>
#include <utility>

#include "platform/language/words.h"

namespace tavro::language {
namespace {

using Harvests = std::map<std::string, Harvest>;

// Held by a plain pointer, so that code that runs after the thread's destructors starts afresh.
Harvests& harvestsOfThread() {
    static constinit thread_local Harvests* harvests = nullptr;
    static thread_local struct Owner {
        ~Owner() { delete std::exchange(harvests, nullptr); }
    } const owner;
    if (!harvests) harvests = new Harvests;
    return *harvests;
}

std::u32string hyphenated(std::u32string_view left, std::u32string_view right) {
    return foldCase(left) + U'-' + foldCase(right);
}

}  // namespace

Harvest& Harvest::of(std::string_view language) { return harvestsOfThread()[std::string(language)]; }

void Harvest::forget(std::string_view language) { harvestsOfThread().erase(std::string(language)); }

// A soft hyphen counts as a hyphen, so that an earlier verdict is no evidence for the next one.
void Harvest::add(std::u32string_view text) {
    std::u32string_view beforeHyphen;
    while (!text.empty() && !isFull()) {
        std::u32string_view const word = leadingWord(text);
        if (!word.empty()) ++counts_[foldCase(word)];
        if (!word.empty() && !beforeHyphen.empty()) ++counts_[hyphenated(beforeHyphen, word)];
        if (word.size() == text.size()) break;

        char32_t const separator = text[word.size()];
        beforeHyphen = isHyphen(separator) || separator == kSoftHyphen ? word : std::u32string_view();
        text.remove_prefix(word.size() + 1);
    }
}

std::size_t Harvest::timesJoined(std::u32string_view left, std::u32string_view right) const {
    return timesSpelt(foldCase(left) + foldCase(right));
}

std::size_t Harvest::timesHyphenated(std::u32string_view left, std::u32string_view right) const {
    return timesSpelt(hyphenated(left, right));
}

std::size_t Harvest::timesSpelt(std::u32string const& spelling) const {
    auto const found = counts_.find(spelling);
    return found == counts_.end() ? 0 : found->second;
}

}  // namespace tavro::language
