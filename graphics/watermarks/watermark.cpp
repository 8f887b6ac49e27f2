/*
 * Draws and measures a watermark whose content lives in a separate fill object, which counts the
 * watermarks attached to it. Attaching and detaching change the reference and that count together,
 * and attached_ tells whether this watermark has been counted. Drawing and measuring both open the
 * fill, join its matrix to the shape's in a Block, and do their work between the device's begin
 * and end calls for that block.
 */
#include "tavro/graphics/watermark.h"

#include "graphics/shapes/closed_clone.h"
#include "graphics/shapes/drawing.h"
#include "tavro/graphics/watermark_fill_obj.h"

using namespace tavro;
using Folix_Export::PDFRECT;

namespace {

using FillObject = CTavroWatermarkFillBaseObj;

bool isMeantFor(FillObject const& fill, TavroDeviceContextInfo const& info) {
    using enum windows::Technology;
    switch (windows::GetDeviceCaps(info.GetDeviceContext(), windows::TECHNOLOGY)) {
        case RasterDisplay:
        case DisplayFile:
            // A display context may also serve output that is not meant for the screen, so the
            // subtype picks which of the two settings applies.
            return info.GetSubType() == CTavroDeviceContextSubType::Screen ? fill.showWatermarkOnScreen()
                                                                           : fill.showWatermarkOnPrintedFile();
        case Plotter:
        case RasterPrinter:
        case Metafile: return fill.showWatermarkOnPrintedFile();
        default: return true;
    }
}

/// A device without a context writes a file, which should keep even a watermark that cannot be seen.
bool isDrawn(FillObject const& fill, TavroDeviceContextInfo const& info) {
    // The type is tested first because isMeantFor queries the device context, which this kind of
    // device does not have.
    return info.GetType() == CTavroDeviceContextType::WithoutContext ||
           (isMeantFor(fill, info) && fill.getWatermarkOpacity() != 0);
}

/// A block record together with the matrix that it points to.
struct Block : TavroWatermarkBlockInfo {
    // The placement starts as a copy, so the fill's matrix is not changed. It applies before the
    // shape's: with a fill scale of 0.5 and a shape offset of 100, the position 20 goes to 10 and
    // then to 110. The bounding box is only pointed to, so the fill must stay open while the block
    // is used.
    Block(CTavroWatermark const& shape, FillObject const& fill, TavroDeviceContextInfo const* info, PDFRECT const* view)
        : placement(fill.getWatermarkMatrix()) {
        watermark = shape.GetReference();
        matrix = &placement.Concat(shape.GetTransformMatrix());
        boundBox = &fill.getWatermarkBoundBox();
        clip = view;
        deviceInfo = info;
    }
    // The matrix pointer leads into this very object, so in a copy it would still point to the
    // placement of the original.
    Block(Block const&) = delete;
    Block& operator=(Block const&) = delete;

    CGSMatrix placement;
};

}  // namespace

CTavroWatermark* CTavroWatermark::CreateWatermark(CTavroDocBase* document, int pageRotateAngle) {
    return orOnFailure(nullptr,
                       [&] { return new CTavroWatermark(document, pageRotateAngle, CTavroObjType::Watermark); });
}

int CTavroWatermark::AttachWatermarkFillObject(TavroRef fillObject) {
    return orOnFailure(0, [&] {
        TDBAssertWriteAllowed(this);
        auto const fill = openForWrite<FillObject>(fillObject);
        // The new fill is opened before the old one is given up, so a reference that cannot be
        // opened leaves the present attachment as it was.
        if (!fill || !DetachWatermarkFillObject()) return 0;
        fill->attachWatermarkFillObj(GetReference());
        fillObject_ = fillObject;
        attached_ = true;
        return 1;
    });
}

int CTavroWatermark::DetachWatermarkFillObject() {
    // Having no fill counts as success.
    return !fillObject_ || attempt([&] {
        auto const fill = openForWrite<FillObject>(write(fillObject_));
        // The count goes down only if this watermark had raised it. The reference is cleared in
        // either case.
        if (fill && attached_) fill->detachWatermarkFillObj(GetReference());
        fillObject_ = nullptr;
        attached_ = false;
    });
}

CTDBObjectPtr CTavroWatermark::Clone(CTavroDocBase* document, CopyObjectDetails details) const {
    return closed(cloneInto(CreateWatermark(document, pageRotateAngle_), details, OnFailedCopy::DiscardClone));
}

void CTavroWatermark::CopyObject(CTDBObject const& source, CopyObjectDetails details) {
    attempt([&] {
        auto const& other = beginCopyFrom<CTavroWatermark>(source);
        CTavroShape::CopyObject(other, details);
        pageRotateAngle_ = other.pageRotateAngle_;
        if (details == CopyObjectDetails::SameDocument) {
            // A same-document copy takes the reference without raising the fill's count. A
            // watermark attached to fill 5 therefore stays attached if the source also has 5, but
            // not if it has 8, and a later detach leaves the count of 8 alone. This has to come
            // before fillObject_ is overwritten.
            attached_ = attached_ && fillObject_ == other.fillObject_;
            fillObject_ = other.fillObject_;
        } else if (!AttachWatermarkFillObject(other.fillObject_)) {
            // Reached, for example, when the source has no fill. The target then gives up its own,
            // so that it does not go on showing something the source lacks.
            DetachWatermarkFillObject();
        }
    });
}

CTDBObject* CTavroWatermark::backupCopy() const { return snapshotOf(*this); }

bool CTavroWatermark::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache, PDFRECT const* clip) {
    return drawObject(*this, info, [&](ITavroDeviceContextBase& device) {
        auto const fill = openForRead<FillObject>(fillObject_);
        if (!fill) return false;
        Block block(*this, *fill, info, clip);
        block.deviceCache = cache;
        block.showBoundingBox = fill->showBoundingBox();
        // A watermark that is switched off for this device, or fully transparent, is a success
        // without any output.
        if (!isDrawn(*fill, *info)) return true;
        device.BeginWatermarkBlock(block);
        // attempt() makes sure that the block is ended even when drawing throws.
        bool const drawn = attempt([&] { device.DrawWatermarkBlock(block); });
        device.EndWatermarkBlock(block);
        return drawn;
    });
}

bool CTavroWatermark::getBBox(TavroDeviceContextInfo const* info, PDFRECT const& clip, std::vector<TavroBBox>& boxes) {
    return withDevice(info, [&] {
        CTDBObjectPtrT<FillObject> const fill(fillObject_);
        if (!fill) return false;
        Block const block(*this, *fill, info, &clip);
        // A negative answer means that the block was not begun, so it is not ended either.
        if (info->GetDevice()->BeginWatermarkBlock(block) < 0) return false;
        bool const measured = fill->getBBox(info, clip, boxes);
        // The block is ended before `measured` is looked at, so a failed measurement does not
        // leave it open.
        return info->GetDevice()->EndWatermarkBlock(block) >= 0 && measured;
    });
}
