// The character classes by which the layouter cuts text. Each function answers what its namesake in
// tavro/folix/char_set_detector.h does, which says what the classes hold.
#pragma once

#include <cstdint>

#include "tavro/export.h"

namespace ParagraphLayouter {

TAVRO_API char16_t GetSoftHyphenCharacter() noexcept;

// This and the other tests that take a `char16_t` see one UTF-16 unit and no context. A character
// above U+FFFF fills two units, so its halves can only be asked about one at a time: U+20000
// arrives as 0xD840 and then 0xDC00.
TAVRO_API bool IsArabicCharacter(char16_t character) noexcept;
TAVRO_API bool IsBengaliCharacter(char16_t character) noexcept;
TAVRO_API bool IsCJCharacter(char16_t character) noexcept;
TAVRO_API bool IsDevanagariCharacter(char16_t character) noexcept;
TAVRO_API bool IsGujaratiCharacter(char16_t character) noexcept;
TAVRO_API bool IsGurmukhiCharacter(char16_t character) noexcept;
TAVRO_API bool IsHebrewCharacter(char16_t character) noexcept;
TAVRO_API bool IsHyphenCharacter(char16_t character) noexcept;
TAVRO_API bool IsKannadaCharacter(char16_t character) noexcept;
TAVRO_API bool IsKhmerCharacter(char16_t character) noexcept;
TAVRO_API bool IsLaoCharacter(char16_t character) noexcept;
TAVRO_API bool IsMalayalamCharacter(char16_t character) noexcept;
TAVRO_API bool IsMyanmarCharacter(char16_t character) noexcept;
TAVRO_API bool IsOriyaCharacter(char16_t character) noexcept;
TAVRO_API bool IsPrivateCharacter(char16_t character) noexcept;
TAVRO_API bool IsShortHyphenCharacter(char16_t character) noexcept;
TAVRO_API bool IsSinhalaCharacter(char16_t character) noexcept;
TAVRO_API bool IsSoftHyphenCharacter(char16_t character) noexcept;
TAVRO_API bool IsTamilCharacter(char16_t character) noexcept;
TAVRO_API bool IsTeluguCharacter(char16_t character) noexcept;
TAVRO_API bool IsThaiCharacter(char16_t character) noexcept;
TAVRO_API bool IsTibetanCharacter(char16_t character) noexcept;
TAVRO_API bool IsWordBreakHyphenCharacter(char16_t character) noexcept;
TAVRO_API bool IsZeroWidthCharacter(char16_t character) noexcept;

// Takes a whole code point, so the caller joins a surrogate pair first: 0xD83D 0xDE00 becomes
// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
TAVRO_API bool IsSpecialCharacter(std::uint32_t codePoint) noexcept;
// Also takes a whole code point. A `char16_t` argument widens silently, so passing one half of a
// pair compiles but asks about that surrogate value, not about the character.
TAVRO_API bool IsWordBreakCharacter(std::uint32_t codePoint) noexcept;

}  // namespace ParagraphLayouter
