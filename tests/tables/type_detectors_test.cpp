/*
 * Runs the detectors over sample texts and checks what they recognise, what they record and what
 * they refuse. Numbers pass through two stages: detection keeps the text nearly as written and
 * notes what each separator means, then the caller supplies separators and generation produces a
 * plain value and a format. Dates instead carry a list of the column orders that the text allows.
 * Small helpers own the detected objects and hold the checks that the cases share.
 */
#include "tavro/tables/type_detectors.h"

#include <gmock/gmock.h>

#include <memory>

#include "support/decimal_comma_locale.h"
#include "tavro/tables/date_time_text_type.h"
#include "tavro/tables/numeric_text_type.h"
#include "tavro/tpal/unicode.h"

namespace {

using enum TavroTextType;
using tavro::pal::ToUTF8;
using Texts = std::initializer_list<char16_t const*>;

// Takes ownership of the raw pointer that Detect returns; a refused text gives an empty pointer.
// The cast is unchecked, so `Type` must be a class that this detector really creates.
template <class Detector, class Type = CTavroTextType>
std::unique_ptr<Type> detect(char16_t const* text, std::uint32_t color = 0) {
    return std::unique_ptr<Type>(static_cast<Type*>(Detector().Detect(text, color)));
}

// A function pointer does not carry default arguments, so callers have to pass the colour even
// when it is 0.
constexpr auto detectNumber = detect<CNumericDetector, CTavroNumericTextType>;

// Surrounds each text with blanks, a tab and a newline, and expects the value without them, so
// each case also tests trimming. A failed ASSERT_TRUE leaves only this helper: the remaining texts
// are skipped, but the calling test goes on.
template <class Detector>
void expectAccepted(TavroTextType expected, Texts texts) {
    for (auto const* text : texts) {
        auto const type = detect<Detector>((u" \t" + std::u16string(text) + u"\n").c_str(), 9);
        ASSERT_TRUE(type) << ToUTF8(text);
        EXPECT_EQ(type->Type(), expected);
        EXPECT_EQ(type->Value(), text);
        EXPECT_EQ(type->FontColor(), 9u);
    }
}

// Also checks that a null text is refused. The texts are passed without padding, so blanks count
// only where a case writes them.
template <class Detector>
void expectRejected(Texts texts) {
    EXPECT_FALSE(detect<Detector>(nullptr));
    for (auto const* text : texts) EXPECT_FALSE(detect<Detector>(text)) << ToUTF8(text);
}

TEST(NumericDetector, FindsWhatEachSeparatorMeans) {
    // A single point or comma is ambiguous when one to three digits stand before it and exactly
    // three after, as in 1,234. It is decimal when four digits precede it (1234.567), when the
    // whole part is 0 or absent, when other than three digits follow, or when an exponent follows.
    // A repeated separator must be a group separator. The final comma of "12," is not recorded at
    // all.
    std::pair<char16_t const*, NumericDelimiters> const cases[] = {
        {u"12", {}},
        {u"1,234.56", {'.', ','}},
        {u"1.234,56", {',', '.'}},
        {u"1 234,5", {',', ' '}},
        {u"1'234'567.5", {'.', '\''}},
        {u"1?234", {0, '?'}},
        {u"1,234", {0, 0, ','}},
        {u"1.234", {0, 0, '.'}},
        {u"10.234", {0, 0, '.'}},
        {u"123.456", {0, 0, '.'}},
        {u"1234.567", {'.'}},
        {u"-1234,567", {','}},
        {u"0,123", {','}},
        {u"12,5", {','}},
        {u"1.2345", {'.'}},
        {u".234", {'.'}},
        {u"1.234E3", {'.'}},
        {u"1,234,567", {0, ','}},
        {u"10.100.200.300", {0, '.'}},
        {u"10.000.200.255", {0, '.'}},
        {u"1 23", {0, ' '}},
        {u"1 234 56", {0, ' '}},
        {u"12,", {}},
    };
    for (auto const& [text, delimiters] : cases) {
        auto const type = detectNumber(text, 0);
        ASSERT_TRUE(type) << ToUTF8(text);
        EXPECT_EQ(type->GetNumericDelimiters(), delimiters) << ToUTF8(text);
    }
}

TEST(NumericDetector, RejectsWhatOnlyLooksLikeANumber) {
    // Brackets already mean a negative number, so they must be paired, take no sign in front or
    // inside, and enclose a percent sign if there is one. A percent sign may only follow the
    // number, and a currency may stand on one side only. "12.%" fails although "12," alone is
    // accepted.
    expectRejected<CNumericDetector>({u"", u",.", u"$", u"-(5)", u"5-", u"5)", u"((5)", u"(5)%", u"%5", u"£5",
                                      u"$5 USD", u"5$6", u"12.%", u"(1,234", u"(5%"});
    // "+-5" stands for a tolerance more often than for -5.
    expectRejected<CNumericDetector>({u"+-5", u"--5", u"- +5", u"-$-5", u"(-+5)", u"\u2212-5"});
    expectRejected<CNumericDetector>({u"1,23,456", u"1,234,56", u"1 23 456", u"1  234", u"1,234 567", u"1 234'567",
                                      u"1,234.5.6", u"1..2", u"10.100.200.255"});
    // An exponent without a sign needs a decimal point before it: 1.5E3 and 12E+3 are numbers,
    // 12E3 and 1,5E3 are not. A currency rules out an exponent in either form.
    expectRejected<CNumericDetector>(
        {u"12E3", u"10E3", u"-10E3", u"1E", u"1E+", u"E5", u"1E5x", u"1,5E3", u"$1.5E3", u"$1.5E+3", u"1.5€E+3"});
}

TEST(NumericDetector, KeepsTheNumberAsWrittenUntilItsValueIsGenerated) {
    struct Case {
        char16_t const* text;
        char16_t const* value;
        NumericDelimiters delimiters;
        char16_t sign = 0;
        int spaces = 0;
    };
    // Detection trims and drops symbols but keeps the group separators. Brackets turn into a minus
    // in the value while the sign symbol stays 0, so only a written sign is recorded there. ".5"
    // already gets its leading zero at this stage.
    constexpr Case kCases[] = {
        {u"  -1,234.5 ", u"-1,234.5", {'.', ','}, u'-'},
        {u"(1,234)", u"-1,234", {0, 0, ','}},
        {u"12,5 %", u"12,5", {','}, 0, 1},
        {u"€   5", u"5", {}, 0, 3},
        {u".5", u"0.5", {'.'}},
        {u"12,", u"12,", {}},
    };
    for (auto const& [text, value, delimiters, sign, spaces] : kCases) {
        SCOPED_TRACE(ToUTF8(text));
        auto const type = detectNumber(text, 0);
        ASSERT_TRUE(type);
        EXPECT_EQ(type->Value(), value);
        EXPECT_EQ(type->GetNumericDelimiters(), delimiters);
        EXPECT_EQ(type->SignSymbol(), sign);
        EXPECT_EQ(type->SpacesBetweenSymbolAndNumber(), spaces);
    }

    // The exponent is kept as text so that its three digits can shape the format. Its value is the
    // bare magnitude, 12 and not -12; the minus is found only in the text.
    auto const scientific = detectNumber(u"1.5e-012", 0);
    EXPECT_EQ(scientific->Value(), u"1.5");
    EXPECT_EQ(scientific->Exponent(), u"e-012");
    EXPECT_EQ(scientific->ExponentDigits(), 3);
    EXPECT_EQ(scientific->ExponentValue(), 12);
}

TEST(NumericDetector, RecordsTheSymbolAndTheExponentAsWritten) {
    struct Case {
        char16_t const* text;
        TavroTextType type;
        char16_t const* currency;
        bool symbolBefore;
        int spaces;
        char16_t const* exponent = u"";
        int exponentDigits = 0;
        int exponentValue = 0;
    };
    // A currency written in letters is stored in the bracket form of number formats, [$USD], while
    // a sign such as $ stays bare. The number of spaces also counts those between a minus and the
    // number, as "- 5" shows, even when there is no currency.
    Case const cases[] = {
        {u"\u20AC 5", Currency, u"\u20AC", true, 1},
        {u"5 USD", Currency, u"[$USD]", false, 1},
        {u"12 kr", Currency, u"[$kr]", false, 1},
        {u"5 SEK", Currency, u"[$SEK]", false, 1},
        {u"Bs  5", Currency, u"[$Bs]", true, 2},
        {u"\u00A55", Currency, u"\u00A5", true, 0},
        {u"5\u20B9", Currency, u"\u20B9", false, 0},
        {u"-$5", Currency, u"$", true, 0},
        {u"1.5E3", Number, u"", false, 0, u"E3", 1, 3},
        {u"12E+3", Number, u"", false, 0, u"E+3", 1, 3},
        {u"- 5", Number, u"", false, 1},
    };
    for (auto const& [text, type, currency, symbolBefore, spaces, exponent, exponentDigits, exponentValue] : cases) {
        SCOPED_TRACE(ToUTF8(text));
        auto const number = detectNumber(text, 0);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->Type(), type);
        EXPECT_EQ(number->CurrencySymbol(), currency);
        EXPECT_EQ(number->SymbolBeforeNumber(), symbolBefore);
        EXPECT_EQ(number->SpacesBetweenSymbolAndNumber(), spaces);
        EXPECT_EQ(number->Exponent(), exponent);
        EXPECT_EQ(number->ExponentDigits(), exponentDigits);
        EXPECT_EQ(number->ExponentValue(), exponentValue);
    }

