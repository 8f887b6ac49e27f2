// Where one line of the source document ends with a hyphen and the next begins.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tavro/text/paragraph.h"

namespace tavro {

struct WordsAtHyphen {
    std::u16string_view first;   ///< With its hyphen.
    std::u16string_view second;  ///< May be empty.
};

/// None unless the line ends with a word and a hyphen.
std::optional<WordsAtHyphen> wordsAtHyphen(std::u16string_view line, std::u16string_view nextLine);

/// Whether the hyphen at the end of a line breaks a word, given that line and the next.
using HyphenTest = std::function<bool(std::u16string const&, std::u16string const&)>;

/// Closes up every junction that has a hyphen, and softens or removes those hyphens that break a word. The first soft
/// hyphen of each item is made hard again beforehand.
void softenHyphens(CTavroParagraph& paragraph, bool remove, HyphenTest const& breaksWord);

}  // namespace tavro
