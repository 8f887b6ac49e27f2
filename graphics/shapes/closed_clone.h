#pragma once

#include "tavro/vaultbase/object.h"

namespace tavro {

/// For the few classes whose `Clone` closes the new object before handing it out. `clone` may be empty.
inline CTDBObjectPtr closed(CTDBObjectPtr clone) noexcept {
    if (clone) clone->CloseObject();
    return clone;
}

}  // namespace tavro
