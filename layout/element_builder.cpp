// The first stage: a paragraph's text is measured and cut into elements. This is the only stage that sees glyphs.
#include <algorithm>
#include <cmath>

#include "tavro/core/object_ptr.h"
#include "tavro/graphics/shape.h"
#include "tavro/layout/layout_elements.h"
#include "tavro/text/glyph_processor.h"
#include "tavro/text/list.h"
#include "text/fonts/run_measurer.h"
#include "text/lists/label_width.h"

using namespace tavro;

namespace ParagraphLayouter {
namespace {

using ItemIterator = CTavroParagraph::ItemIterator;

constexpr char16_t kColumnBreak = 0x0E;
constexpr char16_t kZeroWidthSpace = 0x200B;

/// Takes a paragraph's items in their order. The text state and the font box are worked out once for each.
class TextCutter {
public:
    /// Appends to the container's last block.
    TextCutter(CElementsContainer& container, CTavroParagraph& paragraph, CTavroGlyphCalculator& calculator,
               bool hyphensBreak)
        : container_(container),
          block_(container.GetBlocks().back().get()),
          paragraph_(paragraph),
          calculator_(calculator),
          hyphensBreak_(hyphensBreak) {}

    void addItem(ItemIterator item) {
        item_ = item;
        item->GetSmallCaps(smallCaps_);
        calculator_.UpdateCurrentTextState(*item);
        includeFontBox();
        if (std::uint32_t const shapeId = item->GetInlineShapeID()) {
            addInlineObject(shapeId);
        } else {
            addText(item->GetTextRef());
        }
    }

    void FlushCurrentWord() {
        if (word_.start.paragraph) block_->Add<CWord>(word_.width, ascent_, descent_, word_.start, word_.end);
        word_ = {};
    }

private:
    /// A word may span items. It has begun once its start has a paragraph.
    struct PendingWord {
        LayoutPosition start;
        LayoutPosition end;
        double width = 0.0;
    };

    LayoutPosition positionAt(std::size_t offset) const { return {&paragraph_, item_, offset}; }

    void includeFontBox() {
        CTavroRect const box = calculator_.GetFontBBox(/*withRise=*/true);
        ascent_ = std::max(ascent_, box.top);
        descent_ = std::min(descent_, box.bottom);
    }

    /// An id that names no shape takes no room.
    void addInlineObject(std::uint32_t shapeId) {
        FlushCurrentWord();
        CTDBObjectPtrT<CTavroShape const> const shape(shapeId, paragraph_.GetDocument());
        if (!shape) return;
        CTavroRect const box = shape->getShapeBounds();
        double const right = box.right + CTavroShape::CalcWordShapeInlineDefect(*shape);
        block_->Add<CInlineObject>(std::abs(right - box.left), box.top, box.bottom, positionAt(0));
    }

    /// Every glyph of a document passes through here, so it must not pay for a call.
    [[gnu::flatten]] void addText(std::u16string_view text) {
        RunMeasurer const run(calculator_, smallCaps_ != 0);
        for (std::size_t offset = 0; offset < text.size();) {
            auto const glyph = glyphAt(text, offset);
            if (breaksWords(glyph, hyphensBreak_)) {
                addBreak(glyph, offset, run);
            } else if (glyph.size() == 1 && CCharSetDetector::IsCJCharacter(glyph.front()) && glyphExists(glyph)) {
                FlushCurrentWord();
                addGlyph(glyph, offset, run);
                FlushCurrentWord();
            } else if (glyphExists(glyph)) {
                addGlyph(glyph, offset, run);
            }
            offset += glyph.size();
        }
    }

    void addGlyph(std::u16string_view glyph, std::size_t offset, RunMeasurer const& run) {
        if (!word_.start.paragraph) word_.start = positionAt(offset);
        word_.end = positionAt(offset);
        word_.width += run.glyphWidth(glyph, formAt(offset));
    }

    EGlyphForm formAt(std::size_t offset) const {
        if (!detectsForms_) return EGlyphForm::Isolated;
        return CTavroParGlyphProcessor::CParPosition(&paragraph_, item_, offset).GetGlyphForm();
    }

    void addBreak(std::u16string_view glyph, std::size_t offset, RunMeasurer const& run) {
        switch (glyph.front()) {
            case u' ': FlushCurrentWord(); return block_->Add<CSpace>(run.spaceWidth(), descent_, positionAt(offset));
            case u'\t': FlushCurrentWord(); return block_->Add<CTabulation>(positionAt(offset));
            case kZeroWidthSpace: return FlushCurrentWord();
            case kColumnBreak:
                if (offset == 0 && item_ == paragraph_.GetItems().begin()) return;
                [[fallthrough]];
            case u'\n':
            case u'\v':
            case u'\f':
            case u'\r': return startBlock(offset);
            default:  // A hyphen, or a space of another width, stays on the word before it.
                addGlyph(glyph, offset, run);
                return FlushCurrentWord();
        }
    }

