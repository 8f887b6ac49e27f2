#pragma once

#include <string_view>

namespace tavro::language {

/// Whether the Hunspell dictionary of that language has the word; false when none is installed. Dictionaries are looked
/// for in the folders of `$DICPATH`, then in the system's, and are kept once read. Any thread may ask.
bool isInDictionary(std::u32string_view word, std::string_view language);

}  // namespace tavro::language
