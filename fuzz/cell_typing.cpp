// Cell texts through the three typing passes. A form feed starts a new table in a section of its own, a line feed a
// new row and a tab a new cell. The first byte chooses the detector's settings.
//
// Checks that the passes never change a text, that each cell ends with one known type, that the first pass agrees with
// the detector of single texts, that numbers hold a valid decimal value and that a formatted date holds a valid one.

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "support/document_test.h"
#include "support/tables.h"
#include "tavro/tables/cell.h"
#include "tavro/tables/text_type_detector.h"
#include "tavro/tpal/unicode.h"

namespace tavro::fuzz {
namespace {

using Rows = std::vector<std::vector<std::u16string>>;

constexpr std::size_t kMaxRows = 24;
constexpr std::size_t kMaxColumns = 8;
// Pairs of decimal and group delimiter, picked by two bits of the settings byte. The count of four
// matches the mask 3 that indexes them.
constexpr char16_t kUserDelimiters[][2] = {{0, 0}, {u'.', u','}, {u',', u'.'}, {u',', u' '}};

// Consumes the input up to a form feed or the row limit, and the caller starts another table with
// what is left. The limit is tested before each byte, so the line feed that opens a 25th row ends
// the table with that row empty.
Rows readTable(Input& input) {
    Rows rows(1);
    while (!input.empty() && rows.size() <= kMaxRows) {
        std::uint8_t const next = input.byte();
        if (next == '\f') break;
        if (next == '\n') {
            rows.emplace_back();
        } else if (next == '\t') {
            // In an empty row a tab opens the first cell, so "\ta" gives one cell and "a\tb" gives
            // two. Once a row has eight cells a further tab is dropped, and the text after it
            // joins the eighth.
            if (rows.back().size() < kMaxColumns) rows.back().emplace_back();
        } else {
            if (rows.back().empty()) rows.back().emplace_back();
            rows.back().back() += input.unit(next);
        }
    }
    return rows;
}

bool isKnownType(TavroTextType type) {
    // Exactly one bit must be set, and none above that of EmailAddress. Clearing the lowest bit
    // with bits & (bits - 1) leaves 0 only for a single bit: 4 & 3 is 0, but 6 & 5 is 4.
    auto const bits = maskOf(type);
    return bits != 0 && (bits & (bits - 1)) == 0 && bits <= maskOf(TavroTextType::EmailAddress);
}

/// A plain decimal number, such as "-12.5" or "1.5E3", that reads as a finite double.
bool isNumberText(std::u16string const& value) {
    std::string const text = pal::ToUTF8(value);
    // Walks the text once and must end exactly at its end. In "-12.5" it skips the sign, counts
    // two digits and one digit of fraction, and stops at 5, the length.
    std::size_t at = text.starts_with('-') ? 1 : 0;
    std::size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++digits;
    if (at < text.size() && text[at] == '.') {
        std::size_t fraction = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++fraction;
        if (fraction == 0) return false;
    }
    if (digits > 0 && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // Steps over the letter and, if there is one, the sign. "1E" and "1E+" then fail for want
        // of a digit.
        at += at + 1 < text.size() && (text[at + 1] == '-' || text[at + 1] == '+') ? 2 : 1;
        std::size_t exponent = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++exponent;
        if (exponent == 0) return false;
    }
    // At least one digit must stand before the point, so ".5" is refused here.
    if (digits == 0 || at != text.size()) return false;
    double number = 0;
    // The shape alone does not bound the size: "1E999" passes the walk above, but from_chars
    // reports it as out of range.
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

/// "yyyy-mm-ddThh:mm:ss.fff" with a month, day, hour, minute and second in range.
bool isDateValue(std::u16string const& value) {
    // A 0 in the pattern stands for any digit, and every other character must match itself. Once
    // this loop has passed, number can read its fields without checking them.
    constexpr std::u16string_view kPattern = u"0000-00-00T00:00:00.000";
    if (value.size() != kPattern.size()) return false;
    for (std::size_t at = 0; at < value.size(); ++at) {
        bool const digit = value[at] >= u'0' && value[at] <= u'9';
        if (kPattern[at] == u'0' ? !digit : value[at] != kPattern[at]) return false;
    }
    auto const number = [&](std::size_t at, std::size_t length) {
        int result = 0;
        for (std::size_t each = at; each < at + length; ++each) result = result * 10 + (value[each] - u'0');
        return result;
    };
    // The fields start at fixed places: month at 5, day at 8, hour at 11, minute at 14 and second
    // at 17. The day is held to 31 whatever the month, so 2023-02-31 passes.
    int const month = number(5, 2), day = number(8, 2);
    bool const timeOnly = value.starts_with(u"1899-12-31") || value.starts_with(u"1899-12-30");
    return (timeOnly || (month >= 1 && month <= 12 && day >= 1 && day <= 31)) && number(11, 2) < 24 &&
           number(14, 2) < 60 && number(17, 2) < 60;
}

// Holds a reference and the text as first read, so that the cell can be opened again after the
// passes and compared.
struct Cell {
    TavroRef reference;
    std::u16string text;
};

}  // namespace
}  // namespace tavro::fuzz

// The fuzzer looks for this function by its C name. The document and the detector are local, so
// each input starts with new ones.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    using namespace tavro;
    using namespace tavro::fuzz;
    Input input(data, size);
    std::uint8_t const settings = input.byte();

