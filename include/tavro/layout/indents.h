// Tidying the indents of paragraphs without changing where their lines break.
//
// Both functions lay each paragraph out on trial, in the active transaction, which may split and join its items.
// Lengths are points. A `frame` is the room for the paragraphs: x is its width before any indent, y its height.
#pragma once

#include <utility>
#include <vector>

#include "tavro/folix/geometry.h"

/// The ranges {low, high} within which the paragraph's left and right indents can move. A side without a limit is
/// ±`DBL_MAX`. Both ends are the present indent where it must stay: on the side that the text is aligned to, and where
/// hyphens, Chinese or Japanese text, leading spaces or tab stops make the breaks uncertain. An indent that could move
/// gets {0, 0} when the indents leave no room in the frame.
///
/// False with {0, 0} when the reference names no paragraph, and false with no limits for an unknown alignment or a
/// frame that is not finite.
TAVRO_API bool getParagraphIndentInterval(void const* paragraph, CTavroVertex const& frame,
                                          std::pair<double, double>& left, std::pair<double, double>& right);

/// Moves the indents of paragraphs that are aligned alike to common values, in whole twips, as small as their ranges
/// allow but not negative without need. Left-aligned paragraphs of several lines change their right indent,
/// right-aligned ones their left indent, and centred ones both by the same amount. Justified paragraphs, centred or
/// right-aligned ones with a first-line indent, and other objects are left alone. Every pair of a kind is compared.
///
/// False when there are centred paragraphs and all are written right to left, which leaves them alone too. False, with
/// no change, for a frame that is not finite.
TAVRO_API bool mergeIndents(std::vector<void const*> const& paragraphs, CTavroVertex const& frame);
