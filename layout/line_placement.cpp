// The last stage: finished lines are stacked and aligned.
#include <algorithm>
#include <cmath>

#include "tavro/layout/paragraph_layouter.h"

using namespace tavro;

namespace ParagraphLayouter {
namespace {

/// With exact spacing, the baseline lies a fifth of the spacing from where the line starts.
constexpr double kExactSpacingPerDescent = 5.0;

struct LinePlace {
    double height = 0.0;
    double baseline = 0.0;
};

// The words come in around a baseline at 0, and the result says how far to move them and where the
// next line starts. Multiple puts the top of the box at y, so added height falls below the text.
LinePlace placeAt(double y, CTavroRect const& box, CTavroLineSpacing mode, double spacing) {
    double const ownHeight = std::abs(box.top - box.bottom);
    switch (mode) {
        case CTavroLineSpacing::Multiple: return {ownHeight * spacing, y - box.top};
        case CTavroLineSpacing::Exact: return {spacing, y + spacing / kExactSpacingPerDescent};
        case CTavroLineSpacing::AtLeast: {
            // The bottom of the box goes to the end of the line's height, so added height falls
            // above the text. With a box from -9 to 3, a spacing of 20 and y = 0, the baseline is
            // 17 and the box runs from 8 to 20.
            double const height = std::max(spacing, ownHeight);
            return {height, y + height - box.bottom};
        }
    }
    return {};
}

/// Moves each line right by that share of the room that it leaves.
void shiftLines(CTavroParagraphLayoutObj& layout, double share) {
    // A line wider than the layout gets an offset of 0 instead of a negative one. With a width of
    // 100 and a line that ends at 80, a share of 0.5 gives 10.
    for (auto const& line : layout.lines) SetLineOffset(*line, std::max((layout.width - line->box.right) * share, 0.0));
}

/// Widens the gaps between the words, each in proportion to its width, by `extra` in all.
void spreadWords(LayoutLine& line, double extra) {
    auto const& words = line.words;
    double allGaps = 0.0;
    for (std::size_t index = 1; index < words.size(); ++index) {
        allGaps += words[index]->box.left - words[index - 1]->box.right;
    }
    // Without gaps there is nothing to share out, and the division below would be by 0.
    if (allGaps <= 0.0) return;

    SetLineOffset(line, 0.0);
    double gapsSoFar = 0.0;
    double previousRight = words.front()->box.right;
    for (std::size_t index = 1; index < words.size(); ++index) {
        CTavroRect& box = words[index]->box;
        // The exchange stores the right edge from before the shift, so gaps are measured between
        // the old positions. Gaps of 4 and 6 with an extra of 5 move the second word by 2 and the
        // third by 5.
        gapsSoFar += box.left - std::exchange(previousRight, box.right);
        double const shift = extra * gapsSoFar / allGaps;
        box.left += shift;
        box.right += shift;
    }
    ComputeTextLineBounds(line);
}

void justifyLines(CTavroParagraphLayoutObj& layout, UnspreadLines const& unspread) {
    // The last line is left out. Writing `index + 1` keeps the comparison right when there are no
    // lines, where `size() - 1` would wrap around.
    for (std::size_t index = 0; index + 1 < layout.lines.size(); ++index) {
        LayoutLine& line = *layout.lines[index];
        double const extra = layout.width - line.box.right;
        if (extra <= 0.0 || line.words.size() <= 1) continue;
        if (unspread.contains(index)) {
            SetLineOffset(line, 0.0);
            line.box.right = layout.width;
        } else {
            spreadWords(line, extra);
        }
    }
}

}  // namespace

void PlaceLinesVertically(CTavroParagraph const& paragraph, CTavroParagraphLayoutObj& layout) {
    CTavroLineSpacing mode{};
    double const spacing = paragraph.GetLineSpacing(mode);
    double y = paragraph.GetBeforeSpacing();
    for (auto const& line : layout.lines) {
        LinePlace const place = placeAt(y, line->box, mode, spacing);
        for (auto const& word : line->words) {
            word->box.top += place.baseline;
            word->box.bottom += place.baseline;
        }
        ComputeTextLineBounds(*line);
        y += place.height;
    }
    // Without lines, the height is just the spacing before and after.
    layout.height = y + paragraph.GetAfterSpacing();
}

void ApplyAlignment(CTavroParagraph const& paragraph, UnspreadLines const& unspread, CTavroParagraphLayoutObj& layout) {
    switch (paragraph.GetAlignment()) {
        case CTavroParAlignment::Left: return;
        case CTavroParAlignment::Center: return shiftLines(layout, 0.5);
        case CTavroParAlignment::Right: return shiftLines(layout, 1.0);
        case CTavroParAlignment::Justified: return justifyLines(layout, unspread);
    }
}

}  // namespace ParagraphLayouter
