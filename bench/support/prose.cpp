/*
 * Lays generated text out as sections, paragraphs and runs; `appendProse` takes the runs three at
 * a time, in the order `proseRuns` returns them.
 */
#include "support/prose.h"

namespace tavro::bench {

Texts proseRuns(std::size_t paragraphs) {
    constexpr int kWordsPerRun = 20;
    Texts runs = phrases(paragraphs * kRunsPerParagraph, kWordsPerRun);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // Runs 0 and 1 of a paragraph get a blank, run 2 does not, because (2 + 1) % 3 is 0.
        if ((run + 1) % kRunsPerParagraph != 0) runs[run] += u' ';
    }
    return runs;
}

// The number of runs must be a multiple of three, since `first + 1` and `first + 2` are read
// unchecked.
void appendProse(Document& document, Texts const& runs) {
    CTDBObjectPtrT<CTavroSection> section;
    for (std::size_t first = 0; first < runs.size(); first += kRunsPerParagraph) {
        // With 3 * 8 runs to a section, a new one starts at runs 0, 24 and 48.
        if (first % (kRunsPerParagraph * kParagraphsPerSection) == 0) section = document.addSection();
        auto const paragraph = document.addParagraph(*section);
        document.addRun(*paragraph, runs[first]);
        document.addRun(*paragraph, runs[first + 1], Document::Weight::Bold);
        document.addRun(*paragraph, runs[first + 2]);
    }
}

}  // namespace tavro::bench
