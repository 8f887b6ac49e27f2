#pragma once

#include "tavro/tables/numeric_delimiters.h"
#include "tavro/tables/text_type.h"

/// A number, a currency amount or a percentage, and how it was written. Once its delimiters are settled,
/// `GenerateValueAndFormat` turns "1.234,50" into the value "1234.50" and the format "#,##0.00".
class TAVRO_API CTavroNumericTextType : public CTavroTextType {
public:
    std::size_t SizeOf() const override;
    CTavroTextType* Clone() const override;
    void Clear() override;
    /// A text that is no number under the delimiters held turns the type into general text, mostly with the answer
    /// false: look at `Type` before using the value. So does a number too large for a double, such as "2e5022"; one
    /// too small for it, such as "2E-567", stays a number and keeps its text as its value, which a spreadsheet reads
    /// as 0 or as written. A percentage's value is the fraction with every digit of the text and at least six
    /// decimals: "12.5" gives "0.125000", and "12.3456789" gives "0.123456789", not "0.123457".
    bool GenerateValueAndFormat() override;

    NumericDelimiters GetNumericDelimiters() const { return delimiters_; }
    void SetNumericDelimiters(NumericDelimiters delimiters) { delimiters_ = delimiters; }
    /// When the delimiters held clash with these, the type becomes general text and the answer is false.
    bool SetNumericDelimitersCheckClash(NumericDelimiters delimiters);

    bool ParenthesesForNegative() const { return parenthesesForNegative_; }
    void ParenthesesForNegative(bool used) { parenthesesForNegative_ = used; }
    bool UseGroupSeparatorsInFormat() const { return useGroupSeparators_; }
    void UseGroupSeparatorsInFormat(bool use) { useGroupSeparators_ = use; }
    bool SymbolBeforeNumber() const { return symbolBeforeNumber_; }
    void SymbolBeforeNumber(bool before) { symbolBeforeNumber_ = before; }

    /// The three counts are 0 until the value or the format is generated.
    std::uint16_t DigitsBeforeDecimal() const { return digitsBeforeDecimal_; }
    std::uint16_t DigitsAfterDecimal() const { return digitsAfterDecimal_; }
    std::uint16_t LeadingZeroes() const { return leadingZeroes_; }

    /// Between the number and its currency symbol, sign or '%'. A format shows at most one.
    std::uint16_t SpacesBetweenSymbolAndNumber() const { return spaces_; }
    void SpacesBetweenSymbolAndNumber(std::uint16_t count) { spaces_ = count; }
    /// '+', '-', U+2212, or 0 for none.
    char16_t SignSymbol() const { return signSymbol_; }
    void SignSymbol(char16_t sign) { signSymbol_ = sign; }
    /// As it goes into the format: "€" or "[$USD]".
    std::u16string CurrencySymbol() const { return currencySymbol_; }
    void CurrencySymbol(std::u16string symbol) { currencySymbol_ = std::move(symbol); }

    /// As written: "E+5", "e-12".
    std::u16string Exponent() const { return exponent_; }
    void Exponent(std::u16string exponent) { exponent_ = std::move(exponent); }
    std::uint16_t ExponentDigits() const { return exponentDigits_; }
    void ExponentDigits(std::uint16_t count) { exponentDigits_ = count; }
    /// Without its sign.
    std::uint16_t ExponentValue() const { return exponentValue_; }
    void ExponentValue(std::uint16_t value) { exponentValue_ = value; }
    /// Whether the mantissa has a decimal separator.
    void SetExponentDigitSeparatorIsPresent(bool present) { exponentDigitSeparatorIsPresent_ = present; }

protected:
    /// A format that is already set stays.
    virtual bool GenerateFormat();

    /// Counts the digits of a value whose decimal separator is '.'.
    bool CalculateDigits();
    /// Rewrites the value from the delimiters held to these; 0 leaves a separator out.
    bool ReplaceNumericDelimitersInValue(char16_t group, char16_t decimal);
    void ConvertPercentageValue();
    void ConvertExponent();
    bool GenerateNumericFormat();

private:
    void Copy(CTavroNumericTextType const& source) { *this = source; }
    /// Makes this general text, and answers false.
    bool refuse();
    bool isScientific() const;
    std::u16string positiveSection() const;

    NumericDelimiters delimiters_;
    bool parenthesesForNegative_ = false;
    bool useGroupSeparators_ = false;
    bool symbolBeforeNumber_ = false;
    std::uint16_t digitsBeforeDecimal_ = 0;
    std::uint16_t digitsAfterDecimal_ = 0;
    std::uint16_t leadingZeroes_ = 0;
    std::uint16_t spaces_ = 0;
    char16_t signSymbol_ = 0;
    std::u16string currencySymbol_;
    std::u16string exponent_;
    std::uint16_t exponentDigits_ = 0;
    std::uint16_t exponentValue_ = 0;
    bool exponentDigitSeparatorIsPresent_ = false;
    bool digitsCalculated_ = false;
};
