#include "tavro/vaultbase/object.h"

#include <cmath>

#include "platform/vaultbase/slot_table.h"
#include "platform/vaultbase/store.h"
#include "tavro/vaultbase/opened_object.h"

using namespace tavro::vaultbase;

namespace {

/// With the frames that a level of drawing or cloning takes, this fits a stack of 1 MiB.
constexpr int kDeepestNesting = 400;
constexpr int kDeepestRemoval = 64;

constinit thread_local int nestingDepth = 0;
constinit thread_local bool nestedTooDeeply = false;

/// One call of `RemoveObject` with all the removals that it causes. They recurse up to a fixed depth; what lies deeper
/// waits until the stack has unwound.
class Removal {
public:
    static void run(CTDBObject& object) {
        if (current_) return current_->remove(object);
        Removal removal;
        removal.remove(object);
        removal.removePostponed();
    }

private:
    Removal() noexcept { current_ = this; }
    ~Removal() { current_ = nullptr; }

    /// Marks an object and the depth for as long as its `_intRemoveObject` runs.
    struct Level {
        Level(Removal& removal, StoreEntry& entry) noexcept : removal(removal), entry(entry) {
            ++removal.depth_;
            entry.beingRemoved = true;
        }
        ~Level() {
            --removal.depth_;
            entry.beingRemoved = false;
        }
        Removal& removal;
        StoreEntry& entry;
    };

    void remove(CTDBObject& object) {
        if (depth_ == kDeepestRemoval) return postponed_.push_back(object.GetReference());
        CTDBObjectPtr const keptAlive(&object);
        Level const level(*this, Store::entryOf(object));
        object._intRemoveObject();
    }

    void removePostponed() {
        while (!postponed_.empty()) {
            OpenedObject const next(postponed_.back(), true);
            postponed_.pop_back();
            if (next.get()) next.get()->RemoveObject();
        }
    }

    static inline constinit thread_local Removal* current_ = nullptr;
    int depth_ = 0;
    std::vector<TavroRef> postponed_;
};

}  // namespace

CTDBObject::~CTDBObject() {
    if (entry_->slot) slots::free(entry_->slot);
}

CTDBObjectPtr CTDBObject::OpenObject(TavroRef reference, bool forWriting) {
    return CTDBObjectPtr(Store::open(reference, forWriting));
}

// The caller does not say which open it ends. Ending one for reading first never takes away a writer's right.
bool CTDBObject::CloseObject() const noexcept { return Store::close(*this, false); }

bool CTDBObject::RemoveObject() {
    if (!IsStored() || entry_->beingRemoved) return false;
    TDBAssertWriteAllowed(this);
    Removal::run(*this);
    return true;
}

bool CTDBObject::DestroyObject() noexcept {
    if (entry_->stage != Stage::Unstored) return false;
    entry_->callerHolds = false;
    if (entry_->counts == 0) Store::release(*this);
    return true;
}

void CTDBObject::dispose() const noexcept {
    entry_->callerHolds = false;
    if (--entry_->counts == 0) Store::release(*this);
}

void CTDBObject::CopyObject(CTavroObject const* source, CopyObjectDetails details) {
    if (auto const* const object = dynamic_cast<CTDBObject const*>(source)) CopyObject(*object, details);
}

void CTDBObject::_intDestroyObject() { releaseUses(); }

void CTDBObject::_intRemoveObject() {
    if (!IsStored()) return;
    releaseUses();
    OnRemoveObject();
    Store::setStage(*this, Stage::Removed);
}

CTDBObjectPtr CTDBObject::Clone(CTavroDocBase*, CopyObjectDetails) const { return {}; }

void CTDBObject::writeFinite(double& field, double value) {
    TDBAssertWriteAllowed(this);
    if (std::isfinite(value)) field = value;
}

NestingGuard::NestingGuard() {
    if (nestingDepth == kDeepestNesting) nestedTooDeeply = true;
    if (nestedTooDeeply) CTDBException::Raise(CTDBException::Reason::NestedTooDeeply);
    ++nestingDepth;
}

NestingGuard::~NestingGuard() {
    if (--nestingDepth == 0) nestedTooDeeply = false;
}
