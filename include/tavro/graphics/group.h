#pragma once

#include "tavro/graphics/shape.h"

/// A shape whose children are other shapes, placed together. It draws nothing itself: renderers walk its children.
/// Its `Clone` is a plain shape.
class TAVRO_API CTavroGroup : public CTavroShape {
public:
    static CTavroGroup* CreateGroup(CTavroDocBase* document);

    /// False, and no change, unless the shape is stored, has an id and has no owner yet.
    bool InsertShape(CTavroShape const* shape, const_iterator const& before) { return insertUnowned(shape, before); }
    bool AddShape(CTavroShape const* shape) { return InsertShape(shape, End()); }

    CTDBObject* backupCopy() const override;

protected:
    explicit CTavroGroup(CTavroDocBase* document) : CTavroShape(document, CTavroObjType::Group) {}
};
