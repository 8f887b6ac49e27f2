// The lines of the source page from which an importer rebuilt a paragraph. The library keeps them for exporters.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tavro/folix/geometry.h"

/// A piece of a source line: a rectangle with its text.
class TAVRO_API CTavroParagraphChunk : public CTavroRect {
public:
    CTavroParagraphChunk() = default;
    CTavroParagraphChunk(CTavroRect const& bounds, std::u16string text) : CTavroRect(bounds), text_(std::move(text)) {}

    CTavroRect const& GetBounds() const noexcept { return *this; }
    std::u16string const& GetChunkText() const noexcept { return text_; }

private:
    std::u16string text_;
};

/// One line of the source page, as the chunks that it was read in.
struct TAVRO_API CTavroParagraphChunkLine {
    /// The union of the chunks that are not empty; the last chunk when all are.
    CTavroRect GetBounds() const;

    std::vector<CTavroParagraphChunk> chunks;
};

/// All the source lines of one paragraph, with the page that they stood on and the angle of their text.
struct TAVRO_API CTavroParagraphChunkLines {
    /// The union of the lines that are not empty; the last line when all are.
    CTavroRect GetBounds() const;
    int GetPageNumber() const noexcept { return pageNumber; }
    double GetRotation() const noexcept { return rotation; }

    std::vector<CTavroParagraphChunkLine> lines;
    int pageNumber = 0;
    double rotation = 0.0;
};
