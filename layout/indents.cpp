/*
 * Works out how far a paragraph's indents may move without changing its line breaks, and brings
 * the indents of several paragraphs to common values within those limits. Merging groups the
 * paragraphs by alignment, collects their intervals, narrows overlapping ones to the common part
 * and writes low ends back in whole twips. Left- and right-aligned paragraphs change only the
 * indent on their ragged side, while centered ones move both indents together. Both entry points
 * turn down a frame that is not finite.
 */
#include "tavro/layout/indents.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "layout/indent_intervals.h"
#include "tavro/core/object_ptr.h"
#include "tavro/text/paragraph.h"
#include "tavro/tpal/numeric.h"

using namespace tavro;

namespace {

using Group = std::vector<TavroRef>;

/// In points: a value this little below a whole twip counts as that twip.
constexpr double kRoundingTolerance = 0.0005;

bool isFinite(CTavroVertex const& frame) { return std::isfinite(frame.x) && std::isfinite(frame.y); }

bool isNegative(double indent) { return indent < -kIndentTolerance; }

// Rounds down, with the tolerance making up for small errors: 35.9998 points gives 720.006 and so
// 720 twips, where a bare floor would give 719.
int wholeTwips(double points) { return truncateTo<int>(std::floor((points + kRoundingTolerance) * kTwipsPerPoint)); }

std::optional<Interval> intersection(Interval one, Interval other) {
    Interval const common{std::max(one.low, other.low), std::min(one.high, other.high)};
    return common.low <= common.high ? std::optional(common) : std::nullopt;
}

// An overlapping pair shrinks to its common part, and a disjoint pair stays as it is. Earlier
// pairs decide what later ones see: [0, 10], [4, 12] and [11, 20] become [4, 10], [4, 10] and [11,
// 20], although the last two overlapped at first.
void intersectPairwise(std::vector<Interval>& intervals) {
    for (auto one = intervals.begin(); one != intervals.end(); ++one) {
        for (auto other = one + 1; other != intervals.end(); ++other) {
            if (auto const common = intersection(*one, *other)) *one = *other = *common;
        }
    }
}

/// The part of the interval from 0 on, or its high end when it has none.
Interval withoutNegatives(Interval interval) {
    if (isNegative(interval.high)) return Interval::fixedAt(interval.high);
    return {isNegative(interval.low) ? 0.0 : interval.low, interval.high};
}

/// Merges the indents on the ragged side of the paragraphs.
template <class Analysis>
void mergeOneSide(Group const& group, Analysis intervalOf, void (CTavroParagraph::*setIndent)(int)) {
    std::vector<Interval> intervals;
    // The intervals are all read before the first indent is written, and stay parallel to the
    // group by index. The dereference relies on groupOf having dropped references that do not
    // open.
    for (TavroRef const paragraph : group) intervals.push_back(intervalOf(*openForRead<CTavroParagraph>(paragraph)));
    intersectPairwise(intervals);
    for (std::size_t index = 0; index < group.size(); ++index) {
        double const indent = withoutNegatives(intervals[index]).low;
        (*openForWrite<CTavroParagraph>(group[index]).*setIndent)(wholeTwips(indent));
    }
}

/// Raises the low end of the wider interval.
IndentIntervals equallyWide(Interval left, Interval right) {
    // Centered text moves both indents by one amount, so room that only one side has is of no use.
    // Left [0, 30] and right [10, 20] give a left of [20, 30].
    if (right.width() - left.width() <= kIndentTolerance) {
        left.low = left.high - right.width();
    } else {
        right.low = right.high - left.width();
    }
    return {left, right};
}

/// Moves both indents by the same amount, so that the text stays where it is, and as far out as both intervals allow.
void moveBothIndents(CTavroParagraph& paragraph, Interval left, Interval right) {
    double const leftIndent = paragraph.GetLeftIndentInPoints();
    double const rightIndent = paragraph.GetRightIndentInPoints();
    // Turns both ranges into moves from the present indents. At indents of 30 and 25, the ranges
    // [20, 40] and [19, 25] allow moves of [-10, 10] and [-6, 0]. The lowest common move is -6,
    // which gives 24 and 19.
    auto const moves = intersection({left.low - leftIndent, left.high - leftIndent},
                                    {right.low - rightIndent, right.high - rightIndent});
    if (!moves || moves->low == 0.0) return;
    int const leftTwips = wholeTwips(leftIndent + moves->low);
    int const rightTwips = wholeTwips(rightIndent + moves->low);
    // Both values are checked before either is set, so a refused move changes neither indent.
    if (leftTwips < 0 || rightTwips < 0) return;
    paragraph.SetLeftIndentInTwips(leftTwips);
    paragraph.SetRightIndentInTwips(rightTwips);
}

bool mergeCentered(Group const& group, CTavroVertex const& frame) {
    std::vector<Interval> lefts;
    std::vector<Interval> rights;
    for (TavroRef const paragraph : group) {
        auto const found = intervalsOfCentered(*openForRead<CTavroParagraph>(paragraph), frame);
        auto const [left, right] = equallyWide(withoutNegatives(found.left), withoutNegatives(found.right));
        lefts.push_back(left);
        rights.push_back(right);
    }
    intersectPairwise(lefts);
    intersectPairwise(rights);

    // An empty group counts as merged. Otherwise one paragraph that is not right-to-left is
    // enough, even if its indents stay the same.
    bool merged = group.empty();
    for (std::size_t index = 0; index < group.size(); ++index) {
        auto const paragraph = openForWrite<CTavroParagraph>(group[index]);
        // A right-to-left paragraph keeps its indents, yet its intervals have already taken part
        // in narrowing those of the others.
        if (paragraph->GetRightToLeftWriting() != 0) continue;
        moveBothIndents(*paragraph, lefts[index], rights[index]);
        merged = true;
    }
    return merged;
}

Group groupOf(std::vector<TavroRef> const& references, CTavroParAlignment alignment) {
    Group group;
    std::ranges::copy_if(references, std::back_inserter(group), [&](TavroRef reference) {
        auto const paragraph = openForRead<CTavroParagraph>(reference);
        if (!paragraph || paragraph->GetAlignment() != alignment) return false;
        // A centered or right-aligned paragraph joins only if its first line has practically no
        // indent of its own.
        return alignment == CTavroParAlignment::Left ||
               std::abs(paragraph->GetFirstLineIndentInPoints()) <= kIndentTolerance;
    });
    return group;
}

std::optional<IndentIntervals> intervalsOf(CTavroParagraph const& paragraph, CTavroVertex const& frame) {
    Interval const left = Interval::fixedAt(paragraph.GetLeftIndentInPoints());
    Interval const right = Interval::fixedAt(paragraph.GetRightIndentInPoints());
    switch (paragraph.GetAlignment()) {
        case CTavroParAlignment::Left:
            return IndentIntervals{left, rightIntervalOfLeftAligned(paragraph, frame, SingleLine::MayMove)};
        case CTavroParAlignment::Center: return intervalsOfCentered(paragraph, frame);
        case CTavroParAlignment::Right: return IndentIntervals{leftIntervalOfRightAligned(paragraph, frame), right};
        case CTavroParAlignment::Justified: return IndentIntervals{left, right};
    }
    return std::nullopt;
}

}  // namespace

