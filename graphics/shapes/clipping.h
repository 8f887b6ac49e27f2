#pragma once

#include "tavro/core/device.h"

class CTavroClipShape;

namespace tavro {

/// Fills the clipping part of a record for `object`: the view rectangle and, when the object has a clip polygon, that
/// clip shape, opened through `cache`. Answers the clip shape, or null for none.
///
/// Throws when there is a clip polygon but no cache, or its shape is gone: the object must not be painted unclipped.
CTavroClipShape const* fillClippingPart(TavroClipingInfo& record, CTavroObjectOfContent const& object,
                                        TavroDeviceContextCache* cache, Folix_Export::PDFRECT const* view);

}  // namespace tavro
