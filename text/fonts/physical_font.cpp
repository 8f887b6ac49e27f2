/*
 * Answers glyph indexes, widths in ems and script sizes for a substituted font. Two caches, code
 * point to glyph and glyph to width, are tried first; what they lack is asked of info_, which may
 * load its TrueType data for that. Initialization fills the caches in bulk only when that data
 * cannot be loaded; otherwise they grow with the lookups. They hold plain forms only, because
 * their key has no room for a form.
 */
#include "tavro/text/physical_font.h"

#include <algorithm>
#include <cmath>

#include "tavro/core/tracer.h"
#include "tavro/folix/char_set_detector.h"
#include "tavro/tpal/failure.h"
#include "text/fonts/glyph_scale.h"

namespace {

using UnicodeRange = CPdfSubstFontInfoBase::UnicodeRange;

constexpr std::uint64_t kEstimatedSize = 80;
constexpr double kUnitsPerEm = CPdfSubstFontInfoBase::kWidthUnitsPerEm;
constexpr double kMissingGlyphWidth = 1.0;
constexpr double kTolerance = 0.01;
constexpr double kUnsetScriptFactor = 0.001;
constexpr std::uint32_t kFirstAstral = 0x10000;
constexpr std::uint64_t kCodePointEnd = 0x110000;

/// The basic plane without the surrogates and the variation selectors.
constexpr UnicodeRange kFixedRanges[] = {{0x0000, 0x7000}, {0x7000, 0x6800}, {0xE000, 0x1E00}, {0xFE10, 0x01F0}};

bool isMissing(std::uint16_t glyph) { return glyph == 0 || glyph == 0xFFFF; }

/// Whether a lookup that came to this glyph fails.
bool countsAsMissing(std::uint16_t glyph, std::uint32_t codePoint, EGlyphForm form) {
    // Index 0 or 0xFFFF is a failure only for a plain form in the basic plane. U+0041 with glyph 0
    // fails, while U+1F600 with glyph 0 is still reported as found.
    return isMissing(glyph) && tavro::isPlain(form) && codePoint < kFirstAstral;
}

std::vector<std::uint32_t> codePointsOf(std::span<UnicodeRange const> ranges) {
    std::vector<std::uint32_t> codePoints;
    for (auto const& range : ranges) {
        // Added in 64 bits so that the sum cannot wrap, then capped at the end of Unicode: a range
        // of 0x20 from 0x10FFF0 yields 16 code points.
        auto const end = std::min(std::uint64_t{range.first} + range.count, kCodePointEnd);
        for (auto codePoint = range.first; codePoint < end; ++codePoint) codePoints.push_back(codePoint);
    }
    return codePoints;
}

/// A box of no height stays unscaled.
void scaleToHeight(CTavroRect& box, double ems) {
    box.marker = CTavroRect::kUntested;
    // Makes the box `ems` high and keeps its proportions. With 1.2 ems, a top of 900 and a bottom
    // of -300 become 0.9 and -0.3, and a right edge of 1100 becomes 1.1. A height of zero makes
    // the factor infinite or NaN, which the next check catches.
    double const factor = ems * kUnitsPerEm / std::abs(box.top - box.bottom);
    if (!std::isfinite(factor)) return;
    for (double* const edge : {&box.left, &box.top, &box.right, &box.bottom}) *edge = *edge * factor / kUnitsPerEm;
}

double scriptSize(double size, CPdfSubstFontInfoBase::ScriptFactors factors) {
    auto const isUnset = [](double factor) { return std::abs(factor - kUnsetScriptFactor) <= kTolerance; };
    // One unset factor is enough to keep the size, although only the vertical one scales it. With
    // 0.6, size 11 gives 6.6, rounded to 6.5.
    if (isUnset(factors.horizontal) || isUnset(factors.vertical)) return size;
    return tavro::reducedFontSize(size, factors.vertical);
}

}  // namespace

IPhysicalFont::~IPhysicalFont() = default;

bool CTavroPhysicalFontBase::GetBBox(CTavroRect& box) const {
    // Both sides must be tiny; a box that is flat in one direction only is still handed out.
    bool const degenerate =
        std::abs(box_.top - box_.bottom) <= kTolerance && std::abs(box_.right - box_.left) <= kTolerance;
    box = degenerate ? CTavroRect() : box_;
    return !degenerate;
}

