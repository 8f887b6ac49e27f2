#pragma once

#include <cstdint>
#include <vector>

#include "tavro/vaultbase/object.h"

/// The scope in which a thread may use stored objects. Transactions nest; the innermost is the active one. One that is
/// neither committed nor rolled back ends with its scope:
///
///     auto transaction = tavro::vaultbase::transactions::ForwardOnlyTransaction::StartTransaction();
///
/// Changes take effect at once and a rollback restores nothing. Undo is the work of `CTavroDocBaseEx`.
class TAVRO_API CTDBTransaction {
public:
    CTDBTransaction(CTDBTransaction const&) = delete;
    CTDBTransaction& operator=(CTDBTransaction const&) = delete;
    virtual ~CTDBTransaction();

    /// Opens into `object`, which is empty when the reference names nothing. No flags are defined.
    virtual CTDBObjectPtr& open(CTDBObjectPtr& object, TavroRef reference, bool forWriting, std::uint32_t flags = 0);
    /// False when the object was not open.
    virtual bool close(CTDBObject const* object);
    /// Stores a new object and answers its reference. The database owns it from then on; it is not opened.
    virtual TavroRef add(CTDBObject* object, std::uint32_t flags = 0);
    /// Forgets a stored object that is open for writing. It leaves its owner, lets go of its children, and is the
    /// caller's again, to destroy or to store anew.
    virtual void drop(CTDBObject* object);
    /// Ends the transaction; throws `CTDBException` when it has already ended.
    virtual void commit();
    /// Ends the transaction unless it has already ended.
    virtual void rollback() noexcept;

protected:
    CTDBTransaction() noexcept;

private:
    friend class tavro::vaultbase::Store;

    void end() noexcept;

    CTDBTransaction* enclosing_;
    bool ended_ = false;
    /// Objects that were removed while somebody had them open by a plain pointer. Only the outermost has any.
    std::vector<CTDBObject const*> lingering_;
};

/// Throws `CTDBException` when the calling thread has none.
TAVRO_API CTDBTransaction& TDBGetActiveTransaction();

namespace tavro::vaultbase::transactions {

/// The transaction for work that changes a document.
class TAVRO_API ForwardOnlyTransaction final : public CTDBTransaction {
public:
    [[nodiscard]] static ForwardOnlyTransaction StartTransaction() noexcept { return {}; }

private:
    ForwardOnlyTransaction() noexcept {}
};

/// The transaction for work that only looks at a document. It differs in the intent that it states, not in effect.
class TAVRO_API TransparentTransaction final : public CTDBTransaction {
public:
    [[nodiscard]] static TransparentTransaction StartTransaction() noexcept { return {}; }

private:
    TransparentTransaction() noexcept {}
};

}  // namespace tavro::vaultbase::transactions