    void startBlock(std::size_t breakOffset) {
        FlushCurrentWord();
        if (block_->Size() > 0) block_ = &container_.AddBlock();
        ascent_ = descent_ = 0.0;
        if (breakOffset + 1 < item_->GetContentLength()) includeFontBox();
    }

    CElementsContainer& container_;
    CLinesBlock* block_;
    CTavroParagraph& paragraph_;
    CTavroGlyphCalculator& calculator_;
    bool const hyphensBreak_;
    bool const detectsForms_ = CTavroParGlyphProcessor::isGlyphFormDetectionEnabled();

    ItemIterator item_{};
    std::uint32_t smallCaps_ = 0;
    PendingWord word_;
    double ascent_ = 0.0;
    double descent_ = 0.0;
};

/// Leaves the calculator's text state as it was.
void addListLabel(CLinesBlock& block, CTavroParagraph const& paragraph, CTavroGlyphCalculator& calculator) {
    auto const list = openForRead<CTavroList>(paragraph.GetAttachedListRef());
    if (!list) return;
    auto const style = openForRead<CTavroListStyle>(list->GetStyleTavroRef());
    auto const* const level = style ? style->GetListStyleProperty(paragraph.GetAttachedListLevel()) : nullptr;
    if (!level) return;
    std::u16string const label = list->GenerateLevelText(paragraph.GetReference());
    if (label.empty()) return;

    auto const textState = calculator.GetStyleTraits();
    calculator.UpdateCurrentTextState(*level);
    CTavroRect const box = calculator.GetFontBBox(/*withRise=*/true);
    block.Add<CList>(labelWidth(label, calculator), box.top, box.bottom, paragraph.GetFirstItem(), label);
    if (paragraph.GetListModelType() != CListModelType::WithoutTab) block.Add<CTabulation>(paragraph.GetFirstItem());
    calculator.UpdateCurrentTextState(textState);
}

double firstBlockX(CTavroParagraph const& paragraph, CParagraphParameters const& parameters) {
    bool const ignoresIndent = parameters.firstLineX > 0.0 && paragraph.GetAttachedListRef() &&
                               paragraph.GetListModelType() != CListModelType::Default;
    return ignoresIndent ? parameters.continuationX : parameters.firstLineX;
}

}  // namespace

CLinesBlock::~CLinesBlock() = default;

// Not defaulted in the class, where `{}` would clear the whole buffer.
CElementsContainer::CElementsContainer() = default;

CElementsContainer::~CElementsContainer() = default;

CLinesBlock& CElementsContainer::AddBlock() { return *blocks_.emplace_back(std::make_unique<CLinesBlock>(arena_)); }

void CElementsContainer::RemoveEmptyBlocks() noexcept {
    std::erase_if(blocks_, [](auto const& block) { return block->Size() == 0; });
}

CParagraphParameters::CParagraphParameters(CTavroParagraph const& paragraph, double width)
    : paragraph(&paragraph), width(width) {
    double const indent = paragraph.GetFirstLineIndentInPoints();
    bool const hangs = indent < 0.0;
    continuationX = hangs ? -indent : 0.0;
    origin = paragraph.GetLeftIndentInPoints() - continuationX;
    firstLineX = hangs ? 0.0 : indent;
}

void BuildElements(CElementsContainer& container, CTavroParagraph& paragraph, CParagraphParameters const& parameters,
                   CTavroGlyphCalculator& calculator, bool wordBreakFlag) {
    CTavroParGlyphProcessor const processor(paragraph, /*preprocess=*/true);
    addListLabel(container.AddBlock(), paragraph, calculator);

    TextCutter cutter(container, paragraph, calculator, wordBreakFlag);
    for (auto item = processor.GetFirstItem().GetIt(), end = paragraph.GetLastItem().item; item != end; ++item) {
        cutter.addItem(item);
    }
    cutter.FlushCurrentWord();
    container.RemoveEmptyBlocks();

    double x = firstBlockX(paragraph, parameters);
    for (auto const& block : container.GetBlocks()) {
        LayoutLinesBlock(*block, std::exchange(x, parameters.continuationX), parameters);
    }
}

}  // namespace ParagraphLayouter
