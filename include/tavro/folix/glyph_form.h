#pragma once

#include <cstdint>

/// The shape that an Arabic letter takes from its neighbours.
enum class EGlyphForm : std::uint32_t {
    Isolated = 0,
    Final = 1,
    Medial = 2,
    Initial = 3,
    Unspecified = 4,  ///< Looked up like `Isolated`.
};

namespace tavro {

/// Whether the form asks for a character's ordinary glyph.
constexpr bool isPlain(EGlyphForm form) noexcept {
    return form == EGlyphForm::Isolated || form == EGlyphForm::Unspecified;
}

}  // namespace tavro