std::uint64_t CTavroPhysicalFontBase::SizeOf() const { return kEstimatedSize; }

std::uint64_t CTavroPhysicalFontBase::GetGlyphCountFromRange(std::uint32_t bound, std::uint32_t otherBound) const {
    return glyphByCodePoint_.count(std::min(bound, otherBound), std::max(bound, otherBound));
}

void CTavroPhysicalFontBase::cacheGlyph(std::uint32_t codePoint, std::uint16_t glyph, double width) const {
    // The width goes in first, so a code point that is found in the other table has one. Code
    // points that share a glyph also share its width.
    widthByGlyph_.insert(glyph, width);
    glyphByCodePoint_.insert(codePoint, glyph);
}

bool CTavroSubstitutionPhysicalFont::InitFromSubstFontInfo(CPdfSubstFontInfoBase const* info) {
    CTavroScopeTrace const scope(u"CTavroSubstitutionPhysicalFont::InitFromSubstFontInfo()");
    if (!info) return false;
    info_ = info;
    weight_ = info->GetFontWeight();
    italic_ = info->GetItalic();
    if (info->GetFontBBox(box_)) scaleToHeight(box_, info->GetFontHeight());
    // With TrueType data at hand, glyphs are looked up as they are needed. Without it, the font's
    // own ranges are cached, and the fixed ones only if those give nothing.
    if (!InitTrueTypeFontInfo() && !cacheCoveredRanges()) cacheFixedRanges();
    return true;
}

bool CTavroSubstitutionPhysicalFont::GetFontData(std::vector<std::uint8_t>& data) const {
    data.clear();
    if (!info_) return false;
    bool const wasHeld = info_->HasTrueTypeFontInfo();
    if (!InitTrueTypeFontInfo()) return false;
    data = info_->GetTrueTypeFontData();
    // Data loaded just for this call is let go again, but only after the bytes have been copied
    // out.
    if (!wasHeld) info_->ReleaseTrueTypeFontInfo();
    return !data.empty();
}

IPhysicalFont* CTavroSubstitutionPhysicalFont::Clone() const {
    // The caller owns the copy, which takes the cached glyphs along; null when copying fails.
    return tavro::orOnFailure(nullptr, [&] { return new CTavroSubstitutionPhysicalFont(*this); });
}

bool CTavroSubstitutionPhysicalFont::TranslateLigatureToGlyphIndex(char16_t const* text, std::uint32_t& glyph,
                                                                   EGlyphForm form) const {
    glyph = kNoGlyph;
    if (!text || !info_) return false;
    InitTrueTypeFontInfo();
    std::uint16_t found = 0;
    if (!info_->GetLigatureGlyphIndex(text, form, found)) return false;
    glyph = found;
    return true;
}

bool CTavroSubstitutionPhysicalFont::TranslateUnicodeToGlyphIndex(std::uint32_t codePoint, std::uint32_t& glyph,
                                                                  EGlyphForm form) const {
    glyph = kNoGlyph;
    if (CCharSetDetector::IsSpecialCharacter(codePoint)) return false;
    if (auto const* const cached = tavro::isPlain(form) ? glyphByCodePoint_.find(codePoint) : nullptr) {
        glyph = *cached;
        return true;
    }
    std::uint16_t found = 0;
    if (!askForGlyph(codePoint, form, found) || countsAsMissing(found, codePoint, form)) return false;
    // Also stores the width, so that measuring this code point later needs no further query.
    if (tavro::isPlain(form)) cacheGlyph(codePoint, found, askForWidth(found));
    glyph = found;
    return true;
}

bool CTavroSubstitutionPhysicalFont::GetGlyphWidthByUnicode(std::uint32_t codePoint, double& width,
                                                            EGlyphForm form) const {
    if (CCharSetDetector::IsSpecialCharacter(codePoint)) {
        // Special characters count as measured, with no width, though they have no glyph index.
        width = 0.0;
        return true;
    }
    if (auto const* const cached = tavro::isPlain(form) ? FindCachedWidth(codePoint) : nullptr) {
        width = *cached;
        return true;
    }
    std::uint16_t glyph = 0;
    if (!askForGlyph(codePoint, form, glyph)) return false;
    // The result is ignored on purpose: a missing glyph still gets its width of one em here, and
    // the next line decides whether the lookup as a whole fails.
    GetGlyphWidthByGlyphIndex(glyph, width);
    if (countsAsMissing(glyph, codePoint, form)) return false;
    if (tavro::isPlain(form)) cacheGlyph(codePoint, glyph, width);
    return true;
}

