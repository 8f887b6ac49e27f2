// Physical fonts answer the metric questions of layout for one typeface. Widths and boxes are in ems.
//
// They are plain heap objects. Their lookups are const but fill caches, so one thread at a time uses a physical font.
#pragma once

#include <cstdint>
#include <vector>

#include "tavro/export.h"
#include "tavro/folix/geometry.h"
#include "tavro/folix/glyph_form.h"
#include "tavro/folix/glyph_table.h"
#include "tavro/folix/subst_font_info.h"

/// Maps text to glyphs and measures them. Glyph indexes have 16 bits; 0 and 0xFFFF stand for a missing glyph.
class TAVRO_API IPhysicalFont {
public:
    /// What a translation writes when it finds nothing.
    static constexpr std::uint32_t kNoGlyph = 0xFFFFFFFF;

    virtual ~IPhysicalFont();

    /// A copy that the caller owns; null when there is no memory.
    virtual IPhysicalFont* Clone() const = 0;
    /// The one glyph for a whole text, such as a surrogate pair.
    virtual bool TranslateLigatureToGlyphIndex(char16_t const* text, std::uint32_t& glyph, EGlyphForm form) const = 0;
    virtual bool TranslateUnicodeToGlyphIndex(std::uint32_t codePoint, std::uint32_t& glyph, EGlyphForm form) const = 0;
    virtual bool GetGlyphWidthByUnicode(std::uint32_t codePoint, double& width, EGlyphForm form) const = 0;
    virtual bool GetGlyphWidthByGlyphIndex(std::uint16_t glyph, double& width) const = 0;
    /// The size, in points, of lowered or raised text in a run of `size` points.
    virtual double GetSubscriptFontSize(double size) const = 0;
    virtual double GetSuperscriptFontSize(double size) const = 0;
    virtual bool GetBBox(CTavroRect& box) const = 0;
    virtual std::uint32_t GetFontWeight() const = 0;
    virtual int GetItalic() const = 0;
    /// An estimate, in bytes.
    virtual std::uint64_t SizeOf() const = 0;
};

/// What implementations have in common: the box, the style, and caches of the glyphs in their plain form.
class TAVRO_API CTavroPhysicalFontBase : public IPhysicalFont {
public:
    double GetSubscriptFontSize(double size) const override { return size; }
    double GetSuperscriptFontSize(double size) const override { return size; }
    /// A zero box and false when the font's box is at most 0.01 both high and wide.
    bool GetBBox(CTavroRect& box) const override;
    std::uint32_t GetFontWeight() const override { return weight_; }
    int GetItalic() const override { return italic_; }
    /// Leaves the caches out.
    std::uint64_t SizeOf() const override;

    /// How many code points between the two bounds, which are included and may come in either order, are cached now.
    std::uint64_t GetGlyphCountFromRange(std::uint32_t bound, std::uint32_t otherBound) const;

protected:
    /// Entries that are present stay as they are.
    void cacheGlyph(std::uint32_t codePoint, std::uint16_t glyph, double width) const;

    CTavroRect box_;
    std::uint32_t weight_ = CPdfSubstFontInfoBase::kNormalWeight;
    std::int32_t italic_ = 0;
    mutable tavro::GlyphTable<double> widthByGlyph_;
    mutable tavro::GlyphTable<std::uint16_t> glyphByCodePoint_;
};

/// A physical font that takes its answers from substitution-font information. A missing glyph is 1 em wide; a special
/// character (see `CCharSetDetector`) has no glyph and no width.
class TAVRO_API CTavroSubstitutionPhysicalFont final : public CTavroPhysicalFontBase {
public:
    CTavroSubstitutionPhysicalFont() = default;
    CTavroSubstitutionPhysicalFont& operator=(CTavroSubstitutionPhysicalFont const&) = delete;

    /// Adds a reference to `info` and takes its style and its box, scaled to the height of a line. False only for null.
    /// Meant to be called once: glyphs that were cached from earlier information may stay.
    bool InitFromSubstFontInfo(CPdfSubstFontInfoBase const* info);
    /// Not counted for the caller.
    CPdfSubstFontInfoBase const* GetSubstFontInfo() const noexcept { return info_.get(); }
    /// Replaces `data` by the bytes of the font program; false when there are none.
    bool GetFontData(std::vector<std::uint8_t>& data) const;

    /// The copy shares the information.
    IPhysicalFont* Clone() const override;
    bool TranslateLigatureToGlyphIndex(char16_t const* text, std::uint32_t& glyph, EGlyphForm form) const override;
    /// This and the next answer true for a missing glyph in a contextual form or from U+10000 on.
    bool TranslateUnicodeToGlyphIndex(std::uint32_t codePoint, std::uint32_t& glyph, EGlyphForm form) const override;
    bool GetGlyphWidthByUnicode(std::uint32_t codePoint, double& width, EGlyphForm form) const override;
    bool GetGlyphWidthByGlyphIndex(std::uint16_t glyph, double& width) const override;
    /// Rounded to half points; `size` itself when the font does not say.
    double GetSubscriptFontSize(double size) const override;
    double GetSuperscriptFontSize(double size) const override;

    /// The width of a code point's plain glyph if it is cached, else null. Valid until the next lookup.
    double const* FindCachedWidth(std::uint32_t codePoint) const noexcept {
        auto const* const glyph = glyphByCodePoint_.find(codePoint);
        return glyph ? widthByGlyph_.find(*glyph) : nullptr;
    }

private:
    CTavroSubstitutionPhysicalFont(CTavroSubstitutionPhysicalFont const&) = default;

    bool InitTrueTypeFontInfo() const;
    bool cacheCoveredRanges();
    void cacheFixedRanges();
    void cacheGlyphs(std::span<std::uint32_t const> codePoints, std::span<std::uint16_t const> glyphs);
    bool askForGlyph(std::uint32_t codePoint, EGlyphForm form, std::uint16_t& glyph) const;
    double askForWidth(std::uint16_t glyph) const;

    tavro::SubstFontInfoPtr info_;
};
