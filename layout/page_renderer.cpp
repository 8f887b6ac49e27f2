/*
 * Fills a page with the paragraphs of a section, a header or a footer. The walk in the shared
 * pagination state says which object comes next, and it moves on only past objects that have been
 * dealt with, so the caller can continue where a renderer stopped. The target and the columns must
 * be set before a paragraph can be placed, and each placed paragraph moves y_ down by its height.
 * The state must outlive the renderer, which only points to it.
 */
#include "layout/page_renderer.h"

#include <algorithm>

#include "tavro/app/model_base.h"
#include "tavro/layout/paragraph_layouter.h"

using namespace tavro;

namespace {

/// 0 when the model has no font.
std::uint32_t firstFontId(CTavroModelBase const& model) {
    auto const fonts = openForRead(model.GetFontCollection());
    auto const first = openForRead(fonts ? *fonts->First() : nullptr);
    return first ? first->GetID() : 0;
}

}  // namespace

bool CPageRenderer::SetupColumns(CTavroContainer const& container) {
    auto const* const section = objectCast<CTavroSection>(&container);
    if (!section) return false;
    bool const vertical = section->GetTextDirection() == TavroTextDirection::Vertical;
    double start = twipsToPoints(vertical ? section->GetTopMargin() : section->GetLeftMargin());

    auto const stored = section->GetColumns();
    if (stored.empty()) {
        columns_.push_back({start, vertical ? state_->pageHeight - twipsToPoints(section->GetBottomMargin())
                                            : state_->pageWidth - twipsToPoints(section->GetRightMargin())});
    }
    // The space after a column belongs to no column: from a start of 72, a width of 2880 twips and
    // a space of 720 give a column from 72 to 216, and the next one starts at 252.
    for (auto const& [width, space] : stored) {
        columns_.push_back({start, start + twipsToPoints(width)});
        start = columns_.back().end + twipsToPoints(space);
    }
    columnIndex_ = 0;
    columnsTop_ = y_;
    return true;
}

CHorPageRenderer::CHorPageRenderer(CPaginationState* state) : CPageRenderer(TavroTextDirection::Horizontal, state) {
    CTavroTextStyleSet firstFont;
    firstFont.SetFontId(firstFontId(*state->model));
    state->calculator.UpdateCurrentTextState(firstFont);
}

bool CHorPageRenderer::StartContainer() {
    y_ = state_->top;
    if (auto section = openForRead<CTavroSection>(state_->walk.current())) state_->section = std::move(section);
    if (!state_->section) return false;
    SetupColumns(*state_->section);
    state_->walk.NextContentObject();
    return RenderContent();
}

bool CHorPageRenderer::NewPage() {
    y_ = state_->top;
    columns_.push_back({state_->leftMargin, state_->pageWidth - state_->rightMargin});
    return RenderContent();
}

bool CHorPageRenderer::RenderContent() {
    while (state_->walk.current() && renderCurrentObject()) state_->walk.NextContentObject();
    // The end of the content gives false as well, so only the walk tells whether something is
    // left.
    return false;
}

bool CHorPageRenderer::renderCurrentObject() {
    TavroRef const reference = state_->walk.current();
    auto const object = openForRead(reference);
    if (auto const* const paragraph = kindCast<CTavroParagraph>(object.get(), CTavroObjType::Paragraph)) {
        return AddParagraph(*paragraph);
    }
    if (auto const* const section = kindCast<CTavroSection>(object.get(), CTavroObjType::Section)) {
        state_->section.Open(reference);
        // Only a continuous section goes on down the same page. Any other break stops with the
        // walk still on the section, so that the paginator begins a page with it.
        return section->GetSectionBreak() == CTavroSection::CSectionBreak::Continuous && SetupColumns(*section);
    }
    if (object && object->IsTypeOf(CTavroObjType::HeaderFooterBlock) && state_->walk.isAtOuterLevel()) {
        // This page's header and footer are laid out already, so the block has to wait for later
        // pages.
        state_->passedBlocks.push_back(reference);
    }
    return true;
}

bool CHorPageRenderer::AddParagraph(CTavroParagraph const& paragraph) {
    if (!target_ || columns_.empty()) return false;
    Column const& column = columns_[columnIndex_];
    // The first line's own x holds its indent once more. Renderers allow for that, so it must stay.
    double const x =
        column.start + paragraph.GetLeftIndentInPoints() + std::max(paragraph.GetFirstLineIndentInPoints(), 0.0);
    // A column from 72 to 540 with a left indent of 36, a first-line indent of 18 and no right
    // indent gives x = 126 and a width of 414. A hanging indent counts as 0 in x.
    double const width = column.end - paragraph.GetRightIndentInPoints() - x;

    auto layout =
        std::make_unique<CTavroParagraphLayoutObj>(CGSMatrix{.e = x, .f = y_}, width, 0.0, paragraph.GetReference());
    ParagraphLayouter::CTavroParagraphLayoutFiller(*layout, state_->words)
        .FillParagraphLayoutObj(/*noAlignment=*/false, /*wordBreakFlag=*/true);
    // The height is known only after filling, so the test comes this late. A paragraph that ends
    // exactly at the limit fits; one that does not fit is freed on return, not split.
    if (layout->height + y_ > state_->pageHeight - state_->bottom) return false;
    target_->AddLayoutObj(layout.get());
    // Released only after the collection has taken the pointer, so that a failing insertion still
    // frees the layout.
    y_ += layout.release()->height;
    return true;
}

std::unique_ptr<CPageRenderer> tavro::makePageRenderer(TavroTextDirection direction, CPaginationState& state) {
    switch (direction) {
        case TavroTextDirection::Horizontal: return std::make_unique<CHorPageRenderer>(&state);
        case TavroTextDirection::Vertical: return std::make_unique<CVertPageRenderer>(&state);
        case TavroTextDirection::RotatedAsian: return std::make_unique<CAsian270PageRenderer>(&state);
    }
    return std::make_unique<CPageRenderer>(direction, &state);
}
