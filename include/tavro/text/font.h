#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tavro/core/doc_object.h"

class CPdfFont;
class CPdfSubstFontInfoBase;
class IPdfFont;
class IPhysicalFont;

/// A typeface that runs refer to by its object id. It can be measured once it has a physical font:
///
///     auto const font = tavro::adopt(CTavroFont::CreateTavroFont(document, 0, u"Arial"));
///     font->InitIPhysicalFont(tavro::findInstalledFont(u"Arial").get());
///     fontCollection->AddFont(font.get());
class TAVRO_API CTavroFont : public CTavroDocObject {
public:
    static constexpr std::uint8_t kSymbolCharSet = 2;

    /// `name` may be null. The library only stores `family`.
    static CTavroFont* CreateTavroFont(CTavroDocBase* document, std::uint8_t family, char16_t const* name);
    static CTavroFont const* ToTavroFont(CTavroDocObjectPtr const& object);

    /// Never null.
    char16_t const* GetFontName() const { return read(name_).c_str(); }
    std::uint8_t GetFontFamily() const { return read(family_); }
    std::uint8_t GetCharSet() const { return read(charSet_); }
    void SetCharSet(std::uint8_t charSet) { write(charSet_) = charSet; }

    /// The font of the source document; may be null. It stays its importer's, and must outlive `ConvertToUnicode`.
    CPdfFont const* GetPdfFont() const noexcept { return pdfFont_; }
    IPdfFont const* GetIPdfFont() const;
    /// Also takes the name and the family of its substitution font, if it has one.
    void SetPdfFont(CPdfFont const* pdfFont);
    /// Appends what the PDF font makes of each character code. False when it did not know one, or there is no PDF font.
    bool ConvertToUnicode(std::u16string const& codes, std::u16string& text) const;

    /// May be null. Valid until the font is changed, by undo too, or removed; `SharePhysicalFont` keeps it longer.
    IPhysicalFont const* GetIPhysicalFont() const { return read(physical_).font.get(); }
    std::shared_ptr<IPhysicalFont const> SharePhysicalFont() const { return read(physical_).font; }
    /// Takes ownership of `physicalFont`, which may be null. Passing the pointer already held changes nothing.
    void SetIPhysicalFont(IPhysicalFont* physicalFont);
    /// Replaces the physical font by a substitution font over the information.
    void InitIPhysicalFont(CPdfSubstFontInfoBase const* info);
    /// The same with the PDF font's information. Null changes nothing.
    void InitIPhysicalFont(CPdfFont const* pdfFont);

    /// Without a physical font these answer 400, false and 0.
    std::uint32_t GetFontWeight() const;
    bool GetItalic() const;
    /// In ems.
    double GetGlyphWidth(std::uint32_t codePoint) const;
    /// Whether the physical font has glyphs for more than 1,000 characters from U+2E80 to U+DFFF, measured or not. A
    /// physical font without substitution-font information can only count the characters it has cached.
    bool IsEastAsiaFont() const;

    /// Empty when the copy fails.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// Shares the PDF font and clones the physical font.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    CTavroFont(CTavroDocBase* document, std::uint8_t family, std::u16string name);

private:
    /// A copy has a clone of its own: only calculators share a physical font.
    struct OwnedPhysicalFont {
        OwnedPhysicalFont() = default;
        OwnedPhysicalFont(OwnedPhysicalFont const& other);
        OwnedPhysicalFont(OwnedPhysicalFont&&) noexcept = default;
        OwnedPhysicalFont& operator=(OwnedPhysicalFont other) noexcept {
            font.swap(other.font);
            return *this;
        }

        std::shared_ptr<IPhysicalFont const> font;
    };

    std::u16string name_;
    std::uint8_t family_;
    std::uint8_t charSet_ = 0;
    CPdfFont const* pdfFont_ = nullptr;
    OwnedPhysicalFont physical_;
};
