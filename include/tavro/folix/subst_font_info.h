// What is known about the font that stands in for a font of the source document.
//
// Take it from an installed font or a font file with the two functions at the end, or derive from the class to supply
// metrics of your own.
#pragma once

#include <atomic>
#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tavro/export.h"
#include "tavro/folix/geometry.h"
#include "tavro/folix/glyph_form.h"

/// The metrics of one typeface. It is reference-counted and starts with one reference, its maker's. Copies of a font
/// share it, so it must be safe to call from every thread that works on a document with such a copy.
class TAVRO_API CPdfSubstFontInfoBase {
public:
    static constexpr std::uint32_t kNormalWeight = 400;
    static constexpr double kWidthUnitsPerEm = 1000.0;

    struct UnicodeRange {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// The size of raised or lowered text, as fractions of the font size. Zero means that the font does not say.
    struct ScriptFactors {
        double horizontal = 0.0;
        double vertical = 0.0;
    };

    CPdfSubstFontInfoBase() = default;
    CPdfSubstFontInfoBase(CPdfSubstFontInfoBase const&) = delete;
    CPdfSubstFontInfoBase& operator=(CPdfSubstFontInfoBase const&) = delete;
    virtual ~CPdfSubstFontInfoBase();

    void AddRef() const noexcept;
    /// Deletes the object with its last reference.
    void Release() const noexcept;
    std::size_t GetRefCount() const noexcept { return references_; }

    virtual std::u16string GetFontName() const = 0;
    virtual std::uint8_t GetFontFamily() const { return 0; }
    virtual std::uint32_t GetFontWeight() const { return kNormalWeight; }
    virtual std::int32_t GetItalic() const { return 0; }
    /// The box around all glyphs, in ems; false when there is none.
    virtual bool GetFontBBox(CTavroRect& box) const = 0;
    /// The height of a line, in ems.
    virtual double GetFontHeight() const = 0;
    virtual ScriptFactors GetSubscriptFactors() const { return {}; }
    virtual ScriptFactors GetSuperscriptFactors() const { return {}; }

    /// The code points that have a glyph; none when that is not known.
    virtual std::vector<UnicodeRange> GetUnicodeRanges() const { return {}; }
    /// Writes one glyph for each code point, 0 for a missing one. False when the request as a whole fails.
    virtual bool GetGlyphIndexes(std::span<std::uint32_t const> codePoints, EGlyphForm form,
                                 std::span<std::uint16_t> glyphs) const = 0;
    /// `GetGlyphIndexes` of as many consecutive code points as `glyphs` holds, in no particular form.
    virtual bool GetGlyphIndexesOfRange(std::uint32_t first, std::span<std::uint16_t> glyphs) const;
    /// Writes the advance of each glyph, in thousandths of an em. Any index may be asked for, 0 and 0xFFFF too.
    virtual void GetGlyphWidths(std::span<std::uint16_t const> glyphs, std::span<double> widths) const = 0;
    /// The one glyph that stands for the whole text, which may be a surrogate pair; false when there is none.
    virtual bool GetLigatureGlyphIndex(std::u16string_view /*text*/, EGlyphForm /*form*/,
                                       std::uint16_t& /*glyph*/) const {
        return false;
    }

    /// TrueType information is the font program itself. A physical font asks information that has it for single glyphs
    /// as it meets them, and reads all glyphs of any other information at once.
    virtual bool HasTrueTypeFontInfo() const { return false; }
    /// The two ways to come by it, tried in this order.
    virtual void CreateTrueTypeFontInfoFromFile() const {}
    virtual void CreateTrueTypeFontInfoFromMemory() const {}
    /// The bytes of the font program, while the TrueType information is held.
    virtual std::vector<std::uint8_t> GetTrueTypeFontData() const { return {}; }
    virtual void ReleaseTrueTypeFontInfo() const {}

private:
    friend void intrusive_ptr_add_ref(CPdfSubstFontInfoBase const* info) noexcept { info->AddRef(); }
    friend void intrusive_ptr_release(CPdfSubstFontInfoBase const* info) noexcept { info->Release(); }

    mutable std::atomic<std::size_t> references_ = 1;
};

namespace tavro {

/// Holds one reference.
using SubstFontInfoPtr = boost::intrusive_ptr<CPdfSubstFontInfoBase const>;

/// Makes information of a derived class; the pointer holds its only reference.
template <class Info, class... Arguments>
boost::intrusive_ptr<Info> makeSubstFontInfo(Arguments&&... arguments) {
    return {new Info(std::forward<Arguments>(arguments)...), /*add_ref=*/false};
}

/// Says which font could not be loaded, and why.
class TAVRO_API FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The installed font that comes closest: "Arial" may give Liberation Sans, and `GetFontName` tells. Each answer is
/// kept for the life of the process, and any thread may ask. Throws `FontError` when no usable font is installed.
TAVRO_API SubstFontInfoPtr findInstalledFont(std::u16string_view family,
                                             std::uint32_t weight = CPdfSubstFontInfoBase::kNormalWeight,
                                             bool italic = false);

/// The outline font in a file; `faceIndex` picks one of a collection. The file is read whole, and not again while it is
/// unchanged and in use. Any thread may ask. Throws `FontError` for a file that is missing or damaged.
TAVRO_API SubstFontInfoPtr loadFontFile(std::u16string_view path, std::uint32_t faceIndex = 0);

}  // namespace tavro
