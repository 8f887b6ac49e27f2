/*
 * Finds words at the edges of a text by the Unicode categories that ICU reports, one whole code
 * point at a time.
 */
#include "platform/language/words.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace tavro::language {

bool isWordCharacter(char32_t character) noexcept {
    return (U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

std::u32string_view leadingWord(std::u32string_view text) noexcept {
    return {text.begin(), std::ranges::find_if_not(text, isWordCharacter)};
}

std::u32string_view trailingWord(std::u32string_view text) noexcept {
    // `base` points just behind the non-word character found, so "as well" gives "well", and "well
    // " gives an empty view.
    return {std::find_if_not(text.rbegin(), text.rend(), isWordCharacter).base(), text.end()};
}

bool isCapital(char32_t character) noexcept { return u_isupper(static_cast<UChar32>(character)); }

std::u32string foldCase(std::u32string_view word) {
    std::u32string folded(word);
    // Simple folding maps one code point to one, so the length stays.
    for (char32_t& character : folded) character = u_foldCase(static_cast<UChar32>(character), U_FOLD_CASE_DEFAULT);
    return folded;
}

}  // namespace tavro::language
