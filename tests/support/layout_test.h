// A document in the synthetic font: at 10 points a character is 5 wide and a line is 10 high, 2 of that descent.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/document_test.h"
#include "support/synthetic_font.h"
#include "tavro/layout/paragraph_layouter.h"
#include "tavro/text/list.h"
#include "tavro/tpal/unicode.h"

namespace tavro::test {

using Runs = std::vector<std::u16string>;

/// Each word with its left edge, and a bar between lines: "one@0 two@20 | three@0".
inline std::string describe(CTavroParagraphLayoutObj const& layout) {
    std::ostringstream text;
    for (auto const& line : layout.lines) {
        if (line != layout.lines.front()) text << " |";
        for (auto const& word : line->words) text << ' ' << pal::ToUTF8(word->GetText()) << '@' << word->box.left;
    }
    return text.str().erase(0, 1);
}

class LayoutTest : public DocumentTest {
protected:
    /// One item for each run; the first sets the font.
    CTDBObjectPtrT<CTavroParagraph> paragraphOf(Runs const& runs) {
        auto paragraph = adopt(CTavroParagraph::CreateParagraph(&document));
        for (std::u16string const& run : runs) paragraph->AppendItem()->SetText(run);
        if (!runs.empty()) paragraph->GetFirstItem().item->SetFontId(fontId);
        return paragraph;
    }

    static CTavroParagraphLayoutObj layOut(CTavroParagraph const& paragraph, double width) {
        CTavroParagraphLayoutObj layout({}, width, 0.0, paragraph.GetReference());
        layout.Recalculate();
        return layout;
    }

    static void addStop(CTavroParagraph& paragraph, int points, CTabulatorType type = CTabulatorType::Left) {
        paragraph.AddTab({.position = twips(points), .type = type}, /*keepGreater=*/false);
    }

    static constexpr int twips(int points) { return points * 20; }

    /// A decimal list whose labels are set in 20 points.
    TavroRef newList(std::u16string const& levelTemplate) {
        auto const style = adopt(CTavroListStyle::CreateListStyle(&document));
        CTavroListStyleSet level;
        level.SetListFormat(enTavroListFormat::Decimal);
        level.SetListStartValue(1);
        level.SetListTemplate(levelTemplate);
        level.SetFontId(fontId);
        level.SetFontSize(20.0);
        style->SetListStyleProperty(level, 0);
        return adopt(CTavroList::CreateList(&document, topic()->GetReference(), style->GetReference()))->GetReference();
    }

    std::uint32_t const fontId = addSyntheticFont(document);
};

}  // namespace tavro::test