    // Nothing has been generated yet, so detection itself must leave "0." behind. It is the only
    // trace of the final separator, since the recorded separators are empty for this text.
    auto const endingWithItsSeparator = detectNumber(u"12,", 0);
    EXPECT_EQ(endingWithItsSeparator->Type(), Number);
    EXPECT_EQ(endingWithItsSeparator->Format(), u"0.");
}

// Kept apart from its test so that the same table can run again under another locale.
void expectValuesAndFormats() {
    constexpr NumericDelimiters kUs{'.', ','}, kGerman{',', '.'};
    struct Case {
        char16_t const* text;
        TavroTextType type;
        char16_t const* value;
        char16_t const* format;
        NumericDelimiters delimiters = kUs;
        // Red is the lowest byte and the highest one is ignored: 0x000000FF and 0x120000FF both
        // add a [Red] section, 0x00FF0000 does not.
        std::uint32_t color = 0;
    };
    // Leading zeros shape the format, so 007 gives 000 but 100 only 0. A currency with any
    // decimals gets two places in the format, while the value keeps its own: 1000.125 stays whole
    // under 0.00. A percentage is divided by 100 and padded to at least six decimals: 12.5%
    // becomes 0.125000, and 12.34567% needs seven.
    Case const cases[] = {
        {u"1,234.50", Number, u"1234.50", u"#,##0.00"},
        {u"1,234", Number, u"1234", u"#,##0"},
        {u"1,234", Number, u"1.234", u"0.000", kGerman},
        {u"0.5", Number, u"0.5", u"0.0"},
        {u"-.5", Number, u"-0.5", u"0.0"},
        {u"007", Number, u"007", u"000"},
        {u"100", Number, u"100", u"0"},
        {u"12,", Number, u"12", u"0."},
        {u"+5", Number, u"5", u"+0;-0"},
        {u"\u2212 5", Number, u"-5", u"0"},
        {u"(-5)", Number, u"-5", u"0_);(0)"},
        {u"( 5 )", Number, u"-5", u"0_);(0)"},
        {u"(1,234)", Number, u"-1234", u"#,##0_);[Red](#,##0)", kUs, 0x000000FF},
        {u"-5", Number, u"-5", u"0;[Red]-0", kUs, 0x120000FF},
        {u"+5", Number, u"5", u"0;[Red]0", kUs, 0x000000FF},
        {u"-5", Number, u"-5", u"0", kUs, 0x00FF0000},
        {u"1.5E+3", Number, u"1.5E+3", u"0.0E+0"},
        {u"1.5E3", Number, u"1.5E3", u"0.0E+0"},
        {u"12E+3", Number, u"12E+3", u"0E+0"},
        {u"12E+03", Number, u"12E+03", u"0E+00"},
        {u"1.E3", Number, u"1E3", u"0.E+0"},
        {u"1,5e\u22123", Number, u"1.5e-3", u"0.0E+0", kGerman},
        {u"€ 5", Currency, u"5", u"€ 0"},
        {u"€ 1.5", Currency, u"1.5", u"€ 0.00"},
        {u"€   1.5", Currency, u"1.5", u"€ 0.00"},
        {u"-$1,000.125", Currency, u"-1000.125", u"$#,##0.00"},
        {u"($5)", Currency, u"-5", u"$0_);($0)"},
        {u"5 USD", Currency, u"5", u"0 [$USD]"},
        {u"5EUR", Currency, u"5", u"0[$EUR]"},
        {u"12 kr", Currency, u"12", u"0 [$kr]"},
        {u"12.5%", Percentage, u"0.125000", u"0.0%"},
        {u"12,5 %", Percentage, u"0.125000", u"0.0 %", kGerman},
        {u"12.34567%", Percentage, u"0.1234567", u"0.00000%"},
        {u"-0.5%", Percentage, u"-0.005000", u"0.0%"},
        {u"100%", Percentage, u"1.000000", u"0%"},
        {u"007%", Percentage, u"0.070000", u"000%"},
        {u"123,456,789,012,345,678.9%", Percentage, u"1234567890123456.789000", u"#,##0.0%"},
        {u"1,234.5", General, u"1,234.5", u"", kGerman},
        {u"1,234%", General, u"1,234", u"General", {}},
    };
    for (auto const& [text, expected, value, format, delimiters, color] : cases) {
        SCOPED_TRACE(ToUTF8(text));
        auto const type = detectNumber(text, color);
        ASSERT_TRUE(type);
        // An empty expected format marks the row whose separators clash. "1,234%" with no
        // separators given does not clash, yet its comma stays unexplained, so it still ends as
        // General.
        EXPECT_EQ(type->SetNumericDelimitersCheckClash(delimiters), *format != 0);
        type->GenerateValueAndFormat();
        // The second call must change nothing. If it started over from the generated value, 12.5%
        // would be divided by 100 twice.
        type->GenerateValueAndFormat();
        EXPECT_EQ(type->Type(), expected);
        // Compared as text, digit for digit. The long percentage has 19 significant digits, more
        // than a double can hold, so a value computed in floating point would differ in its last
        // digits.
        EXPECT_EQ(ToUTF8(type->Value()), ToUTF8(value));
        EXPECT_EQ(ToUTF8(type->Format()), ToUTF8(format));
    }
}

