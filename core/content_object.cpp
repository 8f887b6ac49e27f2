/*
 * Links page content to a layer and a clip shape, and carries its blend mode and opacities. The
 * layer link is one-sided, while the clip link has two sides: the shape is told which objects use
 * it. `SetTavroClipPolygonRef` keeps both sides in step, so a new clip shape has to be set through
 * it.
 */
#include "tavro/core/content_object.h"

#include "tavro/core/layer.h"
#include "tavro/core/object_ptr.h"
#include "tavro/graphics/graphic_shape.h"

using namespace tavro;

namespace {

constexpr std::uint64_t kOwnSize = 22;

}  // namespace

int CTavroObjectOfContent::SetTavroPDFLayerRef(TavroRef layer) {
    // A reference that does not open as a layer gives 0 and keeps the old layer; null takes the
    // layer away.
    return layer && !openForRead<CTavroLayer>(layer) ? 0 : store(layer_, layer);
}

int CTavroObjectOfContent::SetTavroClipPolygonRef(TavroRef clipShape) {
    TDBAssertWriteAllowed(this);
    auto const next = clipShape ? openForWrite<CTavroClipShape>(clipShape) : CTDBObjectPtrT<CTavroClipShape>();
    if (clipShape && !next) return 0;
    if (next) TDBAssertWriteAllowed(next.get());  // Its snapshot may fail, so it is taken before anything changes.
    if (clipPolygon_) {
        // An old shape that no longer opens is skipped, so it cannot block its own replacement.
        if (auto const previous = openForWrite<CTavroClipShape>(clipPolygon_))
            previous->detachClipShape(GetReference());
    }
    clipPolygon_ = clipShape;
    if (next) next->attachClipShape(GetReference());
    return 1;
}

void CTavroObjectOfContent::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    auto const& other = beginCopyFrom<CTavroObjectOfContent>(source);
    CTavroDocObject::CopyObject(other, details);
    // These copies use the setters, so that the references are checked and the clip shape learns
    // of its new user.
    if (details == CopyObjectDetails::OtherDocument || details == CopyObjectDetails::WithChildren) {
        // What the source has lost since, the copy does not have either.
        if (!SetTavroPDFLayerRef(other.layer_)) SetTavroPDFLayerRef(nullptr);
        if (!SetTavroClipPolygonRef(other.clipPolygon_)) SetTavroClipPolygonRef(nullptr);
    } else {
        // The remaining kinds take the references as they are and leave the clip shape untouched.
        layer_ = other.layer_;
        clipPolygon_ = other.clipPolygon_;
    }
    blendMode_ = other.blendMode_;
    strokingOpacity_ = other.strokingOpacity_;
    nonStrokingOpacity_ = other.nonStrokingOpacity_;
}

CTDBObject* CTavroObjectOfContent::backupCopy() const { return snapshotOf(*this); }

std::uint64_t CTavroObjectOfContent::SizeOf(bool all) const { return CTavroDocObject::SizeOf(all) + kOwnSize; }
