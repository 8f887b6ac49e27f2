#include "tavro/text/par_split.h"

#include <string_view>

#include "tavro/folix/char_set_detector.h"
#include "text/fonts/glyph_text.h"

namespace tavro {
namespace {

using ItemIterator = CTavroParagraph::ItemIterator;

/// Moves the item's text from `offset` on, and the end of its line, into a new item after it.
void cutAt(ItemIterator item, std::size_t offset, CTavroParagraph& paragraph) {
    std::u16string tailText = item->GetTextRef().substr(offset);
    CTavroParItem& tail = *paragraph.InsertItem(std::next(item));
    tail.GetTextRef() = std::move(tailText);
    tail.SetEndOfLine(item->IsEndOfLine());
    item->GetTextRef().resize(offset);
    item->SetEndOfLine(false);
}

/// Where the code point that ends at `end` starts. A surrogate pair is one code point; an unpaired surrogate stands for
/// the code point of its own value.
std::size_t codePointStart(std::u16string_view text, std::size_t end) {
    bool const pair = end >= 2 && isLowSurrogate(text[end - 1]) && isHighSurrogate(text[end - 2]);
    return end - (pair ? 2 : 1);
}

/// Works from the end of each item's text, so that no character is copied more than once. `isWanted` is given the
/// units of one code point.
template <class Test>
bool splitOut(Test isWanted, bool separately, CTavroParagraph& paragraph) {
    bool anySplit = false;
    for (auto next = paragraph.GetFirstItem().item, end = paragraph.GetLastItem().item; next != end;) {
        ItemIterator const item = next++;
        std::u16string const& text = item->GetTextRef();
        auto const wanted = [&](std::size_t first, std::size_t last) {
            return isWanted(std::u16string_view(text).substr(first, last - first));
        };
        for (std::size_t start = text.size(); start > 0;) {
            std::size_t const runEnd = start;
            start = codePointStart(text, runEnd);
            if (!wanted(start, runEnd)) continue;
            while (!separately && start > 0 && wanted(codePointStart(text, start), start)) {
                start = codePointStart(text, start);
            }
            anySplit |= SplitTavroParByCharInterval(item, start, runEnd - start, paragraph) > 0;
        }
    }
    return anySplit;
}

bool splitOutCodePoints(std::set<char32_t> const& codePoints, bool separately, CTavroParagraph& paragraph) {
    auto const isWanted = [&](std::u16string_view units) { return codePoints.contains(codePointOf(units)); };
    return splitOut(isWanted, separately, paragraph);
}

}  // namespace

int SplitTavroParByCharInterval(ItemIterator item, std::size_t start, std::size_t count, CTavroParagraph& paragraph) {
    if (item == paragraph.GetLastItem().item) return 0;
    std::size_t const length = item->GetContentLength();
    if (count == 0 || count >= length || start > length - count) return 0;
    bool const hasTail = start + count < length;
    bool const hasHead = start > 0;
    if (hasTail) cutAt(item, start + count, paragraph);
    if (hasHead) cutAt(item, start, paragraph);
    return hasHead && hasTail ? 2 : 1;
}

bool SplitTavroParByChars(std::set<char32_t> const& codePoints, bool separately, CTavroParagraph& paragraph) {
    return splitOutCodePoints(codePoints, separately, paragraph);
}

bool SplitTavroParByChars(std::set<char16_t> const& characters, bool separately, CTavroParagraph& paragraph) {
    return splitOutCodePoints({characters.begin(), characters.end()}, separately, paragraph);
}

bool SplitTavroParByChars(std::initializer_list<char32_t> codePoints, bool separately, CTavroParagraph& paragraph) {
    return splitOutCodePoints(codePoints, separately, paragraph);
}

bool SplitTavroParByChar(char32_t codePoint, bool separately, CTavroParagraph& paragraph) {
    return splitOutCodePoints({codePoint}, separately, paragraph);
}

void SplitTavroParByCJchar(CTavroParagraph& paragraph) { splitOut(CCharSetDetector::IsCJCharacters, true, paragraph); }

void SplitTavroParByInlineObjects(CTavroParagraph& paragraph) {
    for (auto item = paragraph.GetFirstItem().item, end = paragraph.GetLastItem().item; item != end; ++item) {
        if (item->GetInlineShapeID() != 0 && item->GetContentLength() > 0) cutAt(item, 0, paragraph);
    }
}

void CombineTavroParItems(CTavroParagraph& paragraph) { paragraph.CombineParItems(); }

}  // namespace tavro