TEST(NumericDetector, NumbersGetTheirValueAndFormat) { expectValuesAndFormats(); }

// With a decimal comma, C functions such as strtod stop at the point of "1.5" and printf writes a
// comma. The same table must pass unchanged, so neither reading nor writing a number may depend on
// the locale.
TEST(NumericDetector, TheLocaleOfTheProcessChangesNothing) {
    tavro::test::DecimalCommaLocale const locale;
    expectValuesAndFormats();
    expectRejected<CNumericDetector>({u"1,5E3"});
}

TEST(DateDetector, ListsTheOrdersThatATextAllows) {
    // A capital marks a column whose meaning is settled, a small letter one that could be read
    // otherwise. In 13/1/14 only the 1 can be the month, while 13 and 14 may each be day or year,
    // hence dMy and yMd. 30/2/05 leaves only ymd because there is no 30 February. 29/02/2021
    // passes although 2021 is no leap year: the day is checked against the longest February.
    std::pair<char16_t const*, char const*> const cases[] = {
        {u"31/12/2020", "DMY "},    {u"01/02/2020", "mdY dmY "}, {u"12/13/2020", "MDY "},  {u"29/02/2021", "DMY "},
        {u"2020-01-31", "YMD "},    {u"2020-01-02", "Ymd "},     {u"31 Jan 2020", "DMY "}, {u"March 5 20", "MDY "},
        {u"1/2/3", "mdy dmy ymd "}, {u"13/1/14", "dMy yMd "},    {u"30/2/05", "ymd "},     {u"1/2/45", "mdY dmY "},
        {u"1/2/00", "mdY dmY "},    {u"00-2-13", "YMD "},        {u"1.2.03", "mdY dmY "},  {u"10-Jan-11", "dMy yMd "},
        {u"5-Jan-11", "DMY "},      {u"1/1/1700", "mdY dmY "},   {u"June 5 2020", "MDY "},
    };
    for (auto const& [text, expected] : cases) {
        auto const type = detect<CDateDetector, CTavroDateTimeTextType>(text);
        ASSERT_TRUE(type) << ToUTF8(text);
        std::string orders;
        for (auto const& order : type->GetPossibleDateOrders()) orders += ToUTF8(order) + ' ';
        EXPECT_EQ(orders, expected) << ToUTF8(text);
    }
    // Years start at 1700 and have one, two or four digits; the year may stand first or last but
    // not in the middle. Both delimiters must be the same, and neither day nor month may be zero.
    // 45/1/46 fails because two of its columns could only be years.
    expectRejected<CDateDetector>(
        {u"",         u"30/02/2020", u"31/04/2020", u"2020/13/01",   u"1/2/1699",   u"1/2020/3",
         u"1/2/020",  u"1/2-2020",   u"1//2020",    u"1/2/2020/",    u"/1/2020",    u"1/2/",
         u"1.2.3",    u"1.2.2020.",  u"1 Jan 5",    u"Jan Feb 2020", u"1 Foo 2020", u"00/1/2020",
         u"0/1/2020", u"1/00/20",    u"45/1/46",    u"Jan 31, 2020", u"1/2/3x"});
}

