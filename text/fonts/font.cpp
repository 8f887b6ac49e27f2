/*
 * Implements the document's font object, which joins a name and family with two optional helpers:
 * a PDF font that turns character codes into text, and a physical font that answers questions
 * about weight, slant, widths and glyph coverage. The physical font is either handed over or built
 * from substitution information, and without it the queries fall back to fixed answers. Changes
 * pass a write check before they touch the object, and copies duplicate the name, family,
 * character set and both helpers.
 */
#include "tavro/text/font.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "core/text_size.h"
#include "tavro/core/collections.h"
#include "tavro/folix/pdf_font.h"
#include "tavro/text/physical_font.h"
#include "tavro/tpal/unicode.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 50;

constexpr std::uint32_t kFirstEastAsian = 0x2E80;
constexpr std::uint32_t kLastEastAsian = 0xDFFF;
// At 1000 glyphs a font does not count as East Asian yet, so a few stray characters from the range
// are not enough.
constexpr std::uint64_t kMinEastAsianGlyphs = 1001;

// Glyph 0 is the font's placeholder for missing characters, and 0xFFFF likewise marks a character
// without a glyph.
bool hasGlyph(std::uint16_t glyph) { return glyph != 0 && glyph != 0xFFFF; }

/// How many code points from `first` to `last` the font has a glyph for. The information of a substitution font knows
/// them all, while its caches fill as glyphs are measured, so only a font that cannot ask is left with what it cached.
std::uint64_t coveredCount(CTavroPhysicalFontBase const& font, std::uint32_t first, std::uint32_t last) {
    auto const* const substitution = dynamic_cast<CTavroSubstitutionPhysicalFont const*>(&font);
    auto const* const info = substitution ? substitution->GetSubstFontInfo() : nullptr;
    // Both ends belong to the range, hence the extra one. For the East Asian range this makes
    // 45440 entries, filled anew on each call.
    std::vector<std::uint16_t> glyphs(last - first + 1);
    if (!info || !info->GetGlyphIndexesOfRange(first, glyphs)) return font.GetGlyphCountFromRange(first, last);
    return static_cast<std::uint64_t>(std::ranges::count_if(glyphs, hasGlyph));
}

}  // namespace

int CTavroFontCol::AddFont(CTavroFont const* font) { return addMember(font); }

CTavroFont::OwnedPhysicalFont::OwnedPhysicalFont(OwnedPhysicalFont const& other) {
    // An absent font stays absent in the copy. A present one is cloned, so the copy does not share
    // it, and a clone that comes back null is reported as lack of memory.
    if (!other.font) return;
    font.reset(other.font->Clone());
    if (!font) throw std::bad_alloc();
}

CTavroFont::CTavroFont(CTavroDocBase* document, std::uint8_t family, std::u16string name)
    : CTavroDocObject(document, CTavroObjType::Font), name_(std::move(name)), family_(family) {}

CTavroFont* CTavroFont::CreateTavroFont(CTavroDocBase* document, std::uint8_t family, char16_t const* name) {
    return orOnFailure(nullptr, [&] { return new CTavroFont(document, family, std::u16string(pal::viewOf(name))); });
}

CTavroFont const* CTavroFont::ToTavroFont(CTavroDocObjectPtr const& object) {
    if (object) TDBAssertReadAllowed(object.get());
    return kindCast<CTavroFont>(object.get(), CTavroObjType::Font);
}

IPdfFont const* CTavroFont::GetIPdfFont() const { return read(pdfFont_); }

void CTavroFont::SetPdfFont(CPdfFont const* pdfFont) {
    TDBAssertWriteAllowed(this);
    // Name and family follow the substitution information when there is some. Otherwise, and also
    // when the PDF font is reset to null, they stay as they were.
    if (auto const* const info = pdfFont ? pdfFont->GetSubstFontInfo() : nullptr) {
        name_ = info->GetFontName();
        family_ = info->GetFontFamily();
    }
    pdfFont_ = pdfFont;
}

