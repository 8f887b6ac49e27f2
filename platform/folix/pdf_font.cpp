/*
 * Keeps a substitute font and a table from character codes to Unicode text; looking up an unknown
 * code empties the text and returns false.
 */
#include "tavro/folix/pdf_font.h"

#include <utility>

IPdfFont::~IPdfFont() = default;

CPdfFont::CPdfFont(tavro::SubstFontInfoPtr substitute, UnicodeTable toUnicode)
    : substitute_(std::move(substitute)), toUnicode_(std::move(toUnicode)) {}

bool CPdfFont::GetUnicodeText(std::uint16_t code, std::u16string& text) const {
    auto const entry = toUnicode_.find(code);
    bool const known = entry != toUnicode_.end();
    text = known ? entry->second : std::u16string();
    return known;
}
