// An indent may move inward until it meets the text, and outward until the first word of a line would fit on the line
// before. Positions here count from the frame's left edge.
#include "layout/indent_intervals.h"

#include <algorithm>

#include "tavro/folix/char_set_detector.h"
#include "tavro/layout/paragraph_layout.h"

namespace tavro {
namespace {

/// Kept clear of an interval's ends, where a small difference in measuring would move a break.
constexpr double kSafetyMargin = 1.0;
constexpr std::u16string_view kDashes = u"\u002D\u02D7\u0335\u0336\u2212";
constexpr Interval kNoRoom = Interval::fixedAt(0.0);

bool endsWithHyphen(std::u16string_view text) {
    return !text.empty() && CCharSetDetector::IsWordBreakHyphenCharacter(text.back());
}

/// Whether the word may be the first part of a longer one.
bool mayBeContinued(LayoutWord const& word) {
    std::u16string const text = word.GetText();
    return CCharSetDetector::IsCJCharacters(text) || endsWithHyphen(text);
}

/// Whether a part of the word could move up to the line before.
bool mayBeSplit(LayoutWord const& word) {
    std::u16string const text = word.GetText();
    return text.find_first_of(kDashes) != text.npos || CCharSetDetector::IsCJCharacters(text);
}

double widthOf(LayoutWord const& word) { return word.box.right - word.box.left; }

/// A paragraph laid out in the frame.
class TrialLayout {
public:
    /// A line that has words.
    struct Line {
        double start;
        double end;
        LayoutWord const& firstWord;
        LayoutWord const& lastWord;
        LayoutWord const* nextWord;  ///< The first of the line below; null for none.
    };

    TrialLayout(CTavroParagraph const& paragraph, CTavroVertex const& frame)
        : paragraph_(paragraph), layout_({}, 0.0, frame.y, paragraph.GetReference()) {
        double const firstLine = paragraph.GetFirstLineIndentInPoints();
        double const hanging = firstLine < -kIndentTolerance ? firstLine : 0.0;
        double const left = paragraph.GetLeftIndentInPoints();
        layout_.width = frame.x - left - paragraph.GetRightIndentInPoints() - hanging;
        if (layout_.width > kIndentTolerance) layout_.Recalculate();

        double const origin = left + hanging;
        for (std::size_t index = 0; index < lineCount(); ++index) {
            if (LayoutWord const* const first = firstWordOf(index)) {
                LayoutWord const& last = *layout_.lines[index]->words.back();
                lines_.push_back(
                    {origin + first->box.left, origin + last.box.right, *first, last, firstWordOf(index + 1)});
            }
        }
    }

    bool hadRoom() const noexcept { return lineCount() > 0; }
    std::size_t lineCount() const noexcept { return layout_.lines.size(); }
    std::vector<Line> const& linesWithWords() const noexcept { return lines_; }

    bool hasSpaceBeforeFirstWord() const {
        LayoutWord const* const word = firstWordOf(0);
        if (!word) return false;
        auto const& items = paragraph_.GetItems();
        for (auto item = items.begin(); item != items.end(); ++item) {
            std::size_t const space = item->GetTextRef().find(u' ');
            if (item == word->start.item) return space < word->start.offset;
            if (space != std::u16string::npos) return true;
        }
        return false;
    }

private:
    LayoutWord const* firstWordOf(std::size_t line) const {
        if (line >= lineCount() || layout_.lines[line]->words.empty()) return nullptr;
        return layout_.lines[line]->words.front().get();
    }

