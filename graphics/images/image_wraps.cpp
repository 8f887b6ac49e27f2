/*
 * Gives callers access to the pixels of an image fill for as long as a wrap lives. The constructor
 * of the common base registers a use with the fill, which loads the image if needed, and the
 * destructor takes that use back. The reading and the writing wrap share the checks, the measuring
 * and the copying of the base, and differ in the table of trace lines they pass to it. The writing
 * wrap also stores the image back in its destructor, which runs before the base gives up the
 * pixels.
 */
#include "Shared/Common/ImageManager/trace.h"
#include "platform/vaultbase/store.h"
#include "tavro/graphics/image_fill.h"
#include "tavro/vaultbase/opened_object.h"

using namespace tavro;

/// Each line names the wrap's class. A null line is not traced by that kind of wrap.
struct tavro::ImageWrapLines {
    // The lines for one measured value: `broken` when there is no loaded image, `zero` when the
    // result is 0.
    struct Measure {
        char16_t const* broken;
        char16_t const* zero;
    };
    Measure width, height, size, xDpi, yDpi, bpp;
    char16_t const* imageBroken;
    char16_t const* maskBroken;
    char16_t const* pointerBroken;
    char16_t const* encodeBroken;
    char16_t const* encodeFailed;
    char16_t const* saveBroken;
    char16_t const* saveFailed;
    char16_t const* cloneWithoutTarget;
    char16_t const* cloneBroken;
    char16_t const* cloneFailed;
};

namespace {

// The null lines belong to checks that the reading wrap makes without a trace or does not make at
// all. Its Encode and Save, for example, test the image with verifyImage and trace just the final
// failure.
constexpr ImageWrapLines kReadLines{
    .width = {u"CTavroImageFillConstWrap::GetWidth(). The image is broken",
              u"CTavroImageFillConstWrap::GetWidth(). The image width is 0"},
    .height = {u"CTavroImageFillConstWrap::GetHeight(). The image is broken",
               u"CTavroImageFillConstWrap::GetHeight(). The image height is 0"},
    .size = {u"CTavroImageFillConstWrap::GetSize(). The image is broken",
             u"CTavroImageFillConstWrap::GetSize(). The image size is 0"},
    .xDpi = {u"CTavroImageFillConstWrap::GetXDPI(). The image is broken",
             u"CTavroImageFillConstWrap::GetXDPI(). The image dpi is 0"},
    .yDpi = {u"CTavroImageFillConstWrap::GetYDPI(). The image is broken",
             u"CTavroImageFillConstWrap::GetYDPI(). The image dpi is 0"},
    .bpp = {u"CTavroImageFillConstWrap::GetBpp(). The image is broken",
            u"CTavroImageFillConstWrap::GetBpp(). The image bpp is 0"},
    .imageBroken = u"CTavroImageFillConstWrap::GetImage(). The image is broken",
    .maskBroken = u"CTavroImageFillConstWrap::IsImageMask(). The image is broken",
    .pointerBroken = u"CTavroImageFillConstWrap::getImagePtr(). The image is broken",
    .encodeBroken = nullptr,
    .encodeFailed = u"CTavroImageFillConstWrap::Encode() returns FALSE",
    .saveBroken = nullptr,
    .saveFailed = u"CTavroImageFillConstWrap::Save() returns FALSE",
    .cloneWithoutTarget = nullptr,
    .cloneBroken = nullptr,
    .cloneFailed = u"CTavroImageFillConstWrap::cloneImage() returns FALSE",
};

// `saveFailed` is null because Save of the writing wrap returns a failed result without a trace of
// its own. `bpp` and `pointerBroken` belong to methods of the reading wrap.
constexpr ImageWrapLines kWriteLines{
    .width = {u"CTavroImageFillWrap::GetWidth(). The image is broken",
              u"CTavroImageFillWrap::GetWidth(). The image width is 0"},
    .height = {u"CTavroImageFillWrap::GetHeight(). The image is broken",
               u"CTavroImageFillWrap::GetHeight(). The image height is 0"},
    .size = {u"CTavroImageFillWrap::GetSize(). The image is broken",
             u"CTavroImageFillWrap::GetSize(). The image size is 0"},
    .xDpi = {u"CTavroImageFillWrap::GetXDPI(). The image is broken",
             u"CTavroImageFillWrap::GetXDPI(). The image dpi is 0"},
    .yDpi = {u"CTavroImageFillWrap::GetYDPI(). The image is broken",
             u"CTavroImageFillWrap::GetYDPI(). The image dpi is 0"},
    .bpp = {nullptr, nullptr},
    .imageBroken = u"CTavroImageFillWrap::GetImage(). The image is broken",
    .maskBroken = u"CTavroImageFillWrap::IsImageMask(). The image is broken",
    .pointerBroken = nullptr,
    .encodeBroken = u"CTavroImageFillWrap::Encode(). The image is broken",
    .encodeFailed = u"CTavroImageFillWrap::Encode() returns FALSE",
    .saveBroken = u"CTavroImageFillWrap::Save(). The image is broken",
    .saveFailed = nullptr,
    .cloneWithoutTarget = u"CTavroImageFillWrap::cloneImage(). The input parameter is null",
    .cloneBroken = u"CTavroImageFillWrap::cloneImage(). The image is broken",
    .cloneFailed = u"CTavroImageFillWrap::cloneImage() returns FALSE",
};

void trace(char16_t const* line) noexcept {
    if (line) traceImageProblem(line);
}

/// The fill as a document object, if it is one. An object that nobody counts is left out: it is held by a plain
/// pointer, and would end with the first counted one.
CTDBObjectPtr countedObjectOf(CTavroImageFill const* fill) {
    // The cast goes sideways, from the image half to the document half of the same object. It
    // gives null for a null fill and for a fill that is not a document object.
    auto* const object = const_cast<CTDBObject*>(dynamic_cast<CTDBObject const*>(fill));
    return CTDBObjectPtr(object && vaultbase::Store::entryOf(*object).counts > 0 ? object : nullptr);
}

}  // namespace

