/*
 * Times three stages in the life of a numbered list: building it, asking for every label, and
 * closing its document. The size is the number of items, and the preparation of each stage runs
 * with the clock stopped. The first two are checked by the last label, which is right only if
 * every item was counted. Closing is checked by the number of live objects, which must return to
 * where it began.
 */
#include <optional>

#include "support/harness.h"
#include "support/prose.h"
#include "tavro/core/collections.h"
#include "tavro/text/list.h"
#include "tavro/tpal/unicode.h"

namespace tavro::bench {
namespace {

constexpr int kWordsPerItem = 5;

/// Appends a section that is one decimal list, and answers the list.
TavroRef appendList(Document& document, Texts const& items) {
    CTavroListStyleSet level;
    level.SetListTemplate(u"%1.");
    level.SetListFormat(enTavroListFormat::Decimal);
    // Counting from 1 makes the last label equal to the number of items, which `lastLabel` relies
    // on.
    level.SetListStartValue(1);
    auto const style = adopt(CTavroListStyle::CreateListStyle(document.get()));
    // Level 0 is the level at which the paragraphs below are attached, so this is the format that
    // their labels use.
    style->SetListStyleProperty(level, 0);
    auto const list = adopt(CTavroList::CreateList(document.get(), document.topic(), style->GetReference()));

    auto const model = openForRead<CTavroModelBase>(document->GetModelRef());
    // Style and list join the model's collections before the first paragraph refers to the list.
    openForWrite<CTavroListStyleCol>(model->GetListStyleCollection())->AddListStyle(style.get());
    openForWrite<CTavroListCol>(model->GetListCollection())->AddList(list.get());

    auto const section = document.addSection();
    for (std::u16string const& text : items) {
        auto const paragraph = document.addParagraph(*section);
        document.addRun(*paragraph, text);
        paragraph->AttachList(list->GetReference(), 0, CListModelType::Default);
    }
    // Answers a reference and not the open object, so nothing keeps the list open between building
    // and reading. Readers open it again.
    return list->GetReference();
}

/// Asks for every label and answers the last.
std::u16string readEveryLabel(Document const& document, TavroRef listRef) {
    auto const list = openForRead<CTavroList>(listRef);
    std::u16string label;
    // Each label overwrites the one before, so the last paragraph's remains. Without paragraphs
    // the answer is empty.
    forEachParagraph(document, [&](auto const& item) { label = list->GenerateLevelText(item.GetReference()); });
    return label;
}

// Size 10'000 gives "10000.", the list's template filled with the last number and without digit
// grouping.
std::u16string lastLabel(benchmark::State const& state) { return pal::ToUCS2(std::to_string(sizeOf(state)) + '.'); }

void build(benchmark::State& state) {
    Texts const items = phrases(sizeOf(state), kWordsPerItem);
    std::optional<Document> document;
    // Grows the heap beforehand: a large size gets so few iterations that first touches of pages would be all it shows.
    TavroRef list = appendList(document.emplace(), items);
    for (auto _ : state) {
        // Replacing the document closes the old one, which must not count as building.
        untimed(state, [&] { document.emplace(); });
        list = appendList(*document, items);
    }
    // Labels are read after the loop, so their cost stays out of the build time.
    require(state, readEveryLabel(*document, list) == lastLabel(state), "the list lacks items");
}

// Each iteration has a new list, which has counted nothing yet.
void labels(benchmark::State& state) {
    Texts const items = phrases(sizeOf(state), kWordsPerItem);
    std::optional<Document> document;
    std::u16string label;
    for (auto _ : state) {
        // A reference belongs to the document it came from. That one is replaced in each
        // iteration, so the reference is fetched anew with it.
        TavroRef list = nullptr;
        untimed(state, [&] { list = appendList(document.emplace(), items); });
        label = readEveryLabel(*document, list);
    }
    require(state, label == lastLabel(state), "the last label is wrong");
}

void close(benchmark::State& state) {
    Texts const items = phrases(sizeOf(state), kWordsPerItem);
    // Taken before any document exists, so objects that were alive earlier don't count as left
    // behind.
    std::size_t const objectsBefore = vaultbase::CountLiveObjects();
    std::optional<Document> document;
    for (auto _ : state) {
        untimed(state, [&] { appendList(document.emplace(), items); });
        // The only timed step: it runs the destructor, which closes the document and then lets its
        // transaction go.
        document.reset();
    }
    require(state, vaultbase::CountLiveObjects() == objectsBefore, "objects are left");
}

auto const* const kBuild = add("list/build", build, {10'000, 100'000});
auto const* const kLabels = add("list/labels", labels, {10'000, 100'000});
auto const* const kClose = add("list/close", close, {10'000, 100'000});

}  // namespace
}  // namespace tavro::bench
