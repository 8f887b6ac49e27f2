// The third stage, in which placed elements become lines of words, and the sequence of all stages.
#include "tavro/layout/paragraph_layouter.h"

#include <algorithm>
#include <boost/smart_ptr/make_shared.hpp>
#include <cmath>
#include <limits>
#include <optional>

#include "layout/line_breaks.h"
#include "layout/word_store.h"
#include "tavro/core/object_ptr.h"
#include "tavro/text/glyph_calculator.h"

using namespace tavro;

namespace ParagraphLayouter {
namespace {

using Filler = CTavroParagraphLayoutFiller;
using Type = CElement::Type;

// Caps the room reserved for the first line: a paragraph of 5 words reserves 5, one of 500
// reserves 32. Later lines take over the same vector through passSpareRoom.
constexpr std::size_t kUsualWordsPerLine = 32;

/// Whether the last line has a word, which an element that wraps must leave behind.
bool endsWithWord(Filler::Lines const& lines) { return !lines.empty() && !lines.back()->words.empty(); }

/// Keeps a paragraph flush left for as long as it lives.
class AlignmentPause {
public:
    // Keeps a reference into the paragraph's own overrides, so the paragraph has to outlive the
    // pause.
    explicit AlignmentPause(CTavroParagraph& paragraph) : overrides_(*paragraph.GetStyleOverrides()) {
        wasOverridden_ = overrides_.GetAlignment(alignment_);
        overrides_.SetAlignment(CTavroParAlignment::Left);
    }
    // A copy would put the alignment back a second time, and possibly too early.
    AlignmentPause(AlignmentPause const&) = delete;
    AlignmentPause& operator=(AlignmentPause const&) = delete;
    // Without an earlier override there is nothing to write back, so the override set by the
    // constructor is removed instead of replaced.
    ~AlignmentPause() { wasOverridden_ ? overrides_.SetAlignment(alignment_) : overrides_.ResetAlignment(); }

private:
    CTavroParStyleSet& overrides_;
    CTavroParAlignment alignment_{};
    bool wasOverridden_;
};

// Turns the place where the next line starts into the last place of this one: offset 5 within an
// item becomes 4. characterAfter undoes the step.
LayoutPosition characterBefore(LayoutPosition position) {
    if (position.offset > 0 || position.item == position.paragraph->GetItems().begin()) {
        --position.offset;
    } else {
        position.offset = (--position.item)->GetContentLength();
    }
    return position;
}

// Moves on to offset 0 of the next item when the current one is used up: in an item of length 5,
// offset 3 gives 4, but 4 gives the next item. At the end of the items there is no length to ask
// for, so just the offset grows.
LayoutPosition characterAfter(LayoutPosition position) {
    ++position.offset;
    bool const onItem = position.item != position.paragraph->GetItems().end();
    if (onItem && position.offset >= position.item->GetContentLength()) {
        ++position.item;
        position.offset = 0;
    }
    return position;
}

/// Leaves a finished line just the memory that its words need, and the next one a vector that need not grow.
void passSpareRoom(LayoutLine& finished, LayoutLine& next) {
    // The words move into a new vector that fits them, the swap hands that one to the finished
    // line, and clear keeps the capacity of the old one for the next line. With 9 words in room
    // for 32, the finished line ends up with 9 and the next line starts with 32. The next line
    // must have no words yet.
    next.words.assign(std::make_move_iterator(finished.words.begin()), std::make_move_iterator(finished.words.end()));
    next.words.swap(finished.words);
    next.words.clear();
}

/// Until now each line ends where the next one starts.
void finishLines(Filler::Lines& lines, CTavroParagraph const& paragraph) {
    // Holds the end after its conversion to the line's last place, so the next start is one step
    // further: if a line was to end where offset 5 starts the next, its end becomes 4 and the next
    // start 5.
    std::optional<LayoutPosition> previousEnd;
    for (auto const& line : lines) {
        ComputeTextLineBounds(*line);
        line->start = previousEnd ? characterAfter(*previousEnd) : paragraph.GetFirstItem();
        LayoutPosition const end = characterBefore(line->end.value_or(paragraph.GetLastItem()));
        line->end = end;
        previousEnd = end;
    }
}

}  // namespace

Filler::CTavroParagraphLayoutFiller(CTavroParagraphLayoutObj& layout)
    : CTavroParagraphLayoutFiller(layout, std::make_shared<WordStore>()) {}

Filler::CTavroParagraphLayoutFiller(CTavroParagraphLayoutObj& layout, std::shared_ptr<WordStore> words) noexcept
    : layout_(layout), words_(std::move(words)) {}

Filler::~CTavroParagraphLayoutFiller() = default;

// Answers false without a usable reference, width or paragraph. The lines are cleared before these
// checks, so a failed call leaves the layout empty and not with its former lines.
bool Filler::FillParagraphLayoutObj(bool noAlignment, bool wordBreakFlag) {
    layout_.ClearLines();
    // NaN passes the comparison with 0, so the test for a finite number is what stops it, along
    // with infinity.
    if (!layout_.reference || layout_.width <= 0.0 || !std::isfinite(layout_.width)) return false;
    auto const paragraph = openForWrite<CTavroParagraph>(layout_.reference);
    if (!paragraph) return false;
    // Declared after the paragraph and therefore destroyed before it, so the alignment is restored
    // while the paragraph is still open. Until then the pause covers all stages, ApplyAlignment
    // included.
    std::optional<AlignmentPause> pause;
    if (noAlignment) pause.emplace(*paragraph);

    CTavroGlyphCalculator calculator(paragraph->GetDocument());
    CParagraphParameters const parameters(*paragraph, layout_.width);
    CElementsContainer elements;
    BuildElements(elements, *paragraph, parameters, calculator, wordBreakFlag);

    UnspreadLines unspread;
    Lines lines = makeLines(elements, parameters, unspread);
    finishLines(lines, *paragraph);
    // The lines move over in their order, so the indices collected in unspread still fit when
    // ApplyAlignment gets them.
    layout_.lines = {std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end())};

