/*
 * Settles on one way of writing dates and times for a whole document and rewrites the individual
 * values to match it. `collectDateOrTime` adds what each cell shows to the shared `DetectionData`,
 * `DetermineDateOrder` turns those counts and flags into an order and format strings, and
 * `applyDateOrTime` writes them back into the cells. The three steps must run in that order, and
 * collecting must be finished before the decision, since a single later cell can still cause a
 * conflict or change a format.
 */
#include "tables/typing/date_conventions.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <limits>

namespace tavro::typing {
namespace {

using DateTimeType = CTavroDateTimeTextType;

constexpr std::int32_t kUnknown = DetectionData::kUnknownPosition;

/// The letter by which an order is certain of a part, and where the document has that part.
struct CertainPart {
    char16_t letter;
    std::int32_t DetectionData::*position;
};
constexpr CertainPart kCertainParts[] = {
    {u'D', &DetectionData::dayPosition}, {u'M', &DetectionData::monthPosition}, {u'Y', &DetectionData::yearPosition}};

// Counts one possible order and records the positions it is certain of. "DMY" puts the day at 0,
// the month at 1 and the year at 2; a later "MDY" wants the day at 1 and so sets the conflict.
// Small letters match none of the certain parts, so "dmy" is counted but fixes no position.
void collectOrder(std::u16string const& order, DetectionData& data) {
    if (order.size() != DateTimeType::kDateParts) return;
    ++data.orderCounts[order];
    for (std::int32_t part = 0; part < std::ssize(order); ++part) {
        for (auto const [letter, position] : kCertainParts) {
            if (order[part] != letter) continue;
            // The first certain order sets the position, which then passes the next check; later
            // ones are only compared with it. Nothing here takes a conflict back.
            if (data.*position == kUnknown) data.*position = part;
            if (data.*position != part) data.orderConflict = true;
        }
    }
}

void collectDate(DateTimeType const& date, DetectionData& data) {
    ++data.dateCount;
    data.dateFractionDigits = std::max(data.dateFractionDigits, date.GetTimeMsDigits());
    data.longMonthName |= date.GetDateLongMonthName();
    data.shortMonthName |= date.GetDateShortMonthName();
    data.fourDigitYear |= date.GetDateFourDigitYear();
    // Each date overwrites the delimiter, so the last one collected decides it for all.
    data.dateDelimiter = date.GetDateDelimiter();
    for (std::size_t part = 0; part < data.wideColumns.size(); ++part) {
        // One date with a narrow part at this position is enough to make the position narrow for
        // the document, whereas the flags above need just one date to turn them on.
        data.wideColumns[part] &= date.GetDateWideColumns(part);
    }
    for (auto const& order : date.GetPossibleDateOrders()) collectOrder(order, data);
}

void collectTime(DateTimeType const& time, DetectionData& data) {
    ++data.timeCount;
    data.twoDigitHour |= time.GetTimeTwoDigitHour();
    data.timeFractionDigits = std::max(data.timeFractionDigits, time.GetTimeMsDigits());
}

// Positions still unknown rule nothing out. A known one asks for the capital letter: with the day
// known at 0, "DMY" passes and "dmy" does not.
bool agreesWithKnownPositions(std::u16string const& order, DetectionData const& data) {
    return std::ranges::all_of(kCertainParts, [&](CertainPart const& part) {
        return data.*part.position == kUnknown || order[data.*part.position] == part.letter;
    });
}

/// The order that most dates allow; none when there is a tie.
std::u16string mostFrequentOrder(DetectionData const& data) {
    std::u16string chosen;
    std::int32_t best = 0, previous = 0;
    for (auto const& [order, count] : data.orderCounts) {
        // Equal counts must get through here, or a tie would go unnoticed.
        if (count < best || !agreesWithKnownPositions(order, data)) continue;
        chosen = order;
        // `previous` keeps the count that was just beaten or equalled. Counts of 3, 5 and 5 end
        // with both values at 5, a tie; 3 and 5 end with 3 and 5, and the second order wins.
        previous = std::exchange(best, count);
    }
    // With no usable order both are still 0, which also gives the empty result.
    return previous == best ? std::u16string() : chosen;
}

std::u16string_view formatOfPart(DetectionData const& data, std::size_t part) {
    bool const wide = data.wideColumns[part];
    switch (data.order[part]) {
        case u'D':
        case u'd': return wide ? u"dd" : u"d";
        case u'M':
        // Names go before numbers, and if the document has both short and long month names, the
        // short form is used for all.
        case u'm': return data.shortMonthName ? u"mmm" : data.longMonthName ? u"mmmm" : wide ? u"mm" : u"m";
        case u'Y':
        case u'y': return data.fourDigitYear ? u"yyyy" : wide ? u"yy" : u"y";
        default: return {};
    }
}

/// Adds the decimals of the seconds, and the section that shows a text as it is.
std::u16string completed(std::u16string format, std::uint16_t fractionDigits) {
    // Two digits turn "h:mm:ss" into "h:mm:ss.00;@"; with none, no point is added.
    if (fractionDigits != 0) format.append(1, u'.').append(fractionDigits, u'0');
    return format + u";@";
}

// Needs a chosen order, because each of its three letters is read. For "DMY" with '/', wide day
// and month and years of four digits, the results are "dd/mm/yyyy hh:mm:ss;@" and "dd/mm/yyyy;@".
void buildDateFormats(DetectionData& data) {
    std::u16string format;
    for (std::size_t part = 0; part < DateTimeType::kDateParts; ++part) {
        if (part > 0) format += data.dateDelimiter;
        format += formatOfPart(data, part);
    }
    data.dateTimeFormat = completed(format + u" hh:mm:ss", data.dateFractionDigits);
    data.dateFormat = completed(format, 0);
}

struct Day {
    std::int32_t year, month, day;

