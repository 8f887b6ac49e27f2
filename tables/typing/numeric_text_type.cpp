#include "tavro/tables/numeric_text_type.h"

#include <charconv>
#include <optional>
#include <string>

#include "tables/typing/characters.h"

using namespace tavro::typing;

namespace {

/// A decimal number divided by 100. The point is moved in the text, so that no digit is lost however many there are.
std::u16string hundredthOf(std::u16string_view number) {
    constexpr std::size_t kPlacesMoved = 2;
    constexpr std::size_t kLeastDecimals = 6;

    bool const negative = number.starts_with(u'-');
    if (negative || number.starts_with(u'+')) number.remove_prefix(1);
    while (number.starts_with(u'0')) number.remove_prefix(1);
    auto const whole = leadingDigits(number);
    number.remove_prefix(whole.size());
    auto const fraction = number.starts_with(u'.') ? number.substr(1) : std::u16string_view();

    std::u16string result(negative ? u"-" : u"");
    if (whole.size() <= kPlacesMoved) result.append(kPlacesMoved + 1 - whole.size(), u'0');
    result.append(whole);
    result.insert(result.size() - kPlacesMoved, 1, u'.').append(fraction);
    if (auto const decimals = kPlacesMoved + fraction.size(); decimals < kLeastDecimals) {
        result.append(kLeastDecimals - decimals, u'0');
    }
    return result;
}

/// Whether the text has a '.' that is neither separator. Left in the value, it would pass for the decimal point.
bool hasStrayPoint(std::u16string_view text, NumericDelimiters const& delimiters) {
    return NumericDelimiters::KnownDelimitersClash(delimiters.decimal, u'.') && delimiters.group != u'.' &&
           text.find(u'.') != kNowhere;
}

/// Pure red, 0x00BBGGRR, whatever the highest byte holds.
bool isRed(std::uint32_t color) {
    constexpr std::uint32_t kColorBits = 0x00FFFFFF;
    constexpr std::uint32_t kRed = 0x0000FF;
    return (color & kColorBits) == kRed;
}

/// The power of ten of a number's leading digit: 2 for "123.4", -2 for "0.05", -567 for "2E-567"; none for a zero. Of
/// the exponent only the first 18 digits count: they make a power that no mantissa could outweigh, of the same sign.
std::optional<std::int64_t> orderOf(std::u16string_view number) {
    constexpr std::size_t kExponentDigitsThatCount = 18;
    std::size_t const exponentAt = std::min(number.find_first_of(u"Ee"), number.size());
    std::u16string_view const mantissa = number.substr(0, exponentAt);
    std::size_t const leading = mantissa.find_first_of(u"123456789");
    if (leading == kNowhere) return std::nullopt;
    std::size_t const point = std::min(mantissa.find(u'.'), mantissa.size());
    auto order = static_cast<std::int64_t>(point) - static_cast<std::int64_t>(leading) - (leading < point ? 1 : 0);

    std::u16string_view exponent = number.substr(std::min(exponentAt + 1, number.size()));
    bool const negative = exponent.starts_with(u'-');
    if (negative || exponent.starts_with(u'+')) exponent.remove_prefix(1);
    std::int64_t power = 0;
    for (char16_t const digit : leadingDigits(exponent).substr(0, kExponentDigitsThatCount)) {
        power = power * 10 + (digit - u'0');
    }
    return order + (negative ? -power : power);
}

/// Whether the value, such as "2e5022", is too large for a double, where a spreadsheet would read no number. One that
/// is too small, such as "2E-567", is no such case: a spreadsheet reads it as 0.
bool isTooLarge(std::u16string_view value) {
    std::string narrow;
    narrow.reserve(value.size());
    for (char16_t const character : value) {
        if (character > 0x7F) return false;
        narrow.push_back(static_cast<char>(character));
    }
    double number = 0.0;
    if (std::from_chars(narrow.data(), narrow.data() + narrow.size(), number).ec != std::errc::result_out_of_range) {
        return false;
    }
    // Beyond the range of a double lie numbers above about 1.8e308 and below about 5e-324; the leading digit tells.
    auto const order = orderOf(value);
    return order && *order >= 0;
}

}  // namespace

std::size_t CTavroNumericTextType::SizeOf() const {
    constexpr std::size_t kPlainFields = 25;
    return CTavroTextType::SizeOf() + kPlainFields + sizeOfText(currencySymbol_) + sizeOfText(exponent_);
}

CTavroTextType* CTavroNumericTextType::Clone() const { return new CTavroNumericTextType(*this); }

void CTavroNumericTextType::Clear() { Copy(CTavroNumericTextType()); }

bool CTavroNumericTextType::SetNumericDelimitersCheckClash(NumericDelimiters delimiters) {
    if (delimiters_.Clash(delimiters)) return refuse();
    delimiters_ = delimiters;
    return true;
}

bool CTavroNumericTextType::GenerateValueAndFormat() {
    if (generated_ || !IsNumberLike()) return true;
    if (!ReplaceNumericDelimitersInValue(0, u'.')) return false;
    // A point without digits after it, as in "200.", ends the number.
    if (value_.size() > 1 && value_.back() == u'.') value_.pop_back();
    ConvertPercentageValue();
    ConvertExponent();
    if (isTooLarge(value_)) return refuse();
    generated_ = GenerateFormat();
    return generated_;
}

