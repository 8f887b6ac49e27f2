/*
 * Checks a substitution font against a scripted source of font information whose answers can be
 * worked out by hand. A test sets fields of ScriptedInfo, hands it to the font through init and
 * compares what the font returns, keeps or asks for again. If the source yields a font program,
 * glyphs are looked up on demand; if not, init reads them in advance. The request counter and
 * cachedCount tell these two ways apart.
 */
#include "tavro/text/physical_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/trace_capture.h"

namespace tavro::test {
namespace {

using enum EGlyphForm;
constexpr std::uint32_t kNoGlyph = IPhysicalFont::kNoGlyph;
// No width is negative, so this value shows that a call left its output alone instead of writing
// 0.
constexpr double kUnwritten = -1.0;

/// A glyph's index is its code point, plus 1000 in a contextual form, and it is that many thousandths of an em wide.
/// "?" and the astral planes have no glyph.
struct ScriptedInfo : CPdfSubstFontInfoBase {
    std::u16string GetFontName() const override { return u"Scripted"; }
    std::uint32_t GetFontWeight() const override { return 700; }
    std::int32_t GetItalic() const override { return 255; }
    double GetFontHeight() const override { return 1.25; }
    ScriptFactors GetSubscriptFactors() const override { return subscript; }
    ScriptFactors GetSuperscriptFactors() const override { return {0.5, 0.5}; }
    std::vector<UnicodeRange> GetUnicodeRanges() const override { return ranges; }
    bool HasTrueTypeFontInfo() const override { return hasProgram; }
    // The interface declares these methods const, which is why the program flag and the request
    // counter are mutable.
    void CreateTrueTypeFontInfoFromFile() const override { hasProgram = programInFile; }
    void CreateTrueTypeFontInfoFromMemory() const override { hasProgram = programInMemory; }
    std::vector<std::uint8_t> GetTrueTypeFontData() const override { return {1, 2, 3}; }
    void ReleaseTrueTypeFontInfo() const override { hasProgram = false; }

    bool GetFontBBox(CTavroRect& out) const override {
        out = box;
        return hasBox;
    }
    bool GetGlyphIndexes(std::span<std::uint32_t const> codePoints, EGlyphForm form,
                         std::span<std::uint16_t> glyphs) const override {
        ++requests;
        std::ranges::transform(codePoints, glyphs.begin(), [&](std::uint32_t codePoint) {
            // Index 0 stands for a missing glyph, in contextual forms too: "?" gives 0 there, not
            // 1063.
            bool const missing = codePoint == '?' || codePoint > 0xFFFF;
            return static_cast<std::uint16_t>(missing ? 0 : codePoint + (isPlain(form) ? 0 : 1000));
        });
        // The glyphs are filled in even when the request is refused, so a font that ignored the
        // return value would show up with wrong indexes. The span must not be empty.
        return codePoints.front() != refused;
    }
    void GetGlyphWidths(std::span<std::uint16_t const> glyphs, std::span<double> widths) const override {
        // Widths are in thousandths, so glyph 100 comes out of the font as 0.1.
        std::ranges::copy(glyphs, widths.begin());
    }

    CTavroRect box{-100, 750, 1000, -250};
    bool hasBox = true;
    ScriptFactors subscript;
    std::vector<UnicodeRange> ranges;
    std::uint32_t refused = '!';  ///< A request that starts with it fails.
    bool programInFile = true;
    bool programInMemory = false;
    mutable bool hasProgram = false;
    mutable int requests = 0;
};

class PhysicalFont : public testing::Test {
protected:
    void init() { ASSERT_TRUE(font.InitFromSubstFontInfo(&info)); }
    // The bounds are given in reverse to cover every code point, as the font takes them in either
    // order.
    std::uint64_t cachedCount() const { return font.GetGlyphCountFromRange(0xFFFFFFFF, 0); }

