#pragma once

#include <array>
#include <vector>

#include "tavro/tables/text_type.h"

/// A date, a time, or a date with a time, and how it was written. One text seldom tells which part is the day, so value
/// and format come from `CTextTypeDetector`, which looks at all dates of the document.
///
/// An index out of range reads as 0 or false and sets nothing.
class TAVRO_API CTavroDateTimeTextType : public CTavroTextType {
public:
    static constexpr std::size_t kDateParts = 3;
    static constexpr std::size_t kTimeParts = 4;
    /// The indices of the time parts.
    static constexpr std::size_t kHour = 0, kMinute = 1, kSecond = 2, kFraction = 3;

    std::size_t SizeOf() const override;
    CTavroTextType* Clone() const override;
    void Clear() override;

    /// Each order names the three parts by position, as in "DMY" or "mdY". A capital means that the part is certain.
    std::vector<std::u16string> const& GetPossibleDateOrders() const { return possibleOrders_; }
    void SetPossibleDateOrders(std::vector<std::u16string> orders) { possibleOrders_ = std::move(orders); }

    /// Whether a date part was written with more than one character.
    bool GetDateWideColumns(std::size_t part) const { return part < kDateParts && wideColumns_[part]; }
    void SetDateWideColumns(std::size_t part, bool wide) {
        if (part < kDateParts) wideColumns_[part] = wide;
    }
    /// The date parts in written order. A month name gives its number.
    std::uint16_t GetDateColumnValues(std::size_t part) const { return part < kDateParts ? dateValues_[part] : 0; }
    void SetDateColumnValues(std::size_t part, std::uint16_t value) {
        if (part < kDateParts) dateValues_[part] = value;
    }
    /// Hour, minute, second, and the digits of the fraction as a whole number.
    std::uint16_t GetTimeColumnValues(std::size_t part) const { return part < kTimeParts ? timeValues_[part] : 0; }
    void SetTimeColumnValues(std::size_t part, std::uint16_t value) {
        if (part < kTimeParts) timeValues_[part] = value;
    }

    bool GetDateFourDigitYear() const { return fourDigitYear_; }
    void SetDateFourDigitYear(bool used) { fourDigitYear_ = used; }
    bool GetDateShortMonthName() const { return shortMonthName_; }
    void SetDateShortMonthName(bool used) { shortMonthName_ = used; }
    bool GetDateLongMonthName() const { return longMonthName_; }
    void SetDateLongMonthName(bool used) { longMonthName_ = used; }
    char16_t GetDateDelimiter() const { return dateDelimiter_; }
    void SetDateDelimiter(char16_t delimiter) { dateDelimiter_ = delimiter; }
    bool GetTimeTwoDigitHour() const { return twoDigitHour_; }
    void SetTimeTwoDigitHour(bool used) { twoDigitHour_ = used; }
    /// How many digits the fraction of the second has: 0 to 3.
    std::uint16_t GetTimeMsDigits() const { return msDigits_; }
    void SetTimeMsDigits(std::uint16_t count) { msDigits_ = count; }

    /// The value as days since 1899-12-30, with the time of day as the fraction. False, and nothing written, without a
    /// format or unless the value is "yyyy-mm-ddThh:mm:ss.fff". Also false when the serial written is negative: for an
    /// earlier date, or a month or day out of range. A day past its month's end runs on into the next month. 1900-02-28
    /// is 60 and 1900-03-01 is 61, so a spreadsheet that counts a 29 February 1900 shows the days before March 1900 one
    /// day late.
    bool ToExcelDate(double* serial) const;
    /// The value's time of day as a fraction of a day. Needs the same format and value as `ToExcelDate`.
    bool ToExcelTime(double* serial) const;

protected:
    void Copy(CTavroDateTimeTextType const& source) { *this = source; }

private:
    std::vector<std::u16string> possibleOrders_;
    std::array<bool, kDateParts> wideColumns_ = {true, true, true};
    std::array<std::uint16_t, kDateParts> dateValues_{};
    std::array<std::uint16_t, kTimeParts> timeValues_{};
    bool fourDigitYear_ = false;
    bool shortMonthName_ = false;
    bool longMonthName_ = false;
    char16_t dateDelimiter_ = 0;
    bool twoDigitHour_ = false;
    std::uint16_t msDigits_ = 0;
};