bool CTavroNumericTextType::ReplaceNumericDelimitersInValue(char16_t group, char16_t decimal) {
    if (!IsNumberLike()) return true;
    if (hasStrayPoint(value_, delimiters_)) return refuse();

    std::u16string fraction;
    if (auto const point = delimiters_.decimal != 0 ? value_.find(delimiters_.decimal) : kNowhere; point != kNowhere) {
        if (value_.find(delimiters_.decimal, point + 1) != kNowhere) return refuse();
        fraction = value_.substr(point + 1);
        value_.erase(point);
    }
    if (delimiters_.group != 0) {
        useGroupSeparators_ = value_.find(delimiters_.group) != kNowhere;
        if (group != 0) {
            std::ranges::replace(value_, delimiters_.group, group);
        } else {
            std::erase(value_, delimiters_.group);
        }
    }
    if (!fraction.empty()) {
        if (value_.empty()) value_ += u'0';
        if (decimal != 0) value_ += decimal;
        value_ += fraction;
    }

    // Only the separators written into the value can account for a final comma. Asking the held ones too would keep
    // "2," as a number's value wherever a group separator is held, and no spreadsheet reads that.
    bool const commaExplained = decimal == u',' || group != 0;
    if (value_.size() > 1 && value_.back() == u',' && !commaExplained) return refuse();
    return true;
}

bool CTavroNumericTextType::CalculateDigits() {
    if (digitsCalculated_) return true;
    digitsBeforeDecimal_ = digitsAfterDecimal_ = leadingZeroes_ = 0;

    std::u16string_view const value = value_;
    auto const point = value.find(u'.');
    for (char16_t const character : value.substr(0, point)) {
        if (character == u'+' || character == u'-') continue;
        if (!IsDigit0to9(character)) return refuse();
        bool const onlyZeroesSoFar = leadingZeroes_ == digitsBeforeDecimal_ && character == u'0';
        digitsBeforeDecimal_ = storedCount(digitsBeforeDecimal_ + 1u);
        if (onlyZeroesSoFar) leadingZeroes_ = digitsBeforeDecimal_;
    }
    if (point != kNowhere) {
        auto const fraction = value.substr(point + 1);
        auto const digits = leadingDigits(fraction).size();
        digitsAfterDecimal_ = storedCount(digits);
        if (digits != fraction.size()) return refuse();
    }
    digitsCalculated_ = true;
    return true;
}

void CTavroNumericTextType::ConvertPercentageValue() {
    if (Type() == TavroTextType::Percentage && CalculateDigits()) value_ = hundredthOf(value_);
}

void CTavroNumericTextType::ConvertExponent() {
    if (!isScientific() || !CalculateDigits()) return;
    value_ += exponent_;
    // A reader of numbers would stop at the typographic minus and take the mantissa for the whole.
    std::ranges::replace(value_, kMinusSign, u'-');
}

bool CTavroNumericTextType::GenerateFormat() {
    if (!format_.empty()) return true;
    if (IsNumberLike()) return GenerateNumericFormat();
    format_ = plainFormat();
    return true;
}

bool CTavroNumericTextType::GenerateNumericFormat() {
    if (!CalculateDigits()) {
        format_ = u"General";
        return false;
    }
    std::u16string positive = positiveSection();
    bool const red = isRed(fontColor_);
    if (parenthesesForNegative_) {
        format_ = positive + u"_);" + (red ? u"[Red](" : u"(") + positive + u")";
    } else if (red) {
        format_ = positive + (signSymbol_ == u'-' ? u";[Red]-" : u";[Red]") + positive;
    } else if (signSymbol_ == u'+') {
        format_ = u"+" + positive + u";-" + positive;
    } else {
        format_ = std::move(positive);
    }
    return true;
}

std::u16string CTavroNumericTextType::positiveSection() const {
    constexpr std::size_t kCurrencyDecimals = 2;
    bool const scientific = isScientific();
    bool const currency = Type() == TavroTextType::Currency;
    std::size_t const gap = std::min<std::size_t>(spaces_, 1);

    std::u16string section;
    if (currency && symbolBeforeNumber_) section.append(currencySymbol_).append(gap, u' ');

    if (!scientific && useGroupSeparators_) {
        section += u"#,##0";
    } else {
        section.append(!scientific && leadingZeroes_ != 0 ? digitsBeforeDecimal_ : 1, u'0');
    }
    if (digitsAfterDecimal_ > 0 || (scientific && exponentDigitSeparatorIsPresent_)) {
        section.append(1, u'.').append(currency ? kCurrencyDecimals : digitsAfterDecimal_, u'0');
    }

    if (currency && !symbolBeforeNumber_) section.append(gap, u' ').append(currencySymbol_);
    if (Type() == TavroTextType::Percentage) section.append(gap, u' ').append(1, u'%');
    if (scientific) section.append(u"E+").append(exponentDigits_, u'0');
    return section;
}

bool CTavroNumericTextType::isScientific() const { return !exponent_.empty() && Type() == TavroTextType::Number; }

bool CTavroNumericTextType::refuse() {
    Type(TavroTextType::General);
    return false;
}
