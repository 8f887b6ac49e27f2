#pragma once

#include <cstdint>
#include <string>

class CTavroDocBase;

namespace tavro {

/// The text without its private-use characters, after "<‽name>" when the id names a symbol font that has a name.
std::u16string withFontMark(std::u16string const& text, std::uint32_t fontId, CTavroDocBase const* document);

}  // namespace tavro