TEST(DateDetector, RecordsHowTheDateWasWritten) {
    // Columns are numbered by their place in the text, not by their meaning. The month name is
    // matched without regard to case, becomes the value 2 and counts as a wide column, while the
    // single digit 5 does not.
    auto const type = detect<CDateDetector, CTavroDateTimeTextType>(u"5-feb-2020");
    EXPECT_EQ(type->Type(), Date);
    EXPECT_EQ(type->GetDateDelimiter(), u'-');
    EXPECT_TRUE(type->GetDateShortMonthName() && !type->GetDateLongMonthName() && type->GetDateFourDigitYear());
    EXPECT_TRUE(!type->GetDateWideColumns(0) && type->GetDateWideColumns(1));
    EXPECT_THAT((std::array{type->GetDateColumnValues(0), type->GetDateColumnValues(1), type->GetDateColumnValues(2)}),
                testing::ElementsAre(5, 2, 2020));
    auto const named = detect<CDateDetector, CTavroDateTimeTextType>(u"31 Jan 2020");
    EXPECT_TRUE(named->GetDateShortMonthName() && !named->GetDateLongMonthName());
    EXPECT_EQ(named->GetDateDelimiter(), u' ');
    EXPECT_EQ(named->GetDateColumnValues(1), 1);
    auto const full = detect<CDateDetector, CTavroDateTimeTextType>(u"5 March 2020");
    EXPECT_TRUE(!full->GetDateShortMonthName() && full->GetDateLongMonthName());
}

