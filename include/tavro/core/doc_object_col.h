// Ways to hold many document objects at once.
#pragma once

#include <cstddef>
#include <list>
#include <set>

#include "tavro/core/doc_object.h"

/// An ordered list of open objects, for the use of hosts. It keeps them in memory and does not close them.
class TAVRO_API CTavroDocObjCol {
public:
    using const_iterator = std::list<CTavroDocObjectPtr>::const_iterator;

    virtual ~CTavroDocObjCol() = default;

    const_iterator GetFirst() const noexcept { return items_.begin(); }
    const_iterator GetEnd() const noexcept { return items_.end(); }
    std::size_t Size() const noexcept { return items_.size(); }
    /// Empty for an empty list.
    CTavroDocObjectPtr GetLastItem() const { return items_.empty() ? CTavroDocObjectPtr() : items_.back(); }

    /// Puts `item` before `anchor`, or at the end for an empty anchor: 1. 0 for an empty item or an unlisted anchor.
    virtual int InsertObject(CTavroDocObjectPtr item, CTavroDocObjectPtr const& anchor);

private:
    std::list<CTavroDocObjectPtr> items_;
};

namespace tavro {

/// Adds `reference` and all content below it: children, but for a table its cells and for a text box its root content.
TAVRO_API void CollectTavroRefs(TavroRef reference, std::set<TavroRef>& references);

}  // namespace tavro
