/*
 * Records the earlier state of objects, grouped in steps, and restores it for undo and redo.
 * `recordWrite` has to run before the write, because its snapshot is the state that undo brings
 * back. The storage keeps the entries in one list, with the index at which each step starts and a
 * count of the steps done, which parts undo from redo. Restoring exchanges state between object
 * and entry, so the same entries serve the way back.
 */
#include "tavro/vaultbase/history.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/vaultbase/slot_table.h"
#include "platform/vaultbase/store.h"
#include "tavro/vaultbase/opened_object.h"

namespace tavro::vaultbase {
namespace {

using Entry = ObjectHistoryStorage::Entry;
using EntryType = ObjectHistoryStorage::EntryType;

// Starts at 1, because 0 means that no step is open. Trackers share the counter, so a
// `recordedStep` left by another history does not match.
std::uint64_t nextStepNumber() noexcept {
    static constinit std::atomic<std::uint64_t> last = 0;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

/// The object of an entry; null when it has been destroyed or is another document's now.
CTDBObject* objectOf(Entry const& entry, ObjectHistoryTracker const& tracker) {
    CTDBObject* const object = slots::find(entry.reference);
    if (!object) return nullptr;
    // The document of one that is not stored may be gone. A snapshot replaces all that it left in the object.
    bool const ours = object->IsStored() ? object->GetID() == 0 || object->getHistoryTracker() == &tracker
                                         : entry.snapshot || Store::entryOf(*object).lastHistory == &tracker;
    return ours ? object : nullptr;
}

auto keepAlive(CTDBObject& object) noexcept {
    object.addRef();
    return decltype(Entry::keptAlive)(&object);
}

bool isInDocument(CTDBObject const& object) { return object.IsStored() && object.GetID() != 0; }

// Judges the state that the entry holds: before `exchangeState` the one to come, after it the one
// just left. Without a snapshot the object's own ID counts.
bool wasInDocument(CTDBObject const& object, Entry const& entry) {
    return entry.stage == Store::Stage::Stored && (entry.snapshot ? *entry.snapshot : object).GetID() != 0;
}

std::optional<EntryType> changeBetween(bool inDocumentBefore, bool inDocumentAfter) {
    if (inDocumentAfter) return inDocumentBefore ? EntryType::Modified : EntryType::Added;
    return inDocumentBefore ? std::optional(EntryType::Removed) : std::nullopt;
}

void exchangeState(CTDBObject& object, Entry& entry) {
    // The entry must hold the object before the exchange, which may leave it unstored.
    if (!entry.keptAlive) entry.keptAlive = keepAlive(object);
    if (entry.snapshot) Store::entryOf(*entry.snapshot).exchangeWith(*entry.snapshot, object);
    Store::setStage(object, std::exchange(entry.stage, Store::entryOf(object).stage));
    if (entry.stage == Store::Stage::Stored && !object.IsStored()) object.OnCancelObject();
}

}  // namespace

void ObjectHistoryStorage::LetGo::operator()(CTDBObject* object) const noexcept {
    StoreEntry& entry = Store::entryOf(*object);
    // `dispose` would end the caller's hold as well, so here only the count goes down;
    // `DestroyObject` can release the object later.
    if (entry.callerHolds) {
        --entry.counts;
    } else {
        object->dispose();
    }
}

void MemoryObjectHistoryStorage::append(Entry entry, bool startsStep) {
    if (startsStep && undoneSteps() > 0) {
        // With starts {0, 3, 5} and one step done, the entries are cut to 3 and the starts to 1,
        // so the new entry gets index 3 and starts the second step.
        entries_.resize(stepStarts_[doneSteps_]);
        stepStarts_.resize(doneSteps_);
    }
    entries_.push_back(std::move(entry));
    if (!startsStep) return;
    try {
        stepStarts_.push_back(entries_.size() - 1);
    } catch (...) {
        // An entry without a start of its own would be taken for part of the step before it.
        entries_.pop_back();
        throw;
    }
    ++doneSteps_;
}

std::span<Entry> MemoryObjectHistoryStorage::entriesOf(std::size_t step) noexcept {
    std::size_t const end = step + 1 < stepStarts_.size() ? stepStarts_[step + 1] : entries_.size();
    return std::span(entries_).first(end).subspan(stepStarts_[step]);
}

std::span<Entry> MemoryObjectHistoryStorage::stepBack() noexcept {
    return doneSteps() > 0 ? entriesOf(--doneSteps_) : std::span<Entry>();
}

std::span<Entry> MemoryObjectHistoryStorage::stepForward() noexcept {
    return undoneSteps() > 0 ? entriesOf(doneSteps_++) : std::span<Entry>();
}

void MemoryObjectHistoryStorage::clear() noexcept { *this = {}; }

void MemoryObjectHistoryTracker::setObjectHistoryStorage(MemoryObjectHistoryStorage* storage) noexcept {
    // Otherwise the next entry would be appended as part of a step that the new storage does not
    // have.
    EndStep();
    storage_ = storage;
}

void MemoryObjectHistoryTracker::SetRecording(bool on) noexcept {
    recording_ = on;
    // During a restore the entries must stay, because `restore` is walking a span of them.
    if (on || !storage_ || restoring_) return;
    EndStep();
    storage_->clear();
}

bool MemoryObjectHistoryTracker::needsEntry(CTDBObject const& object) const noexcept {
    if (!storage_ || !recording_ || restoring_) return false;
    // An object's first entry in a step holds the state to go back to, so later writes in that
    // step need none.
    return currentStep_ == 0 || Store::entryOf(object).recordedStep != currentStep_;
}

void MemoryObjectHistoryTracker::record(CTDBObject& object, Entry entry) {
    entry.reference = object.GetReference();
    // Appending can throw, so the step and the object are marked after it.
    storage_->append(std::move(entry), currentStep_ == 0);
    if (currentStep_ == 0) currentStep_ = nextStepNumber();
    Store::entryOf(object).recordedStep = currentStep_;
}

void MemoryObjectHistoryTracker::recordAddition(CTDBObject& object) {
    if (needsEntry(object)) record(object, {});
}

void MemoryObjectHistoryTracker::recordWrite(CTDBObject& object) {
    if (!needsEntry(object)) return;
    std::unique_ptr<CTDBObject> snapshot(object.backupCopy());
    // A write that could not be undone must not happen.
    if (!snapshot || !Store::entryOf(*snapshot).exchangeWith) CTDBException::Raise(CTDBException::Reason::NotCopied);
    record(object, {.keptAlive = keepAlive(object), .snapshot = std::move(snapshot), .stage = Store::Stage::Stored});
}

bool MemoryObjectHistoryTracker::restoreStep(bool undo) {
    requireTransaction();
    if (!storage_ || restoring_) return false;
    EndStep();
    std::span<Entry> const entries = undo ? storage_->stepBack() : storage_->stepForward();
    if (entries.empty()) return false;

    struct Restoring {
        bool& flag;
        // While the flag is set, `needsEntry` refuses to record; it is cleared even when a hook
        // throws.
        ~Restoring() { flag = false; }
    } const restoring{restoring_ = true};
    OnStartUndoRedo(undo);
    restore(entries, undo);
    OnCompleteUndoRedo(undo);
    return true;
}

// Works in three passes, so that the hooks of the first run before any state is exchanged and
// those of the last after all of it is. The reversal stays in the storage, so the next restore of
// the step turns the entries round again, and redo follows the order of recording.
void MemoryObjectHistoryTracker::restore(std::span<Entry> entries, bool undo) {
    // An object that has been in another history meanwhile has two entries in the step, and undo takes the later first.
    std::ranges::reverse(entries);
    auto const forEachObject = [&](auto visit) {
        for (Entry& entry : entries) {
            if (CTDBObject* const object = objectOf(entry, *this)) visit(*object, entry);
        }
    };
    forEachObject([&](CTDBObject& object, Entry const& entry) {
        auto const change = changeBetween(isInDocument(object), wasInDocument(object, entry));
        OpenedObject const opened(entry.reference, true);
        if (change) OnUndoRedoObjectRestoring(undo, &object, entry.snapshot.get(), *change);
    });
    forEachObject([&](CTDBObject& object, Entry& entry) {
        // Lets `objectOf` still accept the object when the exchange leaves it unstored and the
        // entry has no snapshot.
        Store::entryOf(object).lastHistory = this;
        exchangeState(object, entry);
    });
    forEachObject([&](CTDBObject& object, Entry const& entry) {
        // The arguments change places from the first pass, because the entry now holds the state
        // before the restore.
        auto const change = changeBetween(wasInDocument(object, entry), isInDocument(object));
        OpenedObject const opened(entry.reference, true);
        if (change) OnUndoRedoObjectRestored(undo, &object, *change);
        // An object kept out of its document gets no hook, but what it counts must come back with its state.
        if (object.IsStored() && !isInDocument(object)) object.objectModified();
    });
}

}  // namespace tavro::vaultbase
