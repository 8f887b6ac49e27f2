// The pixels of all pictures of the process, kept outside the documents so that thousands of them need little memory.
// Image fills use the store on their own; a host needs this header only to change its limits.
//
// Any thread may call any operation. Pixels are copied, compared and written with no lock held.
//
// A forked child may load, replace and release the images it inherits; their temporary files stay its parent's, and
// only the parent deletes them.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "tavro/export.h"
#include "tavro/graphics/image_cache.h"

class CxImage;

/// Holds images under counted ids: small ones in memory, large ones in temporary files. Equal images can share an id,
/// and a bounded cache keeps bitmaps for drawing. Id 0 means no image, and no id is given out twice.
///
/// Unless it says otherwise, an operation throws `CTavroCoreImageManagerException` for an id that is not held.
class TAVRO_API CTavroImageFillManager {
public:
    class CImageFillSlot;

    /// They may be changed at any time, and count from the next image or bitmap on.
    struct Limits {
        /// The cache's bytes. Whenever making room empties the cache, this becomes the size of the arriving bitmap.
        std::atomic<std::int64_t> dibBytes = 20'000'000;
        /// The cache is trimmed to this many bitmaps before it takes one more.
        std::atomic<std::uint64_t> dibCount = 300;
        /// An image with a greater `GetImageDataSize` goes to a file.
        std::atomic<std::uint64_t> inMemoryBytes = 131'072;
    };

    /// A store apart from the one of `GetImageFillManager`, which is the one that fills use.
    CTavroImageFillManager();
    virtual ~CTavroImageFillManager();

    Limits& GetLimits() noexcept { return limits_; }

    /// Stores a copy of the image and gives its id with one reference; 0 on failure. With `share`, an equal image
    /// that is stored already gets one more reference instead. An image with an alpha plane loses its transparent
    /// colour, and a transparent colour that its palette holds twice is changed slightly to be unique.
    std::uint32_t CreateImageFillObject(CxImage const& image, bool share);
    void AddImageRef(std::uint32_t id);
    /// Answers the references left. The last one takes the image, its file and its bitmap with it.
    std::int32_t ReleaseImage(std::uint32_t id);

    /// A new copy that the caller owns: empty when it cannot be read back, null when memory runs out.
    CxImage* GetImage(std::uint32_t id) const;
    /// Replaces the image for every holder of the id. Ignores null and an id that is not held. When the new image
    /// cannot be stored, the old one stays and the failure is traced.
    void UpdateImage(std::uint32_t id, CxImage const* image) noexcept;

    /// The image as a bitmap, made on first demand. The store deletes it when it needs room for others.
    SImageCache GetCache(std::uint32_t id);
    /// `GetCache` for use while other threads draw too: the bitmap lasts at least as long as the answer, never null.
    std::shared_ptr<tavro::CachedBitmap> PinCache(std::uint32_t id);

    /// The lowest id whose image equals this one, or 0.
    std::uint32_t FindEqualImage(CxImage const& image) const;
    /// Lets `FindEqualImage` find the id by the hash of `image`, or for null by that of the stored image. These two
    /// ignore an id that is not held.
    void AddToHashIndex(std::uint32_t id, CxImage const* image);
    void RemoveFromHashIndex(std::uint32_t id) noexcept;

    /// Made of the dimensions and of the bytes on the two diagonals, the middle row and the middle column.
    static std::uint64_t CalcImageHash(CxImage const* image) noexcept;
    /// Same depth, size, palette, resolution, pixels and transparency. An empty image equals nothing.
    static bool ImagesEqual(CxImage const& first, CxImage const& second) noexcept;
    /// The bytes of the rows and the alpha plane.
    static std::uint64_t GetImageDataSize(CxImage const& image) noexcept;

private:
    /// A stored slot never changes, so whoever holds it can read it without the lock.
    using SlotPtr = std::shared_ptr<CImageFillSlot const>;

    struct Entry {
        SlotPtr slot;
        std::uint32_t references = 1;
        std::vector<std::uint64_t> hashes;  ///< Where the id stands in the hash index.
        std::shared_ptr<tavro::CachedBitmap> bitmap;
    };
    struct CachedDib {
        std::uint32_t id;
        std::int64_t size;
    };
    struct Match {
        std::uint32_t id = 0;
        SlotPtr slot;
    };

    SlotPtr storeBySize(CxImage const& image) const noexcept;
    SlotPtr slotOf(std::uint32_t id) const;
    std::uint32_t insert(SlotPtr slot, std::uint64_t hash);
    Match nextCandidate(std::uint64_t hash, std::uint32_t afterId) const;
    Match findEqual(CxImage const& image, std::uint64_t hash) const;
    std::uint32_t shareEqual(CxImage const& image, std::uint64_t hash);

    // These need the lock.
    Entry* find(std::uint32_t id) noexcept;
    Entry* findUnchanged(std::uint32_t id, SlotPtr const& slot) noexcept;
    Entry& at(std::uint32_t id);
    void index(std::uint32_t id, Entry& entry, std::uint64_t hash);
    void unindex(std::uint32_t id, Entry& entry) noexcept;
    void ReserveDibCache(std::uint32_t id, Entry& entry, std::shared_ptr<tavro::CachedBitmap> bitmap);
    void dropBitmap(std::uint32_t id, Entry& entry) noexcept;

    Limits limits_;
    mutable std::mutex mutex_;
    std::map<std::uint32_t, Entry> entries_;
    std::uint32_t lastId_ = 0;
    std::list<CachedDib> dibs_;  ///< Oldest first.
    std::int64_t dibBytes_ = 0;
    std::set<std::pair<std::uint64_t, std::uint32_t>> hashIndex_;  ///< Hash and id.
};

/// The store of the process. It is never destroyed, so global objects may hold images.
TAVRO_API CTavroImageFillManager& GetImageFillManager();
