#pragma once

#include <string>

#include "tavro/text/glyph_calculator.h"
#include "tavro/text/glyph_processor.h"
#include "text/fonts/glyph_text.h"

namespace tavro {

/// In points, in the calculator's current state. A surrogate pair is measured as the one character that it stands for.
inline double labelWidth(std::u16string const& label, CTavroGlyphCalculator const& calculator) {
    double width = 0.0;
    for (std::size_t index = 0; index < label.size();) {
        std::u16string_view const glyph = glyphAt(label, index);
        EGlyphForm const form = CTavroParGlyphProcessor::getGlyphForm(label, index);
        width += calculator.CalculateGlyphViewWidthByUnicode(codePointOf(glyph), form, /*scaled=*/true);
        index += glyph.size();
    }
    return width;
}

}  // namespace tavro
