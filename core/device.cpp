/*
 * Supplies drawing code with its device context, opened fonts and clip shapes, and with a test of
 * how two rectangles lie to each other. `TavroDeviceContextInfo` keeps one entry per font, whereas
 * `TavroDeviceContextCache` remembers only the clip shape asked for last. The rectangle test
 * compares edges with a tolerance, so tiny rounding differences do not change its answer.
 */
#include "tavro/core/device.h"

#include "tavro/text/font.h"

using namespace tavro;
using Folix_Export::PDFRECT;

namespace {

constexpr double kEdgeTolerance = 0.0001;

// Edges at 10.00005 and 10 count as equal, while 10.001 exceeds 10.
bool exceeds(double edge, double other) { return edge - other > kEdgeTolerance; }

bool contains(PDFRECT const& outer, PDFRECT const& inner) {
    return !exceeds(outer.x1, inner.x1) && !exceeds(outer.y1, inner.y1) && !exceeds(inner.x2, outer.x2) &&
           !exceeds(inner.y2, outer.y2);
}

}  // namespace

ITavroDeviceContextBase::~ITavroDeviceContextBase() = default;

TavroDeviceContextInfo::TavroDeviceContextInfo(ITavroDeviceContextBase* device, CTavroDeviceContextType type,
                                               TavroRef object, CTavroDeviceContextSubType subType)
    : TavroDeviceContextInfo(device, type, object, subType, nullptr) {}

TavroDeviceContextInfo::TavroDeviceContextInfo(ITavroDeviceContextBase* device, CTavroDeviceContextType type,
                                               TavroRef object, CTavroDeviceContextSubType subType,
                                               windows::HDC context)
    : device_(device), subType_(subType), type_(type), object_(object), context_(context) {}

TavroDeviceContextInfo::~TavroDeviceContextInfo() = default;

CTavroFont const* TavroDeviceContextInfo::GetFont(TavroRef font) const {
    // Looking up a new font adds an empty entry; as long as it stays empty, each further call
    // tries to open the font again. The pointer returned is borrowed from the entry.
    auto& cached = fonts_[font];
    if (!cached) cached.Open(font);
    return cached.get();
}

CTavroFont const* TavroDeviceContextInfo::GetFontByID(std::uint32_t id) const {
    // Ids have a meaning only within a document, so without an object, or with one outside any
    // document, there is no font to find.
    CTavroDocBase const* const document = object_ ? object_->GetDocument() : nullptr;
    return document ? GetFont(document->ToTavroRef(id)) : nullptr;
}

windows::HDC TavroDeviceContextInfo::GetDirectContext() const noexcept {
    // For other types the result is null even if a context was given to the constructor.
    return type_ == CTavroDeviceContextType::GDI || type_ == CTavroDeviceContextType::GDIPlus ? context_ : nullptr;
}

TavroDeviceContextCache::~TavroDeviceContextCache() = default;

CTDBObjectPtr const& TavroDeviceContextCache::GetClipShapeCache(TavroRef clipShape) {
    // Asking for A, B and A again opens three times. The returned reference is to the cached
    // member, so the next different shape changes what it shows.
    if (clipShape != reference_) {
        opened_ = vaultbase::OpenedObject(clipShape, false);
        clipShape_ = CTDBObjectPtr(opened_.get());
        // Recorded last, so that after an opening that throws the same shape is tried again.
        reference_ = clipShape;
    }
    return clipShape_;
}

TavroRectRelation ClassifyRectRelation(PDFRECT const& first, PDFRECT const& second) noexcept {
    using enum TavroRectRelation;
    // Rectangles that merely touch are not apart: x ranges 0 to 10 and 10 to 20 at the same height
    // come out as `Overlapping`. The first corner must hold the smaller coordinates.
    if (exceeds(first.x1, second.x2) || exceeds(second.y1, first.y2) || exceeds(second.x1, first.x2) ||
        exceeds(first.y1, second.y2)) {
        return Apart;
    }
    bool const firstInside = contains(second, first);
    // Each containing the other means equal within the tolerance.
    if (contains(first, second)) return firstInside ? Equal : SecondInside;
    return firstInside ? FirstInside : Overlapping;
}
