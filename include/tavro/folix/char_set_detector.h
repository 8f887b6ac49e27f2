#pragma once

#include <cstdint>
#include <string_view>

#include "tavro/export.h"

/// The character classes that layout needs, from Unicode's properties. The tests that run for every glyph answer
/// inline for the commonest characters.
class TAVRO_API CCharSetDetector {
public:
    /// A script holds its own characters and the marks and punctuation that Unicode lists as used with it.
    static bool IsArabicCharacter(char16_t character) noexcept {
        return character >= kFirstArabic && hasArabicScript(character);
    }
    static bool IsBengaliCharacter(char16_t character) noexcept;
    static bool IsDevanagariCharacter(char16_t character) noexcept;
    static bool IsGujaratiCharacter(char16_t character) noexcept;
    static bool IsGurmukhiCharacter(char16_t character) noexcept;
    static bool IsHebrewCharacter(char16_t character) noexcept;
    static bool IsKannadaCharacter(char16_t character) noexcept;
    static bool IsKhmerCharacter(char16_t character) noexcept;
    static bool IsLaoCharacter(char16_t character) noexcept;
    static bool IsMalayalamCharacter(char16_t character) noexcept;
    static bool IsMyanmarCharacter(char16_t character) noexcept;
    static bool IsOriyaCharacter(char16_t character) noexcept;
    static bool IsSinhalaCharacter(char16_t character) noexcept;
    static bool IsTamilCharacter(char16_t character) noexcept;
    static bool IsTeluguCharacter(char16_t character) noexcept;
    static bool IsThaiCharacter(char16_t character) noexcept;
    static bool IsTibetanCharacter(char16_t character) noexcept;

    /// Chinese or Japanese: Han, kana and Bopomofo. Hangul is written with spaces and does not count.
    static bool IsCJCharacter(char16_t character) noexcept { return character >= kFirstCJ && hasCJScript(character); }
    /// Whether any character of the text is Chinese or Japanese, those of the astral planes included.
    static bool IsCJCharacters(std::u16string_view text) noexcept;

    static constexpr char16_t GetSoftHyphenCharacter() noexcept { return u'\u00AD'; }
    static constexpr bool IsSoftHyphenCharacter(char16_t character) noexcept {
        return character == GetSoftHyphenCharacter();
    }
    /// Any hyphen or dash.
    static bool IsHyphenCharacter(char16_t character) noexcept;
    /// A hyphen proper, soft and non-breaking ones included, as opposed to a dash.
    static bool IsShortHyphenCharacter(char16_t character) noexcept;
    /// A visible hyphen or dash after which a line may break.
    static bool IsWordBreakHyphenCharacter(char16_t character) noexcept {
        return character == u'-' || (character >= kAsciiEnd && isBreakingDash(character));
    }

    /// Tab, the line, page and column breaks (U+0009 to U+000E), and every space at which a line may break.
    static bool IsWordBreakCharacter(std::uint32_t codePoint) noexcept {
        if (codePoint < kAsciiEnd) return codePoint == u' ' || (codePoint >= u'\t' && codePoint <= kColumnBreak);
        return isBreakingSpace(codePoint);
    }
    /// A character that has no glyph and no width: controls, separators, the soft hyphen, joiners, direction marks.
    static bool IsSpecialCharacter(std::uint32_t codePoint) noexcept {
        return codePoint < kAsciiEnd ? codePoint < u' ' || codePoint == kDelete : isInvisible(codePoint);
    }
    /// The zero-width space, joiners, direction marks and the like.
    static bool IsZeroWidthCharacter(char16_t character) noexcept;
    static bool IsCapitalCharacter(char16_t character) noexcept;
    /// Of the private use area.
    static bool IsPrivateCharacter(char16_t character) noexcept;

private:
    static constexpr char16_t kColumnBreak = 0x0E;
    static constexpr char16_t kDelete = 0x7F;
    static constexpr char16_t kAsciiEnd = 0x80;
    static constexpr char16_t kFirstArabic = 0x0600;
    static constexpr char16_t kFirstCJ = 0x2E80;

    static bool hasArabicScript(char16_t character) noexcept;
    static bool hasCJScript(char32_t codePoint) noexcept;
    static bool isBreakingDash(char16_t character) noexcept;
    static bool isBreakingSpace(char32_t codePoint) noexcept;
    static bool isInvisible(char32_t codePoint) noexcept;
};
