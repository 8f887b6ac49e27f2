#pragma once

#include "tavro/core/document.h"
#include "tavro/vaultbase/history.h"

/// A document with undo and redo; tavro/vaultbase/history.h gives the rules. The application never makes one:
///
///     CTavroDocBaseEx document;
///     auto const root = tavro::adopt(CTavroConverterModel::CreateConverterModel(&document, kind));
///     document.SetModelRef(root->GetReference());
///     document.NewDocument();
///     document.EndStep();
class TAVRO_API CTavroDocBaseEx : public CTavroDocBase, public tavro::vaultbase::MemoryObjectHistoryTracker {
public:
    using EntryType = tavro::vaultbase::ObjectHistoryStorage::EntryType;

    CTavroDocBaseEx();
    ~CTavroDocBaseEx() override;

    tavro::vaultbase::ObjectHistoryTracker* getHistoryTracker() override { return this; }

    /// These two keep the ids in step with the objects that come and go. An override must call them.
    void OnUndoRedoObjectRestoring(bool undo, CTDBObject* object, CTDBObject const* previousState,
                                   EntryType type) override;
    void OnUndoRedoObjectRestored(bool undo, CTDBObject* object, EntryType type) override;
    void OnStartUndoRedo(bool) override {}
    void OnCompleteUndoRedo(bool) override {}

private:
    tavro::vaultbase::MemoryObjectHistoryStorage history_;
};
