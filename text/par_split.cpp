#include "tavro/text/par_split.h"

#include "tavro/folix/char_set_detector.h"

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

/// Works from the end of each item's text, so that no character is copied more than once.
template <class Test>
bool splitOut(Test isWanted, bool separately, CTavroParagraph& paragraph) {
    bool anySplit = false;
    for (auto next = paragraph.GetFirstItem().item, end = paragraph.GetLastItem().item; next != end;) {
        ItemIterator const item = next++;
        std::u16string const& text = item->GetTextRef();
        for (std::size_t start = text.size(); start > 0;) {
            std::size_t const runEnd = start--;
            if (!isWanted(text[start])) continue;
            while (!separately && start > 0 && isWanted(text[start - 1])) --start;
            anySplit |= SplitTavroParByCharInterval(item, start, runEnd - start, paragraph) > 0;
        }
    }
    return anySplit;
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

bool SplitTavroParByChars(std::set<char16_t> const& characters, bool separately, CTavroParagraph& paragraph) {
    return splitOut([&](char16_t candidate) { return characters.contains(candidate); }, separately, paragraph);
}

bool SplitTavroParByChar(char16_t character, bool separately, CTavroParagraph& paragraph) {
    return splitOut([&](char16_t candidate) { return candidate == character; }, separately, paragraph);
}

void SplitTavroParByCJchar(CTavroParagraph& paragraph) { splitOut(CCharSetDetector::IsCJCharacter, true, paragraph); }

void SplitTavroParByInlineObjects(CTavroParagraph& paragraph) {
    for (auto item = paragraph.GetFirstItem().item, end = paragraph.GetLastItem().item; item != end; ++item) {
        if (item->GetInlineShapeID() != 0 && item->GetContentLength() > 0) cutAt(item, 0, paragraph);
    }
}

void CombineTavroParItems(CTavroParagraph& paragraph) { paragraph.CombineParItems(); }

}  // namespace tavro
