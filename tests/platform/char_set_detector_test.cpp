/*
 * Calls character predicates directly on UTF-16 code units, without building a detector object.
 * One table pairs members with look-alikes that must be refused, a second sets sixteen scripts
 * against one another, and the last test moves on to whole texts, where a surrogate pair counts as
 * one character.
 */
#include "tavro/folix/char_set_detector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

using Detector = CCharSetDetector;

TEST(CharSetDetector, EachClassHoldsItsMembersAndNotTheirLookAlikes) {
    struct Case {
        char const* name;
        std::function<bool(char16_t)> holds;
        std::u16string_view members;
        std::u16string_view others;
    };
    // The hyphen rows overlap but differ: U+2011 counts as a short hyphen yet not as a breaking
    // one, while U+2013 is the other way round. The lone surrogate 0xD840 must not pass as CJ.
    Case const cases[] = {
        {"Arabic, with its vowel marks and tatweel", Detector::IsArabicCharacter, u"\u0628\u064E\u0640\uFE91",
         u"a 1\u05D0"},
        {"CJ", Detector::IsCJCharacter, u"漢あアー。ㄅ", u"a한\u00B7\xD840"},
        {"hyphen", Detector::IsHyphenCharacter, u"-\u00AD\u2010\u2011\u2013\u2014", u"_a\u2212"},
        {"short hyphen", Detector::IsShortHyphenCharacter, u"-\u00AD\u2010\u2011", u"\u2013\u2014\u30FB"},
        {"breaking hyphen", Detector::IsWordBreakHyphenCharacter, u"-\u2010\u2013\u2014", u"a\u00AD\u2011"},
        {"word break", Detector::IsWordBreakCharacter, u" \t\n\v\f\r\x0E\u200B\u2003\u3000",
         u"a-\b\x0F\u00A0\u2007\u202F"},
        {"special", Detector::IsSpecialCharacter, u"\x01\t\x7F\x85\u00AD\u200B\u200E\u2028\uFE0F\uFEFF",
         u" a\u00A0\u0301\u0600\uF0B7"},
        {"zero width", Detector::IsZeroWidthCharacter, u"\u200B\u200D\u2060\uFEFF", u" \t\u00AD"},
        {"capital", Detector::IsCapitalCharacter, u"AÄЖ", u"aß1"},
        {"private", Detector::IsPrivateCharacter, u"\uE000\uF8FF", u"a\uF900"},
    };
    for (auto const& each : cases) {
        // The unary plus turns the char16_t into an integer, so a failure prints its code.
        for (char16_t const member : each.members) EXPECT_TRUE(each.holds(member)) << each.name << ' ' << +member;
        for (char16_t const other : each.others) EXPECT_FALSE(each.holds(other)) << each.name << ' ' << +other;
    }
}

TEST(CharSetDetector, ALetterBelongsToItsOwnScriptOnly) {
    struct Script {
        bool (*holds)(char16_t) noexcept;
        char16_t letter;
    };
    constexpr Script kScripts[] = {
        {Detector::IsBengaliCharacter, 0x0995},   {Detector::IsDevanagariCharacter, 0x0915},
        {Detector::IsGujaratiCharacter, 0x0A95},  {Detector::IsGurmukhiCharacter, 0x0A15},
        {Detector::IsHebrewCharacter, 0x05D0},    {Detector::IsKannadaCharacter, 0x0C95},
        {Detector::IsKhmerCharacter, 0x1780},     {Detector::IsLaoCharacter, 0x0E81},
        {Detector::IsMalayalamCharacter, 0x0D15}, {Detector::IsMyanmarCharacter, 0x1000},
        {Detector::IsOriyaCharacter, 0x0B15},     {Detector::IsSinhalaCharacter, 0x0D9A},
        {Detector::IsTamilCharacter, 0x0B95},     {Detector::IsTeluguCharacter, 0x0C15},
        {Detector::IsThaiCharacter, 0x0E01},      {Detector::IsTibetanCharacter, 0x0F40},
    };
    for (auto const& script : kScripts) {
        // Comparing addresses expects true only where predicate and letter come from the same
        // entry, so both loops must take references; copies would have addresses of their own.
        for (auto const& other : kScripts) EXPECT_EQ(script.holds(other.letter), &script == &other) << +other.letter;
    }
}

TEST(CharSetDetector, OneCJCharacterMakesATextCJ) {
    EXPECT_TRUE(Detector::IsCJCharacters(u"ab漢c"));
    // U+20000 takes two units, 0xD840 and 0xDC00, which have to be read together; the next text
    // ends in the first half alone and has to fail.
    EXPECT_TRUE(Detector::IsCJCharacters(u"a\U00020000"));
    EXPECT_FALSE(Detector::IsCJCharacters(u"한글 abc\xD840"));
    EXPECT_FALSE(Detector::IsCJCharacters(u""));
}

}  // namespace
