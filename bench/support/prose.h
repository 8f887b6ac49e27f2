// The prose document: paragraphs of three runs of twenty words, the middle one bold, eight paragraphs to a section.
#pragma once

#include <cstddef>

#include "support/document.h"
#include "support/workload.h"

namespace tavro::bench {

inline constexpr std::size_t kRunsPerParagraph = 3;
inline constexpr std::size_t kParagraphsPerSection = 8;

/// The text of every run of that many paragraphs.
Texts proseRuns(std::size_t paragraphs);
void appendProse(Document& document, Texts const& runs);

/// Hands each paragraph of each section, open for reading, to `visit`.
template <class Visit>
void forEachParagraph(Document const& document, Visit visit) {
    auto const topic = openForRead(document.topic());
    for (TavroRef const sectionRef : topic->GetCollection()) {
        auto const section = openForRead(sectionRef);
        for (TavroRef const paragraph : section->GetCollection()) visit(*openForRead<CTavroParagraph>(paragraph));
    }
}

}  // namespace tavro::bench
