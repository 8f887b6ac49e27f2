/*
 * Parses integers, floating-point numbers and English month names from UTF-16, whatever the
 * locale. Each parser wants the whole text to match, with no spaces around it, and writes its
 * results only on success. The number parsers take off the sign, build a magnitude and apply the
 * sign at the end.
 */
#include "tavro/tpal/parse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "tavro/tpal/unicode.h"

namespace {

using tavro::pal::IsAscii;
using tavro::pal::IsDigit0to9;

constexpr std::array<std::u16string_view, 12> kMonths = {u"january",   u"february", u"march",    u"april",
                                                         u"may",       u"june",     u"july",     u"august",
                                                         u"september", u"october",  u"november", u"december"};
constexpr std::size_t kAbbreviationLength = 3;

/// Removes a leading sign; true when it was a minus.
bool takeSign(std::u16string_view& text) noexcept {
    bool const negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);
    return negative;
}

// lowerCase has to be one of a to z for the shift to its capital to hold.
bool isSameLetter(char16_t character, char16_t lowerCase) noexcept {
    return character == lowerCase || character == lowerCase - u'a' + u'A';
}

}  // namespace

bool tpal_Integer_TryParse(std::u16string_view text, std::int32_t* value) noexcept {
    bool const negative = takeSign(text);
    if (text.empty() || !value) return false;
    // The negative range reaches one further: "-2147483648" passes and "2147483648" does not.
    // Checking after each digit keeps the 64-bit magnitude far from overflow, however long the
    // text.
    std::int64_t const largest = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (char16_t const character : text) {
        if (!IsDigit0to9(character)) return false;
        magnitude = magnitude * 10 + (character - u'0');
        if (magnitude > largest) return false;
    }
    *value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

bool tpal_Double_TryParse(std::u16string_view text, double* value) {
    bool const negative = takeSign(text);
    // The test of the first character keeps out "inf", "nan" and a second sign.
    if (text.empty() || !value || !(IsDigit0to9(text.front()) || text.front() == u'.')) return false;
    // The copy below cuts each character to one byte, which would turn U+0131 into the digit 1
    // (0x31).
    if (!std::ranges::all_of(text, IsAscii)) return false;

    constexpr std::size_t kLongestTextOnStack = 128;  // A longer one costs an allocation.
    std::array<char, kLongestTextOnStack> shortText;
    std::string longText(text.size() > shortText.size() ? text.size() : 0, '\0');
    char* const first = longText.empty() ? shortText.data() : longText.data();
    char const* const last = std::ranges::copy(text, first).out;

    double magnitude = 0.0;
    auto const [stop, error] = std::from_chars(first, last, magnitude);
    // Refuses text after the number, as in "1.5x", and values out of range, such as "1e999".
    if (error != std::errc() || stop != last) return false;
    *value = negative ? -magnitude : magnitude;
    return true;
}

bool tpal_Month_TryParse(std::u16string_view text, std::int32_t* month, bool* abbreviated) noexcept {
    if (!month || !abbreviated) return false;
    auto const found = std::ranges::find_if(kMonths, [text](std::u16string_view name) {
        // Three letters are compared with the start of each name, other lengths with the whole
        // name, so "sept" is refused. "may" matches in full and does not count as abbreviated.
        return std::ranges::equal(text, text.size() == kAbbreviationLength ? name.substr(0, text.size()) : name,
                                  isSameLetter);
    });
    if (found == kMonths.end()) return false;
    *month = static_cast<std::int32_t>(found - kMonths.begin()) + 1;
    *abbreviated = text.size() < found->size();
    return true;
}
