/*
 * Gives each collection class a public way to be made for a document. Every factory passes the
 * document on to `create` and returns the result unchanged, so they differ only in their type and
 * name, and a change to how collections come into being belongs in `create`.
 */
#include "tavro/core/collections.h"

// Each adder stands beside the class of its members.

CTavroFontCol* CTavroFontCol::CreateTavroFontCol(CTavroDocBase* document) { return create(document); }

CTavroImageFillObjColl* CTavroImageFillObjColl::CreateTavroImageFillObjColl(CTavroDocBase* document) {
    return create(document);
}

// This factory and the clipping one begin with a small letter, unlike the others here, and callers
// depend on that spelling.
CTavroLayerCol* CTavroLayerCol::createTavroLayerCol(CTavroDocBase* document) { return create(document); }

CTavroClippingColl* CTavroClippingColl::createTavroClippingColl(CTavroDocBase* document) { return create(document); }

CTavroWatermarkFillObjColl* CTavroWatermarkFillObjColl::CreateTavroWatermarkFillObjColl(CTavroDocBase* document) {
    return create(document);
}

CTavroListCol* CTavroListCol::CreateTavroListCol(CTavroDocBase* document) { return create(document); }

CTavroListStyleCol* CTavroListStyleCol::CreateTavroListStyleCol(CTavroDocBase* document) { return create(document); }

CTavroBookmarkCol* CTavroBookmarkCol::CreateTavroBookmarkCol(CTavroDocBase* document) { return create(document); }

CTavroHyperlinkCol* CTavroHyperlinkCol::CreateTavroHyperlinkCol(CTavroDocBase* document) { return create(document); }

CTavroParStyleCol* CTavroParStyleCol::CreateTavroParStyleCol(CTavroDocBase* document) { return create(document); }