// `isUser_` records whether addImageRef counted a use. A fill without an image returns 0 and must
// not be released later, while a failed load is counted and must be. `fillObject_` keeps a counted
// document object alive for the life of the wrap.
ImageFillWrapBase::ImageFillWrapBase(CTavroImageFill const* fill, ImageWrapLines const& lines)
    : fill_(fill), fillObject_(countedObjectOf(fill)), lines_(&lines), isUser_(fill && fill->addImageRef() > 0) {}

ImageFillWrapBase::~ImageFillWrapBase() {
    // The members are destroyed after this body, so `fillObject_` still holds the fill during the
    // call.
    if (isUser_) fill_->releaseImageRef();
}

// The pointer is fetched from the fill each time and not stored in the wrap. It stays the property
// of the fill and is null if loading failed.
CxImage* ImageFillWrapBase::loadedImage() const noexcept { return fill_ ? fill_->loadedImage_.get() : nullptr; }

CxImage* ImageFillWrapBase::requireImage(char16_t const* brokenLine) const noexcept {
    auto* const image = loadedImage();
    if (!image) trace(brokenLine);
    return image;
}

template <class Number, class Lines>
Number ImageFillWrapBase::measure(Lines const& measureLines,
                                  Number (CxImage::*getter)() const noexcept) const noexcept {
    // Without an image both lines are traced, first `broken` and then `zero`, because the value
    // falls back to 0. An image whose real value is 0 gives just the second.
    auto const* const image = requireImage(measureLines.broken);
    Number const value = image ? (image->*getter)() : 0;
    if (value == 0) trace(measureLines.zero);
    return value;
}

bool ImageFillWrapBase::report(char16_t const* failureLine, bool succeeded) noexcept {
    if (!succeeded) trace(failureLine);
    return succeeded;
}

bool ImageFillWrapBase::copyImageTo(CxImage* target) const noexcept {
    // Copying the loaded image onto itself is a success with nothing to do. The test for null
    // comes first, as otherwise a null target would equal a missing image and count as copied.
    if (target && target == loadedImage()) return true;
    // The checks run from left to right, so the image is not dereferenced unless there is one.
    // `attempt` turns an exception from the copy into false, as this method is noexcept.
    return report(lines().cloneFailed, target && verifyImage() && attempt([&] { *target = *loadedImage(); }));
}

std::uint32_t ImageFillWrapBase::GetWidth() const noexcept { return measure(lines().width, &CxImage::GetWidth); }

