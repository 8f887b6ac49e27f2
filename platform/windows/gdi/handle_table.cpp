#include "platform/windows/gdi/handle_table.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

namespace tavro::windows {
namespace {

struct HandleTable {
    std::mutex mutex;
    std::map<void const*, std::shared_ptr<Resource>> resources;
    std::uintptr_t lastSerial = 0;
};

// Never destroyed, as global objects delete their bitmaps in any order; and built without allocating.
HandleTable& handleTable() noexcept {
    alignas(HandleTable) static std::byte storage[sizeof(HandleTable)];
    static auto* const table = new (storage) HandleTable;
    return *table;
}

}  // namespace

void* issueHandle(std::shared_ptr<Resource> resource) {
    HandleTable& table = handleTable();
    std::scoped_lock const lock(table.mutex);
    // A handle is a serial number, never dereferenced, so that a handle that has ended is not soon issued again.
    void* const handle = resource->handle =
        reinterpret_cast<void*>(++table.lastSerial);  // NOLINT(performance-no-int-to-ptr)
    table.resources.emplace(handle, std::move(resource));
    return handle;
}

bool endHandle(void const* handle) noexcept {
    HandleTable& table = handleTable();
    std::unique_lock lock(table.mutex);
    auto const ended = table.resources.extract(handle);
    lock.unlock();  // The resource is destroyed outside the lock.
    return !ended.empty();
}

std::shared_ptr<Resource> findResource(void const* handle) noexcept {
    HandleTable& table = handleTable();
    std::scoped_lock const lock(table.mutex);
    auto const found = table.resources.find(handle);
    return found == table.resources.end() ? nullptr : found->second;
}

}  // namespace tavro::windows