    Document document;
    std::vector<Cell> cells;
    while (!input.empty()) {
        Rows const rows = readTable(input);
        // A table needs a column even when all its rows are empty. Shorter rows leave cells
        // without a paragraph, and those are not recorded for the checks.
        std::size_t columns = 1;
        for (auto const& row : rows) columns = std::max(columns, row.size());
        auto const table = adopt(
            CTavroTable::CreateTable(&document.document, rows.size(), columns, nullptr, std::vector(columns, 50.0)));
        check(static_cast<bool>(table), "a table of texts can be made");
        test::addSection(document.document)->AddShape(table.get());
        for (std::uint32_t row = 0; row < rows.size(); ++row) {
            for (std::uint32_t column = 0; column < rows[row].size(); ++column) {
                auto const cell = test::cellAt(*table, row, column);
                test::addParagraph(*cell, rows[row][column]);
                // The text is read back from the cell, so the checks compare what the cell reports
                // before and after the passes.
                cells.push_back({cell->GetReference(), cell->GetText()});
            }
        }
    }

    CTextTypeDetector detector;
    detector.AutoDetectNumericDelimiters((settings & 1) == 0);
    // The lowest bit turns automatic detection off and the next two choose the pair. A settings
    // byte of 5 means detection off and pair 2, a decimal comma with a point for groups.
    auto const& [decimal, group] = kUserDelimiters[settings >> 1 & 3];
    detector.UserSpecifiedDelimiters(decimal, group);
    TavroRef const model = document.document.GetModelRef();

    detector.DetermineTextType(model);
    for (auto const& [reference, text] : cells) {
        auto const cell = openForRead<CTavroCell>(reference);
        check(cell->GetText() == text, "the first pass keeps the text");
        CTavroTextType const* const type = cell->GetTextType();
        check(type != nullptr && isKnownType(type->Type()), "the first pass gives a known type");
        // The detector of single texts hands over a new object, which the unique_ptr frees. It
        // serves as the yardstick for the first pass only, since the later passes may change the
        // type of a cell.
        std::unique_ptr<CTavroTextType> const alone(CTextTypeDetector::DetermineTextType(text, 0));
        check(alone != nullptr, "a single text gets a type");
        // Empty cells are left out of the comparison, though they too must have a known type.
        if (!text.empty()) {
            check(alone->Type() == type->Type(), "a cell of one text gets the type of that text");
            check(alone->Value() == type->Value(), "a cell of one text gets the value of that text");
        }
    }

    // Consolidation works on the types from the first pass, and applying them comes last. The
    // checks below run once, on the outcome of both.
    detector.ConsolidateTypes(model);
    detector.ApplyTypesToCells(model);
    for (auto const& [reference, text] : cells) {
        auto const cell = openForRead<CTavroCell>(reference);
        check(cell->GetText() == text, "the later passes keep the text");
        CTavroTextType const* const type = cell->GetTextType();
        check(type != nullptr && isKnownType(type->Type()), "the later passes leave a known type");
        if (type->IsNumberLike() && !isNumberText(type->Value())) {
            // Printed before the failure, so that the text, type and value at fault can be seen
            // beside the message.
            std::fprintf(stderr, "\"%s\" of type %u has the value \"%s\"\n", pal::ToUTF8(text).c_str(),
                         maskOf(type->Type()), pal::ToUTF8(type->Value()).c_str());
            fail("a number holds a plain decimal value");
        }
        if (type->IsNumberLike()) {
            check(!type->Format().empty(), "a number has a format");
        }
        // A date type without a format is let through, so its value is not checked.
        if (type->IsDateLike() && !type->Format().empty()) check(isDateValue(type->Value()), "a date holds a date");
        // Only types like numbers are bound by this; for others the value of the cell may differ
        // from that of its type.
        check(cell->GetValue() == type->Value() || !type->IsNumberLike(), "the cell gives its type's value");
    }
    return 0;
}
