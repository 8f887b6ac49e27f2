/*
 * Times single-character edits, and the undoing and redoing of all of them. `EditedProse` builds
 * its document before recording starts and then closes one history step per edit. The undo and
 * redo benchmarks edit only once; each iteration then goes back and forth between the two end
 * states, with one direction timed.
 */
#include <optional>

#include "support/harness.h"
#include "support/prose.h"

namespace tavro::bench {
namespace {

constexpr std::size_t kParagraphs = 1000;

/// Prose with an empty history.
class EditedProse {
public:
    EditedProse() {
        // If the building were recorded, `undoAll` would take the prose away as well, and the text
        // could not match the one from before the edits.
        history().SetRecording(false);
        appendProse(document_, proseRuns(kParagraphs));
        forEachParagraph(document_, [&](auto const& paragraph) { paragraphs_.push_back(paragraph.GetReference()); });
        history().SetRecording(true);
    }

    vaultbase::ObjectHistoryTracker& history() const { return *document_->getHistoryTracker(); }

    /// Each edit is a step that inserts one character at a random place.
    void edit(std::size_t edits) {
        // A new generator on each call repeats the same sequence of places, so every iteration
        // makes the same edits.
        Random random;
        for (std::size_t done = 0; done < edits; ++done) {
            auto const paragraph = openForWrite<CTavroParagraph>(paragraphs_[random.below(kParagraphs)]);
            // The offset is 0, 1 or 2, so each paragraph must have its three runs.
            auto const run = std::next(paragraph->GetFirstItem().item, random.below(kRunsPerParagraph));
            // The run must not be empty, since `below` takes a remainder by its length. The place
            // lies between 0 and length - 1, so nothing is added at the very end.
            run->GetTextRef().insert(random.below(run->GetContentLength()), 1, u'x');
            history().EndStep();
        }
    }
    void undoAll() {
        // Goes on until `Undo` reports that nothing was undone, so the number of steps need not be
        // known.
        while (history().Undo()) {
        }
    }
    void redoAll() {
        while (history().Redo()) {
        }
    }

    std::u16string text() const {
        std::u16string whole;
        forEachParagraph(document_, [&](CTavroParagraph const& paragraph) {
            for (CTavroParItem const& run : paragraph.GetItems()) whole += run.GetTextRef();
        });
        return whole;
    }

private:
    Document document_{Document::History::On};
    std::vector<TavroRef> paragraphs_;
};

void edit(benchmark::State& state) {
    std::optional<EditedProse> prose;
    for (auto _ : state) {
        untimed(state, [&] { prose.emplace(); });
        prose->edit(sizeOf(state));
    }
    // Each iteration starts with a new document, so the count covers the edits of the last
    // iteration alone.
    require(state, prose->history().GetUndoCount() == sizeOf(state), "the edits are not one step each");
}

void undo(benchmark::State& state) {
    EditedProse prose;
    std::u16string const before = prose.text();
    prose.edit(sizeOf(state));
    for (auto _ : state) {
        // The first iteration finds nothing to redo, as the edits are still in place; later ones
        // bring back what the last timed part undid.
        untimed(state, [&] { prose.redoAll(); });
        prose.undoAll();
    }
    require(state, prose.text() == before, "undo did not restore the text");
}

void redo(benchmark::State& state) {
    EditedProse prose;
    prose.edit(sizeOf(state));
    std::u16string const after = prose.text();
    for (auto _ : state) {
        // The untimed undo comes first, so the loop ends on redone text, which is what the check
        // compares.
        untimed(state, [&] { prose.undoAll(); });
        prose.redoAll();
    }
    require(state, prose.text() == after, "redo did not restore the text");
}

auto const* const kEdit = add("undo/edit", edit, {100'000});
auto const* const kUndo = add("undo/undo", undo, {100'000});
auto const* const kRedo = add("undo/redo", redo, {100'000});

}  // namespace
}  // namespace tavro::bench
