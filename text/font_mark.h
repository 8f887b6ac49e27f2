#pragma once

#include <cstdint>
#include <string>

class CTavroDocBase;

namespace tavro {

/// The text without its private-use characters, after "<‽name>" when the id names a symbol font that has a name. After
/// a mark, the characters U+F020 to U+F0FF, where a symbol font keeps its glyphs, come as the codes that the font gives
/// them, U+0020 to U+00FF, so that a reader of the mark still finds the characters to show in that font.
std::u16string withFontMark(std::u16string const& text, std::uint32_t fontId, CTavroDocBase const* document);

}  // namespace tavro
