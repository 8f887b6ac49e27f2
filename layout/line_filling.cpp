// The second stage: every element gets its x. Lines do not exist yet: a wrap shows as an x that falls back.
#include <algorithm>
#include <optional>

#include "layout/line_breaks.h"
#include "tavro/layout/layout_elements.h"
#include "tavro/text/glyph_calculator.h"

namespace ParagraphLayouter {
namespace {

using Type = CElement::Type;

bool holds(CLinesBlock const& block, std::size_t index, Type type) {
    return index < block.Size() && block[index].GetType() == type;
}

/// Where the next element goes, and the room that it has.
class Pen {
public:
    /// The room for what does not fit before a right tab's stop, and the flag that tells that it was needed.
    struct Fallback {
        double end;
        bool* used;
    };

    Pen(CParagraphParameters const& parameters, double x, double end, std::optional<Fallback> fallback)
        : parameters_(parameters), x_(x), end_(end), fallback_(fallback) {}

    void placeSpace(CElement& space) {
        space.wraps = false;
        advance(space, space.GetWidth());
    }

    void placeWord(CElement& word) {
        double const width = word.GetWidth();
        if (x_ + width > end_ && fallback_) {
            *fallback_->used = true;
            end_ = fallback_->end;
        }
        word.wraps = x_ + width > end_;
        if (word.wraps) moveTo(parameters_.continuationX);
        advance(word, width);
    }

    void placeTab(CTabulation& tab, bool tabFollows) {
        // Text that will be moved up to a right stop ends there, so the search must not find that stop again.
        if (rightTab_ && !rightTab_->fixed) moveTo(std::max(x_, rightTab_->x));
        tab.wraps = false;
        if (!findStop(tab, x_)) {
            if (!findStop(tab, parameters_.continuationX)) return;
            // The tab goes to a new line, and so does the text after it.
            tab.wraps = hasWrapped(x_, tab.x);
            if (tab.wraps) moveTo(parameters_.continuationX);
        }
        if (tabFollows) {
            x_ = tab.x;
        } else if (tab.kind == CTabulatorType::Left) {
            moveTo(tab.x);
        } else if (tab.kind == CTabulatorType::Right) {
            // The text runs on from here, and is moved up to the stop once its width is known.
            fallback_ = {std::exchange(end_, tab.x), &tab.fixed};
            rightTab_ = &tab;
        }
    }

private:
    void advance(CElement& element, double width) {
        element.x = x_;
        x_ += width;
    }

    /// From there the whole rest of the line is free.
    void moveTo(double x) {
        x_ = x;
        end_ = parameters_.width;
        fallback_.reset();
        rightTab_ = nullptr;
    }

    bool findStop(CTabulation& tab, double x) const {
        CTavroParagraph const& paragraph = *parameters_.paragraph;
        bool const found = FindNextTabStop(paragraph.GetFirstLineIndentInPoints(), paragraph.GetParTabs(),
                                           parameters_.origin, x, tab.kind);
        if (found) tab.x = x;
        return found;
    }

    CParagraphParameters const& parameters_;
    double x_;
    double end_;
    std::optional<Fallback> fallback_;
    CTabulation const* rightTab_ = nullptr;  ///< The one whose text is being placed.
};

bool isMovableRightTab(CElement const& element) {
    if (element.GetType() != Type::Tabulation) return false;
    auto const& tab = static_cast<CTabulation const&>(element);
    return tab.kind == CTabulatorType::Right && !tab.fixed;
}

/// The last element, spaces aside, of the text that ends at the tab's stop; the tab itself when there is none.
std::size_t lastOfRunAfter(CLinesBlock const& block, std::size_t tab) {
    std::size_t last = tab;
    double previousX = 0.0;
    for (std::size_t index = tab + 1; index < block.Size(); ++index) {
        CElement const& element = block[index];
        if (element.GetType() == Type::Tabulation || element.x > block[tab].x || element.x < previousX) break;
        if (element.GetType() != Type::Space) last = index;
        previousX = element.x;
    }
    return last;
}

void alignRightTabs(CLinesBlock& block) {
    for (std::size_t index = 0; index < block.Size(); ++index) {
        if (!isMovableRightTab(block[index])) continue;
        std::size_t const last = lastOfRunAfter(block, index);
        double const shift = block[index].x - (block[last].x + block[last].GetWidth());
        while (index < last) block[++index].x += shift;
    }
}

}  // namespace

std::size_t FillLine(CLinesBlock& block, LineRange range, CParagraphParameters const& parameters, std::size_t first,
                     double x, LineRange const* fallback, bool* overflow) {
    Pen pen(parameters, x, range.end,
            fallback && overflow ? std::optional(Pen::Fallback{fallback->end, overflow}) : std::nullopt);
    for (std::size_t index = first; index < block.Size(); ++index) {
        CElement& element = block[index];
        switch (element.GetType()) {
            case Type::List:
            case Type::Word:
            case Type::InlineObject: pen.placeWord(element); break;
            case Type::Space: pen.placeSpace(element); break;
            case Type::Tabulation:
                pen.placeTab(static_cast<CTabulation&>(element), holds(block, index + 1, Type::Tabulation));
                break;
        }
    }
    return block.Size();
}

void LayoutLinesBlock(CLinesBlock& block, double x, CParagraphParameters const& parameters) {
    FillLine(block, {x, parameters.width}, parameters, 0, x, nullptr, nullptr);
    if (block.HasTab()) alignRightTabs(block);
}

}  // namespace ParagraphLayouter
