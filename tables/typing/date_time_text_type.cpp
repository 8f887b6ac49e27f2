/*
 * Converts the stored text of a date or time into a serial number, whose whole part counts days
 * from 30 December 1899 and whose fraction is the time of day. `ToExcelDate` lets `ToExcelTime`
 * check the text and work out the fraction, then adds the days as a difference of two Julian day
 * numbers. The fields are found by fixed positions, so the length check in `ToExcelTime` has to
 * come before any reading.
 */
#include "tavro/tables/date_time_text_type.h"

#include <optional>
#include <string_view>

#include "tavro/tpal/parse.h"

namespace {

constexpr std::string_view kValueLayout = "yyyy-mm-ddThh:mm:ss.fff";

struct Field {
    std::size_t position;
    std::size_t length;
};
constexpr Field kYearField{0, 4}, kMonthField{5, 2}, kDayField{8, 2};
constexpr Field kHourField{11, 2}, kMinuteField{14, 2}, kSecondField{17, 2}, kMillisecondField{20, 3};

// The position must lie within `value`, since `substr` throws beyond its end.
std::optional<std::int32_t> read(std::u16string_view value, Field field) {
    std::int32_t number = 0;
    if (!tpal_Integer_TryParse(value.substr(field.position, field.length), &number)) return std::nullopt;
    return number;
}

constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerDay = kHoursPerDay * 60.0;
constexpr double kSecondsPerDay = kMinutesPerDay * 60.0;
constexpr double kMillisecondsPerDay = kSecondsPerDay * 1000.0;
constexpr std::int32_t kMonthsPerYear = 12;
constexpr std::int32_t kLongestMonth = 31;

// 18:00:00.000 gives 0.75. One unreadable field leaves no result at all.
std::optional<double> fractionOfDay(std::u16string_view value) {
    auto const hour = read(value, kHourField), minute = read(value, kMinuteField), second = read(value, kSecondField);
    auto const millisecond = read(value, kMillisecondField);
    if (!hour || !minute || !second || !millisecond) return std::nullopt;
    return *hour / kHoursPerDay + *minute / kMinutesPerDay + *second / kSecondsPerDay +
           *millisecond / kMillisecondsPerDay;
}

/// The Julian day number of a Gregorian date; 0 when a field is out of range.
constexpr std::int32_t julianDayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    constexpr std::int32_t kEarliestYear = 1400;
    if (year < kEarliestYear || month < 1 || month > kMonthsPerYear || day < 1 || day > kLongestMonth) return 0;
    // `a` is 1 for January and February, which moves them to the end of the previous year. Years
    // then begin in March with `m` at 0, and a leap day comes last, where it shifts no other
    // month.
    std::int32_t const a = (14 - month) / 12;
    std::int32_t const y = year + 4800 - a;
    std::int32_t const m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

constexpr std::int32_t kDayZero = julianDayNumber(1899, 12, 30);
// For 30 December 1899, `a` is 0, `y` is 6699 and `m` is 9, so the sum is 30 + 275 + 2445135 +
// 1674 - 66 + 16 - 32045.
static_assert(kDayZero == 2415019);

}  // namespace

std::size_t CTavroDateTimeTextType::SizeOf() const {
    constexpr std::size_t kPlainFields = 25;
    std::size_t size = CTavroTextType::SizeOf() + kPlainFields;
    for (auto const& order : possibleOrders_) size += sizeOfText(order);
    return size;
}

// The caller owns the new object.
CTavroTextType* CTavroDateTimeTextType::Clone() const { return new CTavroDateTimeTextType(*this); }

void CTavroDateTimeTextType::Clear() { Copy(CTavroDateTimeTextType()); }

// On failure `serial` is left untouched.
bool CTavroDateTimeTextType::ToExcelTime(double* serial) const {
    if (!serial || format_.empty() || value_.size() != kValueLayout.size()) return false;
    auto const fraction = fractionOfDay(value_);
    if (fraction) *serial = *fraction;
    return fraction.has_value();
}

bool CTavroDateTimeTextType::ToExcelDate(double* serial) const {
    double fraction = 0.0;
    if (!serial || !ToExcelTime(&fraction)) return false;
    auto const year = read(value_, kYearField), month = read(value_, kMonthField), day = read(value_, kDayField);
    if (!year || !month || !day) return false;
    // A date of all zeros marks a time without a day, so only the fraction counts.
    bool const timeAlone = *year == 0 && *month == 0 && *day == 0;
    *serial = timeAlone ? fraction : fraction + (julianDayNumber(*year, *month, *day) - kDayZero);
    // Noon on 1 January 1900 gives 2.5. Earlier days than day zero, and fields out of range, whose
    // day number is 0, come out negative and fail, although `serial` has been written by then.
    return *serial >= 0.0;
}
