#include "platform/tpal/huge_pages.h"

#include <sys/mman.h>

#include <new>

namespace tavro::pal {

void* allocateOnHugePages(std::size_t bytes) {
    if (bytes < kHugePageSize) return ::operator new(bytes);
    void* const block = ::operator new(bytes, std::align_val_t{kHugePageSize});
    madvise(block, bytes - bytes % kHugePageSize, MADV_HUGEPAGE);  // Only advice: a refusal changes nothing.
    return block;
}

void freeHugePages(void* block, std::size_t bytes) noexcept {
    if (bytes < kHugePageSize) return ::operator delete(block);
    ::operator delete(block, std::align_val_t{kHugePageSize});
}

}  // namespace tavro::pal
