// The first pass, which types each cell by its own text alone.

#include <cmath>
#include <optional>
#include <utility>

#include "tables/typing/detect.h"
#include "tables/typing/operations.h"
#include "tavro/tables/text_type_detector.h"
#include "tavro/text/paragraph.h"

using namespace tavro::typing;

namespace {

/// The colour of the first run that sets one or holds text; black when that run sets none.
std::uint32_t textColorOf(CTavroCell const& cell) {
    std::uint32_t color = 0;
    for (TavroRef const child : cell.GetCollection()) {
        auto const paragraph = tavro::openForRead<CTavroParagraph>(child);
        if (!paragraph) continue;
        for (CTavroParItem const& run : paragraph->GetItems()) {
            if (run.GetTextColor(color) || run.GetContentLength() > 0) return color;
        }
    }
    return color;
}

/// `IsMonolithic` overlooks a superscript or a rise that only a later run sets.
bool keepsToOneBaseline(CTavroParagraph const& paragraph) {
    auto alignment = ETextVerticalAlignment::Baseline;
    double rise = 0.0;
    std::optional<std::pair<ETextVerticalAlignment, double>> ofFirstText;
    for (CTavroParItem const& run : paragraph.GetItems()) {
        run.GetTextVerticalAlignment(alignment);
        run.GetTextRising(rise);
        if (run.GetContentLength() == 0) continue;
        std::pair const baseline(alignment, std::trunc(rise));
        if (!ofFirstText) ofFirstText = baseline;
        if (baseline != *ofFirstText) return false;
    }
    return true;
}

bool eachParagraphHasOneStyle(CTavroCell const& cell) {
    for (TavroRef const child : cell.GetCollection()) {
        auto const paragraph = tavro::openForRead<CTavroParagraph>(child);
        if (paragraph && !(paragraph->IsMonolithic() && keepsToOneBaseline(*paragraph))) return false;
    }
    return true;
}

/// Only a single paragraph in one style is read as a value: a raised footnote mark is no further digit.
Detected typeOf(CTavroCell const& cell, std::uint32_t color) {
    auto const paragraphs = cell.NonEmptyParagraphCount();
    if (paragraphs == 1 && eachParagraphHasOneStyle(cell)) return detectAnyType(cell.GetText(), color);
    return std::make_unique<CTavroGeneralTextType>(paragraphs == 0 ? TavroTextType::Empty : TavroTextType::General);
}

}  // namespace

class CTextTypeDetector::DetermineCellTextType final : public OperationOn<CTavroCell> {
    void visit(CTavroCell& cell, CTavroTableTraverser::OperationData*) override {
        CTavroTextType const* const held = std::as_const(cell).GetTextType();
        if (held && held->Type() != TavroTextType::Undetermined) return;
        std::uint32_t const color = textColorOf(cell);
        Detected type = typeOf(cell, color);
        type->FontColor(color);
        type->FillColor(cell.GetFillColor());
        cell.SetTextType(type.release());
    }
};

CTavroTextType* CTextTypeDetector::DetermineTextType(std::u16string const& text, std::uint32_t color) {
    return detectAnyType(text, color).release();
}

void CTextTypeDetector::DetermineTextType(void const* root) { DetermineCellTextType().traverse(root); }