    PlaceLinesVertically(*paragraph, layout_);
    ApplyAlignment(*paragraph, unspread, layout_);
    layout_.OnFillDone();
    return true;
}

Filler::Lines Filler::makeLines(CElementsContainer const& elements, CParagraphParameters const& parameters,
                                UnspreadLines& unspread) {
    std::size_t wordCount = 0;
    for (auto const& block : elements.GetBlocks()) wordCount += block->GetWordCount();
    words_->reserve(wordCount);

    Lines lines;
    // The first line closes no other, so the position given here is not used.
    startLine({}, parameters, lines);
    lines.back()->words.reserve(std::min(wordCount, kUsualWordsPerLine));
    // No element lies further left, so the first one cannot seem to have jumped back to the start
    // of a line.
    double x = std::numeric_limits<double>::lowest();
    for (auto const& block : elements.GetBlocks()) {
        // Each block after the first begins a line of its own, whatever room is left, and must
        // hold at least one element because its first position is read here.
        if (block != elements.GetBlocks().front()) {
            startLine((*block)[0].GetPosition(), parameters, lines);
            x = parameters.continuationX;
        }
        for (std::size_t index = 0; index < block->Size(); ++index) {
            x = process(x, (*block)[index], parameters, lines, unspread);
        }
    }
    // The last line holds the roomy vector and has no successor to pass it to.
    lines.back()->words.shrink_to_fit();
    return lines;
}

double Filler::process(double x, CElement const& element, CParagraphParameters const& parameters, Lines& lines,
                       UnspreadLines& unspread) {
    switch (element.GetType()) {
        case Type::List: return ProcessList(x, static_cast<CList const&>(element), parameters, lines);
        case Type::Word: return ProcessWord(x, static_cast<CWord const&>(element), parameters, lines);
        case Type::Space: return ProcessSpace(x, static_cast<CSpace const&>(element), parameters, lines);
        case Type::InlineObject:
            return ProcessInlineObject(x, static_cast<CInlineObject const&>(element), parameters, lines, unspread);
        case Type::Tabulation: {
            double const reached = ProcessTab(x, static_cast<CTabulation const&>(element), parameters, lines, unspread);
            // A tab without a stop has no place. Going back to its x of 0 would hide a wrap right after it.
            return element.x > 0.0 ? reached : x;
        }
    }
    return x;
}

