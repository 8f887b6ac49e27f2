/*
 * Stores a paragraph's own layout values and tracks in unset_ which of them were not given;
 * spacing values that are not finite are ignored.
 */
#include "tavro/text/par_style_set.h"

#include <cmath>

void CTavroParStyleSet::SetLineSpacing(CTavroLineSpacing mode, double value) noexcept {
    // Tested before the mode is stored, so a rejected value leaves the old mode and spacing
    // together.
    if (!std::isfinite(value)) return;
    spacingMode_ = mode;
    set(kLineSpacing, spacing_, value);
}

void CTavroParStyleSet::SetBeforeSpacing(double points) noexcept {
    if (std::isfinite(points)) set(kBefore, before_, points);
}

void CTavroParStyleSet::SetAfterSpacing(double points) noexcept {
    if (std::isfinite(points)) set(kAfter, after_, points);
}

void CTavroParStyleSet::FillUnsetValuesWithDefaults() noexcept {
    // A getter writes the stored value or the default, so reading each field into itself fills it.
    GetLeftIndentInPoints(leftIndent_);
    GetFirstLineIndentInPoints(firstLine_);
    GetRightIndentInPoints(rightIndent_);
    GetAlignment(alignment_);
    GetLineSpacingType(spacingMode_);
    GetLineSpacing(spacing_);
    GetBeforeSpacing(before_);
    GetAfterSpacing(after_);
    GetWritingDirection(direction_);
    // The outline level is not filled above, so its bit survives; the other bits are cleared.
    unset_ &= kOutlineLevel;
}
