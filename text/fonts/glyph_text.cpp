/*
 * Converts by code point rather than by UTF-16 unit, so that letters stored as surrogate pairs get
 * their capitals too.
 */
#include "text/fonts/glyph_text.h"

#include "tavro/tpal/unicode.h"

namespace tavro {

bool convertToSmallCaps(std::u16string& text) {
    if (text == u" ") return true;
    auto codePoints = pal::UTF16ToUTF32(text);
    bool changed = false;
    for (char32_t& codePoint : codePoints) {
        char32_t const capital = pal::IsWLower(codePoint) ? pal::WToUpper(codePoint) : codePoint;
        changed = changed || capital != codePoint;
        codePoint = capital;
    }
    // Without a changed letter, the caller's text stays untouched.
    if (changed) text = pal::UTF32ToUTF16(codePoints);
    return changed;
}

}  // namespace tavro
