/*
 * Runs the type detector over the document's model, then walks the tables, writing one
 * tab-separated line for each cell and counting the types. The three passes of the detector must
 * come before the traversal, because CellWriter reads the type, value and format from the cells.
 * The counts gather in the writer over all tables, and summarize prints them once the file has
 * closed without an error.
 */
#include "cells.h"

#include <fstream>
#include <map>

#include "tavro/core/object_ptr.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/table.h"
#include "tavro/tables/text_type_detector.h"
#include "tavro/tpal/unicode.h"

namespace {

using tavro::pal::ToUTF8;

char const* nameOf(TavroTextType type) {
    switch (type) {
        case TavroTextType::Empty: return "empty";
        case TavroTextType::Number: return "number";
        case TavroTextType::Currency: return "currency";
        case TavroTextType::Percentage: return "percentage";
        case TavroTextType::Date: return "date";
        case TavroTextType::Time: return "time";
        case TavroTextType::DateTime: return "date and time";
        case TavroTextType::AlphaNumeric: return "code";
        case TavroTextType::EmailAddress: return "e-mail address";
        default: return "text";
    }
}

/// Writes the cells of each table that the traverser finds.
class CellWriter : public CTavroTableTraverser::Operation {
public:
    explicit CellWriter(std::ostream& file) : file_(file) {}

    CTavroObjType GetObjectType() const override { return CTavroObjType::Table; }

    // Table numbers start at 0, as the count goes up only after the rows are written. The column
    // count is asked for again in each row, since rows may differ.
    bool Apply(TavroRef reference, CTavroTableTraverser::OperationData*) override {
        auto const table = tavro::openForRead<CTavroTable>(reference);
        for (std::uint32_t row = 0; row < table->GetRows(); ++row) {
            for (std::uint32_t column = 0; column < table->GetColumns(row); ++column) {
                file_ << tables_ << '\t' << row << '\t' << column << '\t';
                // The pointer from openForRead is a temporary that lives to the end of the
                // statement, so the cell stays open while write uses it.
                write(*tavro::openForRead<CTavroCell>(table->GetCellRef(row, column)));
            }
        }
        ++tables_;
        return true;
    }

    void summarize(std::ostream& report) const {
        report << "Cells:" << (cellsByType_.empty() ? " none" : "");
        // exchange hands out the old separator and leaves ", " for the next turn, so counts of 3
        // and 1 print as "Cells: 3 number, 1 date".
        for (char const* separator = " "; auto const& [type, count] : cellsByType_) {
            report << std::exchange(separator, ", ") << count << ' ' << nameOf(type);
        }
        report << '\n';
    }

private:
    void write(CTavroCell const& cell) {
        TavroTextType const type = cell.GetTextType()->Type();
        ++cellsByType_[type];
        file_ << static_cast<std::uint32_t>(type) << '\t' << ToUTF8(cell.GetText()) << '\t' << ToUTF8(cell.GetValue())
              << '\t' << ToUTF8(cell.GetFormat()) << '\n';
    }

    std::ostream& file_;
    std::size_t tables_ = 0;
    std::map<TavroTextType, std::size_t> cellsByType_;
};

}  // namespace

void typeCells(CTavroDocBase& document, Results& results, std::ostream& report) {
    TavroRef const model = document.GetModelRef();
    CTextTypeDetector detector;
    detector.DetermineTextType(model);
    detector.ConsolidateTypes(model);
    detector.ApplyTypesToCells(model);

    std::string const name = "cells.tsv";
    std::ofstream file(results.draft(name), std::ios::binary);
    CellWriter writer(file);
    CTavroTableTraverser().Traverse(model, &writer, nullptr);
    // Buffered output may fail only when it is flushed, so the stream is closed before it is
    // tested. A draft that could not be opened fails the same test.
    file.close();
    if (!file) throw results.cannotWrite(name);
    writer.summarize(report);
}
