/*
 * Holds the geometry of selection items: rectangles kept as corner points, with comparison,
 * shifting and edge middles built on them. Each clone is a new object of its own class, which the
 * caller has to delete.
 */
#include "tavro/graphics/selection_item.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCornerTolerance = 0.01;

// Each axis is compared by itself: 10 and 10.009 match, 10 and 10.02 do not. Matches do not chain:
// 0 matches 0.008 and that matches 0.016, but 0 does not match 0.016.
bool nearlyEqual(CTavroVertex first, CTavroVertex second) {
    return std::abs(first.x - second.x) <= kCornerTolerance && std::abs(first.y - second.y) <= kCornerTolerance;
}

}  // namespace

TavroSelectionItem::~TavroSelectionItem() = default;

TavroSelectionItem* CTavroShapeSelectionItem::clone() const { return new CTavroShapeSelectionItem(*this); }

TavroSelectionItem* CTavroPageSelectionItem::clone() const { return new CTavroPageSelectionItem(*this); }

CTavroRectSelectionItem::CTavroRectSelectionItem(CTavroSelectionType type, TavroRef page,
                                                 Corners const& corners) noexcept
    : ComparableSelectionItem(nullptr, type), corners_(corners) {
    setEnclosingObjectRef(page);
}

CTavroVertex CTavroRectSelectionItem::getCornerPoint(std::uint32_t index) const noexcept {
    return index < kCorners ? corners_[index] : CTavroVertex();
}

bool CTavroRectSelectionItem::operator==(CTavroRectSelectionItem const& other) const {
    // Corners are compared in order, so the same rectangle listed from another corner is not
    // equal.
    return std::ranges::equal(corners_, other.corners_, nearlyEqual);
}

TavroSelectionItem* CTavroRectSelectionItem::clone() const { return new CTavroRectSelectionItem(*this); }

void CTavroSimpleBBoxSelectionItem::add(CTavroVertex const& distance) noexcept {
    // An infinite or NaN distance would spoil every corner for good, so it is ignored.
    if (!distance.IsFinite()) return;
    for (CTavroVertex& corner : corners()) corner = {corner.x + distance.x, corner.y + distance.y};
}

TavroSelectionItem* CTavroSimpleBBoxSelectionItem::clone() const { return new CTavroSimpleBBoxSelectionItem(*this); }

CTavroVertex CTavroBBoxSelectionItem::getMiddlePoint(std::uint32_t index) const noexcept {
    if (index >= kCorners) return {};
    CTavroVertex const start = getCornerPoint(index);
    // The last edge wraps round to corner 0. An edge from 0, 0 to 10, 4 has its middle at 5, 2.
    CTavroVertex const end = getCornerPoint((index + 1) % kCorners);
    return {(start.x + end.x) / 2, (start.y + end.y) / 2};
}

TavroSelectionItem* CTavroBBoxSelectionItem::clone() const { return new CTavroBBoxSelectionItem(*this); }
