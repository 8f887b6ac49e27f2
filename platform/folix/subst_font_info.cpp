/*
 * Deletes a shared font when its last reference is released, and looks up the glyphs of
 * consecutive code points in one batch, with no particular form requested.
 */
#include "tavro/folix/subst_font_info.h"

#include <numeric>

CPdfSubstFontInfoBase::~CPdfSubstFontInfoBase() = default;

void CPdfSubstFontInfoBase::AddRef() const noexcept { ++references_; }

void CPdfSubstFontInfoBase::Release() const noexcept {
    if (--references_ == 0) delete this;
}

bool CPdfSubstFontInfoBase::GetGlyphIndexesOfRange(std::uint32_t first, std::span<std::uint16_t> glyphs) const {
    std::vector<std::uint32_t> codePoints(glyphs.size());
    std::iota(codePoints.begin(), codePoints.end(), first);
    return GetGlyphIndexes(codePoints, EGlyphForm::Unspecified, glyphs);
}
