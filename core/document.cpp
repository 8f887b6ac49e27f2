/*
 * Hands out ids to objects, finds objects by id, and takes them down when the document closes or
 * is destroyed. The id map, the object's id and its `document_` must agree, so attaching and
 * detaching change them together. Closing ends the model, removes the objects one after another
 * and cuts loose what is left. `CTavroDocBaseEx` adds a history and corrects the map whenever undo
 * or redo changes an object's state.
 */
#include "tavro/core/document.h"

#include <limits>

#include "core/object_id_map.h"
#include "platform/vaultbase/store.h"
#include "tavro/app/model_base.h"
#include "tavro/core/document_ex.h"
#include "tavro/core/object_ptr.h"
#include "tavro/layout/paginator.h"
#include "tavro/vaultbase/transaction.h"

using namespace tavro;
using vaultbase::Store;

namespace {

/// Forgets a history, if there is one, and records nothing for as long as it lives.
class HistoryPause {
public:
    // A tracker that was not recording is left out, so the destructor cannot switch on what was
    // off before.
    explicit HistoryPause(vaultbase::ObjectHistoryTracker* tracker) noexcept
        : paused_(tracker && tracker->IsRecording() ? tracker : nullptr) {
        if (paused_) paused_->SetRecording(false);
    }
    HistoryPause(HistoryPause const&) = delete;
    HistoryPause& operator=(HistoryPause const&) = delete;
    ~HistoryPause() {
        if (paused_) paused_->SetRecording(true);
    }

private:
    vaultbase::ObjectHistoryTracker* paused_;
};

}  // namespace

CTavroDocBase::CTavroDocBase() : objectIds_(std::make_unique<ObjectIdMap>()) {}

// Unlike `CloseDocument`, this asks for no transaction: the remaining objects are only cut loose.
CTavroDocBase::~CTavroDocBase() {
    livenessMarker_ = kDestroyed;
    abandonAttachedObjects();
}

bool CTavroDocBase::NewDocument() {
    auto const model = openForWrite<CTavroModelBase>(modelRoot_);
    return model && model->NewModel();
}

bool CTavroDocBase::CloseDocument() {
    vaultbase::requireTransaction();
    // The member is null before the paginator is destroyed, so nothing can reach it through the
    // document meanwhile, and closing again deletes nothing.
    delete std::exchange(paginator_, nullptr);
    // Stays in force until the function returns, so the removals below are not recorded.
    HistoryPause const pause(getHistoryTracker());
    // A model that fails to close does not stop the rest; the failure only shows in the result.
    bool const modelClosed = closeModel();
    removeAttachedObjects();
    abandonAttachedObjects();
    return modelClosed;
}

bool CTavroDocBase::closeModel() {
    auto const model = openForWrite<CTavroModelBase>(modelRoot_);
    bool const closed = !model || model->CloseModel();
    modelRoot_ = nullptr;
    return closed;
}

// An object takes what it owns with it, so those ids are gone when their turn comes.
void CTavroDocBase::removeAttachedObjects() {
    // Asks for the next id each time instead of holding an iterator, because every removal changes
    // the map. If object 1 takes 2 and 3 with it, the walk goes on at 4.
    for (std::uint32_t id = objectIds_->idAfter(0); id != 0; id = objectIds_->idAfter(id)) {
        TavroRef reference = objectIds_->find(id);
        removeObject(reference);
    }
}

// No object may keep the address of a document that is gone.
void CTavroDocBase::abandonAttachedObjects() noexcept {
    for (std::uint32_t id = objectIds_->idAfter(0); id != 0; id = objectIds_->idAfter(id)) {
        CTavroDocObjectPtr const object(objectCast<CTavroDocObject>(Store::find(objectIds_->find(id))));
        // An object that has since moved to another document must keep its id and document there.
        if (!object || object->document_ != this) continue;
        object->setID(0);
        object->document_ = nullptr;
        Store::setStage(*object, Store::Stage::Removed);
        // The function is `noexcept`, so an exception that got out of this handler would end the
        // program.
        attempt([&] { object->OnCancelObject(); });
    }
    *objectIds_ = {};
}

std::uint32_t CTavroDocBase::availableId(std::uint32_t wanted) const noexcept {
    // A particular id is granted only if it is free; 0 asks for the next one.
    if (wanted != 0) return objectIds_->find(wanted) ? 0 : wanted;
    // `nextId_` is wider than an id, so after 4294967295 it moves past the limit and the answer is
    // 0, where a 32-bit counter would wrap round to ids already given out.
    return nextId_ <= std::numeric_limits<std::uint32_t>::max() ? static_cast<std::uint32_t>(nextId_) : 0;
}

