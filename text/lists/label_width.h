#pragma once

#include <string>

#include "tavro/text/glyph_calculator.h"
#include "tavro/text/glyph_processor.h"

namespace tavro {

/// In points, in the calculator's current state. Each half of a surrogate pair counts as a character.
inline double labelWidth(std::u16string const& label, CTavroGlyphCalculator const& calculator) {
    double width = 0.0;
    for (std::size_t index = 0; index < label.size(); ++index) {
        EGlyphForm const form = CTavroParGlyphProcessor::getGlyphForm(label, index);
        width += calculator.CalculateGlyphViewWidthByUnicode(label[index], form, /*scaled=*/true);
    }
    return width;
}

}  // namespace tavro