    bool isInCalendar() const {
        namespace chrono = std::chrono;
        constexpr std::int32_t kMonthsPerYear = 12;
        constexpr std::int32_t kLongestMonth = 31;
        // The upper limits come first because the chrono types hold a month or day reliably only
        // up to 255; a larger number could come out as a valid one. `ok()` then refuses zeros and
        // days such as 29 February 2023.
        return month <= kMonthsPerYear && day <= kLongestMonth && (chrono::year(year) / month / day).ok();
    }
};

/// The day that a time without a date is given.
constexpr Day kDayOfATime{1899, 12, 31};

// All three positions must be known, which `applyDate` checks before the call. With a pivot year
// of 2029, a written 29 becomes 2029 and 30 becomes 1930; years from 100 upwards stay as they are.
Day dayOf(DateTimeType const& date, DetectionData const& data) {
    constexpr std::int32_t kCentury = 100;
    constexpr std::int32_t kFirstOf1900s = 1900;
    constexpr std::int32_t kFirstOf2000s = 2000;
    std::int32_t year = date.GetDateColumnValues(data.yearPosition);
    // A year of two digits is taken in the 2000s, unless that puts it past the pivot year.
    if (year < kCentury) year += kFirstOf2000s + year > data.pivotYear ? kFirstOf1900s : kFirstOf2000s;
    return {year, date.GetDateColumnValues(data.monthPosition), date.GetDateColumnValues(data.dayPosition)};
}

/// A fraction of one digit counts tenths, of two hundredths; any other, thousandths.
std::int32_t millisecondsOf(DateTimeType const& time) {
    constexpr std::int32_t kMillisecondsPerUnit[] = {1, 100, 10};  // By the number of digits.
    std::uint16_t const digits = time.GetTimeMsDigits();
    // A fraction written "5" gives 500, "25" gives 250 and "125" stays 125.
    return time.GetTimeColumnValues(DateTimeType::kFraction) *
           (digits < std::size(kMillisecondsPerUnit) ? kMillisecondsPerUnit[digits] : 1);
}

/// "yyyy-mm-ddThh:mm:ss.fff"; midnight when `type` is a date alone.
std::u16string valueOf(Day day, DateTimeType const& type) {
    std::array<char16_t, 64> buffer;
    auto end = buffer.begin();
    auto const put = [&end](std::u16string_view prefix, std::int32_t number, std::ptrdiff_t width) {
        // `digits10` is 9, one less than the digits of the largest value, so the sum leaves room
        // for ten digits and a sign.
        char digits[std::numeric_limits<std::int32_t>::digits10 + 2];  // with a sign
        char* const digitsEnd = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        end = std::ranges::copy(prefix, end).out;
        // Pads with zeros on the left, 7 becoming "07" at width 2. A number wider than `width`
        // gives a negative count, for which `fill_n` writes nothing, so the number is kept whole.
        end = std::fill_n(end, width - (digitsEnd - digits), u'0');
        end = std::copy(digits, digitsEnd, end);
    };
    bool const hasTime = type.Type() != TavroTextType::Date;
    put(u"", day.year, 4);
    put(u"-", day.month, 2);
    put(u"-", day.day, 2);
    put(u"T", hasTime ? type.GetTimeColumnValues(DateTimeType::kHour) : 0, 2);
    put(u":", hasTime ? type.GetTimeColumnValues(DateTimeType::kMinute) : 0, 2);
    put(u":", hasTime ? type.GetTimeColumnValues(DateTimeType::kSecond) : 0, 2);
    put(u".", hasTime ? millisecondsOf(type) : 0, 3);
    return {buffer.begin(), end};
}

// With an open order the cell loses its possible orders but keeps its value and format. A day that
// is not in the calendar under the chosen order leaves the cell entirely unchanged.
void applyDate(DetectionData const& data, DateTimeType& date) {
    if (data.orderConflict || data.dayPosition == kUnknown || data.monthPosition == kUnknown ||
        data.yearPosition == kUnknown) {
        date.SetPossibleDateOrders({});
        return;
    }
    Day const day = dayOf(date, data);
    if (!day.isInCalendar()) return;

    auto const& orders = date.GetPossibleDateOrders();
    if (orders.size() != 1 || orders.front() != data.order) date.SetPossibleDateOrders({data.order});
    auto const& format = date.Type() == TavroTextType::DateTime ? data.dateTimeFormat : data.dateFormat;
    // The formats are built only for a chosen order, so without one the value must not be
    // rewritten either.
    if (format.empty()) return;
    date.Value(valueOf(day, date));
    date.Format(format);
}

bool hasDate(TavroTextType type) { return type == TavroTextType::Date || type == TavroTextType::DateTime; }

}  // namespace

void collectDateOrTime(DateTimeType const& type, DetectionData& data) {
    // A date with a time counts as a date only, so the decimals of its seconds affect the date
    // format and not the format of times.
    if (hasDate(type.Type())) collectDate(type, data);
    if (type.Type() == TavroTextType::Time) collectTime(type, data);
}

void applyDateOrTime(DetectionData const& data, DateTimeType& type) {
    if (hasDate(type.Type())) applyDate(data, type);
    if (type.Type() == TavroTextType::Time) {
        // Times do not depend on the date order, so they are written even when that is in
        // conflict: 9:05 becomes "1899-12-31T09:05:00.000".
        type.Value(valueOf(kDayOfATime, type));
        type.Format(data.timeFormat);
    }
}

}  // namespace tavro::typing

// Call it once all cells are collected and before any is applied. A conflict or a tie yields no
// order and hence no date formats, while the time format is built regardless.
void CTextTypeDetector::DetermineDateOrder(CellTypeDetectionData& data) {
    using namespace tavro::typing;
    if (data.dateCount > 0 && !data.orderConflict) data.order = mostFrequentOrder(data);
    if (!data.order.empty()) buildDateFormats(data);
    if (data.timeCount > 0) {
        data.timeFormat = completed(data.twoDigitHour ? u"hh:mm:ss" : u"h:mm:ss", data.timeFractionDigits);
    }
}
