#pragma once

#include <utility>

#include "tavro/vaultbase/object.h"

namespace tavro::vaultbase {

/// One open of an object, closed when this goes out of scope. `CTDBObjectPtrT` adds the object's class to it.
class TAVRO_API OpenedObject {
public:
    OpenedObject() = default;
    /// Empty when the reference names no object. Throws `CTDBException` without a transaction.
    OpenedObject(TavroRef reference, bool forWriting);
    OpenedObject(OpenedObject&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), forWriting_(other.forWriting_) {}
    OpenedObject& operator=(OpenedObject other) noexcept {
        std::swap(object_, other.object_);
        std::swap(forWriting_, other.forWriting_);
        return *this;
    }
    ~OpenedObject() {
        if (object_) close();
    }

    /// Takes over the open for writing that a factory or `Clone` left on `object`, which may be null.
    static OpenedObject Adopt(CTDBObject* object) noexcept;

    CTDBObject* get() const noexcept { return object_; }

private:
    void close() noexcept;

    CTDBObject* object_ = nullptr;
    bool forWriting_ = false;
};

}  // namespace tavro::vaultbase
