/*
 * Pins down which UTF-16 texts count as an integer, a finite double or an English month name. Each
 * parser writes through a pointer, so small adapters turn its answer into a value that one line
 * can compare.
 */
#include "tavro/tpal/parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

template <class Number>
std::optional<Number> parsed(bool (*parse)(std::u16string_view, Number*), std::u16string_view text) {
    Number value{};
    return parse(text, &value) ? std::optional(value) : std::nullopt;
}

TEST(Parse, AnIntegerIsTheWholeTextAndFits) {
    auto const integer = [](std::u16string_view text) { return parsed<std::int32_t>(tpal_Integer_TryParse, text); };
    EXPECT_EQ(integer(u"007"), 7);
    EXPECT_EQ(integer(u"+2147483647"), 2147483647);
    EXPECT_EQ(integer(u"-2147483648"), -2147483648);
    for (auto const* text : {u"", u"-", u"2147483648", u"99999999999999999999", u"1 ", u"1.0", u"--1", u"1x"}) {
        EXPECT_FALSE(integer(text));
    }
}

TEST(Parse, ADoubleIsTheWholeTextAndFinite) {
    auto const real = [](std::u16string_view text) { return parsed<double>(tpal_Double_TryParse, text); };
    EXPECT_EQ(real(u"-1.5e3"), -1500.0);
    EXPECT_EQ(real(u"+.25"), 0.25);
    // Length alone is no reason to refuse: these 502 characters are still 2.
    EXPECT_EQ(real(u"2." + std::u16string(500, u'0')), 2.0);
    // The low byte of U+0131 is 0x31, the digit 1, so cutting units down to bytes would read the
    // last text as 11.
    for (auto const* text : {u"", u".", u"1,5", u"1e", u"inf", u"nan", u"+-1", u"1e999", u"0x10", u"1\u0131"}) {
        EXPECT_FALSE(real(text));
    }
}

TEST(Parse, MonthsAreEnglishInAnyCase) {
    auto const month = [](std::u16string_view text) {
        std::pair<std::int32_t, bool> result;
        tpal_Month_TryParse(text, &result.first, &result.second);
        return result;
    };
    EXPECT_EQ(month(u"jAN"), std::pair(1, true));
    EXPECT_EQ(month(u"DECEMBER"), std::pair(12, false));
    // The flag marks an abbreviation; May is both forms at once and counts as the full name.
    EXPECT_EQ(month(u"May"), std::pair(5, false));
    for (auto const* text : {u"", u"Ja", u"Janu", u"Marchx", u"Mai"}) EXPECT_EQ(month(text).first, 0);
}

}  // namespace
