// The detectors that tell the type of one text. They hold no state, so any thread may use any of them, and they
// allocate nothing for a text that they reject. `CTextTypeDetector` asks them in the order in which they stand here.
#pragma once

#include <cstdint>

#include "tavro/export.h"

class CTavroTextType;

/// Recognises one kind of cell text. Spaces, tabs and line feeds at both ends of the text are ignored.
class TAVRO_API CTypeDetectorBase {
public:
    virtual ~CTypeDetectorBase();
    /// A new text type with `color` as its font colour, which the caller owns; null when the text is of another kind.
    virtual CTavroTextType* Detect(char16_t const* text, std::uint32_t color) = 0;
};

/// Numbers, percentages and amounts in EUR, INR, CNY, JPY, SEK, USD or VEF, as a `CTavroNumericTextType`: "-1.234,5",
/// "(1,234)", "12,5 %", "€ 5", "5 USD", "1.5E3". A separator whose role one text cannot tell is left ambiguous. Groups
/// of three digits are not asked of what follows the last space, so "1 23" and "1 234 56" are numbers too. An amount
/// has no exponent, since its format could not show one: "$1.5E+3" is no number.
class TAVRO_API CNumericDetector : public CTypeDetectorBase {
public:
    CTavroTextType* Detect(char16_t const* text, std::uint32_t color) override;
};

/// Texts of letters, digits, '-', '_', '.' and '@' that look like an e-mail address.
class TAVRO_API CEmailAddressDetector : public CTypeDetectorBase {
public:
    CTavroTextType* Detect(char16_t const* text, std::uint32_t color) override;
};

/// Dates of three parts, as a `CTavroDateTimeTextType` that lists the orders in which they can be read: "31/12/2020",
/// "2020-01-31", "31 Jan 20", "June 5 2020".
class TAVRO_API CDateDetector : public CTypeDetectorBase {
public:
    CTavroTextType* Detect(char16_t const* text, std::uint32_t color) override;
};

/// Times of the 24-hour clock with seconds, as a `CTavroDateTimeTextType`: "7:05:00", "23:59:59.999". It does not
/// record whether the hour had two digits (`SetTimeTwoDigitHour`), so a document's times, "09:05:00" too, get the
/// format "h:mm:ss".
class TAVRO_API CTimeDetector : public CTypeDetectorBase {
public:
    CTavroTextType* Detect(char16_t const* text, std::uint32_t color) override;
};

/// A date of ten characters and a time, as a `CTavroDateTimeTextType`: "2020-01-31T10:20:30Z".
class TAVRO_API CDateTimeDetector : public CTypeDetectorBase {
public:
    CTavroTextType* Detect(char16_t const* text, std::uint32_t color) override;
};

/// Codes, such as part numbers: "AB-1234", "X12Y", "192.168.10.100".
class TAVRO_API CAlphaNumericDetector : public CTypeDetectorBase {
public:
    CTavroTextType* Detect(char16_t const* text, std::uint32_t color) override;
};

/// What stands in a cell to say that it is empty: "n/a", "NIL", "*", a few dashes, or nothing.
class TAVRO_API CEmptyDetector : public CTypeDetectorBase {
public:
    CTavroTextType* Detect(char16_t const* text, std::uint32_t color) override;
};
