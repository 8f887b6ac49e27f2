// The small questions about characters and texts that the detectors and the text types share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "tavro/tpal/unicode.h"

namespace tavro::typing {

using pal::IsDigit0to9;

inline constexpr char16_t kMinusSign = u'\u2212';
inline constexpr std::size_t kNowhere = std::u16string_view::npos;

inline bool isLetter(char16_t character) noexcept {
    if (!pal::IsAscii(character)) return pal::IsWAlpha(character);
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

constexpr bool isExponentLetter(char16_t character) noexcept { return character == u'E' || character == u'e'; }

/// Without the spaces, tabs and line feeds at both ends.
constexpr std::u16string_view trimmed(std::u16string_view text) noexcept {
    constexpr auto isBlank = [](char16_t each) { return each == u' ' || each == u'\t' || each == u'\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

/// The digits that `text` begins with.
constexpr std::u16string_view leadingDigits(std::u16string_view text) noexcept {
    std::size_t count = 0;
    while (count < text.size() && IsDigit0to9(text[count])) ++count;
    return text.substr(0, count);
}

/// A count as the text types store it; it stops at the largest that they can hold.
constexpr std::uint16_t storedCount(std::size_t count) noexcept {
    return static_cast<std::uint16_t>(std::min<std::size_t>(count, std::numeric_limits<std::uint16_t>::max()));
}

/// The number that a text of nothing but digits stands for, limited like `storedCount`.
constexpr std::uint16_t valueOfDigits(std::u16string_view digits) noexcept {
    std::uint16_t value = 0;
    for (char16_t const digit : digits) value = storedCount(value * 10u + (digit - u'0'));
    return value;
}

}  // namespace tavro::typing
