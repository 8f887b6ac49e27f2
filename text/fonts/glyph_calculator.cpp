/*
 * Measures glyphs in points for a current text state. The update methods put styles into state_
 * and keep font_ in step with its font id; the width methods then ask font_ for a width in ems,
 * and scaleOf supplies the size and stretch that turn it into points. Results thus depend on the
 * updates made before, and with no font a glyph counts as zero ems wide. The search for tab stops
 * uses none of this state.
 */
#include "tavro/text/glyph_calculator.h"

#include <algorithm>
#include <cmath>

#include "tavro/core/object_ptr.h"
#include "tavro/core/units.h"
#include "tavro/text/font.h"
#include "tavro/tpal/failure.h"
#include "tavro/tpal/unicode.h"
#include "text/fonts/glyph_scale.h"

namespace {

using OpenFont = CTDBObjectPtrT<CTavroFont const>;

constexpr double kSmallCapsFactor = 0.8;
constexpr double kTabTolerance = 0.01;

// Positions within 0.01 points of each other count as equal, so text that already stands on a stop
// goes on to the next one.
bool liesBeyond(double position, double other) { return position - other > kTabTolerance; }

/// Makes `ems` the width of the capital of a lower-case letter, when it has one and the font holds it.
bool measureAsCapital(IPhysicalFont const* font, char32_t letter, EGlyphForm form, double& ems) {
    if (!font || !tavro::pal::IsWLower(letter)) return false;
    char32_t const capital = tavro::pal::WToUpper(letter);
    double capitalEms = 0.0;
    // The lookup fills a variable of its own, because a font may write a width even when it
    // reports failure, and the letter's own width in `ems` must survive that.
    if (capital == letter || !font->GetGlyphWidthByUnicode(capital, capitalEms, form)) return false;
    ems = capitalEms;
    return true;
}

}  // namespace

// Takes the first tab in map order beyond the position, unless the hanging indent comes sooner.
// With a left indent of 36, a first-line indent of -18 and a tab at 72 points, position 5 moves to
// 18 as a left tab; from 18 it moves to 72 - 36 = 36 with the tab's own type. On false, position
// and type stay as they were.
bool FindNextTabStop(double const& firstLineIndent, CTavroParagraph::TabMap const* tabs, double const& leftIndent,
                     double& position, CTabulatorType& type) {
    if (!tabs || !std::isfinite(firstLineIndent) || !std::isfinite(leftIndent) || !std::isfinite(position))
        return false;
    for (auto const& [key, tab] : *tabs) {
        double const stop = tavro::twipsToPoints(tab.position) - leftIndent;
        if (!liesBeyond(stop, position)) continue;
        double const hanging = -firstLineIndent;
        bool const hangsFirst = firstLineIndent < 0.0 && liesBeyond(hanging, position) && liesBeyond(stop, hanging);
        position = hangsFirst ? hanging : stop;
        type = hangsFirst ? CTabulatorType::Left : tab.type;
        return true;
    }
    return false;
}

CTavroGlyphCalculator::CTavroGlyphCalculator(CTavroDocBase* document)
    : document_(document), powerPointSource_(document && document->IsPowerPointDocument()) {}

CTavroGlyphCalculator::~CTavroGlyphCalculator() = default;

void CTavroGlyphCalculator::UpdateCurrentTextState(CTavroTextStyleSet const& properties) {
    // Works on a copy: the overload below detects a new font by comparing with state_, which must
    // still hold the old id.
    auto state = state_;
    properties.GetTextStyleTraits(state);
    UpdateCurrentTextState(state);
}

void CTavroGlyphCalculator::UpdateCurrentTextState(CTextStyleTraits const& state) {
    if (state.fontId != state_.fontId) {
        if (auto const font = OpenFont(state.fontId, document_)) font_ = font->SharePhysicalFont();
    }
    state_ = state;
}

