/*
 * Times the detection of text types, once on bare strings and once through the three passes over a
 * document with a table. Each random text is made together with the type that it should get. After
 * the timed loop the results are held against those types, and a single mismatch fails the
 * benchmark. The random texts are made before the loop, and the table is built with the clock
 * stopped.
 */
#include <memory>
#include <optional>

#include "support/document.h"
#include "support/harness.h"
#include "support/workload.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/table.h"
#include "tavro/tables/text_type_detector.h"
#include "tavro/tpal/format.h"

namespace tavro::bench {
namespace {

constexpr std::uint32_t kColumns = 10;

struct Sample {
    TavroTextType type;
    std::u16string text;
};

/// Of ten cells, four are numbers, one an amount, one a percentage, two dates and two words, all in the US style.
Sample randomSample(Random& random) {
    // The checks below run from the top down: 8 and 9 give words, 6 and 7 dates, 5 a percentage, 4
    // an amount, and 0 to 3 plain numbers.
    std::uint32_t const tenth = random.below(10);
    if (tenth >= 8) return {TavroTextType::General, random.words(1)};
    if (tenth >= 6) {
        // Days stop at 28, so the date exists in every month, February included.
        std::uint32_t const month = 1 + random.below(12), day = 1 + random.below(28), year = 2000 + random.below(25);
        return {TavroTextType::Date, pal::Format(u"%u/%u/%u", month, day, year)};
    }
    // The lead starts at 1 because a grouped number can't begin with a zero group. Lead 7, units
    // 45 and cents 3 give "7,045.03", or "7.03%" for a percentage, which leaves the units out.
    std::uint32_t const lead = 1 + random.below(99), units = random.below(1000), cents = random.below(100);
    if (tenth == 5) return {TavroTextType::Percentage, pal::Format(u"%u.%02u%%", lead, cents)};
    std::u16string const amount = pal::Format(u"%u,%03u.%02u", lead, units, cents);
    return tenth == 4 ? Sample{TavroTextType::Currency, u'$' + amount} : Sample{TavroTextType::Number, amount};
}

std::vector<Sample> randomSamples(std::size_t count) {
    Random random;
    std::vector<Sample> samples(count);
    for (Sample& sample : samples) sample = randomSample(random);
    return samples;
}

/// A document of one table that holds the samples row by row.
class Sheet {
public:
    explicit Sheet(std::vector<Sample> const& samples) {
        // The division rounds down, so the number of samples has to be a multiple of ten. 25
        // samples would get two rows and leave the last five without a cell.
        table_ = adopt(CTavroTable::CreateTable(document_.get(), samples.size() / kColumns, kColumns, nullptr,
                                                std::vector(kColumns, 50.0)));
        document_.addSection()->AddShape(table_.get());
        for (std::size_t index = 0; index < samples.size(); ++index) {
            document_.addRun(*document_.addParagraph(*cellAt(index)), samples[index].text);
        }
    }

    TavroRef model() const { return document_->GetModelRef(); }
    // Cells are counted row by row from zero: index 27 is row 2, column 7.
    CTDBObjectPtrT<CTavroCell> cellAt(std::size_t index) const {
        return openForWrite<CTavroCell>(table_->GetCellRef(index / kColumns, index % kColumns));
    }

private:
    // Declared before the table, so the table's pointer is released first and the document closes
    // after it.
    Document document_;
    CTDBObjectPtrT<CTavroTable> table_;
};

void detect(benchmark::State& state) {
    auto const samples = randomSamples(sizeOf(state));
    std::size_t wrong = 0;
    for (auto _ : state) {
        for (auto const& [expected, text] : samples) {
            // The caller owns the detected type, so every text also pays for freeing one.
            std::unique_ptr<CTavroTextType> const type(CTextTypeDetector::DetermineTextType(text, 0));
            wrong += type->Type() != expected;
        }
    }
    require(state, wrong == 0, "a text got the wrong type");
}

void passes(benchmark::State& state) {
    auto const samples = randomSamples(sizeOf(state));
    std::optional<Sheet> sheet;
    for (auto _ : state) {
        // The passes write to the cells, so each iteration gets an untouched sheet. Destroying the
        // previous one also stays off the clock.
        untimed(state, [&] { sheet.emplace(samples); });
        CTextTypeDetector detector;
        // All three passes share one detector and depend on this order: types are found, then
        // consolidated, then written to the cells.
        detector.DetermineTextType(sheet->model());
        detector.ConsolidateTypes(sheet->model());
        detector.ApplyTypesToCells(sheet->model());
    }
    // Checks the sheet of the last iteration, the only one that still exists.
    std::size_t wrong = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        auto const cell = sheet->cellAt(index);
        TavroTextType const expected = samples[index].type;
        // Only a general cell may lack a format. A date with an empty format counts as wrong, and
        // so does a word with a format. A cell that fails on both counts adds one.
        wrong += cell->GetTextType()->Type() != expected ||
                 cell->GetFormat().empty() != (expected == TavroTextType::General);
    }
    require(state, wrong == 0, "a cell got the wrong type, or no format");
}

auto const* const kDetect = add("cells/detect", detect, {1'000'000});
auto const* const kPasses = add("cells/passes", passes, {100'000});

}  // namespace
}  // namespace tavro::bench
