// Layout's way to measure glyphs: the text state is worked out once for a run, and a glyph is then a table lookup.
//
//     calculator.UpdateCurrentTextState(item);
//     RunMeasurer const run(calculator, calculator.GetCurrentSmallCaps());
//     for (std::size_t offset = 0; offset < text.size();) {
//         auto const glyph = glyphAt(text, offset);
//         if (glyphExists(glyph)) width += run.glyphWidth(glyph, EGlyphForm::Isolated);
//         offset += glyph.size();
//     }
#pragma once

#include <string_view>

#include "tavro/text/glyph_calculator.h"
#include "text/fonts/glyph_scale.h"
#include "text/fonts/glyph_text.h"

namespace tavro {

/// Valid until the calculator's state changes.
class RunMeasurer {
public:
    /// `smallCaps` is the run's effective property.
    RunMeasurer(CTavroGlyphCalculator const& calculator, bool smallCaps);

    /// Exactly what the calculator answers as the scaled view width of the glyph index that the glyph processor finds
    /// for this text, small capitals applied.
    double glyphWidth(std::u16string_view glyph, EGlyphForm form) const {
        if (cachingFont_ && glyph.size() == 1 && isPlain(form) && glyphExists(glyph)) [[likely]] {
            if (auto const* const ems = cachingFont_->FindCachedWidth(glyph.front())) return scale_.viewWidth(*ems);
        }
        return lookUpWidth(glyph, form);
    }

    /// The calculator's scaled view width of U+0020.
    double spaceWidth() const { return spaceWidth_; }

private:
    double lookUpWidth(std::u16string_view glyph, EGlyphForm form) const;

    CTavroGlyphCalculator const* calculator_;
    bool smallCaps_;
    CTavroSubstitutionPhysicalFont const* cachingFont_;  ///< Null when every glyph must be looked up.
    GlyphScale scale_;
    double spaceWidth_;
};

}  // namespace tavro
