// What a glyph's text is and means, without a paragraph around it. All of this is cheap enough to ask of every glyph.
#pragma once

#include <string>
#include <string_view>

#include "tavro/folix/char_set_detector.h"

namespace tavro {

constexpr bool isHighSurrogate(char16_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char16_t unit) noexcept { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// The text of the glyph that starts at `offset`: one unit or a surrogate pair; empty from the end of the text on.
constexpr std::u16string_view glyphAt(std::u16string_view text, std::size_t offset) noexcept {
    if (offset >= text.size()) return {};
    bool const pair = isHighSurrogate(text[offset]) && offset + 1 < text.size() && isLowSurrogate(text[offset + 1]);
    return {text.data() + offset, pair ? 2u : 1u};
}

/// The code point of a glyph's text as `glyphAt` gives it; an unpaired surrogate stands for its own value.
constexpr char32_t codePointOf(std::u16string_view glyph) noexcept {
    constexpr char32_t kFirstAstral = 0x10000;
    constexpr char32_t kFirstHighSurrogate = 0xD800;
    constexpr char32_t kFirstLowSurrogate = 0xDC00;
    constexpr int kBitsOfLowSurrogate = 10;
    if (glyph.size() < 2) return glyph.empty() ? 0 : glyph.front();
    return kFirstAstral + ((glyph[0] - kFirstHighSurrogate) << kBitsOfLowSurrogate) + (glyph[1] - kFirstLowSurrogate);
}

inline bool glyphExists(std::u16string_view glyph) noexcept {
    return glyph.size() == 1 ? !CCharSetDetector::IsSpecialCharacter(glyph.front()) : !glyph.empty();
}

inline bool breaksWords(char16_t unit, bool hyphenBreaks) noexcept {
    return CCharSetDetector::IsWordBreakCharacter(unit) ||
           (hyphenBreaks && CCharSetDetector::IsWordBreakHyphenCharacter(unit));
}

inline bool breaksWords(std::u16string_view glyph, bool hyphenBreaks) noexcept {
    return glyph.size() == 1 && breaksWords(glyph.front(), hyphenBreaks);
}

/// Puts capitals for the lower-case letters. True when the text is to be measured at the size of small capitals: when
/// a letter changed, and for a single space.
bool convertToSmallCaps(std::u16string& text);

}  // namespace tavro
