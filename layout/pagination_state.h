#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "layout/content_walk.h"
#include "layout/word_store.h"
#include "tavro/core/section.h"
#include "tavro/layout/layout_objects.h"
#include "tavro/text/glyph_calculator.h"

class CTavroModelBase;

/// What the paginator and its renderers share during a run. Each header and footer gets a state of its own.
struct CPaginationState {
    /// The walk goes through the children of `content`.
    CPaginationState(CTavroDocBase& document, TavroRef content);

    CTDBObjectPtrT<CTavroModelBase> model;
    CTavroDocBase* document;
    tavro::ContentWalk walk;
    CPageLayoutObj* page = nullptr;
    CTavroGlyphCalculator calculator;
    CTDBObjectPtrT<CTavroSection const> section;
    /// The header/footer blocks that a renderer has walked past, for the paginator to apply to the pages that follow.
    std::vector<TavroRef> passedBlocks;
    std::shared_ptr<tavro::WordStore> words = std::make_shared<tavro::WordStore>();

    // In points.
    double pageWidth = 0.0;
    double pageHeight = 0.0;
    double headerExtent = 0.0;
    double footerExtent = 0.0;
    double leftMargin = 0.0;
    double rightMargin = 0.0;
    double top = 0.0;     ///< How far from the top edge the content may start.
    double bottom = 0.0;  ///< How far from the bottom edge it must end.

    std::uint64_t pageNumber = 0;
};
