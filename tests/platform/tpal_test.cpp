/*
 * Covers the text and number helpers at their edges: malformed Unicode, formatting under a foreign
 * locale, and doubles that no integer can hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>

#include "tavro/tpal/format.h"
#include "tavro/tpal/numeric.h"
#include "tavro/tpal/unicode.h"

namespace tavro::test {
namespace {

TEST(Unicode, ConvertsAstralCharactersAndReplacesMalformedOnes) {
    std::u16string const lone{u'a', char16_t{0xD800}, u'b'};
    EXPECT_EQ(pal::ToUTF8(u"é€😀"), "é€😀");
    EXPECT_EQ(pal::ToUCS2("é€😀"), u"é€😀");
    EXPECT_EQ(pal::UTF16ToUTF32(u"a😀"), U"a😀");
    EXPECT_EQ(pal::ToUTF8(lone), "a\uFFFDb");
    // UTF-32 keeps the lone surrogate, so this round trip loses nothing, whereas UTF-8 above
    // replaces it.
    EXPECT_EQ(pal::UTF32ToUTF16(pal::UTF16ToUTF32(lone)), lone);
    // The two bytes begin a three-byte character and together become one replacement.
    EXPECT_EQ(pal::ToUCS2("x\xE2\x82"), u"x\uFFFD");
    // An overlong form of U+0000.
    EXPECT_FALSE(pal::IsValidUTF8("\xC0\x80"));
    EXPECT_EQ(pal::ToNoPrivates(u"a\uF0B7😀\U000F0001z"), u"a😀z");
}

TEST(Format, TakesBothKindsOfPlaceholderWhateverTheLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet and deletes it.
    std::locale const before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    EXPECT_EQ(pal::Format(u"%04ld %x %0.1lf %ls %s", 7, 255U, 2.26, u"wide😀", "narrow"), u"0007 ff 2.3 wide😀 narrow");
    EXPECT_EQ(pal::Format("%2% %1%", 1.5, std::u16string(u"at")), "at 1.5");
    // A placeholder without an argument yields nothing.
    EXPECT_EQ(pal::Format("%s|%d", 3), "3|");
    std::locale::global(before);
}

// In C++ a plain cast of an out-of-range double is undefined; here it saturates, and NaN gives 0.
TEST(TruncateTo, IsDefinedForEveryValue) {
    EXPECT_EQ(truncateTo<int>(-2.9), -2);
    EXPECT_EQ(truncateTo<int>(1e300), INT32_MAX);
    EXPECT_EQ(truncateTo<int>(-HUGE_VAL), INT32_MIN);
    EXPECT_EQ(truncateTo<unsigned>(-1.0), 0U);
    EXPECT_EQ(truncateTo<int>(std::nan("")), 0);
}

}  // namespace
}  // namespace tavro::test
