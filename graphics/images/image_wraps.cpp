#include "Shared/Common/ImageManager/trace.h"
#include "platform/vaultbase/store.h"
#include "tavro/graphics/image_fill.h"
#include "tavro/vaultbase/opened_object.h"

using namespace tavro;

namespace {

/// The fill as a document object, if it is one. An object that nobody counts is left out: it is held by a plain
/// pointer, and would end with the first counted one.
CTDBObjectPtr countedObjectOf(CTavroImageFill const* fill) {
    auto* const object = const_cast<CTDBObject*>(dynamic_cast<CTDBObject const*>(fill));
    return CTDBObjectPtr(object && vaultbase::Store::entryOf(*object).counts > 0 ? object : nullptr);
}

}  // namespace

ImageFillWrapBase::ImageFillWrapBase(CTavroImageFill const* fill, char16_t const* className)
    : fill_(fill),
      fillObject_(countedObjectOf(fill)),
      className_(className),
      isUser_(fill && fill->addImageRef() > 0) {}

ImageFillWrapBase::~ImageFillWrapBase() {
    if (isUser_) fill_->releaseImageRef();
}

CxImage* ImageFillWrapBase::loadedImage() const noexcept { return fill_ ? fill_->loadedImage_.get() : nullptr; }

CxImage* ImageFillWrapBase::requireImage(char16_t const* operation) const noexcept {
    auto* const image = loadedImage();
    if (!image) traceImageProblem(u"%s::%s(). The image is broken", className_, operation);
    return image;
}

template <class Number>
Number ImageFillWrapBase::measure(char16_t const* operation, char16_t const* quantity,
                                  Number (CxImage::*getter)() const noexcept) const noexcept {
    auto const* const image = requireImage(operation);
    Number const value = image ? (image->*getter)() : 0;
    if (value == 0) traceImageProblem(u"%s::%s(). The image %s is 0", className_, operation, quantity);
    return value;
}

bool ImageFillWrapBase::report(char16_t const* operation, bool succeeded) const noexcept {
    if (!succeeded) traceImageProblem(u"%s::%s() returns FALSE", className_, operation);
    return succeeded;
}

bool ImageFillWrapBase::copyImageTo(CxImage* target) const noexcept {
    return report(u"cloneImage", target && verifyImage() && attempt([&] { *target = *loadedImage(); }));
}

std::uint32_t ImageFillWrapBase::GetWidth() const noexcept {
    return measure(u"GetWidth", u"width", &CxImage::GetWidth);
}

std::uint32_t ImageFillWrapBase::GetHeight() const noexcept {
    return measure(u"GetHeight", u"height", &CxImage::GetHeight);
}

std::int32_t ImageFillWrapBase::GetSize() const noexcept { return measure(u"GetSize", u"size", &CxImage::GetSize); }

std::uint32_t ImageFillWrapBase::GetXDPI() const noexcept { return measure(u"GetXDPI", u"dpi", &CxImage::GetXDPI); }

std::uint32_t ImageFillWrapBase::GetYDPI() const noexcept { return measure(u"GetYDPI", u"dpi", &CxImage::GetYDPI); }

bool ImageFillWrapBase::IsImageMask() const { return requireImage(u"IsImageMask") && fill_->IsImageMask(); }

// Reading.

CTavroImageFillConstWrap::CTavroImageFillConstWrap(CTavroImageFill const* fill)
    : ImageFillWrapBase(fill, u"CTavroImageFillConstWrap") {}

std::uint32_t CTavroImageFillConstWrap::GetBpp() const noexcept { return measure(u"GetBpp", u"bpp", &CxImage::GetBpp); }

CxImage const& CTavroImageFillConstWrap::GetImage() const noexcept {
    static CxImage const empty;
    auto const* const image = requireImage(u"GetImage");
    return image ? *image : empty;
}

CxImage const* CTavroImageFillConstWrap::getImagePtr() const noexcept { return requireImage(u"getImagePtr"); }

bool CTavroImageFillConstWrap::Encode(CxFile* file, CxImageFormat format) const noexcept {
    return report(u"Encode", verifyImage() && loadedImage()->Encode(file, format));
}

bool CTavroImageFillConstWrap::Save(char16_t const* path, CxImageFormat format) const noexcept {
    return report(u"Save", verifyImage() && loadedImage()->Save(path, format));
}

bool CTavroImageFillConstWrap::cloneImage(CxImage* target) const noexcept { return copyImageTo(target); }

// Writing.

CTavroImageFillWrap::CTavroImageFillWrap(CTavroImageFill* fill) : ImageFillWrapBase(fill, u"CTavroImageFillWrap") {}

CTavroImageFillWrap::~CTavroImageFillWrap() {
    if (fill()) fill()->updateImageFile();
}

std::size_t CTavroImageFillWrap::SizeOf() const {
    auto const opened =
        fillObject() ? vaultbase::OpenedObject(fillObject()->GetReference(), false) : vaultbase::OpenedObject();
    return sizeof(void*) + (fill() ? fill()->SizeOf(true) : 0);
}

CxImage& CTavroImageFillWrap::GetImage() const noexcept {
    auto* const image = requireImage(u"GetImage");
    return image ? *image : standIn_;
}

bool CTavroImageFillWrap::Encode(CxFile* file, CxImageFormat format) const noexcept {
    return report(u"Encode", requireImage(u"Encode") && loadedImage()->Encode(file, format));
}

bool CTavroImageFillWrap::Save(char16_t const* path, CxImageFormat format) const noexcept {
    return requireImage(u"Save") && loadedImage()->Save(path, format);
}

bool CTavroImageFillWrap::cloneImage(CxImage* target) const noexcept {
    if (target) {
        requireImage(u"cloneImage");
    } else {
        traceImageProblem(u"CTavroImageFillWrap::cloneImage(). The input parameter is null");
    }
    return copyImageTo(target);
}
