/*
 * Walks from a root object down to its tables or cells and hands each to an operation, whose
 * GetObjectType decides between whole tables and single cells. Traverse and TraverseColumn keep
 * the operation and its data in members, from which the inner steps read them. A false from Apply
 * is passed up through all levels and ends the walk, while an object that cannot be opened below
 * the root is passed over.
 */
#include "tavro/tables/table_traverser.h"

#include <algorithm>
#include <vector>

#include "tavro/app/converter_model.h"
#include "tavro/core/object_ptr.h"
#include "tavro/tables/table.h"

bool CTavroTableTraverser::Traverse(void const* root, Operation* operation, OperationData* data) {
    // A root that cannot be opened is a failure here, whereas TraverseObject answers true for such
    // an object so that its siblings are still visited.
    if (!root || !operation || !tavro::openForRead(root)) return false;
    operation_ = operation;
    data_ = data;
    return TraverseObject(root);
}

bool CTavroTableTraverser::TraverseColumn(CTavroTable const* table, std::uint32_t column, Operation* operation,
                                          OperationData* data) {
    if (!table || !operation) return false;
    operation_ = operation;
    data_ = data;
    for (std::uint32_t row = 0; row < table->GetRows(); ++row) {
        if (!ApplyToCell(table->GetCellRef(row, column))) return false;
    }
    return true;
}

bool CTavroTableTraverser::TraverseObject(void const* object) {
    if (!object) return false;
    tavro::vaultbase::NestingGuard const guard;
    auto const opened = tavro::openForRead(object);
    if (!opened) return true;

    if (auto const* model = tavro::kindCast<CTavroConverterModel>(opened.get(), CTavroObjType::ConverterModel)) {
        return TraverseObject(model->GetRootContentColl());
    }
    if (opened->IsTypeOf(CTavroObjType::Topic) || opened->IsTypeOf(CTavroObjType::Section)) {
        // A copy, since an operation may remove the table that it is given.
        std::vector<TavroRef> const children(opened->First(), opened->End());
        // Stops at the first child that answers false, which leaves the later ones unvisited.
        return std::ranges::all_of(children, [this](TavroRef child) { return TraverseObject(child); });
    }
    if (auto const* table = tavro::kindCast<CTavroTable>(opened.get(), CTavroObjType::Table)) {
        return TraverseTable(*table);
    }
    // An object of any other kind counts as done, so the walk goes on past it. A cell gets here
    // when it is itself the root.
    return !opened->IsTypeOf(CTavroObjType::Cell) || ApplyToCell(object);
}

bool CTavroTableTraverser::TraverseTable(CTavroTable const& table) {
    // The operation gets the table as a whole and its cells are not walked.
    if (operation_->GetObjectType() == CTavroObjType::Table) return operation_->Apply(table.GetReference(), data_);
    for (std::uint32_t row = 0; row < table.GetRows(); ++row) {
        // The number of cells is asked for row by row, since rows may differ in length.
        for (std::uint32_t entry = 0; entry < table.GetColumns(row); ++entry) {
            if (!ApplyToCell(table.GetCellRef(row, entry))) return false;
        }
    }
    return true;
}

bool CTavroTableTraverser::ApplyToCell(void const* cell) {
    auto const opened = tavro::openForRead(cell);
    return !opened || operation_->Apply(cell, data_);
}
