// What one text tells about a date: its three parts, and the orders in which they can be day, month and year.
#pragma once

#include <array>
#include <boost/container/static_vector.hpp>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavro::typing {

struct DatePart {
    std::u16string_view text;
    /// The number written, or that of the month named.
    std::int32_t value = 0;
};

/// Three letters that name the parts by position; a capital means that the part is certain.
using DateOrder = std::array<char16_t, 3>;

struct DateReading {
    std::array<DatePart, 3> parts;
    char16_t separator = 0;
    bool fourDigitYear = false;
    bool shortMonthName = false;
    bool longMonthName = false;
    /// Never empty.
    boost::container::static_vector<DateOrder, 3> orders;
};

/// Nothing when the trimmed `text` is not a date in any order. The parts point into `text`.
std::optional<DateReading> readDate(std::u16string_view text);

}  // namespace tavro::typing