    CTavroParagraph const& paragraph_;
    CTavroParagraphLayoutObj layout_;
    std::vector<Line> lines_;
};

/// Takes the safety margin off both ends, but never so as to shut out the present indent.
Interval narrowed(Interval interval, double indent) {
    auto [low, high] = interval;
    if (low > high) return Interval::fixedAt(indent);
    if (indent > high) return Interval::fixedAt(high);
    if (low != -Interval::kNoLimit && indent > low) low = std::min(low + kSafetyMargin, indent);
    if (high != Interval::kNoLimit && high > indent) high = std::max(high - kSafetyMargin, indent);
    return {low, high};
}

/// The right indents that put the text's right edge at these positions.
Interval asRightIndents(Interval edge, CTavroVertex const& frame) { return {frame.x - edge.high, frame.x - edge.low}; }

bool allStopsAre(CTabulatorType type, CTavroParagraph::TabMap const* tabs) {
    return !tabs || std::ranges::all_of(*tabs, [&](auto const& stop) { return stop.second.type == type; });
}

/// Whether neither tab stops nor the way that the text begins may be what puts the paragraph in the middle.
bool isPlainlyCentered(CTavroParagraph const& paragraph) {
    if (paragraph.GetParTabs()) return false;
    auto const first = std::ranges::find_if_not(paragraph.GetItems(), &CTavroParItem::IsContentEmpty);
    if (first == paragraph.GetItems().end() || first->GetInlineShapeID() != 0) return true;
    std::u16string_view const text = first->GetTextRef();
    if (endsWithHyphen(text)) return false;
    std::size_t const space = text.find(u' ');
    return space == text.npos || !std::ranges::all_of(text.substr(0, space), CCharSetDetector::IsSpecialCharacter);
}

}  // namespace

Interval rightIntervalOfLeftAligned(CTavroParagraph const& paragraph, CTavroVertex const& frame,
                                    SingleLine singleLine) {
    double const indent = paragraph.GetRightIndentInPoints();
    Interval const fixed = Interval::fixedAt(indent);
    auto const* const tabs = paragraph.GetParTabs();
    if (!allStopsAre(CTabulatorType::Left, tabs)) return fixed;
    TrialLayout const trial(paragraph, frame);
    if (!trial.hadRoom()) return kNoRoom;
    if ((singleLine == SingleLine::KeepsIndent && trial.lineCount() == 1) || trial.linesWithWords().empty()) {
        return fixed;
    }

    Interval edge{.low = paragraph.GetLeftIndentInPoints() + std::max(paragraph.GetFirstLineIndentInPoints(), 0.0)};
    for (auto const& line : trial.linesWithWords()) {
        if (mayBeContinued(line.lastWord) || (line.nextWord && mayBeSplit(*line.nextWord))) return fixed;
        edge.low = std::max(edge.low, line.end);
        if (line.nextWord) edge.high = std::min(edge.high, std::max(edge.low, line.end + widthOf(*line.nextWord)));
    }
    if (tabs && !tabs->empty()) {
        edge.high = frame.x - indent;
        edge.low = std::min(std::max(edge.low, twipsToPoints(tabs->rbegin()->second.position)), edge.high);
    }
    edge.low += std::clamp(edge.width(), 0.0, kSafetyMargin);
    return narrowed(asRightIndents(edge, frame), indent);
}

Interval leftIntervalOfRightAligned(CTavroParagraph const& paragraph, CTavroVertex const& frame) {
    double const indent = paragraph.GetLeftIndentInPoints();
    Interval const fixed = Interval::fixedAt(indent);
    auto const* const tabs = paragraph.GetParTabs();
    if (!allStopsAre(CTabulatorType::Right, tabs)) return fixed;
    TrialLayout const trial(paragraph, frame);
    if (!trial.hadRoom()) return kNoRoom;
    if (trial.hasSpaceBeforeFirstWord() || trial.linesWithWords().empty()) return fixed;

    Interval edge;
    for (auto const& line : trial.linesWithWords()) {
        if (mayBeContinued(line.firstWord) || (line.nextWord && mayBeSplit(*line.nextWord))) return fixed;
        edge.high = std::min(edge.high, line.start);
        if (line.nextWord) edge.low = std::max(edge.low, std::min(line.start - widthOf(*line.nextWord), edge.high));
    }
    if (tabs && !tabs->empty()) {
        edge = {indent, std::max(indent, std::min(edge.high, twipsToPoints(tabs->begin()->second.position)))};
    }
    return narrowed(edge, indent);
}

IndentIntervals intervalsOfCentered(CTavroParagraph const& paragraph, CTavroVertex const& frame) {
    double const leftIndent = paragraph.GetLeftIndentInPoints();
    double const rightIndent = paragraph.GetRightIndentInPoints();
    IndentIntervals const fixed{Interval::fixedAt(leftIndent), Interval::fixedAt(rightIndent)};
    if (!isPlainlyCentered(paragraph)) return fixed;
    TrialLayout const trial(paragraph, frame);
    if (!trial.hadRoom()) return {kNoRoom, kNoRoom};
    if (trial.hasSpaceBeforeFirstWord() || trial.linesWithWords().empty()) return fixed;

    Interval leftEdge;
    Interval rightEdge;
    for (auto const& line : trial.linesWithWords()) {
        leftEdge.high = std::min(leftEdge.high, line.start);
        rightEdge.low = std::max(rightEdge.low, line.end);
        if (!line.nextWord) continue;
        if (mayBeSplit(*line.nextWord)) return fixed;
        double const half = widthOf(*line.nextWord) / 2;
        leftEdge.low = std::max(leftEdge.low, std::min(line.start - half, leftEdge.high));
        rightEdge.high = std::min(rightEdge.high, std::max(rightEdge.low, line.end + half));
    }
    return {narrowed(leftEdge, leftIndent), narrowed(asRightIndents(rightEdge, frame), rightIndent)};
}

}  // namespace tavro