    // Declared before the font, so it is destroyed after it and outlives the reference that the
    // font holds.
    ScriptedInfo info;
    CTavroSubstitutionPhysicalFont font;
};

TEST_F(PhysicalFont, WithoutInformationItKnowsNothing) {
    EXPECT_FALSE(font.InitFromSubstFontInfo(nullptr));
    CTavroRect box(1, 2, 3, 4);
    std::uint32_t glyph = 0;
    double width = kUnwritten;
    std::vector<std::uint8_t> data{1};
    // Failing calls treat their outputs differently: the box is reset, the glyph becomes kNoGlyph,
    // the data is emptied, but the width stays untouched.
    EXPECT_FALSE(font.GetBBox(box));
    EXPECT_EQ(box, CTavroRect());
    EXPECT_FALSE(font.TranslateUnicodeToGlyphIndex('a', glyph, Isolated));
    EXPECT_FALSE(font.TranslateLigatureToGlyphIndex(u"fi", glyph, Isolated));
    EXPECT_EQ(glyph, kNoGlyph);
    EXPECT_FALSE(font.GetGlyphWidthByUnicode('a', width, Isolated));
    EXPECT_FALSE(font.GetGlyphWidthByGlyphIndex(5, width));
    EXPECT_EQ(width, kUnwritten);
    EXPECT_EQ(font.GetSubscriptFontSize(11.3), 11.3);
    EXPECT_EQ(font.GetFontWeight(), 400u);
    EXPECT_FALSE(font.GetFontData(data));
    EXPECT_TRUE(data.empty());
}

TEST_F(PhysicalFont, TheBoxIsScaledToTheLineHeight) {
    struct Case {
        CTavroRect given;
        bool valid;
        CTavroRect expected;
    };
    // The first box is 1000 high and the line height is 1.25, so each side is multiplied by
    // 0.00125: 750 becomes 0.9375. A box with almost no height is kept unscaled, which avoids
    // dividing by nearly nothing. The third row also shows that a usable box counts even if the
    // source reports failure.
    Case const cases[] = {
        {{-100, 750, 1000, -250}, true, {-0.125, 0.9375, 1.25, -0.3125}},
        {{0, 0.5, 2, 0.5}, true, {0, 0.5, 2, 0.5}},  // no height
        {{0, 0.005, 2, 0}, false, {0, 0.005, 2, 0}},
        {{0, 0.01, 0.01, 0}, false, {}},  // degenerate
    };
    for (auto const& each : cases) {
        info.box = each.given;
        info.hasBox = each.valid;
        init();
        CTavroRect box;
        EXPECT_EQ(font.GetBBox(box), each.expected != CTavroRect());
        EXPECT_EQ(box, each.expected) << each.given.top;
    }
}

TEST_F(PhysicalFont, LookupsTellMissingSpecialAndRefusedCharactersApart) {
    struct Case {
        std::uint32_t codePoint;
        EGlyphForm form;
        bool translated;
        std::uint32_t glyph;
        bool measured;
        double width;
    };
    // The tab has a width of 0 but no glyph. A refused "!" leaves the width unwritten, while a
    // missing "?" fails and still writes the default of 1. Index 0xFFFF counts as missing like
    // index 0. Contextual forms and astral code points take another path, where index 0 is handed
    // on as a success.
    constexpr Case kCases[] = {
        {'d', Isolated, true, 100, true, 0.1},
        {'d', Unspecified, true, 100, true, 0.1},
        {'d', Medial, true, 1100, true, 1.1},
        {'\t', Isolated, false, kNoGlyph, true, 0.0},
        {'!', Isolated, false, kNoGlyph, false, kUnwritten},
        {'?', Isolated, false, kNoGlyph, false, 1.0},
        {0xFFFF, Isolated, false, kNoGlyph, false, 1.0},
        {'?', Final, true, 0, true, 1.0},
        {0x10000, Isolated, true, 0, true, 1.0},
    };
    init();
    // The second pass repeats every question, so that remembered answers are held to the same
    // results as fresh ones.
    for (int const pass : {1, 2}) {
        for (auto const& each : kCases) {
            SCOPED_TRACE(testing::Message() << each.codePoint << " in pass " << pass);
            double width = kUnwritten;
            std::uint32_t glyph = 7;
            EXPECT_EQ(font.GetGlyphWidthByUnicode(each.codePoint, width, each.form), each.measured);
            EXPECT_EQ(width, each.width);
            EXPECT_EQ(font.TranslateUnicodeToGlyphIndex(each.codePoint, glyph, each.form), each.translated);
            EXPECT_EQ(glyph, each.glyph);
        }
    }
    // These are "d" and the tab. Missing and refused characters are not counted, nor are
    // contextual forms and astral code points.
    EXPECT_EQ(cachedCount(), 2u);

    double width = kUnwritten;
    EXPECT_FALSE(font.GetGlyphWidthByGlyphIndex(0, width));
    EXPECT_EQ(width, 1.0);
}

TEST_F(PhysicalFont, WithAFontProgramEachGlyphIsAskedForOnce) {
    // Loading from the file fails and loading from memory succeeds, which is enough for lookups on
    // demand.
    info.programInFile = false;
    info.programInMemory = true;
    init();
    EXPECT_EQ(cachedCount(), 0u);
    std::uint32_t glyph = 0;
    double width = 0.0;
    font.TranslateUnicodeToGlyphIndex('d', glyph, Isolated);
    font.GetGlyphWidthByUnicode('d', width, Isolated);
    EXPECT_EQ(width, 0.1);
    // The first lookup already brought the width along, so the second call needs no request.
    EXPECT_EQ(info.requests, 1);
}

TEST_F(PhysicalFont, WithoutAFontProgramTheCoveredRangesReplaceTheCaches) {
    info.programInFile = false;
    info.ranges = {{'0', 10}};
    init();
    // The last range starts at the final Unicode code point, and its start plus its length exceeds
    // 32 bits. It must neither wrap around nor add entries.
    info.ranges = {{'a', 26}, {'?', 2}, {0x10FFFF, 0xFFFFFFFF}};
    init();
    // 26 letters and "@" remain. The "?" has no glyph, and the digits of the first init are gone.
    EXPECT_EQ(cachedCount(), 27u);
    EXPECT_EQ(font.GetGlyphCountFromRange('z', 'x'), 3u);
    double width = 0.0;
    EXPECT_TRUE(font.GetGlyphWidthByUnicode('d', width, Isolated));
    EXPECT_EQ(width, 0.1);
    // One request for each init, with its ranges taken together; looking up "d" adds none.
    EXPECT_EQ(info.requests, 2);
}

TEST_F(PhysicalFont, WhenTheRangesFailTheBasicPlaneIsRead) {
    info.programInFile = false;
    info.ranges = {{0xE000, 1}};
    // The only range begins with the refused code point, so its request fails and the fallback has
    // to step in.
    info.refused = 0xE000;
    init();
    EXPECT_EQ(font.GetGlyphCountFromRange(0, 0xD7FF), 0xD800u - 2);  // but U+0000 and "?"
    // Surrogates, the private use area and what follows up to U+FE0F stay out of the fallback.
    EXPECT_EQ(font.GetGlyphCountFromRange(0xD800, 0xFE0F), 0u);
    // The one left out is U+FFFF, whose scripted index 0xFFFF counts as no glyph.
    EXPECT_EQ(font.GetGlyphCountFromRange(0xFE10, 0xFFFF), 0x1F0u - 1);
}

TEST_F(PhysicalFont, ScriptSizesAreRoundedToHalfPoints) {
    init();
    struct Case {
        CPdfSubstFontInfoBase::ScriptFactors factors;
        double size;
    };
    // 0.6 * 11 = 6.6 becomes 6.5, and 0.75 * 11 = 8.25 goes up to 8.5. If either factor is zero or
    // close to it, the size stays at 11.
    for (auto const& each : {Case{{0.6, 0.6}, 6.5}, {{0.3, 0.75}, 8.5}, {{0.0, 0.6}, 11.0}, {{0.6, 0.0105}, 11.0}}) {
        // Changed after init, which works because the factors are read again on each call.
        info.subscript = each.factors;
        EXPECT_EQ(font.GetSubscriptFontSize(11.0), each.size);
    }
    EXPECT_EQ(font.GetSuperscriptFontSize(11.0), 5.5);
}

TEST_F(PhysicalFont, FontDataLeavesTheInformationAsItWas) {
    init();
    for (bool const held : {true, false}) {
        // A program that was loaded before the call must remain loaded, and one loaded just for
        // the call must be released again.
        info.hasProgram = held;
        std::vector<std::uint8_t> data{9};
        EXPECT_TRUE(font.GetFontData(data));
        EXPECT_EQ(data, (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_EQ(info.hasProgram, held);
    }
}

TEST_F(PhysicalFont, ACloneSharesTheInformationAndCopiesTheRest) {
    TraceCapture const trace;
    init();
    init();
    // One reference belongs to the test and one to the font. The second init must give back what
    // the first one took, or this would be 3.
    EXPECT_EQ(info.GetRefCount(), 2u);
    EXPECT_NE(trace.text().find("CTavroSubstitutionPhysicalFont::InitFromSubstFontInfo()"), std::string::npos);
    double width = 0.0;
    font.GetGlyphWidthByUnicode('d', width, Isolated);

    // Clone returns a raw pointer that the caller owns.
    std::unique_ptr<IPhysicalFont> clone(font.Clone());
    EXPECT_EQ(info.GetRefCount(), 3u);
    EXPECT_EQ(clone->GetFontWeight(), 700u);
    EXPECT_EQ(clone->GetItalic(), 255);
    clone->GetGlyphWidthByUnicode('d', width, Isolated);
    clone->GetGlyphWidthByUnicode('e', width, Isolated);
    // The clone answers "d" from its copy of the cache and asks only for "e". That new entry stays
    // in the clone, so the original still counts one.
    EXPECT_EQ(info.requests, 2);
    EXPECT_EQ(cachedCount(), 1u);
    clone.reset();
    EXPECT_EQ(info.GetRefCount(), 2u);
}

}  // namespace
}  // namespace tavro::test
