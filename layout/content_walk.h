#pragma once

#include "tavro/core/object_ptr.h"

namespace tavro {

/// Goes through a collection two levels deep: each child, followed by that child's own children.
class ContentWalk {
public:
    explicit ContentWalk(TavroRef collection) : outer_(collection) {}

    /// Null when the walk is over. It may be a reference that no longer opens.
    TavroRef current() const noexcept { return isAtOuterLevel() ? outer_.current() : inner_.current(); }
    bool isAtOuterLevel() const noexcept { return !inner_.current(); }

    /// Moves on, into the children of an object of the outer level, and answers the new current object.
    TavroRef NextContentObject() {
        if (isAtOuterLevel()) {
            inner_ = Level(outer_.current());
        } else {
            inner_.advance();
        }
        if (!inner_.current()) nextOuterObject();
        return current();
    }

    /// Moves on without entering the current object.
    void stepOver() {
        if (!isAtOuterLevel()) inner_.advance();
        if (!inner_.current()) nextOuterObject();
    }

    /// Leaves out whatever is left of the inner level.
    void nextOuterObject() {
        inner_ = {};
        outer_.advance();
    }

private:
    /// A place among the children of an object, which it holds open.
    class Level {
    public:
        Level() = default;
        explicit Level(TavroRef collection) : collection_(collection) {
            if (collection_) place_ = collection_->First();
        }

        TavroRef current() const noexcept { return *place_; }
        void advance() noexcept {
            if (current()) ++place_;
        }

    private:
        CTDBObjectPtrT<CTavroDocObject const> collection_;
        CTDBObjCollection::const_iterator place_;
    };

    Level outer_;
    Level inner_;
};

}  // namespace tavro
