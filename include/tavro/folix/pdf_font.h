// The fonts of a source document, as an import filter hands them to the model.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tavro/export.h"
#include "tavro/folix/subst_font_info.h"

/// Tells what the character codes of a source font mean.
class TAVRO_API IPdfFont {
public:
    virtual ~IPdfFont();

    /// Writes the text that a character code stands for. False when it is not known; `text` may then hold a stand-in.
    virtual bool GetUnicodeText(std::uint16_t code, std::u16string& text) const = 0;
};

/// A source font with the font that stands in for it. Give it a table of codes, or override `GetUnicodeText`.
class TAVRO_API CPdfFont : public IPdfFont {
public:
    using UnicodeTable = std::map<std::uint16_t, std::u16string>;

    explicit CPdfFont(tavro::SubstFontInfoPtr substitute, UnicodeTable toUnicode = {});

    /// A code that is not in the table gives an empty text and false.
    bool GetUnicodeText(std::uint16_t code, std::u16string& text) const override;
    /// May be null. Not counted for the caller.
    CPdfSubstFontInfoBase const* GetSubstFontInfo() const noexcept { return substitute_.get(); }

private:
    tavro::SubstFontInfoPtr substitute_;
    UnicodeTable toUnicode_;
};
