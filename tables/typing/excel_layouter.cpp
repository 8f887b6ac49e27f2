/*
 * Estimates how high a spreadsheet row must be to show its cells. A row starts from the height the
 * table gives it and grows to its tallest horizontal cell; a cell is the sum of its paragraphs,
 * and a paragraph is as high as its tallest item, taken as a single line. Heights of paragraphs
 * can be kept in a cache that the caller owns, keyed by reference, so it must not outlive a change
 * to their text or fonts.
 */
#include "tavro/tables/excel_layouter.h"

#include <algorithm>
#include <cmath>

#include "tavro/core/object_ptr.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/table.h"
#include "tavro/text/glyph_calculator.h"
#include "tavro/text/paragraph.h"

namespace {

constexpr double kHighestRow = 409.0;

/// The line heights that spreadsheets give small fonts, whatever their box.
struct SmallFontLine {
    double sizeBelow;
    double height;
};
// Must stay in ascending order, since the first bound above the font size wins: size 3.25 is not
// below the second bound and gets 6.75.
constexpr SmallFontLine kSmallFontLines[] = {{2.75, 5.25}, {3.25, 6.0}, {4.75, 6.75},
                                             {6.25, 8.25}, {7.25, 9.0}, {8.0, 9.75}};

double lineHeightOf(CTavroGlyphCalculator const& calculator) {
    constexpr double kLeading = 1.2;
    constexpr double kUsualBoxInEms = 1.2;
    constexpr double kLowestRealBox = 0.01;
    constexpr double kPointsPerPixel = 0.75;

    double const size = calculator.GetCurrentFontSize();
    for (auto const [sizeBelow, height] : kSmallFontLines) {
        if (size < sizeBelow) return height;
    }
    CTavroRect const box = calculator.GetFontBBox(false);
    double boxHeight = std::abs(box.top - box.bottom);
    // A font without a usable box is given one of 1.2 times its size.
    if (boxHeight <= kLowestRealBox) boxHeight = size * kUsualBoxInEms;
    // Rounds up to whole pixels of 0.75 points: a box of 12 gives 14.4, which is 19.2 pixels, so
    // 20 pixels or 15 points.
    return std::ceil(boxHeight * kLeading / kPointsPerPixel) * kPointsPerPixel;
}

double heightOf(CTavroParagraph const& paragraph, CExcelLayouter::ParagraphHeights* cache) {
    if (cache) {
        if (auto const known = cache->find(paragraph.GetReference()); known != cache->end()) return known->second;
    }
    double const height = CExcelLayouter::EstimateSingleLineParagraphHeight(paragraph);
    if (cache) cache->emplace(paragraph.GetReference(), height);
    return height;
}

double heightOf(CTavroCell const& cell, CExcelLayouter::ParagraphHeights* cache) {
    double sum = 0.0;
    for (TavroRef const child : cell.GetCollection()) {
        // Children that can't be opened as paragraphs add no height.
        if (auto const paragraph = tavro::openForRead<CTavroParagraph>(child)) sum += heightOf(*paragraph, cache);
    }
    return sum;
}

}  // namespace

CExcelLayouter::~CExcelLayouter() = default;

double CExcelLayouter::EstimateSingleLineParagraphHeight(CTavroParagraph const& paragraph) {
    CTavroGlyphCalculator calculator(paragraph.GetDocument());
    double height = 0.0;
    for (CTavroParItem const& item : paragraph.GetItems()) {
        // The calculator measures its current state, so each item has to be applied before its
        // line is measured. A paragraph without items has height 0.
        calculator.UpdateCurrentTextState(item);
        height = std::max(height, lineHeightOf(calculator));
    }
    return height;
}

double CExcelLayouter::CalcParagraphHeight(CTavroParagraph const& paragraph, double) {
    return EstimateSingleLineParagraphHeight(paragraph);
}

double CExcelLayouter::EstimateExcelRowHeight(CTavroTable const* table, std::uint32_t row, ParagraphHeights* cache) {
    if (!table) return 0.0;
    double height = table->GetRowHeight(row);
    for (std::uint32_t entry = 0; entry < table->GetColumns(row); ++entry) {
        auto const cell = tavro::openForRead<CTavroCell>(table->GetCellRef(row, entry));
        if (!cell) continue;
        // A cell that spans rows shares its height among them and must not stretch this one.
        if (cell->GetCellRowSpan() > 1) {
            if (cache) heightOf(*cell, cache);  // Only to fill the cache.
        } else if (cell->GetTextDirection() == TavroTextDirection::Horizontal) {
            height = std::max(height, heightOf(*cell, cache));
        }
    }
    // A negative height or NaN fails the comparison as well and gives the highest row.
    return height >= 0.0 && height <= kHighestRow ? height : kHighestRow;
}
