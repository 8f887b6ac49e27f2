// A number is read in two stages: `NumberParser` parts the digits and separators from the signs and symbols around
// them, and `DelimiterBuilder` works out what each separator means.

#include "tables/typing/characters.h"
#include "tables/typing/detect.h"
#include "tavro/tables/numeric_text_type.h"
#include "tavro/tpal/parse.h"

namespace tavro::typing {
namespace {

constexpr std::size_t kDigitsPerGroup = 3;

struct Currency {
    /// The symbol or the ISO 4217 code.
    std::u16string_view key;
    std::u16string_view formatText;
};

/// No key begins with another, so the first that matches is also the longest.
constexpr Currency kCurrencies[] = {
    {u"$", u"$"},        {u"€", u"€"},        {u"₹", u"₹"},        {u"¥", u"¥"},        {u"kr", u"[$kr]"},
    {u"Bs", u"[$Bs]"},   {u"EUR", u"[$EUR]"}, {u"INR", u"[$INR]"}, {u"CNY", u"[$CNY]"}, {u"JPY", u"[$JPY]"},
    {u"SEK", u"[$SEK]"}, {u"USD", u"[$USD]"}, {u"VEF", u"[$VEF]"},
};

Currency const* currencyAtStartOf(std::u16string_view text) {
    for (Currency const& currency : kCurrencies) {
        if (currency.key.front() == text.front() && text.starts_with(currency.key)) return &currency;
    }
    return nullptr;
}

constexpr bool isSign(char16_t character) { return character == u'+' || character == u'-' || character == kMinusSign; }

constexpr bool isDecimalCandidate(char16_t character) { return character == u',' || character == u'.'; }

constexpr bool isGroupCandidate(char16_t character) {
    return isDecimalCandidate(character) || character == u' ' || character == u'\'' || character == u'?';
}

/// A number taken apart. The views point into the text that was parsed.
struct WrittenNumber {
    TavroTextType type = TavroTextType::Number;
    /// From the first digit or separator to the last.
    std::u16string_view body;
    char16_t sign = 0;
    bool inParentheses = false;
    Currency const* currency = nullptr;
    bool symbolBeforeNumber = false;
    std::size_t spaces = 0;
    std::u16string_view exponent;
    std::u16string_view exponentDigits;

    bool isNegative() const { return inParentheses || sign == u'-' || sign == kMinusSign; }
};

class NumberParser {
public:
    explicit NumberParser(std::u16string_view text) : text_(text) {}

    bool parse() {
        while (at_ < text_.size()) {
            if (!takeNext()) return false;
        }
        // "(5" is most often a negative number whose ')' went into the next cell, and never a positive one.
        if (!sawDigit_ || sawOpeningParenthesis_ != number_.inParentheses) return false;
        number_.body = trimmed(text_.substr(bodyStart_, bodyEnd_ - bodyStart_));
        return true;
    }

    WrittenNumber const& number() const { return number_; }

private:
    bool started() const { return bodyStart_ != kNowhere; }

    bool takeNext() {
        if (auto const digits = leadingDigits(text_.substr(at_)); !digits.empty()) {
            sawDigit_ = true;
            return extendBody(digits.size());
        }
        std::size_t const gap = started() ? skipSpacesBeforeSymbol() : 0;
        char16_t const character = text_[at_];
        if (isGroupCandidate(character)) return extendBody(1);
        if (character == u'%') return takePercent(gap);
        if (isSign(character)) return takeSign();
        if (character == u'(') return takeOpeningParenthesis();
        if (character == u')') return takeClosingParenthesis();
        if (!number_.currency && takeCurrency(gap)) return true;
        return isExponentLetter(character) && takeExponent();
    }

    bool extendBody(std::size_t count) {
        if (!started()) bodyStart_ = at_;
        bodyEnd_ = at_ += count;
        return true;
    }

    std::size_t skipSpaces() {
        std::size_t const first = at_;
        while (at_ < text_.size() && text_[at_] == u' ') ++at_;
        return at_ - first;
    }

    /// Of the spaces before a digit, which group the digits, the last is left for the body to take.
    std::size_t skipSpacesBeforeSymbol() {
        std::size_t const count = skipSpaces();
        if (count > 0 && (at_ == text_.size() || IsDigit0to9(text_[at_]))) --at_;
        return count;
    }

