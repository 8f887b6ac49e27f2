// How a document writes its dates and times: gathered from every cell, decided once, and applied to every cell.
#pragma once

#include "tavro/tables/date_time_text_type.h"
#include "tavro/tables/text_type_detector.h"

namespace tavro::typing {

using DetectionData = CTextTypeDetector::CellTypeDetectionData;

void collectDateOrTime(CTavroDateTimeTextType const& type, DetectionData& data);
/// Writes value and format, unless the document's date order is open or makes this date impossible.
void applyDateOrTime(DetectionData const& data, CTavroDateTimeTextType& type);

}  // namespace tavro::typing
