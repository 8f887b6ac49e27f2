#pragma once

#include <cstdint>
#include <mutex>

#include "tavro/windows/bitmap.h"

/// A stored image as a device draws it.
struct SImageCache {
    static constexpr std::int32_t kNoTransparency = -2;
    static constexpr std::int32_t kAlphaPlane = -1;

    /// The palette index of the transparent colour, or one of the two constants.
    std::int32_t transparentIndex = kNoTransparency;
    /// Belongs to the image store. Null when no bitmap can be made; the image is then drawn from its fill.
    tavro::windows::HBITMAP bitmap = nullptr;
};

namespace tavro {

/// Owns the bitmap of an `SImageCache` on behalf of the image store and of those who are drawing it.
struct CachedBitmap {
    ~CachedBitmap() { windows::DeleteObject(cache.bitmap); }

    SImageCache cache;
    /// Held from giving a mask its colours until it is drawn, since documents on other threads may share the bitmap.
    std::recursive_mutex colorsInUse;
};

}  // namespace tavro
