/*
 * Gives a paragraph layout object its lines and refills them through the paragraph layouter, which
 * comes back here for each empty line and, once the lines are placed, for OnFillDone.
 */
#include "tavro/layout/paragraph_layout.h"

#include "tavro/core/object_ptr.h"
#include "tavro/layout/paragraph_layouter.h"

using namespace tavro;

LayoutLine* CTavroParagraphLayoutObj::CreateTextLine(Line::StartValue const& startValue, CTavroRect const& box) {
    return new CTavroTextLineLayoutObj(startValue, box);
}

LayoutLine* CTavroParagraphLayoutObj::CreateEmptyTextLine() { return new CTavroTextLineLayoutObj; }

void CTavroParagraphLayoutObj::OnFillDone() {}

void CTavroParagraphLayoutObj::ClearLines() { lines.clear(); }

bool CTavroParagraphLayoutObj::IsListParagraph() const {
    // An unset reference, or a paragraph that does not open, counts as no list.
    if (!reference) return false;
    auto const paragraph = openForRead<CTavroParagraph>(reference);
    return paragraph && paragraph->GetAttachedListRef();
}

void CTavroParagraphLayoutObj::Recalculate() {
    ParagraphLayouter::CTavroParagraphLayoutFiller(*this).FillParagraphLayoutObj(/*noAlignment=*/false,
                                                                                 /*wordBreakFlag=*/true);
}
