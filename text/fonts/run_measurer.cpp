/*
 * Prepares a run's scale and space width once, and measures the glyphs that the inline fast path
 * cannot answer from the font's cache.
 */
#include "text/fonts/run_measurer.h"

#include "tavro/text/glyph_processor.h"

namespace tavro {

// Small capitals rule out the cache, which would give the width of the lower-case letter rather
// than of its capital.
RunMeasurer::RunMeasurer(CTavroGlyphCalculator const& calculator, bool smallCaps)
    : calculator_(&calculator),
      smallCaps_(smallCaps),
      cachingFont_(smallCaps ? nullptr
                             : dynamic_cast<CTavroSubstitutionPhysicalFont const*>(calculator.GetCurrentFont())),
      scale_(calculator.scaleOf(/*scaled=*/true, /*smallCapital=*/false)),
      spaceWidth_(calculator.CalculateGlyphViewWidthByUnicode(u' ', EGlyphForm::Isolated, /*scaled=*/true)) {}

double RunMeasurer::lookUpWidth(std::u16string_view glyph, EGlyphForm form) const {
    std::u16string text(glyph);
    // One answer settles both glyph and size: the text becomes the capital, and the flag selects
    // the reduced size.
    bool const smallCapital = smallCaps_ && convertToSmallCaps(text);
    auto const index = CTavroParGlyphProcessor::CParPosition::GetGlyphIndex(text, /*inlineObject=*/false,
                                                                            calculator_->GetCurrentFont(), form);
    return calculator_->CalculateGlyphViewWidthByGlyphIndex(static_cast<std::uint16_t>(index), /*scaled=*/true,
                                                            smallCapital);
}

}  // namespace tavro
