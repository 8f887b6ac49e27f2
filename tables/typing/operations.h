// What the operations of the typing passes have in common.
#pragma once

#include "tavro/core/object_ptr.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/numeric_text_type.h"
#include "tavro/tables/table_traverser.h"

namespace tavro::typing {

/// An operation on each `Object`, a table or a cell, with data of the class `Data`. Any other object stops the walk.
template <class Object, class Data = CTavroTableTraverser::OperationData>
class OperationOn : public CTavroTableTraverser::Operation {
public:
    CTavroObjType GetObjectType() const final {
        return std::is_same_v<Object const, CTavroCell const> ? CTavroObjType::Cell : CTavroObjType::Table;
    }

    bool Apply(void const* object, CTavroTableTraverser::OperationData* data) final {
        CTDBObjectPtrT<Object> const opened(object, !std::is_const_v<Object>);
        if (opened) visit(*opened, static_cast<Data*>(data));
        return static_cast<bool>(opened);
    }

    void traverse(TavroRef root, Data* data = nullptr) { CTavroTableTraverser().Traverse(root, this, data); }
    void traverseColumn(CTavroTable const& table, std::uint32_t column, Data* data = nullptr) {
        CTavroTableTraverser().TraverseColumn(&table, column, this, data);
    }

private:
    virtual void visit(Object& object, Data* data) = 0;
};

/// Null unless the cell holds a number, an amount or a percentage.
inline CTavroNumericTextType const* numberIn(CTavroCell const& cell) {
    CTavroTextType const* const type = cell.GetTextType();
    return type && type->IsNumberLike() ? objectCast<CTavroNumericTextType>(type) : nullptr;
}

}  // namespace tavro::typing
