#pragma once

#include "tavro/core/device.h"

class CTavroParItem;

namespace tavro {

/// Whether a hit-test of this mode looks at characters.
constexpr bool selectsText(CTavroSelectionType mode) noexcept {
    return mode == CTavroSelectionType::Text || mode == CTavroSelectionType::Shape || mode == CTavroSelectionType::Page;
}

/// The record of a run, with its font from `info`. Throws when it cannot be filled.
TavroTextInfo textRecordOf(CTavroParItem const& item, TavroDeviceContextInfo const& info);

}  // namespace tavro
