#include <optional>

#include "support/harness.h"
#include "support/prose.h"

namespace tavro::bench {
namespace {

/// Takes a copy of every run's text, as an export filter would.
std::size_t readEveryRun(Document const& document) {
    std::size_t characters = 0;
    forEachParagraph(document, [&](CTavroParagraph const& paragraph) {
        for (CTavroParItem const& run : paragraph.GetItems()) {
            std::u16string text = run.GetTextRef();
            benchmark::DoNotOptimize(text.data());
            characters += text.size();
        }
    });
    return characters;
}

void build(benchmark::State& state) {
    Texts const runs = proseRuns(sizeOf(state));
    std::optional<Document> document;
    double bytesBefore = 0;
    for (auto _ : state) {
        untimed(state, [&] {
            document.reset();
            document.emplace();
            bytesBefore = heapBytes();
        });
        appendProse(*document, runs);
    }
    state.counters["bytes_per_paragraph"] = (heapBytes() - bytesBefore) / sizeOf(state);
    require(state, readEveryRun(*document) == totalLength(runs), "the document lacks text");
}

void read(benchmark::State& state) {
    Texts const runs = proseRuns(sizeOf(state));
    Document document;
    appendProse(document, runs);
    std::size_t characters = 0;
    for (auto _ : state) characters = readEveryRun(document);
    require(state, characters == totalLength(runs), "not every run was read");
}

void close(benchmark::State& state) {
    Texts const runs = proseRuns(sizeOf(state));
    std::size_t const objectsBefore = vaultbase::CountLiveObjects();
    std::optional<Document> document;
    for (auto _ : state) {
        untimed(state, [&] { appendProse(document.emplace(), runs); });
        document.reset();
    }
    require(state, vaultbase::CountLiveObjects() == objectsBefore, "objects are left");
}

auto const* const kBuild = add("prose/build", build, {10'000, 100'000});
auto const* const kRead = add("prose/read", read, {10'000, 100'000});
auto const* const kClose = add("prose/close", close, {10'000, 100'000});

}  // namespace
}  // namespace tavro::bench
