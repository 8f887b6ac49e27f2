#pragma once

#include <cstdint>
#include <unordered_map>

#include "tavro/export.h"

class CTavroParagraph;
class CTavroTable;

/// Estimates the height of a spreadsheet row without laying anything out: each paragraph counts as one line, as high as
/// its largest font needs. All heights are points. Needs an active transaction.
class TAVRO_API CExcelLayouter {
public:
    /// Heights by paragraph reference. It may serve all rows of a table while their paragraphs do not change.
    using ParagraphHeights = std::unordered_map<void const*, double>;

    virtual ~CExcelLayouter();

    /// 0 for a paragraph without items.
    static double EstimateSingleLineParagraphHeight(CTavroParagraph const& paragraph);
    /// The same; the second argument is not used.
    static double CalcParagraphHeight(CTavroParagraph const& paragraph, double);
    /// The stored height of the row or that of its highest cell, whichever is more, and at most 409. Cells that span
    /// rows or hold vertical text do not count. 0 for a row that does not exist. `cache` may be null.
    static double EstimateExcelRowHeight(CTavroTable const* table, std::uint32_t row, ParagraphHeights* cache);
};
