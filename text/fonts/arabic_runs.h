// Arabic letters join their neighbours, but only within one run. Layout therefore regroups the runs first.
#pragma once

class CTavroParagraph;

namespace tavro {

/// Gives every stretch of Arabic characters an item of its own. False when the paragraph has no Arabic at all.
bool isolateArabicRuns(CTavroParagraph& paragraph);

/// Moves the text of each isolated Arabic item into a following one of the same font, style and size, whose scale and
/// character spacing then keep the width that both had. The emptied items stay.
void mergeArabicRuns(CTavroParagraph& paragraph);

}  // namespace tavro
