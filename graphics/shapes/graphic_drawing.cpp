// What graphic shapes and clip shapes tell a device.
#include "graphics/shapes/clipping.h"
#include "graphics/shapes/drawing.h"
#include "tavro/graphics/graphic_shape.h"

using namespace tavro;
using Folix_Export::PDFRECT;

bool CTavroGraphicShape::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache, PDFRECT const* clip) {
    // Clip shapes share this method: they are announced to the device as a clip, while others are
    // painted. drawObject turns an exception from either into false.
    return drawObject(*this, info, [&](ITavroDeviceContextBase& device) {
        return IsTypeOf(CTavroObjType::ClipShape) ? announceClip(device, clip) : paint(*info, cache, clip);
    });
}

bool CTavroGraphicShape::identify(TavroDeviceContextInfo const* info, PDFRECT const& rectangle,
                                  CTavroSelectionType mode, SelectionItems& items, TavroRef reference) {
    return identifyWholeShape(*this, info, rectangle, mode, items, reference);
}

bool CTavroGraphicShape::getBBox(TavroDeviceContextInfo const* info, PDFRECT const& clip,
                                 std::vector<TavroBBox>& boxes) {
    return appendDeviceBox(*this, info, clip, boxes);
}

void CTavroGraphicShape::describeAsClip(TavroClipingInfo& record) const {
    // Addresses, not copies, go into the record, so this shape must stay alive and unchanged until
    // the device has used it.
    record.clipContour = &GetGraphicRoot();
    record.clipMatrix = &GetTransformMatrix();
    record.clipRect = &bounds_;
    record.clipFlags = operation_;
}

bool CTavroGraphicShape::announceClip(ITavroDeviceContextBase& device, PDFRECT const* view) const {
    // The constructor needs a path, matrix and bounds, while describeAsClip supplies the clip
    // part. The record is built on the addresses of these locals and so must not outlive the call.
    __CTavroContour const noPath;
    CGSMatrix const identity;
    CTavroRect const noBounds;
    TavroGraphicInfo record(&noPath, &identity, 0, &noBounds);
    describeAsClip(record);
    record.clipViewRect = record.brushViewRect = view;
    record.isClip = true;
    // Zero from the device means success.
    return device.DrawGraphic(record) == 0;
}

bool CTavroGraphicShape::paint(TavroDeviceContextInfo const& info, TavroDeviceContextCache* cache,
                               PDFRECT const* view) const {
    CTavroRect const extent = getBoundsWithLineWeight();
    // Nothing to paint is success too: with kClip alone set, the masked value is 0. The test uses
    // the extent with line weight, so a stroke reaching in from outside is not lost.
    if ((operation_ & ~kClip) == 0 || !objectIsVisible(&info, extent, view, nullptr)) return true;

    TavroGraphicInfo record(&graphic_, &GetTransformMatrix(), operation_, &extent);
    describePen(record);
    record.fill = GetBackgroundFill();
    record.brushBounds = bounds_;
    record.nonStrokingOpacity = GetNonStrokingOpacity();
    record.brushBlendMode = GetBlendMode();
    record.brushViewRect = view;
    record.object = this;
    record.deviceInfo = &info;
    // This throws if the clip shape cannot be had, so it must run before DrawGraphic.
    fillClippingPart(record, *this, cache, view);
    return info.GetDevice()->DrawGraphic(record) == 0;
}

void CTavroGraphicShape::describePen(TavroPenInfo& pen) const {
    pen.penColor = GetLineColor();
    pen.penWidth = GetLineWeight();
    pen.penStyle = static_cast<std::uint32_t>(GetLineStyle());
    pen.miterLimit = miterLimit_;
    pen.lineCap = static_cast<std::int32_t>(cap_);
    pen.lineJoin = static_cast<std::int32_t>(join_);
    pen.penBlendMode = GetBlendMode();
    pen.strokingOpacity = GetStrokingOpacity();
    // The dash fields are filled for custom dashes alone; other styles keep the record's own
    // values.
    if (pen.penStyle == TavroPenInfo::kCustomDashes) {
        pen.dashArray = dashArray_;
        pen.dashPhase = dashPhase_;
    }
}
