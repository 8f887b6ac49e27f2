/*
 * Keeps a thread's transactions as a chain from the innermost outwards, and passes object calls on
 * to `Store`. A new transaction becomes the active one, and `end` unlinks it. Committing and
 * rolling back both just end it, but a second commit raises while a second rollback does nothing.
 */
#include "tavro/vaultbase/transaction.h"

#include "platform/vaultbase/store.h"

using Reason = CTDBException::Reason;
using tavro::vaultbase::activeTransaction;
using tavro::vaultbase::Store;

[[gnu::tls_model("initial-exec")]] constinit thread_local CTDBTransaction* tavro::vaultbase::activeTransaction =
    nullptr;

CTDBTransaction& TDBGetActiveTransaction() {
    tavro::vaultbase::requireTransaction();
    return *activeTransaction;
}

CTDBTransaction::CTDBTransaction() noexcept : enclosing_(std::exchange(activeTransaction, this)) {}

CTDBTransaction::~CTDBTransaction() { end(); }

CTDBObjectPtr& CTDBTransaction::open(CTDBObjectPtr& object, TavroRef reference, bool forWriting, std::uint32_t) {
    return object = CTDBObjectPtr(Store::open(reference, forWriting));
}

bool CTDBTransaction::close(CTDBObject const* object) { return object && object->CloseObject(); }

TavroRef CTDBTransaction::add(CTDBObject* object, std::uint32_t) {
    if (!object) CTDBException::Raise(Reason::NoObject);
    return Store::add(*object);
}

void CTDBTransaction::drop(CTDBObject* object) {
    if (!object) CTDBException::Raise(Reason::NoObject);
    Store::drop(*object);
}

void CTDBTransaction::commit() {
    if (ended_) CTDBException::Raise(Reason::TransactionEnded);
    end();
}

void CTDBTransaction::rollback() noexcept { end(); }

void CTDBTransaction::end() noexcept {
    if (std::exchange(ended_, true)) return;
    // It need not be the innermost: an outer transaction may be ended first.
    CTDBTransaction* inner = activeTransaction;
    while (inner && inner->enclosing_ != this) inner = inner->enclosing_;
    if (activeTransaction == this) activeTransaction = enclosing_;
    if (inner) inner->enclosing_ = enclosing_;
    // If the outermost transaction ends while B still runs directly inside it, B becomes the
    // outermost and inherits the lingering objects, which may still be in use.
    if (inner && !enclosing_) return inner->lingering_.swap(lingering_);

    for (CTDBObject const* const object : std::exchange(lingering_, {})) {
        // Whatever was left open counts as closed once the outermost transaction ends; `dispose`
        // then gives up the count that `Store::release` set to 1.
        Store::entryOf(*object).readOpens = Store::entryOf(*object).writeOpens = 0;
        object->dispose();
    }
}
