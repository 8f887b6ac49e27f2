// Undo and redo.
//
// Everything that is done to the objects of a tracked document goes into the current step, until `EndStep`. The first
// write assertion on an object in a step takes its snapshot, so a pointer that a mutable accessor handed out must not
// be written through in a later step, and undo and redo invalidate pointers and iterators into the objects that they
// restore. The objects themselves stay where they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "tavro/vaultbase/object.h"

namespace tavro::vaultbase {

/// What a history is made of.
class TAVRO_API ObjectHistoryStorage {
public:
    /// What restoring an entry does to the document.
    enum class EntryType : std::uint32_t { Added = 1, Modified = 2, Removed = 3 };

    /// Gives back a history's count on an object. Unlike a counted pointer, it never ends one that the caller holds.
    struct TAVRO_API LetGo {
        void operator()(CTDBObject* object) const noexcept;
    };

    /// One object's state on the far side of one step. Undo and redo both swap it with the present state.
    struct Entry {
        TavroRef reference = nullptr;
        /// Empty while an object that the step added is stored: its constructor may yet throw.
        std::unique_ptr<CTDBObject, LetGo> keptAlive;
        /// Null when the step added the object.
        std::unique_ptr<CTDBObject> snapshot;
        StoreEntry::Stage stage = StoreEntry::Stage::Removed;
    };
};

/// The steps of one history, in memory.
class TAVRO_API MemoryObjectHistoryStorage : public ObjectHistoryStorage {
public:
    /// Adds to the last step, or starts a new one in place of those that were undone.
    void append(Entry entry, bool startsStep);
    /// Each moves by one step and answers its entries; none at the end of the history.
    std::span<Entry> stepBack() noexcept;
    std::span<Entry> stepForward() noexcept;
    void clear() noexcept;

    std::size_t doneSteps() const noexcept { return doneSteps_; }
    std::size_t undoneSteps() const noexcept { return stepStarts_.size() - doneSteps_; }

private:
    std::span<Entry> entriesOf(std::size_t step) noexcept;

    std::vector<Entry> entries_;
    std::vector<std::size_t> stepStarts_;
    std::size_t doneSteps_ = 0;
};

/// A document's history, as its host and the database see it.
class TAVRO_API ObjectHistoryTracker {
public:
    /// What follows belongs to a new step. A step in which nothing was written does not count.
    virtual void EndStep() noexcept = 0;
    virtual std::size_t GetUndoCount() const noexcept = 0;
    virtual std::size_t GetRedoCount() const noexcept = 0;
    /// Each ends the current step and needs an active transaction. False when there is nothing to undo or redo.
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    /// Recording is on at first. Turning it off forgets all steps, since they would no longer fit the document.
    virtual void SetRecording(bool on) noexcept = 0;
    virtual bool IsRecording() const noexcept = 0;

    /// The database's calls: an object has just been stored, or is about to be written.
    virtual void recordAddition(CTDBObject& object) = 0;
    virtual void recordWrite(CTDBObject& object) = 0;

    virtual ~ObjectHistoryTracker() = default;
};

/// The history that keeps its snapshots in memory. It records nothing until it is given a storage.
class TAVRO_API MemoryObjectHistoryTracker : public ObjectHistoryTracker {
public:
    /// The storage is not owned.
    void setObjectHistoryStorage(MemoryObjectHistoryStorage* storage) noexcept;

    void EndStep() noexcept override { currentStep_ = 0; }
    std::size_t GetUndoCount() const noexcept override { return storage_ ? storage_->doneSteps() : 0; }
    std::size_t GetRedoCount() const noexcept override { return storage_ ? storage_->undoneSteps() : 0; }
    bool Undo() override { return restoreStep(true); }
    bool Redo() override { return restoreStep(false); }
    void SetRecording(bool on) noexcept override;
    bool IsRecording() const noexcept override { return recording_; }
    void recordAddition(CTDBObject& object) override;
    void recordWrite(CTDBObject& object) override;

    /// Called for every object of a step before any of them changes. `previousState` is the state that the object is
    /// about to take, or null when it only comes or goes. The object is open if it is stored.
    virtual void OnUndoRedoObjectRestoring(bool undo, CTDBObject* object, CTDBObject const* previousState,
                                           ObjectHistoryStorage::EntryType type) = 0;
    /// Called for every object of a step after all of them have changed.
    virtual void OnUndoRedoObjectRestored(bool undo, CTDBObject* object, ObjectHistoryStorage::EntryType type) = 0;
    virtual void OnStartUndoRedo(bool undo) = 0;
    virtual void OnCompleteUndoRedo(bool undo) = 0;

private:
    bool needsEntry(CTDBObject const& object) const noexcept;
    void record(CTDBObject& object, ObjectHistoryStorage::Entry entry);
    bool restoreStep(bool undo);
    void restore(std::span<ObjectHistoryStorage::Entry> entries, bool undo);

    MemoryObjectHistoryStorage* storage_ = nullptr;
    std::uint64_t currentStep_ = 0;  ///< Unique in the process; 0 between steps.
    bool recording_ = true;
    bool restoring_ = false;
};

}  // namespace tavro::vaultbase
