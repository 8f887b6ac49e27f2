// Dates, times, and dates with a time.

#include "tables/typing/characters.h"
#include "tables/typing/date_reading.h"
#include "tables/typing/detect.h"
#include "tavro/tables/date_time_text_type.h"

namespace tavro::typing {
namespace {

using DateTimeType = CTavroDateTimeTextType;

struct TimeReading {
    std::array<std::uint16_t, DateTimeType::kTimeParts> values{};
    // Tells apart fractions of equal value: ".5" and ".005" are both stored as 5, with 1 and 3
    // digits.
    std::uint16_t fractionDigits = 0;
};

/// "h:mm:ss" or "hh:mm:ss", with up to three decimals.
std::optional<TimeReading> readTime(std::u16string_view text) {
    // One part of a time: the text that must precede it, how many digits it may have, and the
    // first value that is too large.
    struct Field {
        std::u16string_view prefix;
        std::size_t leastDigits, mostDigits;
        std::uint16_t limit;
    };
    static constexpr Field kFields[] = {{u"", 1, 2, 24}, {u":", 2, 2, 60}, {u":", 2, 2, 60}, {u".", 1, 3, 1000}};

    TimeReading time;
    for (std::size_t part = 0; part < std::size(kFields); ++part) {
        // Only the fraction may be missing, and its value then stays 0. "12:30" fails one step
        // earlier, because the seconds need their ':'.
        if (part == DateTimeType::kFraction && text.empty()) break;
        Field const& field = kFields[part];
        if (!text.starts_with(field.prefix)) return std::nullopt;
        auto const digits = leadingDigits(text.substr(field.prefix.size()));
        // The whole run of digits is measured, so "123:00:00" is refused instead of being read as
        // 12 with a rest. At most three digits pass, which keeps the value within 16 bits.
        if (digits.size() < field.leastDigits || digits.size() > field.mostDigits) return std::nullopt;
        time.values[part] = valueOfDigits(digits);
        // The limits are exclusive: "23:59:59" passes, "24:00:00" and a leap second of 60 don't.
        if (time.values[part] >= field.limit) return std::nullopt;
        if (part == DateTimeType::kFraction) time.fractionDigits = storedCount(digits.size());
        text.remove_prefix(field.prefix.size() + digits.size());
    }
    // Anything left over, such as " PM", makes the text something other than a time.
    if (!text.empty()) return std::nullopt;
    return time;
}

std::unique_ptr<DateTimeType> dateTimeType(TavroTextType type, std::u16string value) {
    auto result = std::make_unique<DateTimeType>();
    result->Type(type);
    result->Value(std::move(value));
    return result;
}

void store(DateReading const& date, DateTimeType& type) {
    std::vector<std::u16string> orders;
    orders.reserve(date.orders.size());
    for (DateOrder const& order : date.orders) orders.emplace_back(order.data(), order.size());
    type.SetPossibleDateOrders(std::move(orders));
    type.SetDateShortMonthName(date.shortMonthName);
    type.SetDateLongMonthName(date.longMonthName);
    type.SetDateFourDigitYear(date.fourDigitYear);
    type.SetDateDelimiter(date.separator);
    for (std::size_t part = 0; part < date.parts.size(); ++part) {
        // A part counts as wide from two characters on: "05" and "12" are wide, "5" is not.
        type.SetDateWideColumns(part, date.parts[part].text.size() > 1);
        type.SetDateColumnValues(part, static_cast<std::uint16_t>(date.parts[part].value));
    }
}

// Touches only the time fields, as the overload above touches only the date fields, so a date with
// a time can go through both in either order.
void store(TimeReading const& time, DateTimeType& type) {
    for (std::size_t part = 0; part < time.values.size(); ++part) type.SetTimeColumnValues(part, time.values[part]);
    type.SetTimeMsDigits(time.fractionDigits);
}

std::u16string_view withoutSuffix(std::u16string_view text, std::u16string_view suffix) {
    return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text;
}

}  // namespace

Detected detectDate(std::u16string_view text) {
    auto const date = readDate(text);
    if (!date) return nullptr;
    // The value keeps the text as written; the parts that were read are stored beside it.
    auto type = dateTimeType(TavroTextType::Date, std::u16string(text));
    store(*date, *type);
    return type;
}

Detected detectTime(std::u16string_view text) {
    auto const time = readTime(text);
    if (!time) return nullptr;
    auto type = dateTimeType(TavroTextType::Time, std::u16string(text));
    store(*time, *type);
    return type;
}

Detected detectDateTime(std::u16string_view text) {
    constexpr std::size_t kDateLength = 10, kShortest = 19, kLongest = 23;
    constexpr std::u16string_view kJoiners = u"T \r\n";

    // The suffix goes first, because the length limits and the stored value are for the text
    // without it. No time zone is recorded.
    text = withoutSuffix(withoutSuffix(text, u"UTC"), u"Z");
    // Ten characters of date, one joiner and "hh:mm:ss" make 19; a fraction such as ".123" brings
    // it to 23. The length is tested first, which keeps the index of the joiner in range.
    if (text.size() < kShortest || text.size() > kLongest || kJoiners.find(text[kDateLength]) == kNowhere)
        return nullptr;
    auto const dateText = text.substr(0, kDateLength), timeText = text.substr(kDateLength + 1);
    // Trimming lets a shorter part be padded to its place: in "2024-05-01  9:05:00" the second
    // space belongs to the time part, which is then read as "9:05:00".
    auto const date = readDate(trimmed(dateText));
    auto const time = readTime(trimmed(timeText));
    if (!date || !time) return nullptr;

    // The joiner, whichever it was, is stored as 'T', so "2024-05-01 10:20:30" becomes
    // "2024-05-01T10:20:30".
    auto type = dateTimeType(TavroTextType::DateTime, std::u16string(text).replace(kDateLength, 1, u"T"));
    store(*date, *type);
    store(*time, *type);
    return type;
}

}  // namespace tavro::typing