double Filler::ProcessList(double x, CList const& label, CParagraphParameters const& parameters, Lines& lines) {
    CTavroRect const box(label.x, label.ascent, label.x + label.width, label.descent);
    auto word =
        boost::make_shared<CTavroParListItemLayoutObj>(box, label.start, label.end, layout_.reference, label.label);
    return placeWord(x, std::move(word), label.wraps, parameters, lines);
}

// The line is noted only after the object is placed, since placing it may start a new line: an
// object that wraps onto the third line adds index 2.
double Filler::ProcessInlineObject(double x, CInlineObject const& object, CParagraphParameters const& parameters,
                                   Lines& lines, UnspreadLines& unspread) {
    CTavroRect const box(object.x, object.top, object.x + object.width, object.bottom);
    auto word = boost::make_shared<CTavroParInlineObjLayout>(box, object.position, object.position, layout_.reference);
    double const reached = placeWord(x, std::move(word), object.wraps, parameters, lines);
    unspread.insert(lines.size() - 1);
    return reached;
}

double Filler::ProcessWord(double x, CWord const& word, CParagraphParameters const& parameters, Lines& lines) {
    CTavroRect const box(word.x, word.ascent, word.x + word.width, word.descent);
    return placeWord(x, words_->make(box, word.start, word.end, layout_.reference), word.wraps, parameters, lines);
}

// A space makes no word and starts no line; it only moves the reached edge. One that ends at 202
// in a width of 200 leaves a remaining width of -2.
double Filler::ProcessSpace(double, CSpace const& space, CParagraphParameters const& parameters, Lines& lines) {
    double const reached = space.x + space.width;
    if (!lines.empty()) lines.back()->remainingWidth = parameters.width - reached;
    return reached;
}

double Filler::ProcessTab(double x, CTabulation const& tab, CParagraphParameters const& parameters, Lines& lines,
                          UnspreadLines& unspread) {
    // A tab without a stop has an x of 0, which would look like a jump back to the line's start,
    // so it is kept from wrapping.
    bool const wrapped = tab.x > 0.0 && ((tab.wraps && endsWithWord(lines)) || hasWrapped(x, tab.x));
    if (wrapped || lines.empty()) startLine(tab.position, parameters, lines);
    double const textStart = wrapped ? parameters.continuationX : x;
    // Text goes on at a left stop itself, but may begin before a stop of another kind. From x 40
    // with a right stop at 100, 40 is returned, so a word that begins at 70 is not mistaken for
    // one on a new line.
    double const reached = tab.kind == CTabulatorType::Left ? tab.x : textStart;
    lines.back()->tabs.push_back({tab.kind, tab.x});
    lines.back()->remainingWidth = parameters.width - reached;
    unspread.insert(lines.size() - 1);
    return reached;
}

double Filler::placeWord(double x, boost::shared_ptr<LayoutWord> word, bool wraps,
                         CParagraphParameters const& parameters, Lines& lines) {
    // An element marked as wrapping starts a line only if the current one has a word, which avoids
    // a line without words before it. A jump in x starts one as well.
    if (lines.empty() || (wraps && endsWithWord(lines)) || hasWrapped(x, word->box.left)) {
        startLine(word->start, parameters, lines);
    }
    LayoutLine& line = *lines.back();
    // Read before the word is moved into the line and the pointer is given up.
    double const reached = word->box.right;
    AddWordToLine(line, std::move(word));
    line.remainingWidth = parameters.width - reached;
    return reached;
}

// The position is where the new line begins and becomes the end of the line before. The new line
// ends at the paragraph's last item until another line follows, so the last line keeps that end.
void Filler::startLine(LayoutPosition const& position, CParagraphParameters const& parameters, Lines& lines) {
    std::unique_ptr<LayoutLine> line(layout_.CreateEmptyTextLine());
    if (!line) throw std::bad_alloc();
    SetLineEndPosition(*line, parameters.paragraph->GetLastItem());
    if (!lines.empty()) {
        SetLineEndPosition(*lines.back(), position);
        // Has to come before the push, while the back of the list is still the finished line.
        passSpareRoom(*lines.back(), *line);
    }
    lines.push_back(std::move(line));
}

}  // namespace ParagraphLayouter
