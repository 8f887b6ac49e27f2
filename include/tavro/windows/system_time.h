#pragma once

#include <cstdint>

/// A calendar date and a time of day. Months and days count from 1, the day of the week from Sunday as 0.
struct _SYSTEMTIME {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;

    bool operator==(_SYSTEMTIME const&) const = default;
};
