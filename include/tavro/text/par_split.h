// Cutting a paragraph's items into more items, and joining them again. The paragraph must be open for writing.
//
// A split keeps the text and its order. The first piece stays the item that it was; the others set no property and so
// inherit its movable ones, and the last piece takes over the end of the source line. All take linear time.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <set>

#include "tavro/text/paragraph.h"

namespace tavro {

/// Gives `count` units of an item's text, from `start` on, an item of their own. Answers how many items that made: 0
/// when the interval is empty, is the whole text or passes its end.
TAVRO_API int SplitTavroParByCharInterval(CTavroParagraph::ItemIterator item, std::size_t start, std::size_t count,
                                          CTavroParagraph& paragraph);
/// Gives each run of those code points, or each one `separately`, an item of its own; a surrogate pair is never cut.
/// Whether that made any item.
TAVRO_API bool SplitTavroParByChars(std::set<char32_t> const& codePoints, bool separately, CTavroParagraph& paragraph);
/// Each unit stands for the code point of its value, so a surrogate names only one that stands unpaired in the text.
TAVRO_API bool SplitTavroParByChars(std::set<char16_t> const& characters, bool separately, CTavroParagraph& paragraph);
/// For a braced list, which would leave the choice between the two sets open.
TAVRO_API bool SplitTavroParByChars(std::initializer_list<char32_t> codePoints, bool separately,
                                    CTavroParagraph& paragraph);
TAVRO_API bool SplitTavroParByChar(char32_t codePoint, bool separately, CTavroParagraph& paragraph);
/// Gives each Chinese or Japanese character an item of its own, those outside the basic plane included.
TAVRO_API void SplitTavroParByCJchar(CTavroParagraph& paragraph);
/// Moves the text of each item that carries an inline shape into a new item after it.
TAVRO_API void SplitTavroParByInlineObjects(CTavroParagraph& paragraph);

/// `CTavroParagraph::CombineParItems`.
TAVRO_API void CombineTavroParItems(CTavroParagraph& paragraph);

}  // namespace tavro