    /// Takes `count` characters that nothing may follow.
    bool takeLast(std::size_t count) { return (at_ += count) == text_.size(); }

    bool takePercent(std::size_t gap) {
        number_.type = TavroTextType::Percentage;
        number_.spaces = gap;
        return takeLast(1);
    }

    /// A second sign, as in "+-5", makes a tolerance or a typing slip, not a number.
    bool takeSign() {
        if (started() || number_.sign != 0) return false;
        number_.sign = text_[at_++];
        number_.spaces = skipSpaces();
        return true;
    }

    bool takeOpeningParenthesis() {
        if (started() || sawOpeningParenthesis_ || number_.sign != 0) return false;
        sawOpeningParenthesis_ = true;
        ++at_;
        return true;
    }

    bool takeClosingParenthesis() {
        number_.inParentheses = true;
        return sawOpeningParenthesis_ && takeLast(1);
    }

    bool takeCurrency(std::size_t gap) {
        number_.currency = currencyAtStartOf(text_.substr(at_));
        if (!number_.currency) return false;
        at_ += number_.currency->key.size();
        number_.type = TavroTextType::Currency;
        number_.symbolBeforeNumber = !started();
        number_.spaces = started() ? gap : skipSpaces();
        return true;
    }

    /// An amount has no exponent: its format could not show one.
    bool takeExponent() {
        auto const exponent = text_.substr(at_);
        if (!started() || number_.currency || exponent.size() == 1) return false;
        bool const hasSign = isSign(exponent[1]);
        auto const digits = exponent.substr(hasSign ? 2 : 1);
        if (digits.empty() || leadingDigits(digits).size() != digits.size()) return false;
        if (!hasSign && !isNormalMantissa(text_.substr(0, at_))) return false;
        number_.exponent = exponent;
        number_.exponentDigits = digits;
        return takeLast(exponent.size());
    }

    /// Tells "1.5E3" from a code such as "12E3".
    static bool isNormalMantissa(std::u16string_view text) {
        constexpr double kMantissaLimit = 10.0;
        double mantissa = 0.0;
        return tpal_Double_TryParse(text, &mantissa) && mantissa > -kMantissaLimit && mantissa < kMantissaLimit;
    }

    std::u16string_view text_;
    std::size_t at_ = 0;
    std::size_t bodyStart_ = kNowhere;
    std::size_t bodyEnd_ = 0;
    bool sawDigit_ = false;
    bool sawOpeningParenthesis_ = false;
    WrittenNumber number_;
};

bool looksLikeIPv4Address(std::u16string_view text) {
    constexpr int kOctets = 4;
    constexpr std::size_t kLongestOctet = 3;
    constexpr std::uint16_t kLargestOctet = 255;
    if (std::ranges::count(text, u'.') != kOctets - 1 || text.starts_with(u'0')) return false;
    for (int index = 0; index < kOctets; ++index) {
        auto const octet = text.substr(0, text.find(u'.'));
        if (octet.empty() || octet.size() > kLongestOctet || (octet.size() > 1 && octet.front() == u'0')) return false;
        if (valueOfDigits(leadingDigits(octet)) > kLargestOctet) return false;
        text.remove_prefix(std::min(octet.size() + 1, text.size()));
    }
    return true;
}

/// What the separators of a number's body mean.
struct Separators {
    NumericDelimiters delimiters;
    bool inMantissa = false;
    /// ".5"
    bool leadsTheNumber = false;
    /// "12,"
    bool endsTheNumber = false;
};

class DelimiterBuilder {
public:
    explicit DelimiterBuilder(WrittenNumber const& number)
        : body_(number.body), hasExponent_(!number.exponent.empty()) {}

    bool build() {
        if (!walk()) return false;
        if (found_.delimiters.ambiguous != 0) settleLoneSeparator();
        return !groupSeenTwice_ || isGroupedToTheEnd();
    }

