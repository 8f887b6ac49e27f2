// What `draw`, `getBBox` and `identify` have in common for all shapes. Each of these turns exceptions into false, and
// answers false without information or without a device.
#pragma once

#include <vector>

#include "tavro/core/device.h"

class CTavroShape;

namespace tavro {

inline bool hasDevice(TavroDeviceContextInfo const* info) noexcept { return info && info->GetDevice(); }

/// The frame of every `draw`: what `work(device)` answers, between `BeginObject` and `EndObject`.
template <class Work>
bool drawObject(CTavroDocObject const& object, TavroDeviceContextInfo const* info, Work&& work) {
    if (!info || !attempt([&] { info->BeginObject(&object); })) return false;
    bool const drawn = hasDevice(info) && orOnFailure(false, [&] { return work(*info->GetDevice()); });
    return attempt([&] { info->EndObject(&object); }) && drawn;
}

}  // namespace tavro
