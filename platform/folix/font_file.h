#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "tavro/folix/subst_font_info.h"

namespace tavro::folix {

/// Reads every metric of one face at once. The result never changes, so threads share it without a lock.
SubstFontInfoPtr readFontFile(std::filesystem::path const& path, std::uint32_t faceIndex);

[[noreturn]] void throwFontFileError(std::filesystem::path const& path, std::string_view reason);

}  // namespace tavro::folix
