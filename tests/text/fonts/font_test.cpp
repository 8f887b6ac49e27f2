/*
 * Tests a document's font that draws its answers from two sources: a PDF font it merely points to
 * and a physical font it owns. Initialising from a PDF font or from font information builds the
 * physical font, which then supplies the widths; with neither source the font answers defaults.
 * Further tests cover the East Asian check, ownership, cloning and entry into the font collection.
 * The reference count of the font information shows when a physical font lets go of it.
 */
#include "tavro/text/font.h"

#include "support/document_test.h"
#include "support/synthetic_font.h"
#include "tavro/core/collections.h"
#include "tavro/folix/pdf_font.h"
#include "tavro/text/physical_font.h"

namespace tavro::test {
namespace {

class Font : public DocumentTest {
protected:
    // This member holds one reference itself, so the count is 1 while no physical font uses the
    // information.
    boost::intrusive_ptr<SyntheticFontInfo> const info = makeSubstFontInfo<SyntheticFontInfo>();
    CTDBObjectPtrT<CTavroFont> const font = adopt(CTavroFont::CreateTavroFont(&document, 7, nullptr));
};

TEST_F(Font, WithoutPdfAndPhysicalFontItAnswersTheDefaults) {
    std::u16string text = u"kept";
    EXPECT_EQ(std::u16string(font->GetFontName()), u"");
    EXPECT_EQ(font->GetFontWeight(), 400u);
    EXPECT_FALSE(font->GetItalic());
    EXPECT_EQ(font->GetGlyphWidth('A'), 0.0);
    EXPECT_FALSE(font->IsEastAsiaFont());
    // Without a PDF font there is nothing to convert with. The call must fail and leave the output
    // as it was.
    EXPECT_FALSE(font->ConvertToUnicode(u"a", text));
    EXPECT_EQ(text, u"kept");
    EXPECT_EQ(font->SizeOf(true), 96u + 50);
}

TEST_F(Font, APdfFontGivesItsNameStyleAndWidths) {
    CPdfFont const pdfFont(findInstalledFont(u"Liberation Sans", 700, true));
    font->SetPdfFont(&pdfFont);
    font->InitIPhysicalFont(&pdfFont);
    font->SetPdfFont(nullptr);
    // The PDF font is gone by now, so this passes null. That must leave the physical font built
    // above in place, since the checks below still expect its name, style and widths.
    font->InitIPhysicalFont(font->GetPdfFont());
    EXPECT_EQ(font->GetIPdfFont(), nullptr);
    EXPECT_EQ(std::u16string(font->GetFontName()), u"Liberation Sans");
    EXPECT_EQ(font->GetFontFamily(), 0x20);
    EXPECT_EQ(font->GetFontWeight(), 700u);
    EXPECT_TRUE(font->GetItalic());
    // Liberation Sans has no glyph for this character, so the width of glyph 0 is used: 2048 of
    // 2048 units, a full em.
    EXPECT_EQ(font->GetGlyphWidth(u'漢'), 1.0);
    // The name takes two bytes for each of its 15 characters. Only a lower bound is checked.
    EXPECT_GE(font->SizeOf(true), 96u + 52 + 2 * 15 + 80);

    // Initialising again with the regular face replaces the bold italic one. Widths are fractions
    // of an em, here 1366 of 2048 units.
    font->InitIPhysicalFont(findInstalledFont(u"Liberation Sans").get());
    EXPECT_EQ(font->GetGlyphWidth('A'), 1366.0 / 2048);
}

TEST_F(Font, CodesAreConvertedPastAnUnknownOne) {
    CPdfFont const pdfFont(nullptr, {{1, u"fi"}, {2, u"x"}});
    font->SetPdfFont(&pdfFont);
    std::u16string text = u">";
    EXPECT_TRUE(font->ConvertToUnicode(u"", text));
    EXPECT_TRUE(font->ConvertToUnicode(u"\1\2", text));
    // Code 3 is unknown, which makes the result false, but the conversion goes on and still
    // appends the "x" of code 2. Output is added to the text, never replaced, so ">" and "fix"
    // stay in front.
    EXPECT_FALSE(font->ConvertToUnicode(u"\3\2", text));
    EXPECT_EQ(text, u">fixx");
}

/// Has glyphs from `first` to `last` only. Like a font file, it leaves the caches of a physical font to fill as glyphs
/// are measured. It may refuse to answer for more than one code point at a time.
class CoveringFontInfo : public SyntheticFontInfo {
public:
    CoveringFontInfo(std::uint32_t first, std::uint32_t last, bool onlySingles = false)
        : first_(first), last_(last), onlySingles_(onlySingles) {}

