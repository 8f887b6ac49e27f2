/*
 * Times the life of a prose document: building it, reading all its text in two ways, and closing
 * it. One reader walks the objects, the other uses the flat functions with an index, and both copy
 * each run, so their times can be compared. The characters read must add up to the length of the
 * texts put in. Building also reports the heap's growth per paragraph.
 */
#include <optional>

#include "support/harness.h"
#include "support/prose.h"
#include "tavro/app/flat.h"

namespace tavro::bench {
namespace {

/// Takes a copy of every run's text, as an export filter would.
std::size_t readEveryRun(Document const& document) {
    std::size_t characters = 0;
    forEachParagraph(document, [&](CTavroParagraph const& paragraph) {
        for (CTavroParItem const& run : paragraph.GetItems()) {
            std::u16string text = run.GetTextRef();
            // Nothing reads the copy, so without this the compiler could drop it and the benchmark
            // would time less work.
            benchmark::DoNotOptimize(text.data());
            characters += text.size();
        }
    });
    return characters;
}

// The size is asked once, so `visit` must not add or remove children. It starts at zero, so
// nothing is visited if the call doesn't set it. A child that can't be fetched is skipped.
template <class Visit>
void forEachChildByIndex(TavroRef parent, Visit visit) {
    std::uint32_t size = 0;
    TavroCollectionGetSize(parent, &size);
    TavroRef child = nullptr;
    for (std::uint32_t index = 0; index < size; ++index) {
        if (TavroCollectionGetItem(parent, static_cast<int>(index), &child) == TavroFlatSuccess) visit(child);
    }
}

/// The same work as `readEveryRun`, through the plain functions.
std::size_t readEveryRunByIndex(Document const& document) {
    std::size_t characters = 0;
    auto const readRuns = [&](TavroRef paragraph) {
        std::uint32_t runs = 0;
        TavroParagraphSize(paragraph, &runs);
        for (std::uint32_t run = 0; run < runs; ++run) {
            std::uint32_t length = 0;
            std::uint32_t tag = 0;
            char16_t const* units = nullptr;
            TavroObjectGetStringMember(paragraph, u"Text", static_cast<int>(run), &length, &tag, &units);
            // Built from pointer and length, so the text needs no terminator and may hold zero
            // characters.
            std::u16string text(units, length);
            benchmark::DoNotOptimize(text.data());
            characters += text.size();
        }
    };
    TavroRef topic = nullptr;
    TavroModelGetCollection(document.get(), TavroFlatRootContent, &topic);
    // Goes down exactly two levels, from the topic to its sections and from these to their
    // paragraphs. Paragraphs nested deeper would be missed, and the total would come out short.
    forEachChildByIndex(topic, [&](TavroRef section) { forEachChildByIndex(section, readRuns); });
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
            // Read when the old document is gone and the new one stands empty, so the growth is
            // that of the prose alone.
            bytesBefore = heapBytes();
        });
        appendProse(*document, runs);
    }
    // Has to run while the last document is alive. A growth of 20,000,000 bytes over 10,000
    // paragraphs is reported as 2,000.
    state.counters["bytes_per_paragraph"] = (heapBytes() - bytesBefore) / sizeOf(state);
    require(state, readEveryRun(*document) == totalLength(runs), "the document lacks text");
}

// The reader is a template argument, so each instance is a plain function that `add` can take as a
// pointer.
template <std::size_t (*readAll)(Document const&)>
void read(benchmark::State& state) {
    Texts const runs = proseRuns(sizeOf(state));
    Document document;
    appendProse(document, runs);
    std::size_t characters = 0;
    // Readers take the document as const, so one document, built before the loop, serves every
    // iteration.
    for (auto _ : state) characters = readAll(document);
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
    // The last iteration has reset the document too, so none is open when the objects are counted.
    require(state, vaultbase::CountLiveObjects() == objectsBefore, "objects are left");
}

auto const* const kBuild = add("prose/build", build, {10'000, 100'000});
auto const* const kRead = add("prose/read", read<readEveryRun>, {10'000, 100'000});
auto const* const kFlat = add("prose/flat", read<readEveryRunByIndex>, {10'000, 100'000});
auto const* const kClose = add("prose/close", close, {10'000, 100'000});

}  // namespace
}  // namespace tavro::bench
