// Tables.
//
// The grid is a list of rows, each a list of cell references. A "column" is the index of an entry in its own row: a
// cell that covers several columns is one wide entry, and a cell that covers several rows stands in each of them.
// Positions are not stored; a cell's left edge is the sum of the widths before it. Lengths are points.
//
// An index out of range gives the failure result (false, null, 0, an empty vector) and changes nothing. So does an
// operation that would need new cells in a table without a document. Exceptions of the object database reach the
// caller.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tavro/graphics/shape.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/table_columns.h"
#include "tavro/tables/table_merge.h"

/// A shape that holds a grid of cells, which are its children. It draws nothing itself, and its clone is a plain shape.
class TAVRO_API CTavroTable : public CTavroShape {
public:
    /// Other values are stored and act like `Default`.
    enum class CTavroRowHeightRule : std::uint32_t {
        PlusBorders = 0,  ///< The thickest line along the row's top adds to its height.
        Default = 2,
    };

    struct CTavroTableRow {
        CTavroRowHeightRule heightRule = CTavroRowHeightRule::Default;
        double height = 14.0;  ///< Points.
        std::vector<TavroRef> cells;
    };
    using Rows = std::vector<CTavroTableRow>;

    /// A table without rows, left open like the answer of a factory. Throws when it cannot be stored.
    explicit CTavroTable(CTavroDocBase* document);
    /// Null without a document, without rows or columns, or unless there is one finite width for each column.
    static CTavroTable* CreateTable(CTavroDocBase* document, std::uint32_t rows, std::uint32_t columns, TavroRef style,
                                    std::vector<double> const& columnWidths);

    TavroRef GetTableStyle() const { return read(style_); }
    /// Takes a style of the kind `TableStyle`, or null for none. Anything else changes nothing.
    void SetTableStyle(TavroRef style);
    double GetCellsGap() const { return read(cellsGap_); }
    void SetCellsGap(double points) { writeFinite(cellsGap_, points); }
    /// Only stored. `CalculateHeaderRowCount` gives what the library detects.
    int GetHeaderRowCount() const { return read(headerRowCount_); }
    void SetHeaderRowCount(int count) { write(headerRowCount_) = count; }

    // Reading the grid

    Rows const& GetRowRecords() const { return read(rows_); }
    std::uint32_t GetRows() const { return static_cast<std::uint32_t>(read(rows_).size()); }
    std::uint32_t GetColumns(std::uint32_t row) const;
    TavroRef GetCellRef(std::uint32_t row, std::uint32_t column) const;
    /// The topmost entry that holds the cell, found by walking the grid. False leaves the outputs alone.
    bool FindCellPos(TavroRef cell, std::uint32_t& row, std::uint32_t& column) const;
    std::uint32_t GetMaxRowSpan(std::uint64_t row) const;
    /// Whether every cell stands in all the rows that it spans, and at the same left edge.
    bool ValidateTableSpans() const;
    /// From the table's top left corner, with y growing downward. Takes a walk over the rows above.
    CTavroRect CalcCellRect(std::uint32_t row, std::uint32_t column) const;

    /// The entries of the adjacent row that overlap the cell: the cell itself where it spans into that row.
    std::vector<TavroRef> GetCellsAbove(std::uint32_t row, std::uint32_t column) const;
    std::vector<TavroRef> GetCellsBellow(std::uint32_t row, std::uint32_t column) const;
    /// The neighbour in each row that the cell spans: the given row, then upward, then downward. A neighbour that
    /// spans rows too is listed for each.
    std::vector<TavroRef> GetLeftCells(std::uint32_t row, std::uint32_t column) const;
    std::vector<TavroRef> GetRightCells(std::uint32_t row, std::uint32_t column) const;

    // Rows

    double GetRowHeight(std::uint32_t row) const;
    /// Only a height above 0 is stored.
    void SetRowHeight(std::uint32_t row, double points);
    CTavroRowHeightRule GetRowHeightRule(std::uint32_t row) const;
    void SetRowHeightRule(std::uint32_t row, CTavroRowHeightRule rule);
    double GetRowHeightWithBorders(std::uint32_t row) const;

    /// Adds a row like its neighbour, which a table without rows refuses, or else a row of one default cell.
    bool AppendRow(bool likeLastRow);
    bool PrependRow(bool likeFirstRow);
    /// Adds a row of empty cells formatted like those of `row`. A cell that spans across the place grows instead.
    bool InsertRow(std::uint32_t row, bool above);
    /// Removes the row's cells, except those that span other rows too.
    bool DeleteRow(std::uint32_t row);
    /// Adds nothing and answers false. Use `SplitCell`.
    bool AddColumn(std::uint32_t column, bool before, double width);

    // Cells

    /// Whether the cells are this table's and fill a rectangle.
    bool CanMergeCells(std::vector<TavroRef> const& cells) const;
    /// The top left cell takes the place and the content of the others, which are removed.
    bool MergeCells(std::vector<TavroRef> const& cells);
    /// Splits into equal parts; the content stays in the top left one. A cell that spans rows can be split into 1 row
    /// or as many as it spans, and refuses any other number. With 0 rows nothing happens.
    bool SplitCell(std::uint32_t row, std::uint32_t column, std::uint32_t columns, std::uint32_t rows);
    /// Erases one entry, so that those after it move left, and then the row if it is empty. A cell that spans other
    /// rows stays in them; where that leaves a gap, a new, empty cell takes its place below.
    bool DeleteCell(std::uint32_t row, std::uint32_t column);

