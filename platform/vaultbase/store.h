#pragma once

#include "tavro/vaultbase/object_collection.h"

class CTDBTransaction;

namespace tavro::vaultbase {

/// The innermost transaction of the calling thread, or null.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local CTDBTransaction* activeTransaction;

inline void requireTransaction() {
    if (!activeTransaction) CTDBException::Raise(CTDBException::Reason::NoTransaction);
}

/// For the few setters that assert nothing: lets the history, if there is one, take the object's snapshot all the same.
void recordUnassertedWrite(CTDBObject& object);

/// The life of objects in the database: the one class that may touch their `StoreEntry`.
class Store {
public:
    using Stage = StoreEntry::Stage;

    static StoreEntry& entryOf(CTDBObject const& object) noexcept { return *object.entry_; }

    /// The stored object of that reference, not opened; null when there is none.
    static ObjectCollection* find(TavroRef reference) noexcept;
    /// The same, with one more open.
    static CTDBObject* open(TavroRef reference, bool forWriting);
    /// Ends an open of that mode, or of the other when there is none.
    static bool close(CTDBObject const& object, bool forWriting) noexcept;

    static TavroRef add(CTDBObject& object);
    static void drop(CTDBObject& object);
    /// Takes back `add`: the database's count passes to the caller, who holds the object by a plain pointer.
    static void forget(CTDBObject& object) noexcept;
    /// From now on the object's writes go to `tracker`, starting with its addition if it has only just been stored.
    static void track(CTDBObject& object, ObjectHistoryTracker& tracker, bool justAdded);
    /// Moves the object between stages without asking anybody. The database's count comes and goes with `Stored`, so
    /// a caller that still needs the object must hold a count of its own.
    static void setStage(CTDBObject& object, Stage stage) noexcept;
    /// The last counted pointer has let go.
    static void release(CTDBObject const& object) noexcept;
};

}  // namespace tavro::vaultbase
