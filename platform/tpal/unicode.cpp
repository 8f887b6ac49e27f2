/*
 * Converts between UTF-8, UTF-16 and UTF-32 with ICU's macros, one code point at a time. UTF-16 is
 * read by `forEachCodePoint` and written by `append`; UTF-8 is read by `takeCodePoint`. Malformed
 * input does not stop a conversion: bad UTF-8 and values beyond Unicode become U+FFFD, whereas a
 * lone surrogate passes through, except into UTF-8.
 */
#include "tavro/tpal/unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace tavro::pal {
namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;

template <class Visit>
void forEachCodePoint(std::u16string_view text, Visit visit) {
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 codePoint = 0;
        U16_NEXT(text.data(), offset, text.size(), codePoint);
        visit(codePoint);
    }
}

/// Takes one code point off the front of a text that is not empty; negative for a malformed sequence.
UChar32 takeCodePoint(std::string_view& text) {
    // The index has 32 bits, so the macro is shown at most the 4 bytes that a code point can take,
    // however long the text is.
    auto const available = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
    std::int32_t used = 0;
    UChar32 codePoint = 0;
    U8_NEXT(text.data(), used, available, codePoint);
    // A malformed sequence uses up at least one byte too, so the loops over a text come to an end.
    text.remove_prefix(static_cast<std::size_t>(used));
    return codePoint;
}

void append(std::u16string& text, UChar32 codePoint) {
    if (codePoint < 0 || codePoint > UCHAR_MAX_VALUE) codePoint = kReplacementCharacter;
    if (U_IS_BMP(codePoint)) {
        text += static_cast<char16_t>(codePoint);
    } else {
        // U+1F600, for example, becomes 0xD83D and 0xDE00.
        text += U16_LEAD(codePoint);
        text += U16_TRAIL(codePoint);
    }
}

}  // namespace

std::string ToUTF8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    forEachCodePoint(text, [&](UChar32 codePoint) {
        char bytes[U8_MAX_LENGTH];
        std::size_t length = 0;
        // Well-formed UTF-8 has no encoding for a surrogate.
        U8_APPEND_UNSAFE(bytes, length, U_IS_SURROGATE(codePoint) ? kReplacementCharacter : codePoint);
        result.append(bytes, length);
    });
    return result;
}

std::u16string ToUCS2(std::string_view text, CodePage) {
    std::u16string result;
    // Enough for the whole result, since no sequence gives more units than it has bytes: four
    // bytes give two units, a bad byte gives one.
    result.reserve(text.size());
    while (!text.empty()) append(result, takeCodePoint(text));
    return result;
}

bool IsValidUTF8(std::string_view text) noexcept {
    while (!text.empty()) {
        if (takeCodePoint(text) < 0) return false;
    }
    return true;
}

std::u32string UTF16ToUTF32(std::u16string_view text) {
    std::u32string result;
    result.reserve(text.size());
    forEachCodePoint(text, [&](UChar32 codePoint) { result += static_cast<char32_t>(codePoint); });
    return result;
}

std::u16string UTF32ToUTF16(std::u32string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (char32_t const codePoint : text) append(result, static_cast<UChar32>(codePoint));
    return result;
}

std::u16string ToNoPrivates(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size());
    forEachCodePoint(text, [&](UChar32 codePoint) {
        // A lone surrogate is of another category and stays as it is.
        if (u_charType(codePoint) != U_PRIVATE_USE_CHAR) append(result, codePoint);
    });
    return result;
}

bool IsWAlpha(char32_t character) noexcept { return u_isalpha(static_cast<UChar32>(character)) != 0; }

bool IsWLower(char32_t character) noexcept { return u_islower(static_cast<UChar32>(character)) != 0; }

bool IsWSpace(char32_t character) noexcept { return u_isUWhiteSpace(static_cast<UChar32>(character)) != 0; }

char32_t WToUpper(char32_t character) noexcept {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
}

}  // namespace tavro::pal
