/*
 * Gathers words into a text line and keeps the line's box in step with them. Appending a word or
 * setting the end position leaves the box alone, so the bounds must be computed after the last
 * word is in. Moving the line shifts its words first and then measures them again. A word's text
 * is not kept here but read back from its paragraph on request.
 */
#include "tavro/layout/text_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tavro/core/object_ptr.h"
#include "text/fonts/glyph_text.h"

using namespace tavro;

namespace {

/// The smallest and the largest of some numbers.
struct Span {
    // The reversed limits mark an empty span until the first number arrives.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();

    void include(double value) noexcept {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool empty() const noexcept { return low > high; }
};

/// The last unit of the glyph that starts at `position`.
LayoutPosition endOfGlyph(LayoutPosition position) {
    // At the end of the paragraph there is no item to read a glyph from.
    bool const onItem = position.item != position.paragraph->GetItems().end();
    if (onItem && glyphAt(position.item->GetTextRef(), position.offset).size() > 1) ++position.offset;
    return position;
}

}  // namespace

std::u16string CTavroParWordLayoutObj::GetText() const {
    return orOnFailure({}, [&] {
        std::u16string text;
        auto const opened = openForRead<CTavroParagraph>(paragraph);
        // Start and end must lie in the paragraph that was opened; otherwise the text stays empty.
        if (opened && opened.get() == end.paragraph) opened->TranslateToUnicode(start, endOfGlyph(end), text);
        return text;
    });
}

bool ComputeTextLineBounds(LayoutLine& line) {
    Span across;
    Span down;
    for (auto const& word : line.words) {
        across.include(word->box.left);
        across.include(word->box.right);
        down.include(word->box.top);
        down.include(word->box.bottom);
    }
    for (CTabulatorPosInfo const& tab : line.tabs) across.include(tab.position);
    // A line with tabs but no words has no height, so its old box stays.
    if (across.empty() || down.empty()) return false;
    line.box = {across.low, down.low, across.high, down.high};
    return true;
}

void AddWordToLine(LayoutLine& line, boost::shared_ptr<LayoutWord> word) {
    if (word) line.words.push_back(std::move(word));
}

void SetLineOffset(LayoutLine& line, double offset) {
    // An infinite or NaN offset would spoil every word's box for good.
    if (offset == line.offset || !std::isfinite(offset)) return;
    double const shift = offset - line.offset;
    for (auto const& word : line.words) {
        word->box.left += shift;
        word->box.right += shift;
    }
    ComputeTextLineBounds(line);
    line.offset = offset;
}

void SetLineEndPosition(LayoutLine& line, LayoutPosition const& position) { line.end = position; }
