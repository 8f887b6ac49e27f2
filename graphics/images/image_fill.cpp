/*
 * Keeps an image as an ID in the image manager, where each fill with a nonzero ID owns one
 * reference. Copying a fill adds a reference instead of copying pixels, and the destructor gives
 * it back. The pixels are loaded apart from that: the first addImageRef fetches them, later calls
 * share them, and the releaseImageRef that brings the count to 0 drops them. Changes to loaded
 * pixels reach the manager through updateImageFile, which has to run before that last release.
 */
#include "tavro/graphics/image_fill.h"

#include <utility>

#include "Shared/Common/ImageManager/trace.h"
#include "platform/pixmill/colors.h"
#include "tavro/graphics/image_store.h"
#include "tavro/tpal/numeric.h"

using namespace tavro;

namespace {

constexpr std::size_t kSizeAtRest = 21;
constexpr std::size_t kSizeAroundLoadedImage = 549;

/// A new `Fill`; null, with that line traced, when memory runs out.
template <class Fill>
Fill* create(char16_t const* failureLine, auto const&... arguments) {
    auto* const fill = orOnFailure(nullptr, [&] { return new Fill(arguments...); });
    if (!fill) traceImageProblem(failureLine);
    return fill;
}

// Takes ownership of `newFill`, so the new fill is deleted if the assignment throws. A null fill
// is passed through as null.
CTavroFill* assigned(CTavroImageFill* newFill, CTavroImageFill const& source) {
    std::unique_ptr<CTavroImageFill> copy(newFill);
    if (copy) *copy = source;
    return copy.release();
}

windows::RGBQUAD premultiplied(windows::RGBQUAD color, std::uint8_t alpha) {
    double const factor = alpha / double{pixmill::kFullLevel};
    auto const scaled = [&](std::uint8_t level) { return truncateTo<std::uint8_t>(level * factor); };
    return pixmill::colorOf(scaled(color.rgbRed), scaled(color.rgbGreen), scaled(color.rgbBlue));
}

}  // namespace

CTavroImageFill::CTavroImageFill(CxImage const& image, bool share, bool mask, std::int32_t opacity)
    : CTavroImageFill(share, opacity) {
    mask_ = mask;
    if (image.IsValid()) {
        imageId_ = GetImageFillManager().CreateImageFillObject(image, share);
    } else {
        // A broken image does not stop construction. The fill simply gets no image ID, and methods
        // such as getCache and addImageRef treat it as empty.
        traceImageProblem(u"CTavroImageFill::CTavroImageFill(). The input image is broken");
    }
}

CTavroImageFill::CTavroImageFill(bool share, std::int32_t opacity) noexcept
    : CTavroFill(TavroFillKind::Image), opacity_(opacity), share_(share) {}

CTavroImageFill::CTavroImageFill(CTavroImageFill const& other) : CTavroImageFill(other.share_, other.opacity_) {
    // The assignment takes over the image reference and the opacity but not the mask flag, which
    // is why that one is set separately.
    mask_ = other.mask_;
    *this = other;
}

CTavroImageFill::CTavroImageFill(CTavroImageFill&& other) noexcept : CTavroImageFill(other.share_, other.opacity_) {
    mask_ = other.mask_;
    std::swap(imageId_, other.imageId_);
}

CTavroImageFill& CTavroImageFill::operator=(CTavroImageFill&& other) noexcept {
    // No reference count changes in the swap. The former image of this fill passes to `other`,
    // whose destructor releases it.
    std::swap(imageId_, other.imageId_);
    opacity_ = other.opacity_;
    return *this;
}

CTavroImageFill& CTavroImageFill::operator=(CTavroImageFill const& other) {
    if (imageId_ != other.imageId_) {
        // The new reference is taken before the old one is given up, so if taking it throws, the
        // fill still has its former image. Going from ID 5 to 7 adds a reference to 7, then
        // releases 5. Equal IDs, as in self-assignment, leave the counts alone.
        if (other.imageId_ != 0) GetImageFillManager().AddImageRef(other.imageId_);
        if (auto const former = std::exchange(imageId_, other.imageId_)) GetImageFillManager().ReleaseImage(former);
    }
    opacity_ = other.opacity_;
    return *this;
}

