/*
 * Hands out numbered slots that point at objects, and turns a reference back into such a pointer.
 * Slots live in chunks made on demand; free ones sit in a stack per thread, which is filled from
 * and drained into a shared pool. The mutex guards the pool and the count of slots made, so taking
 * or freeing a slot locks only when the thread's own stack runs empty or too full.
 */
#include "platform/vaultbase/slot_table.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <mutex>
#include <new>

namespace tavro::vaultbase::slots {
namespace {

constexpr std::uint32_t kSlotsPerChunk = 1 << 14;
constexpr std::uint32_t kMaxChunks = 1 << 16;
constexpr std::uint32_t kBatch = 256;
constexpr std::uint32_t kMostSpareSlots = 32 * kBatch;
constexpr int kGenerationShift = 32;
/// The top bit is set in every generation, so that no address and no small number is a reference.
constexpr std::uint32_t kFirstGeneration = 0x8000'0000;

struct Slot {
    std::atomic<CTDBObject*> object = nullptr;
    std::atomic<std::uint32_t> generation = kFirstGeneration;
    std::uint32_t nextFree = 0;
};

// Chunks are never freed or moved, and nothing here has a destructor: references work in any global destructor.
constinit std::atomic<Slot*> chunks[kMaxChunks] = {};

Slot& slotAt(std::uint32_t number) noexcept {
    return chunks[number / kSlotsPerChunk].load(std::memory_order_acquire)[number % kSlotsPerChunk];
}

/// A stack of free slots, linked through the slots themselves.
struct FreeList {
    // Means nothing while `size` is 0: slot 0 is a real slot, so only `size` tells that the stack
    // is empty.
    std::uint32_t top = 0;
    std::uint32_t size = 0;

    void push(std::uint32_t number) noexcept {
        slotAt(number).nextFree = std::exchange(top, number);
        ++size;
    }
    // Needs `size` above 0, or the count wraps round.
    std::uint32_t pop() noexcept {
        --size;
        return std::exchange(top, slotAt(top).nextFree);
    }
    void moveTo(FreeList& other, std::uint32_t most) noexcept {
        for (; size > 0 && most > 0; --most) other.push(pop());
    }
};

constinit std::mutex poolMutex;
constinit FreeList pool;
constinit std::uint32_t slotsMade = 0;

[[gnu::tls_model("initial-exec")]] constinit thread_local FreeList spare;

void returnToPool(std::uint32_t count) noexcept {
    std::scoped_lock const lock(poolMutex);
    spare.moveTo(pool, count);
}

// Registers the destructor on a thread's first call. `spare` has no destructor itself, so it can
// still be read when this one runs.
void returnSpareSlotsAtThreadExit() noexcept {
    struct Returner {
        ~Returner() { returnToPool(spare.size); }
    };
    thread_local Returner const returner;
}

// The caller holds `poolMutex`. A chunk holds 64 batches (16384 / 256), so a new one is due just
// when `slotsMade` is a multiple of 16384. If the allocation throws, nothing has changed yet.
void makeBatch() {
    if (slotsMade % kSlotsPerChunk == 0) {
        if (slotsMade / kSlotsPerChunk == kMaxChunks) throw std::bad_alloc();
        chunks[slotsMade / kSlotsPerChunk].store(new Slot[kSlotsPerChunk], std::memory_order_release);
    }
    slotsMade += kBatch;
    // Pushed from the highest down, so that the lowest pops first: the first batch pushes 255 to
    // 0, and `take` gets 0.
    for (std::uint32_t i = 1; i <= kBatch; ++i) spare.push(slotsMade - i);
}

void refill() {
    returnSpareSlotsAtThreadExit();
    std::scoped_lock const lock(poolMutex);
    pool.moveTo(spare, kBatch);
    if (spare.size == 0) makeBatch();
}

std::uint32_t numberOf(TavroRef reference) noexcept {
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(reference));
}

std::uint32_t generationOf(TavroRef reference) noexcept {
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(reference) >> kGenerationShift);
}

}  // namespace

TavroRef take(CTDBObject* object) {
    if (spare.size == 0) refill();
    std::uint32_t const number = spare.pop();
    Slot& slot = slotAt(number);
    slot.object.store(object, std::memory_order_relaxed);
    std::uint64_t const generation = slot.generation.load(std::memory_order_relaxed);
    return std::bit_cast<TavroRef>(generation << kGenerationShift | number);
}

void free(TavroRef reference) noexcept {
    Slot& slot = slotAt(numberOf(reference));
    std::uint32_t const next = generationOf(reference) + 1;
    slot.object.store(nullptr, std::memory_order_relaxed);
    slot.generation.store(next, std::memory_order_relaxed);
    if (next < kFirstGeneration) return;  // Out of generations: the slot retires.

    // A thread that only frees never gets to `refill`, so the return of its stack is registered
    // here.
    if (spare.size == 0) returnSpareSlotsAtThreadExit();
    spare.push(numberOf(reference));
    // At 8193 spare slots, 256 go to the pool, where other threads can take them.
    if (spare.size > kMostSpareSlots) returnToPool(kBatch);
}

CTDBObject* find(TavroRef reference) noexcept {
    std::uint32_t const number = numberOf(reference);
    // The low half of an arbitrary value can give a chunk index of up to 262143, past the array's
    // 65536 entries.
    if (number / kSlotsPerChunk >= kMaxChunks) return nullptr;
    Slot const* const chunk = chunks[number / kSlotsPerChunk].load(std::memory_order_acquire);
    if (!chunk) return nullptr;
    Slot const& slot = chunk[number % kSlotsPerChunk];
    if (slot.generation.load(std::memory_order_relaxed) != generationOf(reference)) return nullptr;
    return slot.object.load(std::memory_order_relaxed);
}

std::size_t countTaken() noexcept {
    std::scoped_lock const lock(poolMutex);
    std::size_t taken = 0;
    for (std::uint32_t number = 0; number < slotsMade; ++number) {
        if (slotAt(number).object.load(std::memory_order_relaxed)) ++taken;
    }
    return taken;
}

}  // namespace tavro::vaultbase::slots
