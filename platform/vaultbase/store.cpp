/*
 * Keeps the counts and open marks of database objects, and decides when an object is deleted.
 * Adding gives an object a slot and a count held by the database; opening finds it by reference
 * and adds a read or write open, which the assert functions look for later. Dropping hands the
 * object back to its caller, and `release` runs when the last counted pointer is gone. Adding,
 * opening and checking a stored object need an active transaction.
 */
#include "platform/vaultbase/store.h"

#include "platform/vaultbase/slot_table.h"
#include "tavro/vaultbase/history.h"
#include "tavro/vaultbase/opened_object.h"
#include "tavro/vaultbase/transaction.h"

using Reason = CTDBException::Reason;

namespace tavro::vaultbase {
namespace {

bool isOpen(StoreEntry const& entry) noexcept { return entry.readOpens > 0 || entry.writeOpens > 0; }

/// The object's entry if it needs checking, null for an object that is not stored.
StoreEntry const* entryToCheck(CTDBObject const* object) {
    if (!object) CTDBException::Raise(Reason::NoObject);
    StoreEntry const& entry = Store::entryOf(*object);
    if (entry.stage == Store::Stage::Unstored) return nullptr;
    requireTransaction();
    if (entry.stage == Store::Stage::Removed) CTDBException::Raise(Reason::Removed);
    if (!isOpen(entry)) CTDBException::Raise(Reason::NotOpen);
    return &entry;
}

}  // namespace

// Without a history there is nothing to record. Otherwise the object is opened for writing in a
// transaction started here, because `TDBAssertWriteAllowed` raises if either is lacking.
void recordUnassertedWrite(CTDBObject& object) {
    if (!object.IsStored() || !Store::entryOf(object).lastHistory) return;
    auto const transaction = transactions::ForwardOnlyTransaction::StartTransaction();
    OpenedObject const opened(object.GetReference(), true);
    TDBAssertWriteAllowed(&object);
}

ObjectCollection* Store::find(TavroRef reference) noexcept {
    CTDBObject* const object = slots::find(reference);
    // A dropped object keeps its slot, so having one does not prove that it is still stored.
    return object && object->IsStored() ? static_cast<ObjectCollection*>(object) : nullptr;
}

CTDBObject* Store::open(TavroRef reference, bool forWriting) {
    requireTransaction();
    CTDBObject* const object = find(reference);
    if (!object) return nullptr;
    // The hook runs before the count grows: if it throws, no open is left behind.
    object->OnOpenObject(forWriting ? CTDBObjectOpenStatus::Write : CTDBObjectOpenStatus::Read);
    ++(forWriting ? object->entry_->writeOpens : object->entry_->readOpens);
    return object;
}

bool Store::close(CTDBObject const& object, bool forWriting) noexcept {
    StoreEntry& entry = entryOf(object);
    if (!isOpen(entry)) return false;
    // With 0 read opens and 1 write open, closing for reading ends the write open. `isOpen` has
    // made sure that one of the two is above 0, so neither count can wrap.
    bool const endsWriting = forWriting ? entry.writeOpens > 0 : entry.readOpens == 0;
    --(endsWriting ? entry.writeOpens : entry.readOpens);
    attempt([&] { const_cast<CTDBObject&>(object).OnCloseObject(); });
    return true;
}

TavroRef Store::add(CTDBObject& object) {
    requireTransaction();
    StoreEntry& entry = entryOf(object);
    if (entry.stage != Stage::Unstored || entry.exchangeWith) CTDBException::Raise(Reason::AlreadyStored);
    // An object added again after a drop keeps its earlier reference.
    if (!entry.slot) entry.slot = slots::take(&object);
    setStage(object, Stage::Stored);
    object.OnAddObject();
    return entry.slot;
}

void Store::drop(CTDBObject& object) {
    TDBAssertWriteAllowed(&object);
    if (!object.IsStored()) return;
    auto& node = static_cast<ObjectCollection&>(object);
    node.leaveOwner();
    node.releaseChildren();
    forget(object);
    entryOf(object).callerHolds = true;
    object.OnCancelObject();
}

void Store::forget(CTDBObject& object) noexcept {
    StoreEntry& entry = entryOf(object);
    // Not `dispose`: the count may reach 0 here while the caller still holds the object.
    --entry.counts;
    entry.stage = Stage::Unstored;
    entry.readOpens = entry.writeOpens = 0;
}

void Store::track(CTDBObject& object, ObjectHistoryTracker& tracker, bool justAdded) {
    entryOf(object).lastHistory = &tracker;
    if (justAdded) {
        tracker.recordAddition(object);
    } else {
        tracker.recordWrite(object);
    }
}

void Store::setStage(CTDBObject& object, Stage stage) noexcept {
    bool const wasStored = object.IsStored();
    entryOf(object).stage = stage;
    // Going from `Removed` to `Unstored` touches no count, as the database holds none by then.
    if (object.IsStored() == wasStored) return;
    if (wasStored) {
        object.dispose();
    } else {
        object.addRef();
    }
}

void Store::release(CTDBObject const& object) noexcept {
    StoreEntry& entry = entryOf(object);
    entry.counts = 1;  // Pointers made from here on must not release it again.
    // A removed object that is still open stays alive until the outermost transaction ends. The
    // list takes over the count of 1 set above; `CTDBTransaction::end` later clears the opens and
    // gives that count up.
    if (entry.stage == Stage::Removed && isOpen(entry) && activeTransaction) {
        CTDBTransaction* outermost = activeTransaction;
        while (outermost->enclosing_) outermost = outermost->enclosing_;
        if (attempt([&] { outermost->lingering_.push_back(&object); })) return;
    }
    if (entry.stage == Stage::Unstored && !entry.exchangeWith) {
        auto const transaction = transactions::ForwardOnlyTransaction::StartTransaction();
        attempt([&] { const_cast<CTDBObject&>(object)._intDestroyObject(); });
    }
    delete &object;
}

OpenedObject::OpenedObject(TavroRef reference, bool forWriting)
    : object_(Store::open(reference, forWriting)), forWriting_(forWriting) {
    if (object_) object_->addRef();
}

// The object must already be open for writing, since `close` will end one open that was not made
// here.
OpenedObject OpenedObject::Adopt(CTDBObject* object) noexcept {
    OpenedObject adopted;
    adopted.object_ = object;
    adopted.forWriting_ = true;
    if (object) object->addRef();
    return adopted;
}

void OpenedObject::close() noexcept {
    // The open ends first, because `dispose` may delete the object.
    Store::close(*object_, forWriting_);
    object_->dispose();
}

std::size_t CountLiveObjects() noexcept { return slots::countTaken(); }

}  // namespace tavro::vaultbase

void TDBAssertReadAllowed(CTDBObject const* object) { tavro::vaultbase::entryToCheck(object); }

void TDBAssertWriteAllowed(CTDBObject const* object) {
    auto const* const entry = tavro::vaultbase::entryToCheck(object);
    if (!entry) return;
    if (entry->writeOpens == 0) CTDBException::Raise(Reason::NotOpenForWriting);
    // `lastHistory` only tells whether to look for a history; the tracker that records comes from
    // the object.
    if (!entry->lastHistory) return;
    if (auto* const tracker = object->getHistoryTracker()) tracker->recordWrite(const_cast<CTDBObject&>(*object));
}
