// What `draw`, `getBBox` and `identify` have in common for all shapes.
#pragma once

#include <memory>
#include <vector>

#include "tavro/core/device.h"

class CTavroShape;

namespace tavro {

using SelectionItems = std::vector<TavroSelectionItem*>;

inline bool hasDevice(TavroDeviceContextInfo const* info) noexcept { return info && info->GetDevice(); }

// These four are whole operations: they answer false without information or device, and for any exception.

/// What `work` answers.
template <class Work>
bool withDevice(TavroDeviceContextInfo const* info, Work&& work) {
    return hasDevice(info) && orOnFailure(false, work);
}

/// The frame of every `draw`: what `work(device)` answers, between `BeginObject` and `EndObject`.
template <class Work>
bool drawObject(CTavroDocObject const& object, TavroDeviceContextInfo const* info, Work&& work) {
    if (!info || !attempt([&] { info->BeginObject(&object); })) return false;
    bool const drawn = withDevice(info, [&] { return work(*info->GetDevice()); });
    return attempt([&] { info->EndObject(&object); }) && drawn;
}

/// `getBBox`: appends where the shape's bounds lie on the device, visible or not.
bool appendDeviceBox(CTavroShape const& shape, TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& clip,
                     std::vector<TavroBBox>& boxes);

/// `identify` for a shape that is selected as a whole, by rectangle or in page mode.
bool identifyWholeShape(CTavroShape const& shape, TavroDeviceContextInfo const* info,
                        Folix_Export::PDFRECT const& rectangle, CTavroSelectionType mode, SelectionItems& items,
                        TavroRef reference);

// Their parts, which let exceptions pass.

/// In page mode a reference decides by itself; otherwise the shape is hit when it is visible in `rectangle`.
bool isHit(CTavroShape const& shape, TavroDeviceContextInfo const* info, Folix_Export::PDFRECT const& rectangle,
           CTavroSelectionType mode, TavroRef reference);

/// Appends an item for the shape, unless it lies in no page.
void selectOnPage(CTavroShape const& shape, SelectionItems& items);

void appendItem(SelectionItems& items, std::unique_ptr<TavroSelectionItem> item);

/// Marks an object whose children are being walked on this thread. It throws for one that is met inside itself, as
/// copies that share their content can be, and when the nesting grows too deep.
class ContentVisit {
public:
    explicit ContentVisit(CTavroDocObject const& content);
    ContentVisit(ContentVisit const&) = delete;
    ContentVisit& operator=(ContentVisit const&) = delete;
    ~ContentVisit();

private:
    vaultbase::NestingGuard guard_;
    CTavroDocObject const* content_;
    ContentVisit const* outer_;
};

/// Calls `visit` with each child, open for reading. The device that it calls may change the list meanwhile.
template <class Visit>
void forEachChild(CTavroDocObject const& content, Visit&& visit) {
    ContentVisit const entered(content);
    for (TavroRef const reference : std::vector<TavroRef>(content.First(), content.End())) {
        if (CTDBObjectPtrT<CTavroDocObject> const child(reference); child) visit(*child);
    }
}

}  // namespace tavro
