/*
 * Keeps images under numeric ids with a reference count, each in a slot that holds its bytes in
 * memory or in a file. Slow work such as storing, loading, hashing and making bitmaps runs without
 * the mutex: a method takes a shared pointer to the slot under the lock, works on it unlocked,
 * then locks again and looks the entry up anew. Two side tables refer to entries by id, the hash
 * index for sharing equal images and the list of cached bitmaps. An entry must leave both before
 * it is erased.
 */
#include <algorithm>
#include <limits>
#include <new>

#include "Shared/Common/ImageManager/slots.h"
#include "Shared/Common/ImageManager/trace.h"
#include "tavro/core/exception.h"
#include "tavro/graphics/image_store.h"

using namespace tavro;

namespace {

using Slot = CTavroImageFillManager::CImageFillSlot;

[[noreturn]] void throwUnknownImage() { throw CTavroCoreImageManagerException(u"Unable to find the image"); }

/// Null on any failure.
template <class Kind>
std::shared_ptr<Slot const> storeIn(CxImage const& image) noexcept {
    return orOnFailure(nullptr, [&] {
        auto const slot = std::make_shared<Kind>();
        // A slot that failed to store is destroyed here, and a file slot then deletes its
        // half-written file.
        return slot->Store(image) ? slot : nullptr;
    });
}

// A cheap test on the header kept in the slot, so that images that merely share a hash need not be
// loaded from a file.
bool mayEqual(Slot const& slot, CxImage const& image) {
    auto const& stored = slot.header();
    auto const* const wanted = image.GetHeader();
    return wanted && stored.biWidth == wanted->biWidth && stored.biHeight == wanted->biHeight &&
           stored.biBitCount == wanted->biBitCount;
}

/// In bytes, as the budget of cached bitmaps counts them: without row padding, and one more.
std::int64_t dibSize(windows::BITMAPINFOHEADER const& header) {
    constexpr std::int64_t kBitsPerByte = 8;
    // Widened before multiplying, so the product is not limited to 32 bits. A 10 x 10 image at 24
    // bits counts as 24 * 10 * 10 / 8 + 1 = 301 bytes, although its padded rows take 320.
    return std::int64_t{header.biBitCount} * header.biHeight * header.biWidth / kBitsPerByte + 1;
}

}  // namespace

CTavroImageFillManager& GetImageFillManager() {
    // Made on first use and never deleted, so code that runs during process exit can still call
    // it.
    static auto* const store = new CTavroImageFillManager;
    return *store;
}

CTavroImageFillManager::CTavroImageFillManager() = default;
CTavroImageFillManager::~CTavroImageFillManager() = default;

// Storing and releasing.

std::uint32_t CTavroImageFillManager::CreateImageFillObject(CxImage const& image, bool share) {
    // An empty image is hashed only to be looked for.
    auto const hash = share || image.IsValid() ? CalcImageHash(&image) : 0;
    // The reference for the caller has already been added by shareEqual, so the id can be returned
    // as it is.
    if (auto const sharedId = share ? shareEqual(image, hash) : 0) return sharedId;
    // This only reports. An invalid image goes on to the slots, which refuse it, and the answer
    // becomes 0.
    if (GetImageDataSize(image) == 0) {
        traceImageProblem(u"CTavroImageFillManager::CreateImageFillObject(). The image data size is 0");
    }
    auto slot = storeBySize(image);
    if (!slot) slot = storeIn<COnDiskImageFillSlot>(image);
    auto const id = slot ? orOnFailure(0, [&] { return insert(slot, hash); }) : 0;
    if (id == 0) traceImageProblem(u"CTavroImageFillManager::CreateImageFillObject() returns 0");
    return id;
}

auto CTavroImageFillManager::storeBySize(CxImage const& image) const noexcept -> SlotPtr {
    // An image of exactly the limit still goes into memory.
    return GetImageDataSize(image) > limits_.inMemoryBytes ? storeIn<CMappedImageFillSlot>(image)
                                                           : storeIn<CInMemoryImageFillSlot>(image);
}

std::uint32_t CTavroImageFillManager::insert(SlotPtr slot, std::uint64_t hash) {
    std::scoped_lock const lock(mutex_);
    // Ids are not used twice. When they run out the call fails, because wrapping around would give
    // 0, which means failure.
    if (lastId_ == std::numeric_limits<std::uint32_t>::max()) return 0;
    auto& entry = entries_[lastId_ + 1];
    entry.slot = std::move(slot);
    // Raised only once the entry exists, so an exception from the map leaves the counter as it
    // was.
    ++lastId_;
    attempt([&] { index(lastId_, entry, hash); });  // Without it the image is merely not found for sharing.
    return lastId_;
}