bool CTavroFont::ConvertToUnicode(std::u16string const& codes, std::u16string& text) const {
    if (!read(pdfFont_)) return false;
    // Collected apart, since `codes` and `text` may be one string.
    std::u16string converted;
    converted.reserve(codes.size());
    bool allKnown = true;
    for (char16_t const code : codes) {
        std::u16string piece;
        // The call stands to the right of &=, which does not short-circuit, so an unknown code
        // makes the result false but the codes after it are still converted.
        allKnown &= pdfFont_->GetUnicodeText(code, piece);
        converted += piece;
    }
    text.reserve(std::max(text.capacity(), codes.size()));
    // The result is appended, so earlier text stays in front. Without a PDF font the method has
    // already returned and the text is unchanged.
    text += converted;
    return allKnown;
}

void CTavroFont::SetIPhysicalFont(IPhysicalFont* physicalFont) {
    // Ownership is taken before the write check, so the new font is freed if that check throws. If
    // the caller passes the font already held, this pointer stays null, or the font would be
    // deleted while still in use.
    std::unique_ptr<IPhysicalFont const> owned(physicalFont == physical_.font.get() ? nullptr : physicalFont);
    TDBAssertWriteAllowed(this);
    if (physicalFont != physical_.font.get()) physical_.font = std::move(owned);
}

void CTavroFont::InitIPhysicalFont(CPdfSubstFontInfoBase const* info) {
    TDBAssertWriteAllowed(this);
    auto font = std::make_shared<CTavroSubstitutionPhysicalFont>();
    // The new font is complete before it replaces the old one, so a failure here leaves the object
    // as it was.
    font->InitFromSubstFontInfo(info);
    physical_.font = std::move(font);
}

void CTavroFont::InitIPhysicalFont(CPdfFont const* pdfFont) {
    // A null PDF font keeps the current physical font.
    if (pdfFont) InitIPhysicalFont(pdfFont->GetSubstFontInfo());
}

std::uint32_t CTavroFont::GetFontWeight() const {
    auto const* const font = GetIPhysicalFont();
    return font ? font->GetFontWeight() : CPdfSubstFontInfoBase::kNormalWeight;
}

bool CTavroFont::GetItalic() const {
    auto const* const font = GetIPhysicalFont();
    return font && font->GetItalic() != 0;
}

double CTavroFont::GetGlyphWidth(std::uint32_t codePoint) const {
    // The width is in ems and stays 0.0 when there is no physical font.
    double ems = 0.0;
    if (auto const* const font = GetIPhysicalFont()) font->GetGlyphWidthByUnicode(codePoint, ems, EGlyphForm::Isolated);
    return ems;
}

bool CTavroFont::IsEastAsiaFont() const {
    // The cast also gives null for an absent font or one of another kind, and both count as not
    // East Asian.
    auto const* const font = dynamic_cast<CTavroPhysicalFontBase const*>(GetIPhysicalFont());
    return font && coveredCount(*font, kFirstEastAsian, kLastEastAsian) >= kMinEastAsianGlyphs;
}

CTDBObjectPtr CTavroFont::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return cloneInto(CreateTavroFont(document, family_, name_.c_str()), details, OnFailedCopy::DiscardClone);
}

void CTavroFont::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroFont>(source);
    // Copying onto itself ends here, after the checks but before any member is assigned.
    if (&other == this) return;
    CTavroDocObject::CopyObject(other, details);
    name_ = other.name_;
    family_ = other.family_;
    charSet_ = other.charSet_;
    pdfFont_ = other.pdfFont_;
    physical_ = other.physical_;
}

CTDBObject* CTavroFont::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroFont::SizeOf(bool all) const {
    // A short name lives inside the string object and adds nothing. A longer one counts its whole
    // capacity plus the terminator, so a capacity of 31 counts as 32 characters.
    auto const nameSize = read(name_).size() > kLongestInlineText ? (name_.capacity() + 1) * kBytesPerCharacter : 0;
    return CTavroDocObject::SizeOf(all) + kOwnSize + nameSize + (physical_.font ? physical_.font->SizeOf() : 0);
}
