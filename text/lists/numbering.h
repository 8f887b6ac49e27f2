#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tavro/text/list_style.h"

namespace tavro {

/// The number as that format writes it. Nothing for the bullet and for a value that is no format.
std::optional<std::u16string> numberText(std::uint32_t number, enTavroListFormat format);

}  // namespace tavro
