#include "text/font_mark.h"

#include "tavro/core/object_ptr.h"
#include "tavro/text/font.h"
#include "tavro/tpal/unicode.h"

std::u16string tavro::withFontMark(std::u16string const& text, std::uint32_t fontId, CTavroDocBase const* document) {
    CTDBObjectPtrT<CTavroFont const> const font(fontId, document);
    bool const isSymbolFont = font && font->GetCharSet() == CTavroFont::kSymbolCharSet;
    std::u16string const name = isSymbolFont ? font->GetFontName() : u"";
    return pal::ToNoPrivates(name.empty() ? text : u"<\u203D" + name + u">" + text);
}
