// The work of the detectors. Each function takes a trimmed text and answers null when it is of another kind.
#pragma once

#include <memory>
#include <string_view>

#include "tavro/tables/text_type.h"

namespace tavro::typing {

using Detected = std::unique_ptr<CTavroTextType>;

Detected detectNumber(std::u16string_view text);
Detected detectEmailAddress(std::u16string_view text);
Detected detectDate(std::u16string_view text);
Detected detectTime(std::u16string_view text);
Detected detectDateTime(std::u16string_view text);
Detected detectCode(std::u16string_view text);
Detected detectEmptyMarker(std::u16string_view text);

/// The answer of the first detector that knows the text, which need not be trimmed; general text when none does.
Detected detectAnyType(std::u16string_view text, std::uint32_t color);

}  // namespace tavro::typing
