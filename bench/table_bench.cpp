/*
 * Times how tables of ten columns are built, read cell by cell, and merged from pages. Each
 * benchmark derives its texts from the requested row count and checks after the timed loop that
 * the table holds the same texts. That comparison works because `addTable` and `readCells` both go
 * through the cells row by row.
 */
#include <optional>
#include <span>

#include "support/document.h"
#include "support/harness.h"
#include "support/workload.h"
#include "tavro/tables/table.h"

namespace tavro::bench {
namespace {

constexpr std::uint32_t kColumns = 10;
constexpr double kColumnWidth = 46.8;
constexpr int kWordsPerCell = 2;
constexpr std::size_t kRowsPerPage = 50;

using Table = CTDBObjectPtrT<CTavroTable>;

Texts cellTexts(std::size_t rows) { return phrases(rows * kColumns, kWordsPerCell); }

Table addTable(Document& document, std::span<std::u16string const> texts) {
    // The texts must fill whole rows: 25 texts would give 2 rows, and text 20 would then be
    // addressed to row 2, past the last one.
    auto const rows = static_cast<std::uint32_t>(texts.size() / kColumns);
    Table table =
        adopt(CTavroTable::CreateTable(document.get(), rows, kColumns, nullptr, std::vector(kColumns, kColumnWidth)));
    document.addSection()->AddShape(table.get());
    for (std::uint32_t index = 0; index < texts.size(); ++index) {
        // Text 37 goes to row 3, column 7.
        auto const cell = openForWrite<CTavroCell>(table->GetCellRef(index / kColumns, index % kColumns));
        document.addParagraph(*cell)->AppendText(texts[index]);
    }
    return table;
}

void readCells(CTavroTable const& table, Texts& texts) {
    for (std::uint32_t row = 0; row < table.GetRows(); ++row) {
        for (std::uint32_t column = 0; column < kColumns; ++column) {
            texts.push_back(openForRead<CTavroCell>(table.GetCellRef(row, column))->GetText());
        }
    }
}

Texts textsOf(TavroRef table) {
    Texts texts;
    readCells(*openForRead<CTavroTable>(table), texts);
    return texts;
}

void build(benchmark::State& state) {
    Texts const texts = cellTexts(sizeOf(state));
    std::optional<Document> document;
    TavroRef table = nullptr;
    for (auto _ : state) {
        // Replacing the document also destroys the one from the iteration before, so that cost
        // belongs in here too. The last document stays alive for the check after the loop.
        untimed(state, [&] { document.emplace(); });
        table = addTable(*document, texts)->GetReference();
    }
    require(state, textsOf(table) == texts, "the table does not hold the texts");
}

void read(benchmark::State& state) {
    Texts const texts = cellTexts(sizeOf(state));
    Document document;
    Table const table = addTable(document, texts);
    Texts cells;
    cells.reserve(texts.size());
    for (auto _ : state) {
        // Clearing keeps the reserved capacity, so the timed part never has to grow the vector.
        untimed(state, [&] { cells.clear(); });
        readCells(*table, cells);
    }
    require(state, cells == texts, "not every cell was read back");
}

/// Each page is tested and joined by itself, as an importer does that meets the pages one by one.
void merge(benchmark::State& state) {
    Texts const texts = cellTexts(sizeOf(state));
    std::optional<Document> document;
    std::vector<TavroRef> pages;
    for (auto _ : state) {
        untimed(state, [&] {
            document.emplace();
            pages.clear();
            // Cuts the texts into pages of 500 cells, so 1,000 rows become 20 tables. `subspan`
            // needs a full page each time, so the row count must be a multiple of fifty.
            for (std::size_t first = 0; first < texts.size(); first += kRowsPerPage * kColumns) {
                pages.push_back(
                    addTable(*document, std::span(texts).subspan(first, kRowsPerPage * kColumns))->GetReference());
            }
        });
        auto const table = openForWrite<CTavroTable>(pages.front());
        // The pages are joined in document order, which keeps the rows in the order of `texts`.
        for (TavroRef const page : std::span(pages).subspan(1)) {
            // A page that is refused is passed over here; its texts are then missing in the check
            // after the loop.
            if (table->CanMergeWith(page, false, false, false)) table->MergeTable({page}, true);
        }
    }
    require(state, textsOf(pages.front()) == texts, "the pages did not merge into one table");
}

auto const* const kBuild = add("table/build", build, {1'000, 10'000});
auto const* const kRead = add("table/read", read, {1'000, 10'000});
auto const* const kMerge = add("table/merge", merge, {1'000, 10'000});

}  // namespace
}  // namespace tavro::bench