    Separators const& separators() const { return found_; }

private:
    bool walk() {
        std::size_t digitsBefore = 0;
        for (std::size_t at = 0; at < body_.size(); ++at) {
            char16_t const character = body_[at];
            if (IsDigit0to9(character)) {
                ++digitsBefore;
                continue;
            }
            if (!isGroupCandidate(character) || (at > 0 && digitsBefore == 0)) return false;
            bool const fullGroup = digitsBefore == kDigitsPerGroup;
            bool const taken = isDecimalCandidate(character) ? takePointOrComma(character, fullGroup)
                                                             : takeGroupMark(character, fullGroup);
            if (!taken) return false;
            digitsBefore = 0;
        }
        return true;
    }

    bool takePointOrComma(char16_t separator, bool fullGroup) {
        NumericDelimiters& known = found_.delimiters;
        if (separator == known.ambiguous || separator == known.group) {
            known.group = separator;
            known.ambiguous = 0;
            groupSeenTwice_ = true;
            return fullGroup;
        }
        if (separator == known.decimal) return false;
        if (known.ambiguous != 0) known.group = std::exchange(known.ambiguous, 0);
        (known.group == 0 ? known.ambiguous : known.decimal) = separator;
        return true;
    }

    /// A space, an apostrophe or a '?', none of which can separate decimals.
    bool takeGroupMark(char16_t separator, bool fullGroup) {
        NumericDelimiters& known = found_.delimiters;
        if (known.ambiguous != 0) return false;
        if (known.group != 0) return separator == known.group && fullGroup;
        known.group = separator;
        return true;
    }

    /// The body has a single separator, '.' or ','. It is the decimal one unless it could as well group thousands,
    /// which it cannot with more than three digits before it: "1234.567" has a decimal point, and taken for a group
    /// separator it would come out a thousand times too large.
    void settleLoneSeparator() {
        std::size_t const before = leadingDigits(body_).size();
        std::size_t const after = body_.size() - before - 1;
        if (before == 0) {
            found_.leadsTheNumber = true;
        } else if (hasExponent_) {
            found_.inMantissa = true;
        } else if (after == 0) {
            found_ = {.delimiters = {}, .endsTheNumber = true};
            return;
        } else if (after == kDigitsPerGroup && before <= kDigitsPerGroup && !(before == 1 && body_.front() == u'0')) {
            return;
        }
        found_.delimiters = {.decimal = found_.delimiters.ambiguous};
    }

    bool isGroupedToTheEnd() const {
        char16_t const group = found_.delimiters.group;
        if (group == u'.' && looksLikeIPv4Address(body_)) return false;
        return leadingDigits(body_.substr(body_.rfind(group) + 1)).size() == kDigitsPerGroup;
    }

    std::u16string_view body_;
    bool hasExponent_;
    bool groupSeenTwice_ = false;
    Separators found_;
};

Detected numericType(WrittenNumber const& number, Separators const& separators) {
    auto type = std::make_unique<CTavroNumericTextType>();
    type->Type(separators.endsTheNumber ? TavroTextType::Number : number.type);
    if (separators.endsTheNumber) type->Format(u"0.");

    std::u16string value(number.body);
    if (separators.leadsTheNumber) value.insert(0, 1, u'0');
    if (number.isNegative()) value.insert(0, 1, u'-');
    type->Value(std::move(value));

    type->SetNumericDelimiters(separators.delimiters);
    type->SignSymbol(number.sign);
    type->ParenthesesForNegative(number.inParentheses);
    type->SpacesBetweenSymbolAndNumber(storedCount(number.spaces));
    if (number.currency) {
        type->CurrencySymbol(std::u16string(number.currency->formatText));
        type->SymbolBeforeNumber(number.symbolBeforeNumber);
    }
    if (!number.exponent.empty()) {
        type->Exponent(std::u16string(number.exponent));
        type->ExponentDigits(storedCount(number.exponentDigits.size()));
        type->ExponentValue(valueOfDigits(number.exponentDigits));
        type->SetExponentDigitSeparatorIsPresent(separators.inMantissa);
    }
    return type;
}

}  // namespace

Detected detectNumber(std::u16string_view text) {
    NumberParser parser(text);
    if (!parser.parse()) return nullptr;
    DelimiterBuilder builder(parser.number());
    if (!builder.build()) return nullptr;
    // A text that ends with its separator is kept as a plain number, which would make "12.%" a hundred times too large.
    if (builder.separators().endsTheNumber && parser.number().type == TavroTextType::Percentage) return nullptr;
    return numericType(parser.number(), builder.separators());
}

}  // namespace tavro::typing
