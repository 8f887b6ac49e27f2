/*
 * Checks the text types and the separator rules by hand, with no detector involved: a test fills a
 * type, lets it generate its value and format, and reads both back. The separator tests first
 * cover the plain struct and then a numeric type whose value and separators do not fit together.
 * The date tests turn values of a fixed layout into day serials and fractions of a day. Each test
 * builds its own objects, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tavro/tables/date_time_text_type.h"
#include "tavro/tables/numeric_text_type.h"
#include "tavro/tpal/unicode.h"

namespace {

using enum NumericDelimiterOutcome;
using tavro::pal::ToUTF8;

TEST(TextType, AGeneralTypeGeneratesItsFormatOnceUntilItIsCleared) {
    CTavroGeneralTextType type(TavroTextType::Text);
    type.Value(u"007");
    type.FillColor(5);
    EXPECT_TRUE(type.GenerateValueAndFormat());
    // The type changes after the format was generated. The clone must take over the generated "@"
    // together with the value and colour, and still report success when asked to generate again.
    type.Type(TavroTextType::EmailAddress);

    std::unique_ptr<CTavroTextType> const copy(type.Clone());
    EXPECT_TRUE(copy->GenerateValueAndFormat());
    EXPECT_EQ(copy->Format(), u"@");
    EXPECT_EQ(copy->Value(), u"007");
    EXPECT_EQ(copy->FillColor(), 5u);

    copy->Clear();
    EXPECT_EQ(copy->Type(), TavroTextType::Undetermined);
    EXPECT_EQ(copy->FillColor(), tavro::kNoColor);
    // Clear must also forget that a format was generated. Otherwise this call would leave the old
    // "@" in place instead of giving "General" for an undetermined type.
    copy->GenerateValueAndFormat();
    EXPECT_EQ(copy->Format(), u"General");
    EXPECT_EQ(copy->SizeOf(), 77u);
}

TEST(TextType, EmptyCellsAndAddressesBelongToNoGroup) {
    using enum TavroTextType;
    // Joins the names of all groups a type belongs to, so a type in two groups would show up as
    // "numbertext" and fail, and an empty string means no group.
    auto const groupsOf = [](TavroTextType value) {
        CTavroGeneralTextType const type(value);
        return std::string(type.IsNumberLike() ? "number" : "") + (type.IsDateLike() ? "date" : "") +
               (type.IsTextLike() ? "text" : "");
    };
    for (auto const type : {Undetermined, Empty, EmailAddress}) EXPECT_EQ(groupsOf(type), "");
    for (auto const type : {Number, Currency, Percentage}) EXPECT_EQ(groupsOf(type), "number");
    for (auto const type : {Date, Time, DateTime}) EXPECT_EQ(groupsOf(type), "date");
    for (auto const type : {General, Text, AlphaNumeric}) EXPECT_EQ(groupsOf(type), "text");
}

TEST(TextType, EachKindAddsItsOwnSizeAndClearsItsOwnFields) {
    CTavroNumericTextType number;
    EXPECT_EQ(number.SizeOf(), 77u + 57 + 32);
    number.Value(u"1,234,567");
    // The text's share follows the capacity of the string, two bytes for each char16_t, and not
    // its length. The library chooses the capacity, so the expected size is computed here instead
    // of being a constant.
    EXPECT_EQ(number.SizeOf(), 45 + 34 + 2 * number.Value().capacity() + 57 + 32);
    number.SignSymbol(u'-');
    number.Clear();
    EXPECT_EQ(number.SignSymbol(), 0);

    CTavroDateTimeTextType date;
    date.SetPossibleDateOrders({u"mdY", u"dmY"});
    date.SetDateWideColumns(1, false);
    // The date columns are numbered 0 to 2. Index 3 lies past them, so the 9 must not be stored
    // and the read answers 0.
    date.SetDateColumnValues(3, 9);
    EXPECT_EQ(date.GetDateColumnValues(3), 0);
    EXPECT_EQ(date.SizeOf(), 77u + 25 + 64);
    date.Clear();
    // The cleared state of a column is wide, so Clear has to set true here and not just zero the
    // flags.
    EXPECT_TRUE(date.GetDateWideColumns(1));
    EXPECT_TRUE(date.GetPossibleDateOrders().empty());
}

TEST(NumericDelimiters, Outcome) {
    // The braces hold the decimal, the group and the ambiguous separator in this order, 0 meaning
    // none. Two equal separators clash. One known side is enough for Known, as long as no
    // ambiguous separator is left open.
    std::pair<NumericDelimiters, NumericDelimiterOutcome> const cases[] = {
        {{'.', '.'}, Clash},    {{'.', ','}, Known}, {{'.', ',', ','}, Clash},   {{0, 0, ','}, Ambiguous},
        {{0, 0, 0}, Ambiguous}, {{0, ' '}, Known},   {{'.', 0, ','}, Ambiguous},
    };
    for (auto const& [delimiters, outcome] : cases) {
        EXPECT_EQ(delimiters.Outcome(), outcome) << ToUTF8(delimiters.ToString());
    }
}

TEST(NumericDelimiters, Combine) {
    struct Case {
        NumericDelimiters own, other;
        NumericDelimiterOutcome outcome;
        NumericDelimiters combined;
    };
    // A known side settles the other's ambiguous separator: a decimal point combined with an
    // ambiguous comma makes the comma the group separator, while a group blank makes the same
    // comma the decimal one. Two different ambiguous separators settle nothing, and the own one
    // stays.
    constexpr Case kCases[] = {
        {{}, {'.', ','}, Ambiguous, {'.', ','}},
        {{0, 0, ','}, {'.', ','}, Known, {'.', ','}},
        {{0, 0, ','}, {0, 0, '.'}, Ambiguous, {0, 0, ','}},
        {{0, 0, ','}, {'.', ' '}, Clash, {'.', ' '}},  // the known side stays, also after a clash
        {{'.'}, {','}, Clash, {'.'}},
        {{'.'}, {0, '.'}, Clash, {'.'}},
        {{'.'}, {0, 0, ','}, Known, {'.', ','}},
        {{'.'}, {0, 0, '.'}, Known, {'.'}},
        {{0, ' '}, {0, 0, ','}, Known, {',', ' '}},
        {{0, ' '}, {','}, Known, {',', ' '}},
        {{'.'}, {}, Known, {'.'}},
        {{'.', '.'}, {'.'}, Clash, {'.', '.'}},
    };
    // The row is copied because Combine changes `own`. AreCompatible has to be asked before that,
    // while `own` still holds its first state.
    for (auto [own, other, outcome, combined] : kCases) {
        SCOPED_TRACE(ToUTF8(own.ToString() + u" with " + other.ToString()));
        EXPECT_EQ(NumericDelimiters::AreCompatible(own, other), outcome == Known);
        EXPECT_EQ(own.Combine(other), outcome);
        EXPECT_EQ(own, combined);
    }
}

TEST(NumericDelimiters, ToString) {
    EXPECT_EQ((NumericDelimiters{'.', ','}.ToString()), u"groupSeparator = ',', decimalSeparator = '.'");
    EXPECT_EQ((NumericDelimiters{0, 0, ','}.ToString()), u" ambiguousSeparator = ','");
    EXPECT_EQ(NumericDelimiters::NoDelimiters.ToString(), u"");
}

TEST(NumericTextType, AValueThatItsDelimitersDoNotExplainBecomesGeneralText) {
    struct Case {
        char16_t const* value;
        NumericDelimiters delimiters;
        char16_t const* format;
    };
    // Generation fails for all rows and the type falls back to General, but the format tells two
    // outcomes apart: "12," leaves it empty, whereas "1,234" without known separators gets
    // "General". In the last row point and comma have the opposite roles of those given.
    constexpr Case kCases[] = {
        {u"1.2.3", {'.'}, u""},
        {u"12,", {}, u""},
        {u"12,", {'.', ' '}, u""},
        {u"2,", {0, ' '}, u""},
        {u"1.234", {','}, u""},
        {u"1,234", {}, u"General"},
        {u"1.234,5", {'.', ','}, u"General"},
    };
    for (auto const& [value, delimiters, format] : kCases) {
        SCOPED_TRACE(ToUTF8(value));
        CTavroNumericTextType type;
        type.Type(TavroTextType::Number);
        type.Value(value);
        type.SetNumericDelimiters(delimiters);
        EXPECT_FALSE(type.GenerateValueAndFormat());
        EXPECT_EQ(type.Type(), TavroTextType::General);
        EXPECT_EQ(type.Format(), format);
    }
}

// The format defaults to a non-empty one because the serial conversions refuse a type without a
// format.
CTavroDateTimeTextType dateWith(std::u16string value, std::u16string format = u"d/m/y") {
    CTavroDateTimeTextType type;
    type.Value(std::move(value));
    type.Format(std::move(format));
    return type;
}

TEST(DateTimeTextType, SerialsCountFromTheEndOf1899) {
    struct Case {
        char16_t const* value;
        double date, time;
    };
    // 10:20:30.5 in seconds: 10 * 3600 + 20 * 60 + 30.5 = 37230.5, divided by the seconds of a
    // day.
    constexpr double kMorning = 37230.5 / 86400;
    // Day 0 is 30 December 1899, so noon on the 31st is 1.5 and 1 March 1900 is 61. A day past the
    // end of its month runs on into the next one, and a date of zeros leaves only the time.
    constexpr Case kCases[] = {
        {u"2020-01-02T00:00:00.000", 43832, 0},
        {u"1899-12-31T12:00:00.000", 1.5, 0.5},
        {u"0000-00-00T06:00:00.000", 0.25, 0.25},
        {u"2021-02-31T00:00:00.000", 44258, 0},  // 3 March
        {u"1900-02-28T00:00:00.000", 60, 0},
        {u"1900-03-01T00:00:00.000", 61, 0},
        {u"2020-01-02T10:20:30.500", 43832 + kMorning, kMorning},
        {u"1899-12-29T00:00:00.000", -1, 0},
        {u"1300-05-05T00:00:00.000", -2415019, 0},
        {u"2020-13-01T00:00:00.000", -2415019, 0},
    };
    for (auto const& [value, date, time] : kCases) {
        SCOPED_TRACE(ToUTF8(value));
        double serial = 0;
        // A date before day 0 returns false and yet writes its negative serial, so the number is
        // compared in either case. The time of day succeeds regardless of the date.
        EXPECT_EQ(dateWith(value).ToExcelDate(&serial), date >= 0);
        EXPECT_DOUBLE_EQ(serial, date);
        EXPECT_TRUE(dateWith(value).ToExcelTime(&serial));
        EXPECT_DOUBLE_EQ(serial, time);
    }
}

TEST(DateTimeTextType, NoSerialWithoutAFormatAndAWellFormedValue) {
    // Each entry breaks one condition: two or four digits of milliseconds instead of three, a
    // letter in the hour, an empty format. Unlike a date before day 0, these must leave the output
    // alone, hence the 7.
    for (auto const& type : {dateWith(u"2020-01-02T00:00:00.00"), dateWith(u"2020-01-02T00:00:00.0000"),
                             dateWith(u"2020-01-02T0x:00:00.000"), dateWith(u"2020-01-02T00:00:00.000", u"")}) {
        double serial = 7;
        EXPECT_FALSE(type.ToExcelDate(&serial));
        EXPECT_FALSE(type.ToExcelTime(&serial));
        EXPECT_EQ(serial, 7);
    }
    EXPECT_FALSE(dateWith(u"2020-01-02T00:00:00.000").ToExcelDate(nullptr));
}

}  // namespace
