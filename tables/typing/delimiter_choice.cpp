// Which separators a document's numbers use. Where they disagree, the columns of the first table that has a majority
// decide, and the columns that lose become general text.

#include "tables/typing/operations.h"
#include "tavro/tables/table.h"
#include "tavro/tables/table_columns.h"
#include "tavro/tables/text_type_detector.h"

using namespace tavro::typing;

namespace {

using ColumnStats = CTavroTableColumns::CColumnStats;
using DelimiterCounts = CTavroTableColumns::DelimiterCounts;

// Brings the table's column statistics up to date only when they report a change, so both passes
// over the tables read them through here. The reference belongs to the table, which must have its
// columns object, since the pointer isn't checked.
CTavroTableColumns& currentStatisticsOf(CTavroTable& table) {
    CTavroTableColumns& statistics = *table.GetTableColumns();
    if (statistics.HasChanged()) statistics.UpdateStatistics();
    return statistics;
}

// Only the dominant type counts: a column of names with a few numbers in it has no say in the
// choice.
bool holdsNumbers(ColumnStats const& column) {
    return tavro::isAnyOf(column.GetDominantTextType(), tavro::kNumberLikeTypes);
}

/// The delimiters that most columns have; none without a majority. A first column tends to number or name the rows, so
/// it loses a draw.
NumericDelimiters majorityOf(DelimiterCounts const& columnsByDelimiters, std::span<ColumnStats const> columns) {
    constexpr double kHalf = 50.0;
    NumericDelimiters mostFrequent;
    double share = 0.0;
    CTavroTableColumns::FindDominantDelimiters(columnsByDelimiters, mostFrequent, share);
    // The share is a percentage of the counted columns and must exceed one half: two columns
    // against one decide, two against two don't.
    if (share > kHalf) return mostFrequent;
    // A draw is an exact half with just two kinds of delimiters. Counts of 2, 1 and 1 also give 50
    // percent, but leave no single opponent to prefer. Two entries imply at least two columns, so
    // front() is valid here.
    if (share != kHalf || columnsByDelimiters.size() != 2 || !holdsNumbers(columns.front())) return {};

    NumericDelimiters const first = columnsByDelimiters.begin()->first, second = columnsByDelimiters.rbegin()->first;
    return second == columns.front().GetDominantDelimiters() ? first : second;
}

// A column whose numbers show no separator fits any decision and so never contradicts one.
bool contradicts(ColumnStats const& column, NumericDelimiters const& decided) {
    NumericDelimiters const& own = column.GetDominantDelimiters();
    return holdsNumbers(column) && own.AnySeparatorKnown() && own != decided;
}

/// The numbers in such a column are codes too.
bool holdsNumbersAmongCodes(ColumnStats const& column) {
    return column.GetDominantTextType() == TavroTextType::AlphaNumeric &&
           column.GetTextTypePercentage(tavro::kNumberLikeTypes) != 0.0;
}

}  // namespace

struct CTextTypeDetector::CellDelimiterDetectionData : CTavroTableTraverser::OperationData {
    std::span<NumericDelimiters const> candidates;
    // Must point to the column being traversed before each traversal starts, because the visitor
    // dereferences it unchecked.
    ColumnStats* column = nullptr;
};

class CTextTypeDetector::DetermineNumericDelimitersForColumn final
    : public OperationOn<CTavroCell const, CellDelimiterDetectionData> {
    void visit(CTavroCell const& cell, CellDelimiterDetectionData* data) override {
        auto const* const number = numberIn(cell);
        if (!number) return;
        for (NumericDelimiters const& candidate : data->candidates) {
            // A cell votes for each candidate it is compatible with, so a number that could be
            // read in two ways supports both, and clearer cells in the column tip the balance.
            if (NumericDelimiters::AreCompatible(number->GetNumericDelimiters(), candidate)) {
                data->column->AddDelimiters(candidate);
            }
        }
    }
};

