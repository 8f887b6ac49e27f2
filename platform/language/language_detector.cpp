/*
 * Guesses the language of a text with CLD2, and decides whether the hyphen at a line break only
 * splits a word or belongs to it. For the second question `HarvestWords` counts the spellings of a
 * document, and `TestHyphen` weighs those counts first and the dictionary after them. The counts
 * belong to the calling thread and to one language, so harvesting, testing and clearing must share
 * both.
 */
#include "tavro/language/language_detector.h"

#include <algorithm>
#include <cstdio>  // CLD2's header uses FILE without it.
#include <functional>

#include <cld2/public/compact_lang_det.h>

#include "platform/language/dictionary.h"
#include "platform/language/harvest.h"
#include "platform/language/words.h"
#include "tavro/tpal/unicode.h"

namespace tavro::language {
namespace {

/// The words alone, in UTF-8: CLD2 must not see control characters, and would split a word at a soft hyphen.
std::string wordsOf(std::u16string_view text) {
    // Counts UTF-16 units. Each becomes at most three bytes of UTF-8, so the size of the result
    // fits the `int` that CLD2 takes.
    constexpr std::size_t kLongestSample = 1 << 20;
    std::u32string characters = pal::UTF16ToUTF32(text.substr(0, kLongestSample));
    // This must come before the replacement, which would turn a soft hyphen into a space and so
    // cut the word in two.
    std::erase(characters, kSoftHyphen);
    std::ranges::replace_if(characters, std::not_fn(isWordCharacter), U' ');
    return pal::ToUTF8(pal::UTF32ToUTF16(characters));
}

bool isOneWord(std::u32string_view left, std::u32string_view right, std::string_view language) {
    if (left.empty() || right.empty()) return false;
    if (isCapital(right.front()) && !isCapital(left.back())) return false;  // As in "anti-American".

    // The harvest has usually seen the very break that is in question, as a hyphenated pair.
    Harvest const& harvest = Harvest::of(language);
    // Leaves out the break in question without wrapping below zero: 0 and 1 both give 0, and 3
    // gives 2.
    std::size_t const hyphenatedElsewhere = std::max<std::size_t>(harvest.timesHyphenated(left, right), 1) - 1;
    if (harvest.timesJoined(left, right) > hyphenatedElsewhere) return true;

    if (!isInDictionary(std::u32string(left).append(right), language)) return false;
    // Two words that are also hyphenated elsewhere keep their hyphen, even though the dictionary
    // has the joined form.
    bool const mayBeCompound =
        hyphenatedElsewhere > 0 && isInDictionary(left, language) && isInDictionary(right, language);
    return !mayBeCompound;
}

class Detector final : public LanguageDetector {
public:
    LanguageResult DetectLanguage(std::u16string_view text, std::string& language) override {
        constexpr int kCandidates = 3;
        std::string const words = wordsOf(text);
        CLD2::Language candidates[kCandidates];
        int percentages[kCandidates];
        int textBytes = 0;
        bool reliable = false;
        CLD2::Language const best =
            CLD2::ExtDetectLanguageSummary(words.c_str(), static_cast<int>(words.size()), /*is_plain_text=*/true,
                                           candidates, percentages, &textBytes, &reliable);
        // `language` keeps its old value here.
        if (!reliable || best == CLD2::UNKNOWN_LANGUAGE) return LanguageResult::Undetermined;
        language = CLD2::LanguageCode(best);
        return LanguageResult::Done;
    }

    void ClearHarvestedWords(std::string_view language) override { Harvest::forget(language); }

    LanguageResult HarvestWords(std::u16string_view text, std::string_view language) override {
        Harvest& harvest = Harvest::of(language);
        harvest.add(pal::UTF16ToUTF32(text));
        return harvest.isFull() ? LanguageResult::HarvestFull : LanguageResult::Done;
    }

    LanguageResult TestHyphen(std::u16string_view first, std::u16string_view second,
                              std::string_view language) override {
        // The test for emptiness must come first, as `back` needs a character. Text that ends
        // without a hyphen gets the same answer as one whose hyphen stays.
        if (first.empty() || !isHyphen(first.back())) return LanguageResult::HardHyphen;
        // The words passed on below are views into these two strings, which must therefore outlive
        // the call.
        std::u32string const before = pal::UTF16ToUTF32(first.substr(0, first.size() - 1));
        std::u32string const after = pal::UTF16ToUTF32(second);
        return isOneWord(trailingWord(before), leadingWord(after), language) ? LanguageResult::SoftHyphen
                                                                             : LanguageResult::HardHyphen;
    }
};

}  // namespace
}  // namespace tavro::language

LanguageDetector* GetExportedTavroLanguageDetector() noexcept {
    static constinit tavro::language::Detector detector;
    return &detector;
}