void CTavroImageFillManager::AddImageRef(std::uint32_t id) {
    std::scoped_lock const lock(mutex_);
    ++at(id).references;
}

std::int32_t CTavroImageFillManager::ReleaseImage(std::uint32_t id) {
    SlotPtr released;  // Outlives the lock: deleting a file can be slow.
    std::scoped_lock const lock(mutex_);
    auto& entry = at(id);
    if (--entry.references > 0) return static_cast<std::int32_t>(entry.references);
    // Both side tables are cleared before the erase, since nextCandidate and ReserveDibCache look
    // up the ids they find there with at(), which throws for an unknown one.
    dropBitmap(id, entry);
    unindex(id, entry);
    released = std::move(entry.slot);
    entries_.erase(id);
    return 0;
}

CxImage* CTavroImageFillManager::GetImage(std::uint32_t id) const {
    auto const slot = slotOf(id);
    if (!slot) throwUnknownImage();
    auto* const image = new (std::nothrow) CxImage;
    // The answer of Load is not passed on: if it fails, the caller gets an empty image. Null means
    // that the image object could not be allocated. The store keeps no pointer to the result.
    if (image) slot->Load(*image);
    return image;
}

void CTavroImageFillManager::UpdateImage(std::uint32_t id, CxImage const* image) noexcept {
    if (!image || !slotOf(id)) return;
    // The new slot is complete before the entry is touched, so a failure leaves the old image in
    // place.
    auto slot = storeBySize(*image);
    if (!slot) return traceImageProblem(u"CTavroImageFillManager::UpdateImage(). The image failed to store");
    auto const hash = CalcImageHash(image);

    std::scoped_lock const lock(mutex_);
    // Looked up again because the id may have been released while the image was being stored.
    auto* const entry = find(id);
    if (!entry) return;
    dropBitmap(id, *entry);
    // The old slot moves into the local variable, which was declared before the lock and so is
    // destroyed after unlocking.
    entry->slot.swap(slot);
    unindex(id, *entry);
    attempt([&] { index(id, *entry, hash); });
}

// Finding entries.

auto CTavroImageFillManager::slotOf(std::uint32_t id) const -> SlotPtr {
    // The returned pointer keeps the slot readable after the lock is gone, even if the image is
    // released meanwhile.
    std::scoped_lock const lock(mutex_);
    auto const found = entries_.find(id);
    return found == entries_.end() ? nullptr : found->second.slot;
}

