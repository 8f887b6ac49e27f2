#pragma once

#include <cstdint>
#include <string>

class CTavroDocBase;

namespace tavro {

/// What becomes of the characters U+F020 to U+F0FF, where a symbol font keeps its glyphs, after a mark.
enum class SymbolCodes {
    Drop,  ///< Left out with the other private-use characters.
    Keep,  ///< U+0020 to U+00FF, the codes that the font gives them.
};

/// The text without its private-use characters, after "<‽name>" when the id names a symbol font that has a name.
std::u16string withFontMark(std::u16string const& text, std::uint32_t fontId, CTavroDocBase const* document,
                            SymbolCodes symbolCodes = SymbolCodes::Drop);

}  // namespace tavro
