/*
 * Implements the selection, box and nesting steps that shapes share. identifyWholeShape tests with
 * isHit and passes a hit to selectOnPage, which looks up the page and hands a new item to
 * appendItem; it runs them inside withDevice, so an exception from these steps becomes false.
 * ContentVisit objects form a per-thread chain that exposes a child walk re-entering its own
 * content.
 */
#include "graphics/shapes/drawing.h"

#include "tavro/graphics/selection_item.h"
#include "tavro/graphics/shape.h"

using Folix_Export::PDFRECT;

namespace tavro {
namespace {

thread_local ContentVisit const* innermostVisit = nullptr;

TavroRef enclosingPageOf(CTavroDocObject const& object) {
    // The walk begins at the owner, so a page passed in is not its own answer. An owner that
    // cannot be opened ends it with null.
    for (auto owner = openForRead(object.GetOwnerRef()); owner; owner = openForRead(owner->GetOwnerRef())) {
        if (owner->IsTypeOf(CTavroObjType::Page)) return owner->GetReference();
    }
    return nullptr;
}

}  // namespace

bool appendDeviceBox(CTavroShape const& shape, TavroDeviceContextInfo const* info, PDFRECT const& clip,
                     std::vector<TavroBBox>& boxes) {
    return withDevice(info, [&] {
        PDFRECT onDevice;
        shape.objectIsVisible(info, shape.getShapeBounds(), &clip, &onDevice);
        boxes.push_back({.rectangle = onDevice, .object = shape.GetReference()});
        return true;
    });
}

bool identifyWholeShape(CTavroShape const& shape, TavroDeviceContextInfo const* info, PDFRECT const& rectangle,
                        CTavroSelectionType mode, SelectionItems& items, TavroRef reference) {
    return withDevice(info, [&] {
        TDBAssertReadAllowed(&shape);
        // True means that the request was handled, not that something was hit; other modes add
        // nothing.
        if (mode != CTavroSelectionType::Rectangle && mode != CTavroSelectionType::Page) return true;
        if (isHit(shape, info, rectangle, mode, reference)) selectOnPage(shape, items);
        return true;
    });
}

bool isHit(CTavroShape const& shape, TavroDeviceContextInfo const* info, PDFRECT const& rectangle,
           CTavroSelectionType mode, TavroRef reference) {
    if (mode == CTavroSelectionType::Page && reference) return reference == shape.GetReference();
    return shape.objectIsVisible(info, shape.getShapeBounds(), &rectangle, nullptr);
}

void selectOnPage(CTavroShape const& shape, SelectionItems& items) {
    TavroRef const page = enclosingPageOf(shape);
    if (!page) return;
    auto item = std::make_unique<CTavroShapeSelectionItem>(shape.GetReference());
    item->setEnclosingObjectRef(page);
    appendItem(items, std::move(item));
}

void appendItem(SelectionItems& items, std::unique_ptr<TavroSelectionItem> item) {
    items.push_back(nullptr);  // May throw, so the item is let go of only afterwards.
    items.back() = item.release();
}

ContentVisit::ContentVisit(CTavroDocObject const& content) : content_(&content), outer_(innermostVisit) {
    for (ContentVisit const* visit = outer_; visit; visit = visit->outer_) {
        if (visit->content_ == content_) CTDBException::Raise(CTDBException::Reason::NestedTooDeeply);
    }
    // Set last: had the loop thrown, no destructor would run to put the outer visit back.
    innermostVisit = this;
}

// Visits must end in reverse order, as scoped locals do.
ContentVisit::~ContentVisit() { innermostVisit = outer_; }

}  // namespace tavro
