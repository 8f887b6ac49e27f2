#pragma once

#include <iosfwd>

#include "results.h"

class CTavroDocBase;

/// Lays the document out, and counts its pages and paragraphs in `report`. The result pages.html draws the pages, with
/// a box for each paragraph. Tables take no room on a page, and the paragraphs in their cells are not counted.
void paginate(CTavroDocBase& document, Results& results, std::ostream& report);
