// Sequences of table operations on one table in a section: rows and cells inserted, deleted, merged and split, row
// heights, column grids, and the rows of other tables inserted or appended. Each byte pair chooses an operation and
// the following bytes its places, which may lie outside the table.
//
// After every step the grid must hold exactly the table's cells, each in as many consecutive rows as it spans and at
// one left edge, every cell and paragraph must belong where it stands, and merging must do what `CanMergeCells`
// foretold. Closing the document must leave no object.

#include <cmath>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "support/tables.h"
#include "tavro/tables/cell.h"

namespace tavro::fuzz {
namespace {

using test::TablePtr;

constexpr int kMaxSteps = 48;
constexpr std::uint32_t kMaxRows = 40;

class Editor {
public:
    Editor(CTavroDoc& document, Input& input)
        : document_(document),
          input_(input),
          table_(adopt(CTavroTable::CreateTable(&document, 3, 3, nullptr, {60, 90, 150}))) {
        check(static_cast<bool>(table_), "a table can be made");
        test::addSection(document)->AddShape(table_.get());
    }

    void step() {
        fillNewCells();
        std::uint32_t const row = place(table_->GetRows());
        std::uint32_t const column = place(table_->GetRows() > row ? table_->GetColumns(row) : 1);
        std::uint32_t const operation = input_.below(13);
        if (showSteps_) std::fprintf(stderr, "operation %u at %u, %u\n", operation, row, column);
        switch (operation) {
            case 0: table_->AppendRow(input_.flag()); break;
            case 1: table_->PrependRow(input_.flag()); break;
            case 2: table_->InsertRow(row, input_.flag()); break;
            case 3: table_->DeleteRow(row); break;
            case 4:
                // The entries after the deleted one move left in its row alone, away from their other rows.
                if (table_->DeleteCell(row, column)) edgesMayDiffer_ = true;
                break;
            case 5: table_->SplitCell(row, column, input_.below(4), input_.below(4)); break;
            case 6: mergeAround(row, column); break;
            case 7: mergeAnywhere(); break;
            case 8: insertTable(row); break;
            case 9: mergeTables(); break;
            case 10: table_->SetRowHeight(row, static_cast<double>(input_.byte()) - 16.0); break;
            case 11: table_->AdjustOnRegularGrid(static_cast<double>(input_.byte()) / 4.0 - 2.0); break;
            default: table_->AverageColumnGrid({newTable()->GetReference()}, input_.byte() / 8.0); break;
        }
        checkGrid();
    }

    bool tooLarge() const { return table_->GetRows() > kMaxRows || table_->GetSize() > std::size_t{kMaxRows} * 4; }

private:
    /// Mostly a place inside, sometimes one past the end or far outside.
    std::uint32_t place(std::uint32_t count) {
        std::uint8_t const choice = input_.byte();
        if (choice == 0xFF) return 0xFFFFFFFFU;
        return choice % (count + 1);
    }

    void fillNewCells() {
        int number = 0;
        for (TavroRef const reference : table_->GetCollection()) {
            auto const cell = openForWrite<CTavroCell>(reference);
            if (cell->GetSize() == 0) test::addParagraph(*cell, u"cell " + std::u16string(1, u'a' + number++ % 26));
        }
    }

    TablePtr newTable() {
        test::TextRows rows(1 + input_.below(3));
        for (std::string& row : rows) row = std::string(input_.below(3), '|');
        return test::newTable(document_, rows);
    }

    void merge(test::Refs const& cells) {
        bool const possible = table_->CanMergeCells(cells);
        check(table_->MergeCells(cells) == possible, "cells merge exactly when they can");
    }

    void mergeAround(std::uint32_t row, std::uint32_t column) {
        test::Refs cells{table_->GetCellRef(row, column)};
        auto const add = [&](test::Refs const& more) { cells.insert(cells.end(), more.begin(), more.end()); };
        std::uint8_t const choice = input_.byte();
        if (choice & 1) add(table_->GetRightCells(row, column));
        if (choice & 2) add(table_->GetCellsBellow(row, column));
        if (choice & 4) add(table_->GetLeftCells(row, column));
        if (choice & 8) add(table_->GetCellsAbove(row, column));
        merge(cells);
    }

    void mergeAnywhere() {
        test::Refs cells;
        for (std::uint32_t count = input_.below(5); count > 0; --count) {
            std::uint32_t const row = place(table_->GetRows());
            cells.push_back(table_->GetCellRef(row, place(row < table_->GetRows() ? table_->GetColumns(row) : 1)));
        }
        merge(cells);
    }

    void insertTable(std::uint32_t row) {
        TavroRef other = newTable()->GetReference();
        bool const fit = input_.flag();
        table_->InsertTable(row, other, fit, input_.flag());
        removeObject(other);
    }

    void mergeTables() {
        std::vector<TavroRef> others;
        for (std::uint32_t count = 1 + input_.below(2); count > 0; --count) {
            others.push_back(newTable()->GetReference());
            std::uint8_t const flags = input_.byte();
            table_->CanMergeWith(others.back(), flags & 1, flags & 2, flags & 4);
        }
        table_->MergeTable(others, input_.flag());
        for (TavroRef& other : others) removeObject(other);
    }

    void checkGrid() const {
        check(test::spansAgreeWithRows(*table_), "the grid holds the cells, each in the rows that it spans");
        check(edgesMayDiffer_ || table_->ValidateTableSpans(), "every cell stands at one left edge in all its rows");
        for (TavroRef const reference : table_->GetCollection()) {
            auto const cell = openForRead<CTavroCell>(reference);
            check(static_cast<bool>(cell), "the table's children are cells");
            for (TavroRef const child : cell->GetCollection()) {
                auto const paragraph = openForRead(child);
                check(paragraph && paragraph->GetOwnerRef() == reference, "a cell owns its paragraphs");
            }
            std::uint32_t row = 0, column = 0;
            check(table_->FindCellPos(reference, row, column), "every cell is found");
            check(table_->GetCellRef(row, column) == reference, "a cell stands where it is found");
            CTavroRect const rectangle = table_->CalcCellRect(row, column);
            check(std::isfinite(rectangle.left) && std::isfinite(rectangle.right) && std::isfinite(rectangle.top) &&
                      std::isfinite(rectangle.bottom),
                  "a cell has a finite place");
        }
        for (std::uint32_t row = 0; row < table_->GetRows(); ++row) {
            check(table_->GetRowHeight(row) > 0, "a row has a height");
        }
    }

    /// Set TAVRO_FUZZ_STEPS to see them.
    bool const showSteps_ = std::getenv("TAVRO_FUZZ_STEPS") != nullptr;
    CTavroDoc& document_;
    Input& input_;
    TablePtr table_;
    bool edgesMayDiffer_ = false;
};

}  // namespace
}  // namespace tavro::fuzz

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    using namespace tavro::fuzz;
    Input input(data, size);
    Document document;
    Editor editor(document.document, input);
    for (int step = 0; step < kMaxSteps && !input.empty() && !editor.tooLarge(); ++step) editor.step();
    return 0;
}
