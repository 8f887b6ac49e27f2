#pragma once

#include "tavro/graphics/image_fill_obj.h"

namespace tavro::test {

/// How many pictures count as users of the image-fill object.
inline std::uint64_t attachmentsOf(TavroRef fillObject) {
    CTavroImageFillObj::AttachImageFillObj(fillObject, nullptr);
    return CTavroImageFillObj::DetachImageFillObj(fillObject, nullptr);
}

}  // namespace tavro::test
