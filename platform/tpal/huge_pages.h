// Memory for large arrays that are written once from start to end. Touching a page for the first time can cost more
// than filling it, and the kernel makes threads queue for it; a huge page is touched once for 512 ordinary ones.
#pragma once

#include <cstddef>

namespace tavro::pal {

inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

/// Like `operator new`. A block of more than half a huge page lies on such pages where the system offers them.
void* allocateOnHugePages(std::size_t bytes);
/// `bytes` is what was asked for. Up to 256 MiB of single huge pages are kept for reuse, as memory that the kernel may
/// take back.
void freeHugePages(void* block, std::size_t bytes) noexcept;

template <class T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class Other>
    HugePageAllocator(HugePageAllocator<Other> const&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocateOnHugePages(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { freeHugePages(block, count * sizeof(T)); }

    bool operator==(HugePageAllocator const&) const = default;
};

}  // namespace tavro::pal
