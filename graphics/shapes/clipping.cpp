/*
 * Completes a drawing record with the view rectangle and an object's clip shape.
 */
#include "graphics/shapes/clipping.h"

#include "tavro/graphics/graphic_shape.h"

CTavroClipShape const* tavro::fillClippingPart(TavroClipingInfo& record, CTavroObjectOfContent const& object,
                                               TavroDeviceContextCache* cache, Folix_Export::PDFRECT const* view) {
    record.clipViewRect = view;
    TavroRef const reference = object.GetTavroClipPolygonRef();
    if (!reference) return nullptr;
    auto const* const shape = cache ? objectCast<CTavroClipShape>(cache->GetClipShapeCache(reference).get()) : nullptr;
    if (!shape) CTDBException::Raise(CTDBException::Reason::NoObject);
    // The record now points into the shape's contour, matrix and bounds, so the shape must outlive
    // its use.
    shape->describeAsClip(record);
    return shape;
}
