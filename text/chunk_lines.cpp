/*
 * Both classes pass their pieces to one template, which unites the bounds so that empty pieces add
 * no extent.
 */
#include "tavro/text/chunk_lines.h"

namespace {

template <class Pieces>
CTavroRect unitedBounds(Pieces const& pieces) {
    CTavroRect bounds;
    for (auto const& piece : pieces) {
        CTavroRect const& next = piece.GetBounds();
        // Bounds that are still empty are replaced, not united, so a leading empty piece leaves no
        // trace.
        if (bounds.IsEmpty()) {
            bounds = next;
        } else if (next.IsEmpty()) {
            bounds.marker = CTavroRect::kNotEmpty;
        } else {
            bounds.Union(next);
        }
    }
    return bounds;
}

}  // namespace

CTavroRect CTavroParagraphChunkLine::GetBounds() const { return unitedBounds(chunks); }

CTavroRect CTavroParagraphChunkLines::GetBounds() const { return unitedBounds(lines); }
