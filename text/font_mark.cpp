/*
 * Puts a symbol font's name before a text and moves its characters to plain codes, so that they
 * outlast the final removal of private-use characters.
 */
#include "text/font_mark.h"

#include <algorithm>

#include "tavro/core/object_ptr.h"
#include "tavro/text/font.h"
#include "tavro/tpal/unicode.h"

namespace {

constexpr char16_t kFirstSymbolCode = 0xF020;
constexpr char16_t kLastSymbolCode = 0xF0FF;
constexpr char16_t kSymbolArea = 0xF000;

/// The code in the font of each character that a symbol font keeps in the private-use area.
std::u16string toSymbolCodes(std::u16string text) {
    std::ranges::transform(text, text.begin(), [](char16_t unit) -> char16_t {
        // Subtracting the start of the area turns U+F041 into U+0041.
        return unit >= kFirstSymbolCode && unit <= kLastSymbolCode ? static_cast<char16_t>(unit - kSymbolArea) : unit;
    });
    return text;
}

}  // namespace

std::u16string tavro::withFontMark(std::u16string const& text, std::uint32_t fontId, CTavroDocBase const* document) {
    CTDBObjectPtrT<CTavroFont const> const font(fontId, document);
    bool const isSymbolFont = font && font->GetCharSet() == CTavroFont::kSymbolCharSet;
    std::u16string const name = isSymbolFont ? font->GetFontName() : u"";
    // An id that yields no font, an ordinary font and a nameless symbol font all end here, without
    // a mark.
    if (name.empty()) return pal::ToNoPrivates(text);
    return pal::ToNoPrivates(u"<\u203D" + name + u">" + toSymbolCodes(text));
}