    // Column edges

    /// Moves every column edge to a multiple of `step`. False, and no change, for a step that is not above 0 and when
    /// two edges cannot be kept apart.
    bool AdjustOnRegularGrid(double step);
    /// Moves every column edge to the mean of itself and the edges of `tables` that lie less than `tolerance` away.
    void AverageColumnGrid(std::vector<TavroRef> const& tables, double tolerance);

    // Borders. An id is the `tavro::keyOf` of a `CTavroBorderStylePropertyID`.

    /// Stores a copy of `item` in the cell. False for null and for an id that is no cell property.
    bool SetBorderStyleProperty(std::uint32_t row, std::uint32_t column, unsigned long id,
                                CTavroPropertyItem const* item);
    /// Owned by the cell; null when it has none. Styles are never consulted, whatever `useStyle` says.
    CTavroPropertyItem const* GetBorderStyleProperty(std::uint32_t row, std::uint32_t column, unsigned long id,
                                                     bool useStyle) const;
    void RemoveBorderStyleProperty(std::uint32_t row, std::uint32_t column, unsigned long id);
    /// Sets `any` when there is a line between two rows from `firstRow` on, and `partial` when such a line runs along
    /// only some cells of a row. It clears neither, so that they can gather several tables.
    void HasInternalHorizontalBorders(std::uint32_t firstRow, bool& any, bool& partial) const;

    // Statistics. They are made on first use, which types the cells, and are never rebuilt, not even by undo.

    /// Owned by the table.
    CTavroTableColumns* GetTableColumns();
    /// Null while there are none.
    CTavroTableColumns const* GetTableColumns() const { return read(statistics_)->get(); }
    /// The header rows that the statistics found, data-like ones included; 0 while there are no statistics.
    std::uint32_t CalculateHeaderRowCount() const;

    // Joining tables. The table that gives its rows is left with references to cells that it no longer owns: remove it.
    // A table takes no rows from itself, from a table that it lies in, or from one that has given its rows already.
    // An empty filler row is as wide as the table and holds no text in any cell. A cell that holds a shape, as a child
    // or inline in a paragraph, is not empty, so that a row that holds only pictures is never dropped.

    /// Puts the rows of `other` before `row`, or at the end. A cell that spans across the place is cut in two.
    /// `fitSingleCellRows` widens each row of one unwrapped cell to a column edge of the other table. `joinAtSeam`
    /// drops an empty filler row where `other` is appended and no line parts the two.
    bool InsertTable(std::uint32_t row, TavroRef other, bool fitSingleCellRows, bool joinAtSeam);
    /// Whether `other` continues this table after a page break. With `compareHeaderCounts` it must also repeat as many
    /// header rows as the table that was last tested against it. With `guidedByOther` its header helps to tell this
    /// table's header from a title, unless this table has its statistics already.
    bool CanMergeWith(TavroRef other, bool compareHeaderCounts, bool skipTypeTest, bool guidedByOther);
    /// Two signs that `other` continues this table, read without giving `other` statistics of its own.
    bool GetEarlyTableMergeHelp(CTavroTable const* other, std::uint64_t& commonHeaderRows, bool& numberingContinues);
    /// Appends the rows of `tables`, drops filler rows at the seams, and hides the lines there unless the tables are
    /// ruled throughout. `dropRepeatedHeaders` acts on each table that repeats the header, provided that the table last
    /// given to `CanMergeWith` does. A title above this table's header stays where it is, and the lines under the
    /// title and under a repeated header are no lines between rows. The cost follows the rows appended, not the length
    /// of this table.
    void MergeTable(std::vector<TavroRef> const& tables, bool dropRepeatedHeaders);

    /// Only a floating table (wrapping type 1) can be placed by its X offset or choose its anchoring.
    bool SetHorPlacement(CShapeHorAnchoringType anchoring, CShapeHorAlignment alignment, double offset) override;
    /// False unless the table floats.
    bool SetVertPlacement(CShapeVertAnchoringType anchoring, CShapeVertAlignment alignment, double offset) override;

    CTDBObject* backupCopy() const override;
    void objectModified() override;
    std::uint64_t SizeOf(bool all) const override;
    /// The cells of the grid, not the children, in the order of the rows and each once: a cell that spans rows comes
    /// in the first of them.
    void appendContentRefs(std::vector<TavroRef>& references) const override;

protected:
    void releaseUses() override;

private:
    friend class tavro::GridEditor;  // Every change of the grid goes through it.
    friend class CTavroTableMerge;   // Gives statistics to a table that is only open for reading.

    CTavroTableColumns& statistics(CTavroTableColumns const* guide = nullptr) const;
    CTavroTableMerge& merger(CTavroTableColumns const* guide = nullptr) const;

    Rows rows_;
    TavroRef style_ = nullptr;
    double cellsGap_ = 0.0;
    mutable tavro::Uncopied<std::optional<CTavroTableMerge>> merger_;
    mutable tavro::Uncopied<std::unique_ptr<CTavroTableColumns>> statistics_;
    int headerRowCount_ = 0;
    tavro::Uncopied<std::shared_ptr<tavro::Ruling>> knownRuling_;  ///< Kept from one merge to the next.
};
