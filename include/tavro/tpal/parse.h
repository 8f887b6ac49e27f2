// Reading numbers and month names from text, whatever the locale. Each function takes the whole text or nothing: blanks
// and trailing characters make it fail, and a failure leaves the outputs alone.
#pragma once

#include <cstdint>
#include <string_view>

#include "tavro/export.h"

/// Decimal digits after an optional '+' or '-'. Fails for a number that does not fit.
TAVRO_API bool tpal_Integer_TryParse(std::u16string_view text, std::int32_t* value) noexcept;

/// A finite decimal number with an optional sign, '.' and exponent.
TAVRO_API bool tpal_Double_TryParse(std::u16string_view text, double* value);

/// The English name of a month or its first three letters, in any case; January is 1. "May" counts as a full name.
TAVRO_API bool tpal_Month_TryParse(std::u16string_view text, std::int32_t* month, bool* abbreviated) noexcept;

/// The latest year that two digits can stand for: 29 is 2029, and 30 is 1930.
constexpr std::int32_t tpal_GetPivotYear() noexcept { return 2029; }
