// Conversions between the encodings of Unicode, and character classes. Nothing here depends on the locale.
#pragma once

#include <string>
#include <string_view>

#include "tavro/export.h"

namespace tavro::pal {

/// How narrow text is encoded. The default code page of this platform is UTF-8 too.
enum class CodePage : unsigned { Default = 0, Utf8 = 65001 };

/// The characters of a zero-terminated text; none for null.
inline std::u16string_view viewOf(char16_t const* text) noexcept { return text ? text : std::u16string_view(); }

/// An unpaired surrogate becomes U+FFFD.
TAVRO_API std::string ToUTF8(std::u16string_view text);
/// Gives UTF-16. A malformed sequence becomes U+FFFD.
TAVRO_API std::u16string ToUCS2(std::string_view text, CodePage codePage = CodePage::Utf8);
TAVRO_API bool IsValidUTF8(std::string_view text) noexcept;

/// Unpaired surrogates pass unchanged in both directions, so that no text is altered by the round trip.
TAVRO_API std::u32string UTF16ToUTF32(std::u16string_view text);
TAVRO_API std::u16string UTF32ToUTF16(std::u32string_view text);

/// The text without its private-use characters, those of the astral planes included.
TAVRO_API std::u16string ToNoPrivates(std::u16string_view text);

constexpr bool IsDigit0to9(char32_t character) noexcept { return character >= U'0' && character <= U'9'; }
/// U+0000 to U+007F, which are one byte alike in ASCII, UTF-8 and the C locale.
constexpr bool IsAscii(char32_t character) noexcept { return character <= U'\x7F'; }
TAVRO_API bool IsWAlpha(char32_t character) noexcept;
TAVRO_API bool IsWLower(char32_t character) noexcept;
/// Unicode's White_Space, which includes the no-break spaces.
TAVRO_API bool IsWSpace(char32_t character) noexcept;
/// The simple, one-to-one case mapping.
TAVRO_API char32_t WToUpper(char32_t character) noexcept;

}  // namespace tavro::pal