bool getParagraphIndentInterval(void const* paragraph, CTavroVertex const& frame, std::pair<double, double>& left,
                                std::pair<double, double>& right) {
    // Set before the checks, so that a frame that is not finite or an unknown alignment still
    // leaves both ranges defined, as unlimited. A paragraph that does not open gives 0 to 0
    // instead.
    left = right = {-Interval::kNoLimit, Interval::kNoLimit};
    if (!isFinite(frame)) return false;
    return orOnFailure(false, [&] {
        auto const opened = openForRead<CTavroParagraph>(paragraph);
        if (!opened) {
            left = right = {0.0, 0.0};
            return false;
        }
        auto const intervals = intervalsOf(*opened, frame);
        if (!intervals) return false;
        left = {intervals->left.low, intervals->left.high};
        right = {intervals->right.low, intervals->right.high};
        return true;
    });
}

bool mergeIndents(std::vector<void const*> const& paragraphs, CTavroVertex const& frame) {
    if (!isFinite(frame)) return false;
    auto const rightInterval = [&](CTavroParagraph const& paragraph) {
        return rightIntervalOfLeftAligned(paragraph, frame, SingleLine::KeepsIndent);
    };
    auto const leftInterval = [&](CTavroParagraph const& paragraph) {
        return leftIntervalOfRightAligned(paragraph, frame);
    };
    return orOnFailure(false, [&] {
        mergeOneSide(groupOf(paragraphs, CTavroParAlignment::Left), rightInterval,
                     &CTavroParagraph::SetRightIndentInTwips);
        mergeOneSide(groupOf(paragraphs, CTavroParAlignment::Right), leftInterval,
                     &CTavroParagraph::SetLeftIndentInTwips);
        // The centered group alone decides the result, so a list that has no such paragraphs
        // answers true.
        return mergeCentered(groupOf(paragraphs, CTavroParAlignment::Center), frame);
    });
}
