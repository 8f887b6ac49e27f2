#pragma once

#include <iosfwd>

#include "results.h"

class CTavroDocBase;

/// Types the document's table cells as an export to a spreadsheet would, and counts them by type in `report`. The
/// result cells.tsv gets a line for each: table, row, column, type, text, value and format.
void typeCells(CTavroDocBase& document, Results& results, std::ostream& report);