std::uint32_t ImageFillWrapBase::GetHeight() const noexcept { return measure(lines().height, &CxImage::GetHeight); }

std::int32_t ImageFillWrapBase::GetSize() const noexcept { return measure(lines().size, &CxImage::GetSize); }

std::uint32_t ImageFillWrapBase::GetXDPI() const noexcept { return measure(lines().xDpi, &CxImage::GetXDPI); }

std::uint32_t ImageFillWrapBase::GetYDPI() const noexcept { return measure(lines().yDpi, &CxImage::GetYDPI); }

// A mask whose image could not be loaded gives false. A loaded image also proves that `fill_` is
// not null.
bool ImageFillWrapBase::IsImageMask() const { return requireImage(lines().maskBroken) && fill_->IsImageMask(); }

// Reading.

CTavroImageFillConstWrap::CTavroImageFillConstWrap(CTavroImageFill const* fill) : ImageFillWrapBase(fill, kReadLines) {}

std::uint32_t CTavroImageFillConstWrap::GetBpp() const noexcept { return measure(lines().bpp, &CxImage::GetBpp); }

CxImage const& CTavroImageFillConstWrap::GetImage() const noexcept {
    // One empty image serves all reading wraps, so callers get a valid reference even without a
    // loaded image. It is const, so nobody can change it for the others.
    static CxImage const empty;
    auto const* const image = requireImage(lines().imageBroken);
    return image ? *image : empty;
}

CxImage const* CTavroImageFillConstWrap::getImagePtr() const noexcept { return requireImage(lines().pointerBroken); }

bool CTavroImageFillConstWrap::Encode(CxFile* file, CxImageFormat format) const noexcept {
    return report(lines().encodeFailed, verifyImage() && loadedImage()->Encode(file, format));
}

bool CTavroImageFillConstWrap::Save(char16_t const* path, CxImageFormat format) const noexcept {
    return report(lines().saveFailed, verifyImage() && loadedImage()->Save(path, format));
}

bool CTavroImageFillConstWrap::cloneImage(CxImage* target) const noexcept { return copyImageTo(target); }

// Writing.

CTavroImageFillWrap::CTavroImageFillWrap(CTavroImageFill* fill) : ImageFillWrapBase(fill, kWriteLines) {}

CTavroImageFillWrap::~CTavroImageFillWrap() {
    // This has to happen here: the base destructor runs next, and its releaseImageRef may drop the
    // pixels that are to be stored.
    if (fill()) fill()->updateImageFile();
}

std::size_t CTavroImageFillWrap::SizeOf() const {
    // `opened` is not used by name. It lasts until the size has been worked out, so the document
    // object stays open while the fill measures itself. A fill without a counted object is
    // measured directly.
    auto const opened =
        fillObject() ? vaultbase::OpenedObject(fillObject()->GetReference(), false) : vaultbase::OpenedObject();
    return sizeof(void*) + (fill() ? fill()->SizeOf(true) : 0);
}

CxImage& CTavroImageFillWrap::GetImage() const noexcept {
    auto* const image = requireImage(lines().imageBroken);
    // Callers can write to the result in both cases, but changes to `standIn_` are lost:
    // updateImageFile passes on just the loaded image. The reference to a loaded image must not
    // outlive the wrap, as the pixels may go with it.
    return image ? *image : standIn_;
}

bool CTavroImageFillWrap::Encode(CxFile* file, CxImageFormat format) const noexcept {
    // A missing image is traced twice, as broken and as a failed encoding. A loaded image that
    // cannot be encoded gives the second line alone.
    return report(lines().encodeFailed, requireImage(lines().encodeBroken) && loadedImage()->Encode(file, format));
}

bool CTavroImageFillWrap::Save(char16_t const* path, CxImageFormat format) const noexcept {
    return requireImage(lines().saveBroken) && loadedImage()->Save(path, format);
}

bool CTavroImageFillWrap::cloneImage(CxImage* target) const noexcept {
    if (target) {
        // Called for its trace alone. copyImageTo below repeats the checks, traces the failure as
        // well and decides the result, so a null target leaves two lines and returns false.
        requireImage(lines().cloneBroken);
    } else {
        trace(lines().cloneWithoutTarget);
    }
    return copyImageTo(target);
}
