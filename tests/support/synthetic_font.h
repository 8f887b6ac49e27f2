// A fixed-width font, so that tests of measuring and layout can hold exact numbers.
#pragma once

#include <cstdint>
#include <string>

#include "tavro/folix/subst_font_info.h"

class CTavroDocBase;

namespace tavro::test {

/// In ems. By default a character of a 10-point run is 5 wide and reaches 8 above and 2 below the baseline.
struct SyntheticMetrics {
    double advance = 0.5;
    double ascent = 0.8;
    double descent = 0.2;
    double scriptFactor = 0.5;  ///< The size of raised and lowered text.
};

/// Has a glyph for every character: the code point itself, or `kAstralGlyph` for those beyond the basic plane.
class SyntheticFontInfo : public CPdfSubstFontInfoBase {
public:
    static constexpr std::uint16_t kAstralGlyph = 0xD800;

    explicit SyntheticFontInfo(SyntheticMetrics metrics = {}) : metrics_(metrics) {}

    std::u16string GetFontName() const override { return u"Synthetic"; }
    bool GetFontBBox(CTavroRect& box) const override;
    double GetFontHeight() const override { return metrics_.ascent + metrics_.descent; }
    ScriptFactors GetSubscriptFactors() const override { return {metrics_.scriptFactor, metrics_.scriptFactor}; }
    ScriptFactors GetSuperscriptFactors() const override { return {metrics_.scriptFactor, metrics_.scriptFactor}; }
    bool GetGlyphIndexes(std::span<std::uint32_t const> codePoints, EGlyphForm form,
                         std::span<std::uint16_t> glyphs) const override;
    void GetGlyphWidths(std::span<std::uint16_t const> glyphs, std::span<double> widths) const override;
    bool GetLigatureGlyphIndex(std::u16string_view text, EGlyphForm form, std::uint16_t& glyph) const override;
    bool HasTrueTypeFontInfo() const override { return true; }

private:
    SyntheticMetrics metrics_;
};

/// Adds a font with this information to the document's font collection and answers its id, for `SetFontId`.
std::uint32_t addFont(CTavroDocBase& document, CPdfSubstFontInfoBase const& info);
/// `addFont` of a synthetic font.
std::uint32_t addSyntheticFont(CTavroDocBase& document, SyntheticMetrics metrics = {});

}  // namespace tavro::test
