/*
 * Times the pagination of generated prose, first for one document on one thread, then for whole
 * documents on one or four threads at a time. Both count the paragraphs that were laid out on more
 * than one line, and fail unless that equals the number put in. The first also reports how much
 * memory the layout takes per paragraph.
 */
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "support/harness.h"
#include "support/prose.h"
#include "tavro/layout/paginator.h"
#include "tavro/layout/paragraph_layout.h"

namespace tavro::bench {
namespace {

/// The paragraphs that were placed, and wrapped as those of the prose must.
std::size_t wrappedParagraphs(CTavroPaginator const& paginator) {
    std::size_t count = 0;
    for (CPageLayoutObj const* const page : paginator.GetPages()) {
        // The cast is unchecked, so a page body may hold nothing but paragraph layouts. The same
        // goes for `layoutBytes`.
        count += std::ranges::count_if(page->body, [](CLayoutObj const* paragraph) {
            return static_cast<CTavroParagraphLayoutObj const*>(paragraph)->lines.size() > 1;
        });
    }
    return count;
}

/// Added up from the objects, without the heap's overhead. The heap's own count would miss the pages that the library
/// reuses from an earlier run.
double layoutBytes(CTavroPaginator const& paginator) {
    std::size_t bytes = 0;
    for (CPageLayoutObj const* const page : paginator.GetPages()) {
        bytes += sizeof(*page);
        for (CLayoutObj const* const child : page->body) {
            auto const& paragraph = static_cast<CTavroParagraphLayoutObj const&>(*child);
            bytes += sizeof(paragraph);
            for (auto const& line : paragraph.lines) {
                // Counts the pointer to the line, the line itself, its array of word pointers and
                // the words. The array counts by capacity, since spare slots take memory too, but
                // the words by size. With room for 8 pointers of 8 bytes and 5 words in use, that
                // is 64 bytes and five word objects.
                bytes += sizeof(line) + sizeof(*line) + line->words.capacity() * sizeof(line->words[0]) +
                         line->words.size() * sizeof(CTavroParWordLayoutObj);
            }
        }
    }
    return static_cast<double>(bytes);
}

void paginate(benchmark::State& state) {
    Document document;
    appendProse(document, proseRuns(sizeOf(state)));
    std::optional<CTavroPaginator> paginator;
    for (auto _ : state) {
        // A new paginator each time, so no iteration finds pages already made. Freeing the
        // previous layout happens here too, off the clock.
        untimed(state, [&] { paginator.emplace(document.get()); });
        paginator->PaginateDocument();
    }
    // Reads the last iteration's paginator, which outlives the loop because it is declared outside
    // it.
    state.counters["bytes_per_paragraph"] = layoutBytes(*paginator) / sizeOf(state);
    require(state, wrappedParagraphs(*paginator) == sizeOf(state), "not every paragraph was placed");
}

/// Each thread builds, paginates and closes a document of its own.
void threads(benchmark::State& state) {
    constexpr std::size_t kParagraphs = 5'000;
    Texts const runs = proseRuns(kParagraphs);
    // Workers may write this at the same moment, hence the atomic. It only ever goes from true to
    // false, so the order of the writes doesn't matter.
    std::atomic<bool> allPlaced = true;
    auto const convert = [&] {
        Document document;
        appendProse(document, runs);
        document->SetModelPaginator(new CTavroPaginator(document.get()));
        document->GetModelPaginator()->PaginateDocument();
        if (wrappedParagraphs(*document->GetModelPaginator()) != kParagraphs) allPlaced = false;
    };
    for (auto _ : state) {
        // The vector is destroyed at the end of the iteration, and each `jthread` joins as it
        // goes. The measured time therefore runs until the slowest worker is done.
        std::vector<std::jthread> workers;
        while (workers.size() < sizeOf(state)) workers.emplace_back(convert);
    }
    require(state, allPlaced, "not every paragraph was placed");
}

auto const* const kPaginate = add("prose/paginate", paginate, {10'000, 100'000});
// The size is the number of threads here, not of paragraphs. With 4, an iteration handles 20,000
// paragraphs in four documents.
auto const* const kThreads = add("threads", threads, {1, 4});

}  // namespace
}  // namespace tavro::bench