class CTextTypeDetector::DetermineNumericDelimitersForTable final
    : public OperationOn<CTavroTable, CellTypeDetectionData> {
    void visit(CTavroTable& table, CellTypeDetectionData* data) override {
        auto const columns = currentStatisticsOf(table).GetColumns();
        DelimiterCounts columnsByDelimiters;
        CellDelimiterDetectionData columnData;
        columnData.candidates = data->delimiterCandidates;
        for (std::uint32_t index = 0; index < columns.size(); ++index) {
            ColumnStats& column = columns[index];
            if (!holdsNumbers(column)) continue;
            columnData.column = &column;
            DetermineNumericDelimitersForColumn().traverseColumn(table, index, &columnData);
            // The dominant delimiters come from the votes just cast, so this has to follow the
            // traversal of the column.
            column.UpdateDominantDelimiters();
            // Columns without a known separator are left out of the count and don't dilute the
            // share: one decimal column beside three of plain integers gives 100 percent, not 25.
            if (auto const& dominant = column.GetDominantDelimiters(); dominant.AnySeparatorKnown()) {
                CTavroTableColumns::IncrementDelimitersCount(columnsByDelimiters, dominant);
            }
        }
        // Once a table has decided, later ones don't overrule it. Their columns are still counted
        // above, because the second pass compares each column's own delimiters with the decision.
        if (!data->tableDelimiters.AnySeparatorKnown())
            data->tableDelimiters = majorityOf(columnsByDelimiters, columns);
    }
};

class CTextTypeDetector::SetNumberLikeCellTextTypeToGeneral final : public OperationOn<CTavroCell> {
    void visit(CTavroCell& cell, CTavroTableTraverser::OperationData*) override {
        CTavroTextType const* const type = std::as_const(cell).GetTextType();
        // Cells of other types, and cells without a type, stay as they are, so only the doubtful
        // numbers of a losing column change.
        if (type && type->IsNumberLike()) cell.SetTextType(new CTavroGeneralTextType(TavroTextType::General));
    }
};

class CTextTypeDetector::SetColumnTextTypeToGeneral final : public OperationOn<CTavroTable, CellTypeDetectionData> {
    void visit(CTavroTable& table, CellTypeDetectionData* data) override {
        // With nothing decided there is nothing to contradict, so no cell is changed, not even in
        // a first column of codes.
        if (!data->tableDelimiters.AnySeparatorKnown()) return;
        CTavroTableColumns const& statistics = currentStatisticsOf(table);
        auto const columns = statistics.GetColumns();
        // In an irregular grid only the first entries of the rows are sure to be one column.
        bool const regular = statistics.GetKind() == CTavroTableColumns::Kind::Regular;
        for (std::uint32_t index = 0; index < columns.size() && (regular || index == 0); ++index) {
            ColumnStats const& column = columns[index];
            // The test for codes is limited to the first column, where a bare "1234" among entries
            // like "A12" is more likely a label than an amount.
            if (contradicts(column, data->tableDelimiters) || (index == 0 && holdsNumbersAmongCodes(column))) {
                SetNumberLikeCellTextTypeToGeneral().traverseColumn(table, index);
            }
        }
    }
};

// Expects the candidates to be collected in data_ already. The two traversals can't be merged: the
// deciding table may come late in the document, and the tables before it must be judged by its
// delimiters too.
void CTextTypeDetector::decideDelimiters(void const* root) {
    auto const& candidates = data_.delimiterCandidates;
    if (candidates.empty()) {
        data_.delimiterOutcome = NumericDelimiterOutcome::Ambiguous;
        return;
    }
    bool const unanimous = candidates.size() == 1;
    if (unanimous) {
        data_.tableDelimiters = candidates.front();
        // Numbers without any separator need none.
        data_.delimiterOutcome =
            candidates.front().AnySeparatorKnown() ? candidates.front().Outcome() : NumericDelimiterOutcome::Known;
    }
    DetermineNumericDelimitersForTable().traverse(root, &data_);
    // Read only after the first traversal, since until then the delimiters of a divided document
    // aren't decided.
    if (!unanimous) data_.delimiterOutcome = data_.tableDelimiters.Outcome();
    SetColumnTextTypeToGeneral().traverse(root, &data_);
}
