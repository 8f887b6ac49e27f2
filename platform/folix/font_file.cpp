/*
 * Loads one face of a font file and keeps what later queries need. The constructor opens the face
 * in a FreeType instance that lives only for that call, rejects a face without outlines or widths,
 * and fills the fields. The widths come first, because the character map drops glyphs that have
 * none. From then on the getters read those fields and no longer need FreeType. Looking up a
 * single letter tries the presentation form for the wanted shape, then the plain character; glyph
 * 0 stands for a missing one.
 */
#include "platform/folix/font_file.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <fstream>
#include <memory>
#include <new>

#include "platform/folix/presentation_forms.h"
#include "tavro/folix/glyph_table.h"
#include "tavro/tpal/unicode.h"

namespace tavro::folix {
namespace {

constexpr std::uint32_t kBoldWeight = 700;
constexpr std::uint16_t kMissingGlyph = 0;
// Keeps each glyph index within the 16 bits that the tables store: with 0xFFFF glyphs the highest
// index is 0xFFFE.
constexpr FT_Long kMaxGlyphCount = 0xFFFF;
/// Symbol fonts keep the 256 characters of their code page here.
constexpr std::uint32_t kFirstSymbol = 0xF000;
constexpr std::uint32_t kLastSymbol = 0xF0FF;

/// The font families of Windows, which word-processor formats store.
enum class Family : std::uint8_t {
    Unknown = 0x00,
    Roman = 0x10,
    Swiss = 0x20,
    Modern = 0x30,
    Script = 0x40,
    Decorative = 0x50,
};

// Fixed pitch is tested first, so it outranks the PANOSE digits and also works for a face without
// an OS/2 table.
Family familyOf(FT_Face face, TT_OS2 const* os2) {
    // The first two digits of the PANOSE classification.
    enum Kind : FT_Byte { Text = 2, Handwritten = 3, Decorative = 4, Symbol = 5 };
    enum Serifs : FT_Byte { FirstSerif = 2, FirstSansSerif = 11 };

    if (FT_IS_FIXED_WIDTH(face)) return Family::Modern;
    if (!os2) return Family::Unknown;
    auto const kind = os2->panose[0];
    auto const serifs = os2->panose[1];
    if (kind == Handwritten) return Family::Script;
    if (kind == Decorative || kind == Symbol) return Family::Decorative;
    // Serif digits below 2 name no serif style. For text faces, digits 2 to 10 give Roman and 11
    // upwards gives Swiss.
    if (kind != Text || serifs < FirstSerif) return Family::Unknown;
    return serifs < FirstSansSerif ? Family::Roman : Family::Swiss;
}

std::vector<std::uint8_t> readBytes(std::filesystem::path const& path) {
    std::error_code error;
    auto const size = std::filesystem::file_size(path, error);
    if (error) throwFontFileError(path, error.message());
    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    // Also fails when the file has become shorter since its size was taken, so a partly filled
    // buffer is never returned.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        throwFontFileError(path, "it cannot be read");
    }
    return bytes;
}

/// A face in a FreeType instance of its own, which makes it independent of other threads.
class OpenFace {
public:
    // FreeType reads from the caller's bytes without copying them, so they must outlive this
    // object.
    OpenFace(std::span<std::uint8_t const> bytes, std::uint32_t faceIndex) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != FT_Err_Ok) throw std::bad_alloc();
        library_.reset(library);
        if (FT_New_Memory_Face(library, bytes.data(), std::ssize(bytes), faceIndex, &face_) != FT_Err_Ok) {
            face_ = nullptr;
        }
    }

    /// Null when the bytes hold no such face.
    FT_Face get() const { return face_; }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, &FT_Done_FreeType};
    FT_Face face_ = nullptr;  ///< Closed with the library.
};

