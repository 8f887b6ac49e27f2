/*
 * Answers a font's questions by arithmetic on a few metrics, so no font file is read.
 * `addSyntheticFont` makes such an information object, and `addFont` builds a font from it, puts
 * that into the collection of the document's model and returns the id that text runs refer to.
 */
#include "support/synthetic_font.h"

#include <algorithm>

#include "tavro/app/converter_model.h"
#include "tavro/core/collections.h"
#include "tavro/core/object_ptr.h"
#include "tavro/text/font.h"
#include "tavro/tpal/unicode.h"

namespace tavro::test {

bool SyntheticFontInfo::GetFontBBox(CTavroRect& box) const {
    // The bottom edge is negative because it lies below the baseline: the default metrics give 0,
    // 0.8, 0.5 and -0.2.
    box = {0.0, metrics_.ascent, metrics_.advance, -metrics_.descent};
    return true;
}

bool SyntheticFontInfo::GetGlyphIndexes(std::span<std::uint32_t const> codePoints, EGlyphForm,
                                        std::span<std::uint16_t> glyphs) const {
    std::ranges::transform(codePoints, glyphs.begin(), [](std::uint32_t codePoint) {
        // 0xD800 is a surrogate and no character's code point, so the shared glyph cannot collide
        // with one from the basic plane.
        return codePoint > 0xFFFF ? kAstralGlyph : static_cast<std::uint16_t>(codePoint);
    });
    return true;
}

void SyntheticFontInfo::GetGlyphWidths(std::span<std::uint16_t const>, std::span<double> widths) const {
    std::ranges::fill(widths, metrics_.advance * kWidthUnitsPerEm);
}

bool SyntheticFontInfo::GetLigatureGlyphIndex(std::u16string_view text, EGlyphForm, std::uint16_t& glyph) const {
    glyph = kAstralGlyph;
    // Two UTF-16 units that make one code point are a surrogate pair; "fi" is two code points and
    // gives false.
    return text.size() == 2 && pal::UTF16ToUTF32(text).size() == 1;
}

std::uint32_t addFont(CTavroDocBase& document, CPdfSubstFontInfoBase const& info) {
    auto const font = adopt(CTavroFont::CreateTavroFont(&document, info.GetFontFamily(), info.GetFontName().c_str()));
    font->InitIPhysicalFont(&info);
    auto const model = openForRead<CTavroConverterModel>(document.GetModelRef());
    openForWrite<CTavroFontCol>(model->GetFontCollection())->AddFont(font.get());
    return font->GetID();
}

std::uint32_t addSyntheticFont(CTavroDocBase& document, SyntheticMetrics metrics) {
    return addFont(document, *makeSubstFontInfo<SyntheticFontInfo>(metrics));
}

}  // namespace tavro::test
