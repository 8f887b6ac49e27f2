/*
 * Checks the spelling of words with Hunspell. The first question about a language searches the
 * folders for a matching pair of word list and affix file, and the outcome is kept for the life of
 * the process. Each word is then converted to the encoding of its dictionary before it is checked.
 * One mutex covers the search, the loading and the check.
 */
#include "platform/language/dictionary.h"

#include <unicode/ucnv.h>
#include <unistd.h>
#include <hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <ranges>
#include <string>
#include <vector>

#include "platform/tpal/paths.h"
#include "tavro/tpal/unicode.h"

namespace tavro::language {
namespace {

constexpr std::string_view kWordsExtension = ".dic";
constexpr std::string_view kAffixesExtension = ".aff";

std::vector<std::string> dictionaryFolders() {
    std::vector<std::string> folders;
    // secure_getenv returns null in a process that runs with raised privileges, so only the
    // system's folders count there.
    if (char const* const named = ::secure_getenv("DICPATH")) {
        for (auto const folder : std::views::split(std::string_view(named), ':')) {
            folders.emplace_back(folder.begin(), folder.end());
        }
    }
    folders.insert(folders.end(), {"/usr/share/hunspell", "/usr/local/share/hunspell", "/usr/share/myspell"});
    return folders;
}

/// The starts of file names to try, best first: for "de" those are "de.", "de_DE." and "de_".
std::vector<std::string> nameStartsFor(std::string language) {
    std::ranges::replace(language, '-', '_');
    std::string const primary = language.substr(0, language.find('_'));
    std::string homeRegion = primary == "en" ? "US" : primary;
    for (char& letter : homeRegion) letter = static_cast<char>(pal::WToUpper(static_cast<unsigned char>(letter)));
    // The dot ends an exact name, while the last entry accepts any region: "de-AT" tries "de_AT.",
    // then "de_DE.", then "de_".
    return {language + '.', primary + '_' + homeRegion + '.', primary + '_'};
}

// The language only chooses among the names that a folder lists, so it cannot lead anywhere else.
std::unique_ptr<Hunspell> readDictionary(std::string const& language) {
    // The name is the outer loop, so a better name in a later folder beats a poorer one in an
    // earlier folder.
    for (std::string const& start : nameStartsFor(language)) {
        for (std::string const& folder : dictionaryFolders()) {
            for (std::u16string const& wideName : pal::findFiles(pal::ToUCS2(folder), kWordsExtension)) {
                std::string const name = pal::ToUTF8(wideName);
                std::string const words = (folder + '/').append(name);
                auto const affixes = words.substr(0, words.size() - kWordsExtension.size()).append(kAffixesExtension);
                // Hunspell needs both files, so a word list without a readable affix file is
                // passed over.
                if (name.starts_with(start) && ::access(words.c_str(), R_OK) == 0 &&
                    ::access(affixes.c_str(), R_OK) == 0) {
                    return std::make_unique<Hunspell>(affixes.c_str(), words.c_str());
                }
            }
        }
    }
    return nullptr;
}

/// Empty when the encoding lacks one of the characters.
std::string encode(std::u16string const& word, std::string const& encoding) {
    if (encoding == "UTF-8") return pal::ToUTF8(word);
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUConverterPointer const converter(
        ucnv_open(encoding == "microsoft-cp1251" ? "windows-1251" : encoding.c_str(), &status));
    // By default ICU puts a substitute for a character it cannot convert, and a different word
    // would be checked. If opening the converter failed, the ICU calls from here on do nothing and
    // the result is empty.
    ucnv_setFromUCallBack(converter.getAlias(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    std::string bytes(word.size(), '\0');  // Hunspell's other encodings have one byte to a character.
    auto const length = static_cast<std::int32_t>(word.size());
    ucnv_fromUChars(converter.getAlias(), bytes.data(), length, word.data(), length, &status);
    return U_SUCCESS(status) ? bytes : std::string();
}

}  // namespace

// Hunspell writes to its tables while it reads, and all dictionaries share some.
bool isInDictionary(std::u32string_view word, std::string_view language) {
    static constinit std::mutex mutex;
    static auto& dictionaries = *new std::map<std::string, std::unique_ptr<Hunspell>>;

    std::string const key(language);
    std::scoped_lock const lock(mutex);
    auto known = dictionaries.find(key);
    // A null result is stored too, so a missing dictionary is not searched for again, and one
    // installed later goes unnoticed until the process restarts.
    if (known == dictionaries.end()) known = dictionaries.emplace(key, readDictionary(key)).first;
    Hunspell* const dictionary = known->second.get();
    if (!dictionary) return false;
    std::string const encoded = encode(pal::UTF32ToUTF16(word), dictionary->get_dict_encoding());
    return !encoded.empty() && dictionary->spell(encoded);
}

}  // namespace tavro::language
