#include "tavro/graphics/selection_item.h"

using Folix_Export::PDFRECT;

bool CTavroShapeSelectionItem::draw(TavroDeviceContextInfo const*, TavroDeviceContextCache*, PDFRECT const*) {
    return false;
}
bool CTavroRectSelectionItem::draw(TavroDeviceContextInfo const*, TavroDeviceContextCache*, PDFRECT const*) {
    return false;
}
bool CTavroSimpleBBoxSelectionItem::draw(TavroDeviceContextInfo const*, TavroDeviceContextCache*, PDFRECT const*) {
    return false;
}
bool CTavroBBoxSelectionItem::draw(TavroDeviceContextInfo const*, TavroDeviceContextCache*, PDFRECT const*) {
    return false;
}
