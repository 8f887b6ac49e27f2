#pragma once

#include <cstdint>
#include <string>

#include "tavro/core/object_type.h"
#include "tavro/export.h"

class CTavroTable;

/// Walks from a model, topic, section, table or cell down to its tables or their cells and applies an operation to
/// each. Tables in cells, text boxes, groups, headers and footers are not visited. Needs an active transaction.
class TAVRO_API CTavroTableTraverser {
public:
    /// What an operation works with and gathers.
    struct OperationData {
        /// For diagnostics; empty unless it is overridden.
        virtual std::u16string ToString() const { return {}; }
        virtual ~OperationData() = default;
    };

    class Operation {
    public:
        /// Table or cell: what `Apply` wants to be given.
        virtual CTavroObjType GetObjectType() const = 0;
        /// False stops the walk.
        virtual bool Apply(void const* object, OperationData* data) = 0;
        virtual ~Operation() = default;
    };

    /// Cells are met row by row, and a cell that spans rows once in each. False when the operation stopped the walk, or
    /// when `root` or `operation` is null. Below `root`, a reference whose object is gone, such as a stale cell in a
    /// table, is passed over and the walk goes on.
    bool Traverse(void const* root, Operation* operation, OperationData* data);
    /// Applies the operation, whatever its object type, to the cell at entry `column` of every row that has one.
    bool TraverseColumn(CTavroTable const* table, std::uint32_t column, Operation* operation, OperationData* data);

private:
    bool TraverseObject(void const* object);
    bool TraverseTable(CTavroTable const& table);
    bool ApplyToCell(void const* cell);

    Operation* operation_ = nullptr;
    OperationData* data_ = nullptr;
};