    bool GetGlyphIndexes(std::span<std::uint32_t const> codePoints, EGlyphForm form,
                         std::span<std::uint16_t> glyphs) const override {
        if (onlySingles_ && codePoints.size() > 1) return false;
        // The base class fills in every glyph first, then those outside the range are set to 0,
        // the index of the missing glyph. The other way round it would overwrite the zeros.
        SyntheticFontInfo::GetGlyphIndexes(codePoints, form, glyphs);
        for (std::size_t index = 0; index < codePoints.size(); ++index) {
            if (codePoints[index] < first_ || codePoints[index] > last_) glyphs[index] = 0;
        }
        return true;
    }

private:
    std::uint32_t first_;
    std::uint32_t last_;
    bool onlySingles_;
};

struct CoverageCase {
    char const* name;
    std::uint32_t first;
    std::uint32_t last;
    bool eastAsian;
};

// The check needs more than 1000 covered characters from U+2E80 to U+DFFF, both ends included. The
// last two rows also cover 1001 characters, but one lies just outside, which leaves 1000 that
// count.
constexpr CoverageCase kCoverage[] = {
    {"1000 from U+2E80", 0x2E80, 0x2E80 + 999, false},
    {"1001 from U+2E80", 0x2E80, 0x2E80 + 1000, true},
    {"1001 up to U+DFFF", 0xDFFF - 1000, 0xDFFF, true},
    {"1001 reaching below U+2E80", 0x2E7F, 0x2E7F + 1000, false},
    {"1001 reaching past U+DFFF", 0xE000 - 1000, 0xE000, false},
};

TEST_F(Font, ItIsEastAsianWithTheThousandAndFirstCharacterItCoversBeforeAnyIsMeasured) {
    for (auto const& each : kCoverage) {
        SCOPED_TRACE(each.name);
        // The temporary pointer ends with this statement, so the physical font must hold its own
        // reference to the information by then. Each case gets a new physical font, so nothing
        // measured earlier can count.
        font->InitIPhysicalFont(makeSubstFontInfo<CoveringFontInfo>(each.first, each.last).get());
        EXPECT_EQ(font->IsEastAsiaFont(), each.eastAsian);
    }
}

TEST_F(Font, InformationThatCannotTellItsCoverageLetsTheMeasuredCharactersCount) {
    font->InitIPhysicalFont(makeSubstFontInfo<CoveringFontInfo>(0x2E00, 0xE000, true).get());
    EXPECT_FALSE(font->IsEastAsiaFont());
    // Exactly 1000 characters in the range are still too few. U+E000 lies outside and adds
    // nothing; U+DFFF is the 1001st.
    for (std::uint32_t codePoint = 0x4E00; codePoint < 0x4E00 + 1000; ++codePoint) font->GetGlyphWidth(codePoint);
    font->GetGlyphWidth(0xE000);
    EXPECT_FALSE(font->IsEastAsiaFont());
    font->GetGlyphWidth(0xDFFF);
    EXPECT_TRUE(font->IsEastAsiaFont());
}

TEST_F(Font, ItOwnsItsPhysicalFont) {
    auto* const physical = new CTavroSubstitutionPhysicalFont;
    physical->InitFromSubstFontInfo(info.get());
    font->SetIPhysicalFont(physical);
    // Setting the same pointer again, or copying the font onto itself, must not delete the
    // physical font it already owns. Setting null does delete it, and its reference to the
    // information goes with it.
    font->SetIPhysicalFont(physical);
    font->CopyObject(*font, Details::SameDocument);
    EXPECT_EQ(font->GetIPhysicalFont(), physical);
    EXPECT_EQ(info->GetRefCount(), 2u);
    font->SetIPhysicalFont(nullptr);
    EXPECT_EQ(info->GetRefCount(), 1u);
}

TEST_F(Font, ACloneSharesThePdfFontButNotThePhysicalFont) {
    CPdfFont const pdfFont(info);
    font->SetPdfFont(&pdfFont);
    font->InitIPhysicalFont(&pdfFont);
    font->SetCharSet(CTavroFont::kSymbolCharSet);
    auto const clone = adopt<CTavroFont>(font->Clone(&document, Details::SameDocument));
    EXPECT_EQ(std::u16string(clone->GetFontName()), u"Synthetic");
    EXPECT_EQ(clone->GetCharSet(), 2);
    EXPECT_EQ(clone->GetPdfFont(), &pdfFont);
    // A font deletes its physical font, so two fonts sharing one would delete it twice. The clone
    // must build its own, which measures the same.
    EXPECT_NE(clone->GetIPhysicalFont(), font->GetIPhysicalFont());
    EXPECT_EQ(clone->GetGlyphWidth('a'), 0.5);

    // Copying from a font that has neither source must clear both, not keep the old ones.
    clone->CopyObject(*adopt(CTavroFont::CreateTavroFont(&document, 0, u"Bare")), Details::SameDocument);
    EXPECT_EQ(clone->GetIPhysicalFont(), nullptr);
    EXPECT_EQ(clone->GetPdfFont(), nullptr);
}

TEST_F(Font, OnlyAFontOfADocumentEntersTheCollection) {
    auto const fonts = openForWrite<CTavroFontCol>(model()->GetFontCollection());
    Unfinished<CTavroFont> const loose(CTavroFont::CreateTavroFont(nullptr, 0, u"Loose"));
    for (auto const* const each : {font.get(), loose.get(), static_cast<CTavroFont*>(nullptr)}) {
        // The result is 1 even for null and for the font without a document, so only the list of
        // children shows which font was really added.
        EXPECT_EQ(fonts->AddFont(each), 1);
    }
    EXPECT_EQ(childrenOf(*fonts), Refs{font->GetReference()});
    EXPECT_EQ(CTavroFont::ToTavroFont(CTavroDocObjectPtr(font.get())), font.get());
    EXPECT_EQ(CTavroFont::ToTavroFont(CTavroDocObjectPtr(fonts.get())), nullptr);
    EXPECT_EQ(CTavroFont::ToTavroFont({}), nullptr);
}

}  // namespace
}  // namespace tavro::test