bool CTavroSubstitutionPhysicalFont::GetGlyphWidthByGlyphIndex(std::uint16_t glyph, double& width) const {
    if (isMissing(glyph)) {
        width = kMissingGlyphWidth;
        return false;
    }
    if (auto const* const cached = widthByGlyph_.find(glyph)) {
        width = *cached;
        return true;
    }
    // Here the width is left as the caller set it, unlike for a missing glyph.
    if (!info_) return false;
    InitTrueTypeFontInfo();
    width = askForWidth(glyph);
    return true;
}

double CTavroSubstitutionPhysicalFont::GetSubscriptFontSize(double size) const {
    InitTrueTypeFontInfo();
    return info_ ? scriptSize(size, info_->GetSubscriptFactors()) : size;
}

double CTavroSubstitutionPhysicalFont::GetSuperscriptFontSize(double size) const {
    InitTrueTypeFontInfo();
    return info_ ? scriptSize(size, info_->GetSuperscriptFactors()) : size;
}

bool CTavroSubstitutionPhysicalFont::InitTrueTypeFontInfo() const {
    if (!info_) return false;
    // Tries the file first, then memory, each only while nothing is held. Repeated calls are
    // therefore cheap, and the lookups can call this first to reload data that GetFontData
    // released.
    if (!info_->HasTrueTypeFontInfo()) info_->CreateTrueTypeFontInfoFromFile();
    if (!info_->HasTrueTypeFontInfo()) info_->CreateTrueTypeFontInfoFromMemory();
    return info_->HasTrueTypeFontInfo();
}

bool CTavroSubstitutionPhysicalFont::cacheCoveredRanges() {
    auto const codePoints = codePointsOf(info_->GetUnicodeRanges());
    std::vector<std::uint16_t> glyphs(codePoints.size());
    if (codePoints.empty() || !info_->GetGlyphIndexes(codePoints, EGlyphForm::Unspecified, glyphs)) return false;
    // Cleared only once the query has succeeded, so a failure leaves the caches as they were.
    widthByGlyph_.clear();
    glyphByCodePoint_.clear();
    cacheGlyphs(codePoints, glyphs);
    return true;
}

void CTavroSubstitutionPhysicalFont::cacheFixedRanges() {
    for (auto const& range : kFixedRanges) {
        std::vector<std::uint16_t> glyphs(range.count);
        // Ranges are asked one by one, so a refused one costs only its own glyphs. They end below
        // the Unicode limit, which keeps code points and glyphs equal in number.
        if (info_->GetGlyphIndexesOfRange(range.first, glyphs)) cacheGlyphs(codePointsOf({&range, 1}), glyphs);
    }
}

void CTavroSubstitutionPhysicalFont::cacheGlyphs(std::span<std::uint32_t const> codePoints,
                                                 std::span<std::uint16_t const> glyphs) {
    std::vector<double> widths(glyphs.size());
    info_->GetGlyphWidths(glyphs, widths);
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        // Missing glyphs stay out of the caches, so a later lookup asks the font again instead of
        // finding index 0.
        if (!isMissing(glyphs[index])) cacheGlyph(codePoints[index], glyphs[index], widths[index] / kUnitsPerEm);
    }
}

bool CTavroSubstitutionPhysicalFont::askForGlyph(std::uint32_t codePoint, EGlyphForm form, std::uint16_t& glyph) const {
    InitTrueTypeFontInfo();
    return info_ && info_->GetGlyphIndexes({&codePoint, 1}, form, {&glyph, 1});
}

double CTavroSubstitutionPhysicalFont::askForWidth(std::uint16_t glyph) const {
    double width = 0.0;
    // Needs info_, which the callers have checked or already used.
    info_->GetGlyphWidths({&glyph, 1}, {&width, 1});
    return width / kUnitsPerEm;
}
