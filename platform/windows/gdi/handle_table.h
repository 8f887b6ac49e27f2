#pragma once

#include <memory>

namespace tavro::windows {

/// Whatever a handle can stand for: a context, a pen, a brush or a bitmap.
struct Resource {
    virtual ~Resource() = default;

    void* handle = nullptr;
    bool stock = false;  ///< Shared by all contexts and never deleted.
};

/// Gives `resource` a handle, answers it, and keeps the resource until `endHandle`.
void* issueHandle(std::shared_ptr<Resource> resource);
/// False when the handle was not in use.
bool endHandle(void const* handle) noexcept;
std::shared_ptr<Resource> findResource(void const* handle) noexcept;

/// Null for a handle that is not in use or stands for another kind.
template <class Kind>
std::shared_ptr<Kind> find(void const* handle) noexcept {
    return std::dynamic_pointer_cast<Kind>(findResource(handle));
}

}  // namespace tavro::windows
