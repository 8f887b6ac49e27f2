/*
 * Looks up installed fonts and loads font files, then checks names, metrics and glyphs through
 * small helpers that ask for one glyph at a time. Glyph 0 stands for a missing glyph throughout.
 * The Liberation and DejaVu families must be installed, as the expected numbers are their own.
 * Later tests compare font pointers to show when a loaded font is shared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "support/scratch_folder.h"
#include "tavro/folix/subst_font_info.h"

namespace tavro::test {
namespace {

// The lookup must report success even for a character that the font lacks; the glyph is then 0.
std::uint16_t glyphOf(SubstFontInfoPtr const& font, std::uint32_t codePoint, EGlyphForm form = EGlyphForm::Isolated) {
    std::uint16_t glyph = 0;
    EXPECT_TRUE(font->GetGlyphIndexes({&codePoint, 1}, form, {&glyph, 1}));
    return glyph;
}

std::uint16_t ligatureOf(SubstFontInfoPtr const& font, std::u16string_view text, EGlyphForm form) {
    std::uint16_t glyph = 0;
    return font->GetLigatureGlyphIndex(text, form, glyph) ? glyph : 0;
}

// Starts at -1 so that an expected width of 0 can only come from the call itself.
double widthOf(SubstFontInfoPtr const& font, std::uint16_t glyph) {
    double width = -1.0;
    font->GetGlyphWidths({&glyph, 1}, {&width, 1});
    return width;
}

std::string bytesOf(std::u16string_view family) {
    auto const bytes = findInstalledFont(family)->GetTrueTypeFontData();
    return {bytes.begin(), bytes.end()};
}

TEST(FontLibrary, FindsAFontByFamilyWeightAndSlant) {
    struct Case {
        std::u16string asked;
        std::uint32_t weight;
        bool italic;
        std::u16string found;
        std::uint8_t family;
    };
    Case const cases[] = {
        {u"Liberation Sans", 400, false, u"Liberation Sans", 0x20},
        {u"Liberation Sans", 700, false, u"Liberation Sans", 0x20},
        {u"Liberation Serif", 400, true, u"Liberation Serif", 0x10},
        {u"liberation mono", 700, true, u"Liberation Mono", 0x30},
    };
    for (auto const& each : cases) {
        auto const font = findInstalledFont(each.asked, each.weight, each.italic);
        EXPECT_EQ(font->GetFontName(), each.found);
        EXPECT_EQ(font->GetFontWeight(), each.weight);
        EXPECT_EQ(font->GetItalic() != 0, each.italic);
        EXPECT_EQ(font->GetFontFamily(), each.family);
    }
    // An unknown family still gives a usable font, one with a real glyph for A.
    EXPECT_NE(glyphOf(findInstalledFont(u"No Such Family"), 'A'), 0);
}

TEST(FontLibrary, MetricsAreTheFontsOwn) {
    auto const font = findInstalledFont(u"Liberation Sans");
    // Widths are in thousandths of the em: 1366 of 2048 units make about 667. The height below is
    // in whole ems, 2355 / 2048 or about 1.15.
    EXPECT_EQ(widthOf(font, glyphOf(font, 'A')), 1366'000.0 / 2048);
    EXPECT_EQ(widthOf(font, glyphOf(font, ' ')), 569'000.0 / 2048);
    EXPECT_EQ(widthOf(font, 0xFFFF), 0.0);
    EXPECT_EQ(font->GetFontHeight(), (1854.0 + 434 + 67) / 2048);
    EXPECT_NEAR(font->GetSuperscriptFactors().vertical, 0.65, 0.01);
    EXPECT_EQ(glyphOf(font, u'漢'), 0);
    EXPECT_EQ(glyphOf(font, 0xFFFFFFFF), 0);

    auto const ranges = font->GetUnicodeRanges();
    auto const ascii = std::ranges::find(ranges, 0x20u, &CPdfSubstFontInfoBase::UnicodeRange::first);
    ASSERT_NE(ascii, ranges.end());
    // One unbroken range from 0x20 to 0x7E, which is 95 characters.
    EXPECT_EQ(ascii->count, 95u);
}

TEST(FontLibrary, GivesContextualFormsLigaturesAndAstralGlyphs) {
    using enum EGlyphForm;
    auto const font = findInstalledFont(u"DejaVu Sans");
    struct Case {
        std::u16string_view text;
        EGlyphForm form;
        std::uint32_t sameAs;
    };
    // The last column names a code point whose own glyph must equal the result, which avoids fixed
    // glyph numbers. Lam and alef are two characters that give one glyph, and U+1F600 is one
    // character in two UTF-16 units.
    constexpr Case kCases[] = {
        {u"\u0628", Isolated, 0x0628},  // beh
        {u"\u0628", Final, 0xFE90},
        {u"\u0628", Initial, 0xFE91},
        {u"\u0628", Medial, 0xFE92},
        {u"\u0627", Medial, 0xFE8E},       // alef joins on one side only
        {u"\u0644\u0627", Final, 0xFEFC},  // lam-alef
        {u"a", Medial, 'a'},
        {u"fi", Medial, 0xFB01},
        {u"\U0001F600", Isolated, 0x1F600},
    };
    for (auto const& each : kCases) {
        auto const expected = glyphOf(font, each.sameAs);
        // Without this check, two missing glyphs would compare equal as 0 and the case would pass.
        EXPECT_NE(expected, 0) << each.sameAs;
        EXPECT_EQ(ligatureOf(font, each.text, each.form), expected) << each.sameAs;
    }
    EXPECT_EQ(glyphOf(font, 0x0628, Initial), glyphOf(font, 0xFE91));
    EXPECT_EQ(ligatureOf(font, u"xy", Isolated), 0);
    EXPECT_EQ(ligatureOf(font, u"", Isolated), 0);
}

TEST(FontLibrary, AFileIsLoadedOnceAndAgainWhenItChanges) {
    ScratchFolder const folder;
    auto const path = folder / "fönt.ttf";
    writeFile(path, bytesOf(u"Liberation Sans"));
    auto const first = loadFontFile(path.u16string());
    EXPECT_EQ(loadFontFile(path.u16string()), first);

    // Overwrites the file under the same path: a new load must see the new font, while the font
    // already handed out keeps its old data.
    writeFile(path, bytesOf(u"Liberation Mono"));
    EXPECT_EQ(loadFontFile(path.u16string())->GetFontName(), u"Liberation Mono");
    EXPECT_EQ(first->GetFontName(), u"Liberation Sans");
    // The same path has just loaded without the second argument, so it is the 1 that is refused.
    EXPECT_THROW(loadFontFile(path.u16string(), 1), FontError);
}

TEST(FontLibrary, AMissingOrDamagedFileIsNamedInTheError) {
    ScratchFolder const folder;
    writeFile(folder / "empty.ttf", "");
    writeFile(folder / "text.ttf", "no font at all");
    writeFile(folder / "cut.ttf", bytesOf(u"Liberation Sans").substr(0, 400));
    // The cases run from no file at all to a genuine font cut off after 400 bytes, and end with
    // the folder itself.
    for (auto const* const name : {"missing.ttf", "empty.ttf", "text.ttf", "cut.ttf", "."}) {
        try {
            loadFontFile((folder / name).u16string());
            // Reached only if loading did not throw.
            ADD_FAILURE() << name;
        } catch (FontError const& error) {
            EXPECT_NE(std::string(error.what()).find((folder / name).string()), std::string::npos) << error.what();
        }
    }
}

TEST(FontLibrary, ThreadsShareOneLoadedFont) {
    std::vector<SubstFontInfoPtr> fonts(4);
    {
        // The inner block joins the threads before the fonts are compared. Each thread writes its
        // own element, and the vector never grows, so the references stay valid.
        std::vector<std::jthread> threads;
        for (auto& font : fonts) {
            threads.emplace_back([&font] {
                font = findInstalledFont(u"DejaVu Sans", 700);
                EXPECT_GT(widthOf(font, glyphOf(font, 0x0628, EGlyphForm::Medial)), 0.0);
            });
        }
    }
    EXPECT_EQ(std::ranges::count(fonts, fonts.front()), 4);
}

}  // namespace
}  // namespace tavro::test
