#pragma once

#include <optional>
#include <string_view>

#include "tavro/folix/glyph_form.h"

namespace tavro::folix {

/// The code point that Unicode sets aside for a letter or a ligature in the given form, such as U+FB01 for "fi" or
/// U+FE91 for an initial beh. A letter that never joins the next one is final where a medial form is asked for.
std::optional<char32_t> findPresentationForm(std::u32string_view letters, EGlyphForm form);

}  // namespace tavro::folix
