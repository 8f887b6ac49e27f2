/*
 * Checks the property sets behind text and paragraph styles, mainly by their raw stored numbers.
 * Two helpers translate between a set and a plain map from property id to 32-bit value, so a test
 * can state the whole expected content at once and notice stray properties. The tests go from
 * single values, through packed and merged ones, to the resolving of a style against a run and the
 * defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tavro/text/styles.h"

namespace tavro::test {
namespace {

using Set = CTavroTextStyleSet;
using Values = std::map<int, std::uint32_t>;
constexpr std::uint32_t kNone = Set::st_NoEffect;

Set setOf(Values const& values) {
    Set set;
    // Properties go in from the highest id to the lowest, so the order that valuesOf expects has
    // to come from the set itself.
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        set.SetProperty({static_cast<std::uint8_t>(value->first), value->second});
    }
    return set;
}

Values valuesOf(Set const& set) {
    Values values;
    for (auto const& property : set.GetProperties()) {
        // The comparison is strict, so it catches a repeated id as well as a wrong order.
        EXPECT_TRUE(values.empty() || values.rbegin()->first < property.GetID()) << "not in order";
        values[property.GetID()] = property.GetDWORD();
    }
    return values;
}

TEST(TextStyleSet, StoresLengthsAsRoundedThousandths) {
    // Halves round away from zero: 0.0005 is half a thousandth and becomes 1, its negative becomes
    // -1, while 0.0004 falls to 0. Values too large for 32 bits stop at the nearest limit instead
    // of wrapping.
    std::pair<double, std::int32_t> const cases[] = {{10.5, 10500}, {0.0005, 1},       {0.0004, 0},
                                                     {-0.0005, -1}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}};
    Set set;
    for (auto const& [given, stored] : cases) {
        set.SetCharSpacing(given);
        // The 9 is no expected result, so a getter that returned true without writing would show
        // up.
        double points = 9;
        EXPECT_TRUE(set.GetCharSpacing(points));
        EXPECT_EQ(points, stored / 1000.0);
        // The map holds unsigned values, so a stored -1 is compared as 0xFFFFFFFF.
        EXPECT_EQ(valuesOf(set), (Values{{4, stored}}));
    }
}

TEST(TextStyleSet, KeepsWhatItHadWhenGivenANumberThatIsNotFinite) {
    using Setter = void (Set::*)(double);
    using Getter = bool (Set::*)(double&) const noexcept;
    constexpr std::pair<Setter, Getter> kLengths[] = {
        {&Set::SetFontSize, &Set::GetFontSize},       {&Set::SetTextScale, &Set::GetTextScale},
        {&Set::SetCharSpacing, &Set::GetCharSpacing}, {&Set::SetWordSpacing, &Set::GetWordSpacing},
        {&Set::SetTextRising, &Set::GetTextRising},   {&Set::SetOutlineWidth, &Set::GetOutlineWidth},
    };
    for (double const strange : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        for (auto const& [setter, getter] : kLengths) {
            // Two starting points matter here: a property that was never set must not come into
            // being, and one that was set must keep its 12.5.
            Set unset;
            (unset.*setter)(strange);
            EXPECT_EQ(unset.GetPropertyCount(), 0U) << strange;

            Set set;
            (set.*setter)(12.5);
            (set.*setter)(strange);
            double value = 0.0;
            EXPECT_TRUE((set.*getter)(value));
            EXPECT_EQ(value, 12.5) << strange;
        }
        Set::CStyleItem item(7, 12500);
        item.SetDouble(strange);
        EXPECT_EQ(item.GetDWORD(), 12500U) << strange;
    }
}

TEST(TextStyleSet, PacksEffectsAndHighlights) {
    constexpr struct {
        // The low 24 bits hold the colour. The top byte holds twice the type, plus one when a
        // colour is given: type 2 with a colour makes 2 * 2 + 1 = 5, type 1 without one makes 2.
        // Without a type the byte is 0xFE, and the colour given with it is dropped, so it reads
        // back as kNone.
        std::uint32_t type, color, stored, colorRead;
    } kEffects[] = {{1, kNone, 0x02FFFFFF, kNone}, {2, 0xFF, 0x050000FF, 0xFF}, {kNone, 0xFF0000, 0xFE000000, kNone}};
    Set set;
    std::uint32_t type = 0;
    std::uint32_t color = 0;
    for (auto const& effect : kEffects) {
        set.SetUnderline(effect.type, effect.color);
        EXPECT_TRUE(set.GetUnderline(type, color));
        EXPECT_EQ(valuesOf(set), (Values{{11, effect.stored}}));
        EXPECT_EQ(std::pair(type, color), std::pair(effect.type, effect.colorRead));
    }
    // Highlights use the same layout with 3 as the top byte for a colour, and no colour fills the
    // low bits with ones.
    for (auto const& [given, stored] : {std::pair{0x123456U, 0x03123456U}, {kNone, 0xFEFFFFFFU}}) {
        set.SetHighlightColor(given);
        EXPECT_TRUE(set.GetHighlightColor(color));
        EXPECT_EQ(color, given);
        EXPECT_EQ(valuesOf(set)[3], stored);
    }
}

TEST(TextStyleSet, MergesByWhoseValuesWinAndWhatMayMove) {
    Values all;
    for (int id = 0; id <= 28; ++id) all[id] = 1;
    Set moved;
    // True limits the merge to movable properties, so of the 29 ids the eight erased below stay
    // behind.
    moved.ForceAddProperties(setOf(all), true);
    for (int const fixed : {0, 20, 21, 22, 24, 25, 27, 28}) all.erase(fixed);
    EXPECT_EQ(valuesOf(moved), all);
    EXPECT_FALSE(moved.HasNotMovableProperty());

    // Id 7 is in both sets and shows who wins: 70 when forced, 7 when only missing ones are added.
    // Id 21 is one of the fixed ids above and still arrives, because the second argument is false.
    Set const other = setOf({{2, 20}, {7, 70}, {21, 1}});
    Set forced = setOf({{7, 7}, {9, 9}});
    Set filled = forced;
    forced.ForceAddProperties(other, false);
    filled.AddMissingProperties(other, false);
    EXPECT_EQ(valuesOf(forced), (Values{{2, 20}, {7, 70}, {9, 9}, {21, 1}}));
    EXPECT_EQ(valuesOf(filled), (Values{{2, 20}, {7, 7}, {9, 9}, {21, 1}}));
}

TEST(TextStyleSet, ResolvesOnlyWhatItHolds) {
    Set::CTextStyleTraits traits;
    // Lengths come out divided by 1000, so 4000 reads as 4.0 and -8000 as -8.0. Packed values are
    // split: 0x0300000B gives type 1 and colour 11. Id 7 is left out on purpose, as the traits
    // must also cope with what the set lacks.
    setOf({{1, 1},
           {2, 2},
           {3, 0x03000003},
           {4, 4000},
           {5, 5000},
           {6, 6},
           {8, -8000},
           {9, 9},
           {10, 10},
           {11, 0x0300000B},
           {12, 12},
           {13, 0x04FFFFFF},
           {14, 14},
           {15, 0xFF000001},
           {16, 16000},
           {17, 17},
           {18, 1900},
           {23, 1},
           {26, 2}})
        .GetTextStyleTraits(traits);
    EXPECT_EQ(traits, (Set::CTextStyleTraits{
                          1,     6, 10.0,  2,    4.0, 16.0, 5.0, -8.0, 9, true, kNone,
                          kNone, 2, kNone, true, 1,   11,   3,   17,   1, true, ETextVerticalAlignment::Subscript}));
}

TEST(TextStyle, ARunOverridesOnlyWhereItDiffersFromStyleAndDefaults) {
    EXPECT_EQ(valuesOf(CTavroTextStyle::GetTextStyleDefaults()),
              (Values{{2, 0}, {4, 0}, {5, 100000}, {8, 0}, {9, 400}, {10, 0}, {11, 0xFE000000}, {23, 0}}));
    struct {
        Values style, run, overrides;
    } const cases[] = {
        {{{9, 700}}, {}, {{9, 400}}},
        {{{9, 700}}, {{9, 700}}, {}},
        {{{9, 700}}, {{9, 400}}, {{9, 400}}},
        {{{9, 700}}, {{9, 500}}, {{9, 500}}},
        {{}, {{9, 400}}, {}},
        {{}, {{7, 11000}}, {{7, 11000}}},
        {{{7, 9000}}, {}, {}},
    };
    for (auto const& [style, run, overrides] : cases) {
        EXPECT_EQ(valuesOf(CTavroTextStyle::ProcessStyleOverrides(setOf(style), setOf(run))), overrides);
    }
}

TEST(ParStyleSet, FillsWhatIsUnsetWithDefaultsExceptTheOutlineLevel) {
    CTavroParStyleSet set;
    set.SetLeftIndentInTwips(-30);
    set.SetLineSpacing(CTavroLineSpacing::AtLeast, 12.0);
    set.ResetLineSpacing();
    // An infinite spacing is ignored, so the property stays unset.
    set.SetBeforeSpacing(HUGE_VAL);
    double value = 9;
    EXPECT_FALSE(set.GetBeforeSpacing(value));
    EXPECT_FALSE(set.GetLineSpacing(value));
    // The getter reports false and yet writes the default of 1.0 over the 9.
    EXPECT_EQ(value, 1.0);

    set.FillUnsetValuesWithDefaults();
    auto mode = CTavroLineSpacing::Exact;
    std::uint32_t number = 9;
    EXPECT_TRUE(set.GetLineSpacingType(mode) && set.GetLineSpacing(value) && set.GetWritingDirection(number));
    EXPECT_EQ(std::pair(mode, value), std::pair(CTavroLineSpacing::Multiple, 1.0));
    EXPECT_TRUE(set.GetLeftIndentInPoints(value));
    // The indent was set before the filling and survives it: -30 twips over 20 are -1.5 points.
    EXPECT_EQ(value, -1.5);
    EXPECT_FALSE(set.GetOutlineLevel(number));
}

}  // namespace
}  // namespace tavro::test
