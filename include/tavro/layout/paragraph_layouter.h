// The last stages of laying a paragraph out: placed elements become lines of words, which are stacked and aligned.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "tavro/layout/layout_elements.h"
#include "tavro/layout/paragraph_layout.h"

namespace tavro {
class WordStore;
}

namespace ParagraphLayouter {

/// The indexes of the lines that hold a tab or an inline object. Justifying does not spread them.
using UnspreadLines = std::set<std::uint64_t>;

/// Runs all stages for one layout object, which must outlive it.
class TAVRO_API CTavroParagraphLayoutFiller {
public:
    /// The lines made so far.
    using Lines = std::vector<std::unique_ptr<tavro::LayoutLine>>;

    explicit CTavroParagraphLayoutFiller(CTavroParagraphLayoutObj& layout);
    /// For the library's page renderers, whose paragraphs share one store.
    CTavroParagraphLayoutFiller(CTavroParagraphLayoutObj& layout, std::shared_ptr<tavro::WordStore> words) noexcept;
    virtual ~CTavroParagraphLayoutFiller();

    /// Replaces the object's lines, at least one, and sets its height. It opens the paragraph for writing and may split
    /// and join its items. `noAlignment` lays it out flush left; with `wordBreakFlag` lines also break after hyphens.
    /// False, with no line left, when the object names no paragraph or its width is not a finite number above 0.
    bool FillParagraphLayoutObj(bool noAlignment, bool wordBreakFlag);

    /// Each takes the x that the element before it reached, adds its element to the last line, or to a new one when it
    /// lies left of that x, and answers the x that it reaches.
    virtual double ProcessList(double x, CList const& label, CParagraphParameters const& parameters, Lines& lines);
    virtual double ProcessInlineObject(double x, CInlineObject const& object, CParagraphParameters const& parameters,
                                       Lines& lines, UnspreadLines& unspread);
    virtual double ProcessWord(double x, CWord const& word, CParagraphParameters const& parameters, Lines& lines);
    /// A space never starts a line.
    virtual double ProcessSpace(double x, CSpace const& space, CParagraphParameters const& parameters, Lines& lines);
    virtual double ProcessTab(double x, CTabulation const& tab, CParagraphParameters const& parameters, Lines& lines,
                              UnspreadLines& unspread);

private:
    Lines makeLines(CElementsContainer const& elements, CParagraphParameters const& parameters,
                    UnspreadLines& unspread);
    double process(double x, CElement const& element, CParagraphParameters const& parameters, Lines& lines,
                   UnspreadLines& unspread);
    /// `wraps` when the word starts a new line though its x may not fall back.
    double placeWord(double x, boost::shared_ptr<tavro::LayoutWord> word, bool wraps,
                     CParagraphParameters const& parameters, Lines& lines);
    void startLine(tavro::LayoutPosition const& position, CParagraphParameters const& parameters, Lines& lines);

    CTavroParagraphLayoutObj& layout_;
    std::shared_ptr<tavro::WordStore> words_;
};

/// Stacks the lines, whose words still stand on the baseline y = 0, by the paragraph's spacing and sets the height.
TAVRO_API void PlaceLinesVertically(CTavroParagraph const& paragraph, CTavroParagraphLayoutObj& layout);
/// Centres, right-aligns or justifies the lines. A line that is too wide stays where it is.
TAVRO_API void ApplyAlignment(CTavroParagraph const& paragraph, UnspreadLines const& unspread,
                              CTavroParagraphLayoutObj& layout);

}  // namespace ParagraphLayouter