CTavroImageFill::~CTavroImageFill() {
    if (useCount_ != 0 || loadedImage_) {
        traceImageProblem(u"CTavroImageFill::~CTavroImageFill(). The image is still in use");
    }
    // An exception must not leave a destructor, so a failing release is caught here.
    if (imageId_ != 0) attempt([&] { GetImageFillManager().ReleaseImage(imageId_); });
}

CTavroFill* CTavroImageFill::Create(CxImage const& image, bool share, std::int32_t opacity) {
    return create<CTavroImageFill>(u"CTavroImageFill::Create() returns null", image, share, false, opacity);
}

CTavroFill* CTavroImageFill::CloneFill() const {
    // The clone starts without an image and opaque. The assignment then gives it the same image
    // ID, with a reference of its own, and the real opacity.
    return assigned(create<CTavroImageFill>(u"CTavroImageFill::CloneFill() returns null", share_, kOpaque), *this);
}

std::size_t CTavroImageFill::SizeOf(bool) const {
    return loadedImage_ ? loadedImage_->GetSize() + kSizeAroundLoadedImage : kSizeAtRest;
}

CTavroImageFillWrap CTavroImageFill::GetImage() { return CTavroImageFillWrap(this); }

CTavroImageFillConstWrap CTavroImageFill::GetImage() const { return CTavroImageFillConstWrap(this); }

SImageCache CTavroImageFill::getCache() const {
    return imageId_ == 0 ? SImageCache{} : GetImageFillManager().GetCache(imageId_);
}

bool CTavroImageFill::IsImageMask() const { return mask_; }

std::uint32_t CTavroImageFill::addImageRef() const {
    if (imageId_ == 0) {
        traceImageProblem(u"CTavroImageFill::addImageRef(). No image assigned");
        return 0;
    }
    // Loading is tried only when the count is 0. If it fails, the use is still counted, so the
    // result is above 0 and needs its releaseImageRef. Further calls do not try again until the
    // count is back at 0.
    if (useCount_ == 0) {
        loadedImage_.reset(GetImageFillManager().GetImage(imageId_));
        // Remembered because an assignment may change `imageId_` while the old pixels are still
        // loaded. updateImageFile compares the two, so those pixels are not written to the new
        // image.
        loadedId_ = imageId_;
    }
    if (!loadedImage_) traceImageProblem(u"CTavroImageFill::addImageRef(). The image failed to create");
    return ++useCount_;
}

void CTavroImageFill::releaseImageRef() const noexcept {
    if (imageId_ == 0 && loadedImage_) {
        traceImageProblem(u"CTavroImageFill::releaseImageRef(). The image has not been created");
    }
    // Each call has to match one addImageRef that returned more than 0. With two users the count
    // goes from 2 to 1 and the pixels stay; the next call drops them.
    if (--useCount_ == 0) loadedImage_.reset();
}

void CTavroImageFill::updateImageFile() const noexcept {
    if (loadedImage_ && loadedId_ == imageId_) GetImageFillManager().UpdateImage(imageId_, loadedImage_.get());
}

void CTavroImageFill::alphaProcessing(CxImage& image) noexcept {
    // Images without alpha, or with a transparent colour, are left as they are. In the others,
    // opaque pixels are skipped, as full alpha would not change their colour.
    if (!image.HasAlpha() || image.HasTransparentColor()) return;
    for (std::uint32_t y = 0; y < image.GetHeight(); ++y) {
        for (std::uint32_t x = 0; x < image.GetWidth(); ++x) {
            auto const alpha = image.GetPixelAlpha(x, y);
            if (alpha != CxImage::kOpaque) image.SetPixelColor(x, y, premultiplied(image.GetPixelColor(x, y), alpha));
        }
    }
}

CTavroFill* CTavroImageWatermarkFill::Create(CxImage const& image, bool share) {
    return create<CTavroImageWatermarkFill>(u"CTavroImageWatermarkFill::Create() returns null", image, share);
}

CTavroFill* CTavroImageWatermarkFill::CloneFill() const {
    return assigned(create<CTavroImageWatermarkFill>(u"CTavroImageWatermarkFill::CloneFill() returns null", IsShared()),
                    *this);
}