TEST(TimeDetector, WantsSecondsAndTheRangeOfADay) {
    expectAccepted<CTimeDetector>(Time, {u"12:30:45", u"7:05:00", u"23:59:59.999"});
    // Seconds are required. Only the hour may have a single digit, a fraction has one to three
    // digits, and 12-hour times are refused.
    expectRejected<CTimeDetector>({u"", u"24:00:00", u"12:60:00", u"12:00:60", u"12:30", u"12.30.45", u"12:30:45.1234",
                                   u":12:30", u"12:30:45.", u"12:3:45", u"012:30:45", u"12:30:45:10", u"1:30:45 PM"});
}

TEST(DateTimeDetector, JoinsADateOfTenCharactersAndATime) {
    // T, a blank and a newline are all accepted between date and time, and a final Z, UTC or ZUTC
    // is dropped. The value always gets the T, so later steps meet one layout only.
    for (auto const* text : {u"2020-01-31T10:20:30.5Z", u"2020-01-31 10:20:30.5", u"2020-01-31\n10:20:30.5ZUTC"}) {
        auto const type = detect<CDateTimeDetector, CTavroDateTimeTextType>(text);
        ASSERT_TRUE(type) << ToUTF8(text);
        EXPECT_EQ(type->Type(), DateTime);
        EXPECT_EQ(type->Value(), u"2020-01-31T10:20:30.5");
        EXPECT_EQ(type->GetDateColumnValues(2), 31);
        // The fraction is stored as its written digits, not as milliseconds: .5 gives 5 with one
        // digit. Both numbers are needed to tell it from .005.
        EXPECT_EQ(type->GetTimeColumnValues(3), 5);
        EXPECT_EQ(type->GetTimeMsDigits(), 1);
    }
    for (auto const* text : {u"2020-01-31T10:20:30", u"2020-01-31T10:20:30Z", u"2020-01-31T10:20:30UTC"}) {
        auto const type = detect<CDateTimeDetector>(text);
        ASSERT_TRUE(type) << ToUTF8(text);
        EXPECT_EQ(type->Value(), u"2020-01-31T10:20:30");
    }
    // The hour needs two digits here, although the time detector alone accepts 7:05:00. "Z" has
    // nothing left once its suffix is removed.
    expectRejected<CDateTimeDetector>(
        {u"Z", u"2020-01-31T1:20:30", u"2020-01-31_10:20:30", u"2020-13-31T10:20:30", u"2020-01-31T25:20:30"});
}

