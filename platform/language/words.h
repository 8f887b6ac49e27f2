// What the language layer takes for a word.
#pragma once

#include <string>
#include <string_view>

namespace tavro::language {

constexpr char16_t kSoftHyphen = u'\u00AD';

/// The characters that may break a word at the end of a line.
constexpr bool isHyphen(char32_t character) noexcept {
    return character == U'-' || (character >= U'\u2010' && character <= U'\u2013');
}

/// A letter, or a mark that combines with one.
bool isWordCharacter(char32_t character) noexcept;
std::u32string_view leadingWord(std::u32string_view text) noexcept;
std::u32string_view trailingWord(std::u32string_view text) noexcept;
bool isCapital(char32_t character) noexcept;
/// The form in which words that differ only in case are equal.
std::u32string foldCase(std::u32string_view word);

}  // namespace tavro::language
