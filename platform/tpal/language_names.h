#pragma once

#include <cstdint>
#include <span>

/// Writes the name of a Windows language id and a terminating zero: the language, and the region if the id has one,
/// such as "en-US" for 0x409. False, with `name` untouched, for an unknown id and for a name that does not fit.
bool tpal_GetNameFromLanguage(std::uint32_t language, std::span<char16_t> name);