// The caller must hold the mutex for as long as it uses the pointer.
auto CTavroImageFillManager::find(std::uint32_t id) noexcept -> Entry* {
    auto const found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

/// Null when another thread has released or replaced the image since `slot` was taken.
auto CTavroImageFillManager::findUnchanged(std::uint32_t id, SlotPtr const& slot) noexcept -> Entry* {
    auto* const entry = find(id);
    // Comparing addresses is enough: the caller's pointer keeps its slot alive, so a new slot
    // cannot have the same address.
    return entry && entry->slot == slot ? entry : nullptr;
}

auto CTavroImageFillManager::at(std::uint32_t id) -> Entry& {
    auto* const entry = find(id);
    if (!entry) throwUnknownImage();
    return *entry;
}

// Sharing equal images.

std::uint32_t CTavroImageFillManager::FindEqualImage(CxImage const& image) const {
    // Takes no reference, so the id is good only while someone else holds the image.
    // CreateImageFillObject with sharing finds and takes it.
    return findEqual(image, CalcImageHash(&image)).id;
}

auto CTavroImageFillManager::nextCandidate(std::uint64_t hash, std::uint32_t afterId) const -> Match {
    std::scoped_lock const lock(mutex_);
    // Walks the ids of one hash in rising order without keeping an iterator across calls, so
    // entries may come and go in between. With pairs (7,3), (7,9) and (8,1), hash 7 gives 3 after
    // 0, 9 after 3, and then an empty match.
    auto const next = hashIndex_.upper_bound({hash, afterId});
    if (next == hashIndex_.end() || next->first != hash) return {};
    return {next->second, entries_.at(next->second).slot};
}

auto CTavroImageFillManager::findEqual(CxImage const& image, std::uint64_t hash) const -> Match {
    for (auto candidate = nextCandidate(hash, 0); candidate.slot; candidate = nextCandidate(hash, candidate.id)) {
        CxImage stored;
        // Ordered by cost: header first, then the load, then the bytes. An image that cannot be
        // loaded is passed over.
        if (mayEqual(*candidate.slot, image) && candidate.slot->Load(stored) && ImagesEqual(stored, image)) {
            return candidate;
        }
    }
    return {};
}

std::uint32_t CTavroImageFillManager::shareEqual(CxImage const& image, std::uint64_t hash) {
    auto const match = findEqual(image, hash);
    std::scoped_lock const lock(mutex_);
    // The match was found without the lock. If it has gone since, or there was none, the answer is
    // 0 and the caller stores the image anew.
    auto* const entry = findUnchanged(match.id, match.slot);
    if (!entry) return 0;
    ++entry->references;
    return match.id;
}

void CTavroImageFillManager::AddToHashIndex(std::uint32_t id, CxImage const* image) {
    auto const slot = slotOf(id);
    if (!slot) return;
    CxImage stored;
    // Without an image from the caller, the stored one is loaded and hashed.
    if (!image) slot->Load(stored);
    auto const hash = CalcImageHash(image ? image : &stored);
    std::scoped_lock const lock(mutex_);
    if (auto* const entry = findUnchanged(id, slot)) index(id, *entry, hash);
}

void CTavroImageFillManager::RemoveFromHashIndex(std::uint32_t id) noexcept {
    std::scoped_lock const lock(mutex_);
    if (auto* const entry = find(id)) unindex(id, *entry);
}

void CTavroImageFillManager::index(std::uint32_t id, Entry& entry, std::uint64_t hash) {
    // Room is made first so that push_back cannot throw after the pair has entered the index.
    // Otherwise unindex would not know of that pair and it would outlive the entry.
    entry.hashes.reserve(entry.hashes.size() + 1);
    if (hashIndex_.emplace(hash, id).second) entry.hashes.push_back(hash);
}

void CTavroImageFillManager::unindex(std::uint32_t id, Entry& entry) noexcept {
    for (auto const hash : entry.hashes) hashIndex_.erase({hash, id});
    entry.hashes.clear();
}

// The bitmap cache.

SImageCache CTavroImageFillManager::GetCache(std::uint32_t id) { return PinCache(id)->cache; }

std::shared_ptr<CachedBitmap> CTavroImageFillManager::PinCache(std::uint32_t id) {
    std::unique_lock lock(mutex_);
    if (auto const& cached = at(id).bitmap) return cached;
    auto const slot = at(id).slot;
    lock.unlock();

    // Made without the lock, so two threads may each make one. The first to return puts its own
    // into the cache, and the other drops its own and takes that one.
    auto made = std::make_shared<CachedBitmap>();
    made->cache = {slot->transparentIndex(), slot->CreateDIB()};
    // Slots that give no bitmap still report their transparent index; nothing is cached for them.
    if (!made->cache.bitmap) return made;

    lock.lock();
    auto* const entry = findUnchanged(id, slot);
    // The image was released or replaced meanwhile. The caller still gets its bitmap, but it does
    // not enter the cache.
    if (!entry) return made;
    if (!entry->bitmap) ReserveDibCache(id, *entry, made);
    return entry->bitmap;
}

void CTavroImageFillManager::ReserveDibCache(std::uint32_t id, Entry& entry, std::shared_ptr<CachedBitmap> bitmap) {
    auto const size = dibSize(entry.slot->header());
    // The list node is allocated before anything changes, as the splice below cannot throw. New
    // bitmaps join at the end and a hit does not move them, so the one made first is dropped
    // first.
    std::list<CachedDib> arrival{{id, size}};
    auto const isFull = [&] { return dibBytes_ + size > limits_.dibBytes || dibs_.size() > limits_.dibCount; };
    if (isFull()) {
        while (!dibs_.empty() && isFull()) dropBitmap(dibs_.front().id, at(dibs_.front().id));
        if (dibs_.empty()) limits_.dibBytes = size;
    }
    dibBytes_ += size;
    dibs_.splice(dibs_.end(), arrival);
    entry.bitmap = std::move(bitmap);
}

void CTavroImageFillManager::dropBitmap(std::uint32_t id, Entry& entry) noexcept {
    if (!entry.bitmap) return;
    // An entry has a bitmap exactly when the list has its id, so the search cannot miss. Those who
    // hold the pointer from PinCache keep the bitmap alive after this.
    auto const listed = std::ranges::find(dibs_, id, &CachedDib::id);
    dibBytes_ -= listed->size;
    dibs_.erase(listed);
    entry.bitmap.reset();
}
