#include "support/synthetic_font.h"

#include <algorithm>

#include "tavro/tpal/unicode.h"

namespace tavro::test {

bool SyntheticFontInfo::GetFontBBox(CTavroRect& box) const {
    box = {0.0, metrics_.ascent, metrics_.advance, -metrics_.descent};
    return true;
}

bool SyntheticFontInfo::GetGlyphIndexes(std::span<std::uint32_t const> codePoints, EGlyphForm,
                                        std::span<std::uint16_t> glyphs) const {
    std::ranges::transform(codePoints, glyphs.begin(), [](std::uint32_t codePoint) {
        return codePoint > 0xFFFF ? kAstralGlyph : static_cast<std::uint16_t>(codePoint);
    });
    return true;
}

void SyntheticFontInfo::GetGlyphWidths(std::span<std::uint16_t const>, std::span<double> widths) const {
    std::ranges::fill(widths, metrics_.advance * kWidthUnitsPerEm);
}

bool SyntheticFontInfo::GetLigatureGlyphIndex(std::u16string_view text, EGlyphForm, std::uint16_t& glyph) const {
    glyph = kAstralGlyph;
    return text.size() == 2 && pal::UTF16ToUTF32(text).size() == 1;
}

}  // namespace tavro::test
