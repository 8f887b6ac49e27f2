/*
 * Draws an image shape on a device and answers selection and bounding box queries for it through
 * the shared shape helpers. In drawing, a shape out of view counts as drawn; otherwise the fill
 * object is opened, its cached bitmap pinned, the clipping part filled and the finished record
 * handed to the device. For an image mask, the bitmap's two-entry colour table is first rewritten
 * with the shape's line colour, and the lock on that table is held until the device is done.
 */
#include <array>

#include "Shared/Common/ImageManager/trace.h"
#include "graphics/shapes/clipping.h"
#include "graphics/shapes/drawing.h"
#include "platform/pixmill/colors.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/image_fill_obj.h"
#include "tavro/graphics/image_store.h"

using namespace tavro;
using Folix_Export::PDFRECT;

namespace {

using MaskColors = std::array<windows::RGBQUAD, 2>;

/// A device tells the transparent pixels by their colour, so they get the one that is farthest from the ink.
MaskColors maskColors(std::int32_t transparentIndex, windows::RGBQUAD ink) {
    // The average of the three channels decides: 100, 120 and 140 give 120, which is below 128, so
    // that ink counts as dark and gets white paper. Lighter ink gets black paper.
    constexpr int kMiddleGrey = 128;
    bool const isDark = (ink.rgbRed + ink.rgbGreen + ink.rgbBlue) / 3 < kMiddleGrey;
    auto const paper = isDark ? pixmill::kWhite : windows::RGBQUAD{};
    switch (transparentIndex) {
        case 0: return {paper, ink};
        case 1: return {ink, paper};
        case SImageCache::kAlphaPlane: return {ink, {}};
        default: return {};
    }
}

void setColors(windows::HBITMAP bitmap, MaskColors const& colors) {
    // SetDIBColorTable works on the bitmap selected into a context, hence the temporary one. The
    // former bitmap goes back before the context is deleted, which frees this one to be selected
    // elsewhere.
    auto const context = windows::CreateCompatibleDC(nullptr);
    if (!context) throw std::bad_alloc();
    auto const former = windows::SelectObject(context, bitmap);
    windows::SetDIBColorTable(context, 0, colors.size(), colors.data());
    windows::SelectObject(context, former);
    windows::DeleteDC(context);
}

/// `getCache`, in a form that other threads cannot evict.
std::shared_ptr<CachedBitmap> pinnedCacheOf(CTavroImageFill const& fill) {
    return fill.GetImageID() ? GetImageFillManager().PinCache(fill.GetImageID()) : std::make_shared<CachedBitmap>();
}

}  // namespace

bool CTavroImage::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache, PDFRECT const* clip) {
    return drawObject(*this, info, [&](ITavroDeviceContextBase& device) {
        if (!objectIsVisible(info, getShapeBounds(), clip, nullptr)) return true;
        auto const fill = openForRead<CTavroImageFillObj>(fillObject_);
        auto const pinned = pinnedCacheOf(*fill);

        TavroImageInfo record;
        record.transparentIndex = pinned->cache.transparentIndex;
        record.bitmap = pinned->cache.bitmap;
        record.matrix = &GetTransformMatrix();
        record.object = this;
        record.deviceInfo = info;
        record.isMask = fill->IsImageMask();

        // Declared after `pinned`, which owns the mutex, so that it unlocks before the pin ends.
        // Only masks take the lock, since other images leave the colour table as it is.
        std::unique_lock colorsInUse(pinned->colorsInUse, std::defer_lock);
        if (record.isMask && record.bitmap) {
            colorsInUse.lock();
            setColors(record.bitmap, maskColors(record.transparentIndex, pixmill::unpacked(GetLineColor())));
        }
        fillClippingPart(record, *this, cache, clip);
        return device.DrawImage(record) == 0;
    });
}

bool CTavroImage::identify(TavroDeviceContextInfo const* info, PDFRECT const& rectangle, CTavroSelectionType mode,
                           std::vector<TavroSelectionItem*>& items, TavroRef reference) {
    return identifyWholeShape(*this, info, rectangle, mode, items, reference);
}

bool CTavroImage::getBBox(TavroDeviceContextInfo const* info, PDFRECT const& clip, std::vector<TavroBBox>& boxes) {
    return succeedsOrTraced(u"CTavroImage::getBBox(). catch(...)",
                            [&] { return appendDeviceBox(*this, info, clip, boxes); });
}
