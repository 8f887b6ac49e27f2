#pragma once

#include <cstdint>
#include <memory>

#include "tavro/export.h"
#include "tavro/folix/geometry.h"
#include "tavro/text/paragraph.h"
#include "tavro/text/physical_font.h"
#include "tavro/text/text_style_set.h"

class CTavroDocBase;

namespace tavro {
class RunMeasurer;
struct GlyphScale;
}  // namespace tavro

/// Moves `position` to the next tab stop more than 0.01 beyond it and writes that stop's type; false, with both left
/// alone, when there is none. A hanging indent acts as a left stop, but only before an explicit stop. `tabs` may be
/// null. Lengths are points, and positions count from `leftIndent`.
TAVRO_API bool FindNextTabStop(double const& firstLineIndent, CTavroParagraph::TabMap const* tabs,
                               double const& leftIndent, double& position, CTabulatorType& type);

/// Turns character properties into glyph metrics, in points. Make one for a measuring task and give it the properties
/// of the runs in their order. Without a physical font every width is 0 and the font box is empty.
///
/// For a document from PowerPoint, sizes and widths come in eighths of a point.
class TAVRO_API CTavroGlyphCalculator {
public:
    using CTextStyleTraits = CTavroTextStyleSet::CTextStyleTraits;

    /// Fonts are opened through `document`, in the active transaction.
    explicit CTavroGlyphCalculator(CTavroDocBase* document);
    CTavroGlyphCalculator(CTavroGlyphCalculator const&) = default;
    CTavroGlyphCalculator& operator=(CTavroGlyphCalculator const&) = default;
    virtual ~CTavroGlyphCalculator();

    /// Lays the properties that the set holds over the state. The physical font changes only when the font id does,
    /// and stays when the new id is 0 or names no font.
    void UpdateCurrentTextState(CTavroTextStyleSet const& properties);
    /// Replaces the whole state; the physical font follows by the same rule.
    void UpdateCurrentTextState(CTextStyleTraits const& state);
    /// Lays the paragraph's items over the state, up to and including `item`, or all when it is not among them.
    void UpdateCurrentTextStateFromTheParStart(CTavroParItem const& item, CTavroParagraph const& paragraph);

    CTextStyleTraits const& GetStyleTraits() const noexcept { return state_; }
    std::uint32_t GetCurrentFontID() const noexcept { return state_.fontId; }
    double GetCurrentFontSize() const noexcept { return state_.fontSize; }
    double GetCurrentCharSpacing() const noexcept { return state_.charSpacing; }
    /// In percent.
    double GetCurrentTextScale() const noexcept { return state_.textScale; }
    bool GetCurrentSmallCaps() const noexcept { return state_.smallCaps; }
    /// May be null. The calculator keeps it alive, even when its font replaces it or is removed.
    IPhysicalFont const* GetCurrentFont() const noexcept { return font_.get(); }

    /// The advance, with the text scale when `scaled`. In small capitals, a space and a lower-case letter (as its
    /// capital) are measured at 80 percent of the size.
    double CalculateGlyphWidthByUnicode(std::uint32_t const& codePoint, EGlyphForm form, bool scaled) const;
    /// Here the caller says whether the glyph is a small capital; the state's flag plays no part.
    double CalculateGlyphWidthByGlyphIndex(std::uint16_t const& glyph, bool scaled, bool smallCaps) const;
    /// The advance plus the character spacing, which is never scaled; at least 0.
    double CalculateGlyphViewWidthByUnicode(std::uint32_t const& codePoint, EGlyphForm form, bool scaled) const;
    double CalculateGlyphViewWidthByGlyphIndex(std::uint16_t const& glyph, bool scaled, bool smallCaps) const;

    /// The font's box at the current size. With the rise it is shifted by it, and stretched to hold the baseline.
    CTavroRect GetFontBBox(bool withRise) const;

    /// Whether the font of that id has the symbol character set; false when it cannot be opened.
    bool IsSymbolicFont(std::uint32_t fontId) const;

    /// The same as `FindNextTabStop`.
    bool ProcessTabSymbol(double const& firstLineIndent, CTavroParagraph::TabMap const* tabs, double const& leftIndent,
                          double& position, CTabulatorType& type) const;

private:
    friend class tavro::RunMeasurer;

    tavro::GlyphScale scaleOf(bool scaled, bool smallCapital) const;

    CTavroDocBase* document_;
    std::shared_ptr<IPhysicalFont const> font_;
    CTextStyleTraits state_;
    bool powerPointSource_;
};
