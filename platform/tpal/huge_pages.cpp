#include "platform/tpal/huge_pages.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <new>

namespace tavro::pal {
namespace {

constexpr std::size_t kMostSparePages = 128;

/// Single pages that were freed, kept for the next document; null where there is none. The kernel takes their memory
/// back whenever it needs it.
constinit std::array<std::atomic<void*>, kMostSparePages> sparePages{};

/// Takes whole huge pages, and wastes less than half of them.
bool isLarge(std::size_t bytes) { return bytes > kHugePageSize / 2; }

void* takeSparePage() noexcept {
    for (auto& slot : sparePages) {
        if (void* const page = slot.load() ? slot.exchange(nullptr) : nullptr) return page;
    }
    return nullptr;
}

bool keepSparePage(void* page) noexcept {
    if (madvise(page, kHugePageSize, MADV_FREE) != 0) return false;
    for (auto& slot : sparePages) {
        if (void* none = nullptr; slot.compare_exchange_strong(none, page)) return true;
    }
    return false;
}

}  // namespace

void* allocateOnHugePages(std::size_t bytes) {
    if (!isLarge(bytes)) return ::operator new(bytes);
    if (void* const page = bytes <= kHugePageSize ? takeSparePage() : nullptr) return page;
    std::size_t const whole = (bytes + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    void* const block = ::operator new(whole, std::align_val_t{kHugePageSize});
    madvise(block, whole, MADV_HUGEPAGE);  // Only advice: a refusal changes nothing.
    return block;
}

void freeHugePages(void* block, std::size_t bytes) noexcept {
    if (!isLarge(bytes)) return ::operator delete(block);
    if (bytes > kHugePageSize || !keepSparePage(block)) ::operator delete(block, std::align_val_t{kHugePageSize});
}

}  // namespace tavro::pal
