/*
 * Answers questions about characters from ICU's Unicode data. Three small helpers wrap the lookups
 * for script, binary property and general category, and the public tests combine them with a few
 * exceptions for single characters. Tests that take one UTF-16 unit cannot judge characters beyond
 * U+FFFF, because half of a surrogate pair has neither script nor letter category. Only the string
 * test joins such pairs before it looks.
 */
#include "tavro/folix/char_set_detector.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

namespace {

constexpr char16_t kNonBreakingHyphen = 0x2011;
constexpr char16_t kZeroWidthSpace = 0x200B;

// ICU consults the script extensions here, so a shared character belongs to several scripts. The
// danda U+0964, for example, counts as both Bengali and Devanagari.
bool hasScript(char32_t codePoint, UScriptCode script) {
    return uscript_hasScript(static_cast<UChar32>(codePoint), script) != 0;
}

bool hasProperty(char32_t codePoint, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), property) != 0;
}

// A code point has exactly one general category, which becomes one bit, so a mask may name several
// categories at once.
bool inCategories(char32_t codePoint, std::uint32_t mask) {
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & mask) != 0;
}

}  // namespace

bool CCharSetDetector::hasArabicScript(char16_t character) noexcept { return hasScript(character, USCRIPT_ARABIC); }

bool CCharSetDetector::IsBengaliCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_BENGALI); }

bool CCharSetDetector::IsDevanagariCharacter(char16_t character) noexcept {
    return hasScript(character, USCRIPT_DEVANAGARI);
}

bool CCharSetDetector::IsGujaratiCharacter(char16_t character) noexcept {
    return hasScript(character, USCRIPT_GUJARATI);
}

bool CCharSetDetector::IsGurmukhiCharacter(char16_t character) noexcept {
    return hasScript(character, USCRIPT_GURMUKHI);
}

bool CCharSetDetector::IsHebrewCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_HEBREW); }

bool CCharSetDetector::IsKannadaCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_KANNADA); }

bool CCharSetDetector::IsKhmerCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_KHMER); }

bool CCharSetDetector::IsLaoCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_LAO); }

bool CCharSetDetector::IsMalayalamCharacter(char16_t character) noexcept {
    return hasScript(character, USCRIPT_MALAYALAM);
}

bool CCharSetDetector::IsMyanmarCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_MYANMAR); }

bool CCharSetDetector::IsOriyaCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_ORIYA); }

bool CCharSetDetector::IsSinhalaCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_SINHALA); }

bool CCharSetDetector::IsTamilCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_TAMIL); }

bool CCharSetDetector::IsTeluguCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_TELUGU); }

bool CCharSetDetector::IsThaiCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_THAI); }

bool CCharSetDetector::IsTibetanCharacter(char16_t character) noexcept { return hasScript(character, USCRIPT_TIBETAN); }

// Shared marks such as the ideographic comma U+3001 count too, through their script extensions.
// Hangul letters do not.
bool CCharSetDetector::hasCJScript(char32_t codePoint) noexcept {
    return hasScript(codePoint, USCRIPT_HAN) || hasScript(codePoint, USCRIPT_HIRAGANA) ||
           hasScript(codePoint, USCRIPT_KATAKANA) || hasScript(codePoint, USCRIPT_BOPOMOFO);
}

bool CCharSetDetector::IsCJCharacters(std::u16string_view text) noexcept {
    for (std::size_t offset = 0; offset < text.size();) {
        char32_t codePoint = 0;
        // Moves the offset by one unit, or by two for a surrogate pair. An unpaired surrogate
        // comes back as itself.
        U16_NEXT(text.data(), offset, text.size(), codePoint);
        // The cheap comparison spares smaller code points up to four script lookups. It also means
        // that they never count here.
        if (codePoint >= kFirstCJ && hasCJScript(codePoint)) return true;
    }
    return false;
}

// The soft hyphen is a format character, not dash punctuation, so the mask alone would miss it.
bool CCharSetDetector::IsHyphenCharacter(char16_t character) noexcept {
    return IsSoftHyphenCharacter(character) || inCategories(character, U_GC_PD_MASK);
}

// Both tests are needed: the en dash U+2013 is a dash without the Hyphen property, while the
// katakana middle dot U+30FB has the property but is no dash.
bool CCharSetDetector::IsShortHyphenCharacter(char16_t character) noexcept {
    return IsHyphenCharacter(character) && hasProperty(character, UCHAR_HYPHEN);
}

// The non-breaking hyphen is dash punctuation as well, so it has to be ruled out by its code.
bool CCharSetDetector::isBreakingDash(char16_t character) noexcept {
    return character != kNonBreakingHyphen && inCategories(character, U_GC_PD_MASK);
}

bool CCharSetDetector::isBreakingSpace(char32_t codePoint) noexcept {
    // The zero width space allows a break but is a format character, outside the space separators.
    if (!inCategories(codePoint, U_GC_ZS_MASK)) return codePoint == kZeroWidthSpace;
    // Glue marks the spaces that hold their neighbours together, such as U+00A0 and U+202F.
    return u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_LINE_BREAK) != U_LB_GLUE;
}

bool CCharSetDetector::isInvisible(char32_t codePoint) noexcept {
    return inCategories(codePoint, U_GC_CC_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK) ||
           hasProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The soft hyphen is default ignorable too, hence the exception. Unlike in `isInvisible`, control
// characters such as the tab do not count.
bool CCharSetDetector::IsZeroWidthCharacter(char16_t character) noexcept {
    return !IsSoftHyphenCharacter(character) && hasProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Titlecase letters such as U+01C5 have a category of their own and do not count.
bool CCharSetDetector::IsCapitalCharacter(char16_t character) noexcept { return inCategories(character, U_GC_LU_MASK); }

bool CCharSetDetector::IsPrivateCharacter(char16_t character) noexcept { return inCategories(character, U_GC_CO_MASK); }