TEST(TextDetectors, EmailAddresses) {
    // A dot is required, but it may stand before the @: a.b@c passes and a@b does not. It must not
    // directly follow the @ or end the text. Letters outside ASCII count as letters.
    expectAccepted<CEmailAddressDetector>(EmailAddress,
                                          {u"a_b-1@example.org", u"zoë@example.org", u"a.b@c", u"a@b@c.d"});
    expectRejected<CEmailAddressDetector>({u"", u"@b.c", u"a@.c", u"a@b.", u"a@b", u"a.b", u"a b@c.d", u"a+b@c.d"});
}

TEST(TextDetectors, Codes) {
    // A code mixes letters with digits, or is made of digits with separators in certain groupings,
    // so 123-45 passes and 12-34 does not. 1E5 and 12e-3 can be read as numbers with an exponent
    // and are refused, while E5 has no digits in front and is a code.
    expectAccepted<CAlphaNumericDetector>(
        AlphaNumeric, {u"AB-1234", u"X12Y", u"1234-5678", u"123-45", u"192.168.10.100", u"12.34-56", u"123.456.789-01",
                       u"AB-C1-D2-E", u"E5", u"Ж1"});
    expectRejected<CAlphaNumericDetector>({u"", u"ABC", u"12345", u"12-34", u"12.345", u"12-34-56-78", u"12.34.56-78",
                                           u"A-B-C-1", u"1E5", u"12e-3", u"-A1", u"A1.", u"A 1"});
}

TEST(TextDetectors, EmptyMarkers) {
    // The helper pads the empty text, so this also shows that blanks alone count as empty. Dashes
    // of different kinds may be mixed with blanks between them, but six in a row are too many. NIL
    // counts in capitals only.
    expectAccepted<CEmptyDetector>(Empty, {u"", u"NIL", u"n/a", u"N/A", u"NA", u"*", u"--", u"\u2013", u"- \u2014 -"});
    expectRejected<CEmptyDetector>({u"N.A.", u"nil", u"------", u"**"});
}

}  // namespace