void CTavroGlyphCalculator::UpdateCurrentTextStateFromTheParStart(CTavroParItem const& item,
                                                                  CTavroParagraph const& paragraph) {
    for (auto const& each : paragraph.GetItems()) {
        UpdateCurrentTextState(each);
        // Compares addresses, so the item must be the paragraph's own; for a copy, the whole
        // paragraph would be applied.
        if (&each == &item) return;
    }
}

double CTavroGlyphCalculator::CalculateGlyphWidthByUnicode(std::uint32_t const& codePoint, EGlyphForm form,
                                                           bool scaled) const {
    double ems = 0.0;
    if (font_) font_->GetGlyphWidthByUnicode(codePoint, ems, form);
    // A space has no capital but still shrinks with the letters around it. At 12 points, 0.8 gives
    // 9.6, rounded to 9.5, so a capital of 0.7 ems measures 6.65 points.
    bool const smallCapital =
        state_.smallCaps && (codePoint == u' ' || measureAsCapital(font_.get(), codePoint, form, ems));
    return scaleOf(scaled, smallCapital).advance(ems);
}

double CTavroGlyphCalculator::CalculateGlyphWidthByGlyphIndex(std::uint16_t const& glyph, bool scaled,
                                                              bool smallCaps) const {
    double ems = 0.0;
    if (font_) font_->GetGlyphWidthByGlyphIndex(glyph, ems);
    return scaleOf(scaled, smallCaps).advance(ems);
}

double CTavroGlyphCalculator::CalculateGlyphViewWidthByUnicode(std::uint32_t const& codePoint, EGlyphForm form,
                                                               bool scaled) const {
    return tavro::GlyphScale::withSpacing(CalculateGlyphWidthByUnicode(codePoint, form, scaled), state_.charSpacing);
}

double CTavroGlyphCalculator::CalculateGlyphViewWidthByGlyphIndex(std::uint16_t const& glyph, bool scaled,
                                                                  bool smallCaps) const {
    return tavro::GlyphScale::withSpacing(CalculateGlyphWidthByGlyphIndex(glyph, scaled, smallCaps),
                                          state_.charSpacing);
}

CTavroRect CTavroGlyphCalculator::GetFontBBox(bool withRise) const {
    if (!font_) return {};
    CTavroRect ems;
    font_->GetBBox(ems);
    double const size = state_.fontSize;
    CTavroRect box(size * ems.left, size * ems.top, size * ems.right, size * ems.bottom);
    if (withRise) {
        // Keeps the baseline inside the box. At size 10 with a rise of 3, edges of 0.75 and -0.25
        // ems become 10.5 and 0.5, and the bottom is then pulled back to 0.
        box.top = std::max(box.top + state_.textRise, 0.0);
        box.bottom = std::min(box.bottom + state_.textRise, 0.0);
    }
    return box;
}

bool CTavroGlyphCalculator::IsSymbolicFont(std::uint32_t fontId) const {
    return tavro::orOnFailure(false, [&] {
        auto const font = OpenFont(fontId, document_);
        return font && font->GetCharSet() == CTavroFont::kSymbolCharSet;
    });
}

bool CTavroGlyphCalculator::ProcessTabSymbol(double const& firstLineIndent, CTavroParagraph::TabMap const* tabs,
                                             double const& leftIndent, double& position, CTabulatorType& type) const {
    return FindNextTabStop(firstLineIndent, tabs, leftIndent, position, type);
}

tavro::GlyphScale CTavroGlyphCalculator::scaleOf(bool scaled, bool smallCapital) const {
    // Small capitals are reduced first, and raised or lowered text then starts from that smaller
    // size, so both reductions add up.
    double size = smallCapital ? tavro::reducedFontSize(state_.fontSize, kSmallCapsFactor) : state_.fontSize;
    if (font_ && state_.verticalAlignment == ETextVerticalAlignment::Superscript)
        size = font_->GetSuperscriptFontSize(size);
    if (font_ && state_.verticalAlignment == ETextVerticalAlignment::Subscript)
        size = font_->GetSubscriptFontSize(size);
    return {size, scaled ? state_.textScale / CTavroTextStyleSet::kUnscaled : 1.0, state_.charSpacing,
            powerPointSource_};
}