class FontFile final : public CPdfSubstFontInfoBase {
public:
    FontFile(std::filesystem::path const& path, std::uint32_t faceIndex) : bytes_(readBytes(path)) {
        OpenFace const open(bytes_, faceIndex);
        FT_Face const face = open.get();
        if (!face) throwFontFileError(path, "it is damaged or holds no such font");
        // The advances and the style are divided by units_per_EM, so a zero must be turned away
        // before either is read.
        if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) throwFontFileError(path, "it has no outlines");
        if (!readAdvances(face)) throwFontFileError(path, "its glyph widths are damaged");
        readStyle(face);
        readCharacterMap(face);
    }

    std::u16string GetFontName() const override { return name_; }
    std::uint8_t GetFontFamily() const override { return static_cast<std::uint8_t>(family_); }
    std::uint32_t GetFontWeight() const override { return weight_; }
    std::int32_t GetItalic() const override { return italic_; }
    double GetFontHeight() const override { return height_; }
    ScriptFactors GetSubscriptFactors() const override { return subscript_; }
    ScriptFactors GetSuperscriptFactors() const override { return superscript_; }
    bool HasTrueTypeFontInfo() const override { return true; }
    std::vector<std::uint8_t> GetTrueTypeFontData() const override { return bytes_; }

    bool GetFontBBox(CTavroRect& box) const override {
        box = box_;
        return true;
    }

    // Tests the code points in ascending order and lengthens the last range while they follow on.
    // Glyphs for 0x41, 0x42 and 0x44 give {0x41, 2} and {0x44, 1}.
    std::vector<UnicodeRange> GetUnicodeRanges() const override {
        std::vector<UnicodeRange> ranges;
        for (std::uint32_t codePoint = 0; codePoint <= glyphs_.kMaxKey; ++codePoint) {
            if (!glyphs_.find(codePoint)) continue;
            if (ranges.empty() || ranges.back().first + ranges.back().count != codePoint) {
                ranges.push_back({codePoint, 0});
            }
            ++ranges.back().count;
        }
        return ranges;
    }

    bool GetGlyphIndexes(std::span<std::uint32_t const> codePoints, EGlyphForm form,
                         std::span<std::uint16_t> glyphs) const override {
        // The output may be longer than the input; its surplus entries are left as they were.
        if (glyphs.size() < codePoints.size()) return false;
        std::ranges::transform(codePoints, glyphs.begin(),
                               [&](char32_t codePoint) { return glyphOf(codePoint, form); });
        return true;
    }

    void GetGlyphWidths(std::span<std::uint16_t const> glyphs, std::span<double> widths) const override {
        // Stops at the shorter span. A glyph index beyond the table gets width 0.
        for (std::size_t index = 0; index < std::min(glyphs.size(), widths.size()); ++index) {
            widths[index] = glyphs[index] < advances_.size() ? advances_[glyphs[index]] : 0.0;
        }
    }

    // One letter may fall back to its plain glyph, but several letters need a presentation form of
    // their own, since no single plain character stands for them. The output is set to glyph 0 on
    // failure.
    bool GetLigatureGlyphIndex(std::u16string_view text, EGlyphForm form, std::uint16_t& glyph) const override {
        auto const letters = pal::UTF16ToUTF32(text);
        glyph = letters.size() == 1 ? glyphOf(letters.front(), form) : presentationGlyphOf(letters, form);
        return glyph != kMissingGlyph;
    }

