#pragma once

#include <cstdint>

#include "tavro/tables/table_columns.h"
#include "tavro/vaultbase/object.h"

/// Decides whether a table continues another after a page break, from their column counts, widths, text types, header
/// rows and row numbers. Importers use it through `CTavroTable::CanMergeWith`.
class TAVRO_API CTavroTableMerge {
public:
    /// `own` summarises the earlier table and must outlive this object.
    explicit CTavroTableMerge(CTavroTableColumns& own) noexcept : own_(&own) {}

    /// Whether `other` continues the table. It becomes the table last tested, and gets statistics if it has none. Where
    /// row numbers run on from one table to the other, header rows that hold such numbers are flagged as data-like.
    bool CanMergeWith(CTavroTable const* other, bool skipTypeTest);

    /// How many header rows `other` repeats from `own`, white space aside; 0 unless that is all of its header. A title
    /// of `own` that `other` neither has nor repeats is passed over: the rows after it are held against `other`.
    static std::uint64_t CommonColumnHeaderRows(CTavroTableColumns const& own, CTavroTableColumns const& other);
    /// The same for the table last tested; 0 when there is none, or it is gone.
    std::uint64_t CommonColumnHeaderRows() const;
    /// The rows at the top of the table that are its title alone, above the header rows that the table last tested
    /// repeats: of those that look like a title, the ones above what it repeats, or where it repeats nothing, all but
    /// as many as it starts with too.
    std::uint64_t TitleRows() const;

    /// Whether the row numbers of `other` go on where those of `own` end, over at least 20 rows and 8 on each side.
    static bool NumberingSurelyContinues(CTavroTableColumns const& own, CTavroTableColumns const& other);

private:
    CTavroTableColumns* own_;
    TavroRef lastTested_ = nullptr;
};