int CTavroDocBase::AttachObject(CTavroDocObject* object, std::uint32_t id) {
    if (!object) return 0;
    TDBAssertWriteAllowed(object);
    // The object must be stored and belong to no document yet; one from another document has to be
    // detached first.
    if (!object->IsStored() || object->GetID() != 0 || object->document_) return 0;
    id = availableId(id);
    if (id == 0) return 0;

    if (auto* const tracker = getHistoryTracker()) Store::track(*object, *tracker, false);
    objectIds_->assign(id, object->GetReference());
    // Asking for id 10 while the next is 4 makes the next 11, so 4 to 9 are not handed out by
    // themselves. A lower id leaves the counter alone.
    nextId_ = std::max(nextId_, std::uint64_t{id} + 1);
    // Set last, so that a throw from the tracking or the map leaves the object unattached.
    object->setID(id);
    object->document_ = this;
    return 1;
}

int CTavroDocBase::DetachObject(CTavroDocObject* object) {
    if (!object) return 0;
    TDBAssertWriteAllowed(object);
    CTavroDocBase* const home = std::exchange(object->document_, nullptr);
    // Whichever document it was in must not go on listing it.
    if (home && object->IsStored()) home->objectIds_->erase(object->GetID(), object->GetReference());
    object->setID(0);
    // The object is detached in either case; 1 says that it was in this document.
    return home == this ? 1 : 0;
}

CTavroDocObjectOpenError CTavroDocBase::OpenObject(std::uint32_t id, CTDBObjectOpenStatus status,
                                                   CTavroDocObjectPtr& object) {
    TavroRef const reference = ToTavroRef(id);
    return reference ? OpenObject(reference, status, object) : CTavroDocObjectOpenError::Failed;
}

CTavroDocObjectOpenError CTavroDocBase::OpenObject(TavroRef reference, CTDBObjectOpenStatus status,
                                                   CTavroDocObjectPtr& object) {
    // Cleared first, so that a failed opening does not leave the caller with the object from
    // before.
    object.reset();
    return orOnFailure(CTavroDocObjectOpenError::Failed, [&] {
        CTDBObjectPtr const opened = CTDBObject::OpenObject(reference, status == CTDBObjectOpenStatus::Write);
        object = CTavroDocObjectPtr(objectCast<CTavroDocObject>(opened.get()));
        // Something that is no document object is closed at once, since the caller receives no
        // pointer to close it with.
        if (opened && !object) opened->CloseObject();
        return CTavroDocObjectOpenError::Opened;
    });
}

int CTavroDocBase::CloseObject(CTavroDocObjectPtr object) {
    return orOnFailure(0, [&] { return object && TDBGetActiveTransaction().close(object.get()) ? 1 : 0; });
}

TavroRef CTavroDocBase::ToTavroRef(std::uint32_t id) const noexcept { return objectIds_->find(id); }

std::size_t CTavroDocBase::ObjectsNum() const noexcept { return objectIds_->size(); }

CTavroDocBaseEx::CTavroDocBaseEx() { setObjectHistoryStorage(&history_); }

// `history_` is destroyed before the base destructor runs, which still handles the attached
// objects, so the base must let go of it here.
CTavroDocBaseEx::~CTavroDocBaseEx() { setObjectHistoryStorage(nullptr); }

void CTavroDocBaseEx::OnUndoRedoObjectRestoring(bool, CTDBObject* object, CTDBObject const* previousState,
                                                EntryType type) {
    if (!object || type == EntryType::Added) return;
    TDBAssertReadAllowed(object);
    // Runs while the object still has its current id: going back from id 7 to a state with id 0
    // drops the entry for 7. An unchanged id keeps its entry.
    bool const losesId = type == EntryType::Removed || (previousState && previousState->GetID() != object->GetID());
    if (losesId) objectIds().erase(object->GetID(), object->GetReference());
}

void CTavroDocBaseEx::OnUndoRedoObjectRestored(bool, CTDBObject* object, EntryType type) {
    if (!object || type == EntryType::Removed) return;
    TDBAssertReadAllowed(object);
    // An object restored to a state without an id belongs in no map.
    if (!object->IsStored() || object->GetID() == 0) return;
    // Completes the change begun before restoring: the old id is gone by now, and the object is
    // entered under the one it has after the step.
    objectIds().assign(object->GetID(), object->GetReference());
    object->objectModified();
}
