// A paragraph's items by their position, for callers that cannot keep an iterator between calls.
//
// The first lookup in a long paragraph walks all its items, and so does the first after an item has come or gone, or
// has gained or lost a property. Every other lookup takes constant or logarithmic time, in whatever order they come.
#pragma once

#include <cstddef>

#include "tavro/text/paragraph.h"

namespace tavro {

/// Null past the last item.
CTavroParItem const* itemAt(CTavroParagraph const& paragraph, std::size_t position);
/// The nearest item at or before `position` that sets the property. Null for none, and past the last item.
CTavroParItem const* holderAt(CTavroParagraph const& paragraph, std::size_t position, CTavroTextPropertyID id);

}  // namespace tavro
