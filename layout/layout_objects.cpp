/*
 * Gives layout collections ownership of their children and derives their size from them: adding a
 * child hands it over, destruction deletes it, and sizing goes through the tree from the leaves
 * up.
 */
#include "tavro/layout/layout_objects.h"

#include <cmath>
#include <optional>

CLayoutObj::~CLayoutObj() = default;

bool CLayoutObj::UpdateSize() { return true; }

CLayoutCollection::~CLayoutCollection() {
    for (CLayoutObj const* const child : *this) delete child;
}

bool CLayoutCollection::UpdateSize() {
    std::optional<CTavroRect> bounds;
    for (CLayoutObj const* const child : *this) {
        if (!child) continue;
        // Children are const to those who read the collection, but it owns them.
        if (!const_cast<CLayoutObj*>(child)->UpdateSize()) return false;
        CTavroRect const placed = child->matrix.TransformRect({0.0, 0.0, child->width, child->height});
        bounds = bounds ? bounds->Union(placed) : placed;
    }
    // Without a child to measure, or once a child fails, the old width and height stay.
    if (!bounds) return false;
    width = std::abs(bounds->right - bounds->left);
    height = std::abs(bounds->top - bounds->bottom);
    return true;
}

bool CLayoutCollection::AddLayoutObj(CLayoutObj const* child) {
    if (child) push_back(child);
    return child != nullptr;
}

CPageLayoutObj::~CPageLayoutObj() = default;
