/*
 * Inserts into an ordered object list and collects every reference reachable from one object, with
 * a stack of its own in place of recursion.
 */
#include "tavro/core/doc_object_col.h"

#include <algorithm>

#include "tavro/core/object_ptr.h"

int CTavroDocObjCol::InsertObject(CTavroDocObjectPtr item, CTavroDocObjectPtr const& anchor) {
    auto const before = anchor ? std::ranges::find(items_, anchor) : items_.end();
    // No anchor means append; an anchor that is not in the list is refused.
    if (!item || (anchor && before == items_.end())) return 0;
    items_.insert(before, std::move(item));
    return 1;
}

void tavro::CollectTavroRefs(TavroRef reference, std::set<TavroRef>& references) {
    // Kept apart from `references`, so that what the caller had collected before does not cut the
    // walk short.
    std::set<TavroRef> visited;
    std::vector<TavroRef> pending{reference};
    while (!pending.empty()) {
        TavroRef const next = pending.back();
        pending.pop_back();
        // Visiting each reference once also ends cycles.
        if (!next || !visited.insert(next).second) continue;
        if (auto const object = openForRead(next)) object->appendContentRefs(pending);
    }
    references.merge(visited);
}