private:
    bool readAdvances(FT_Face face) {
        // A negative count from the face becomes 0 and is then refused below.
        std::vector<FT_Fixed> advances(static_cast<std::size_t>(std::clamp(face->num_glyphs, 0L, kMaxGlyphCount)));
        auto const count = static_cast<FT_UInt>(advances.size());
        if (count == 0 || FT_Get_Advances(face, 0, count, FT_LOAD_NO_SCALE, advances.data()) != FT_Err_Ok) return false;
        advances_.reserve(count);
        for (auto const advance : advances) {
            // Unscaled advances are in font units: 512 in an em of 2048 becomes a quarter of
            // kWidthUnitsPerEm.
            advances_.push_back(static_cast<double>(advance) * kWidthUnitsPerEm / face->units_per_EM);
        }
        return true;
    }

    void readStyle(FT_Face face) {
        // Turns font units into fractions of the em: 1024 in an em of 2048 is 0.5.
        auto const ems = [&](FT_Pos units) { return static_cast<double>(units) / face->units_per_EM; };
        auto const* const os2 = static_cast<TT_OS2 const*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        name_ = pal::ToUCS2(face->family_name ? face->family_name : "");
        family_ = familyOf(face, os2);
        // A first estimate from the bold flag, which stands when the OS/2 table is absent or gives
        // weight 0.
        weight_ = face->style_flags & FT_STYLE_FLAG_BOLD ? kBoldWeight : kNormalWeight;
        italic_ = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        box_ = {ems(face->bbox.xMin), ems(face->bbox.yMax), ems(face->bbox.xMax), ems(face->bbox.yMin)};
        height_ = ems(face->height);
        // Without the table the subscript and superscript factors keep their defaults.
        if (!os2) return;
        if (os2->usWeightClass != 0) weight_ = os2->usWeightClass;
        subscript_ = {ems(os2->ySubscriptXSize), ems(os2->ySubscriptYSize)};
        superscript_ = {ems(os2->ySuperscriptXSize), ems(os2->ySuperscriptYSize)};
    }

    // Needs advances_ to be filled, as its size decides which glyphs are accepted. A face with
    // neither a Unicode nor a symbol map leaves the table empty, so each lookup then yields glyph
    // 0.
    void readCharacterMap(FT_Face face) {
        bool const symbolic = FT_Select_Charmap(face, FT_ENCODING_UNICODE) != FT_Err_Ok;
        if (symbolic && FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) != FT_Err_Ok) return;
        FT_UInt glyph = 0;
        // FreeType lists the codes in ascending order and sets the glyph to 0 after the last one.
        // The loop can therefore stop at the first code that is too large for the table.
        for (auto code = FT_Get_First_Char(face, &glyph); glyph != kMissingGlyph && code <= glyphs_.kMaxKey;
             code = FT_Get_Next_Char(face, code, &glyph)) {
            // A damaged map may name glyphs that the face does not have.
            if (glyph >= advances_.size()) continue;
            auto const codePoint = static_cast<std::uint32_t>(code);
            glyphs_.insert(codePoint, static_cast<std::uint16_t>(glyph));
            if (symbolic && codePoint >= kFirstSymbol && codePoint <= kLastSymbol) {
                // Lets text that uses the plain codes find the symbols too: the glyph at 0xF041 is
                // also stored at 0x41.
                glyphs_.insert(codePoint - kFirstSymbol, static_cast<std::uint16_t>(glyph));
            }
        }
    }

    std::uint16_t plainGlyphOf(char32_t codePoint) const {
        auto const* const glyph = glyphs_.find(codePoint);
        return glyph ? *glyph : kMissingGlyph;
    }

    std::uint16_t presentationGlyphOf(std::u32string_view letters, EGlyphForm form) const {
        auto const codePoint = findPresentationForm(letters, form);
        return codePoint ? plainGlyphOf(*codePoint) : kMissingGlyph;
    }

    // A font may lack the presentation form although it has the letter, so the plain glyph is the
    // fallback.
    std::uint16_t glyphOf(char32_t codePoint, EGlyphForm form) const {
        auto const contextual = isPlain(form) ? kMissingGlyph : presentationGlyphOf({&codePoint, 1}, form);
        return contextual != kMissingGlyph ? contextual : plainGlyphOf(codePoint);
    }

    std::vector<std::uint8_t> bytes_;
    std::u16string name_;
    Family family_ = Family::Unknown;
    std::uint32_t weight_ = kNormalWeight;
    bool italic_ = false;
    CTavroRect box_;
    double height_ = 0.0;
    ScriptFactors subscript_;
    ScriptFactors superscript_;
    GlyphTable<std::uint16_t> glyphs_;
    std::vector<double> advances_;
};

}  // namespace

SubstFontInfoPtr readFontFile(std::filesystem::path const& path, std::uint32_t faceIndex) {
    return makeSubstFontInfo<FontFile>(path, faceIndex);
}

void throwFontFileError(std::filesystem::path const& path, std::string_view reason) {
    throw FontError("cannot load the font file " + path.string() + ": " + std::string(reason));
}

}  // namespace tavro::folix
