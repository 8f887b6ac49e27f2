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
    EXPECT_FALSE(font->ConvertToUnicode(u"a", text));
    EXPECT_EQ(text, u"kept");
    EXPECT_EQ(font->SizeOf(true), 96u + 50);
}

TEST_F(Font, APdfFontGivesItsNameStyleAndWidths) {
    CPdfFont const pdfFont(findInstalledFont(u"Liberation Sans", 700, true));
    font->SetPdfFont(&pdfFont);
    font->InitIPhysicalFont(&pdfFont);
    font->SetPdfFont(nullptr);
    font->InitIPhysicalFont(font->GetPdfFont());
    EXPECT_EQ(font->GetIPdfFont(), nullptr);
    EXPECT_EQ(std::u16string(font->GetFontName()), u"Liberation Sans");
    EXPECT_EQ(font->GetFontFamily(), 0x20);
    EXPECT_EQ(font->GetFontWeight(), 700u);
    EXPECT_TRUE(font->GetItalic());
    EXPECT_EQ(font->GetGlyphWidth(u'漢'), 1.0);
    EXPECT_GE(font->SizeOf(true), 96u + 52 + 2 * 15 + 80);

    font->InitIPhysicalFont(findInstalledFont(u"Liberation Sans").get());
    EXPECT_EQ(font->GetGlyphWidth('A'), 1366.0 / 2048);
}

TEST_F(Font, CodesAreConvertedPastAnUnknownOne) {
    CPdfFont const pdfFont(nullptr, {{1, u"fi"}, {2, u"x"}});
    font->SetPdfFont(&pdfFont);
    std::u16string text = u">";
    EXPECT_TRUE(font->ConvertToUnicode(u"", text));
    EXPECT_TRUE(font->ConvertToUnicode(u"\1\2", text));
    EXPECT_FALSE(font->ConvertToUnicode(u"\3\2", text));
    EXPECT_EQ(text, u">fixx");
}

TEST_F(Font, ItIsEastAsianFromTheThousandAndFirstCachedCharacter) {
    font->InitIPhysicalFont(info.get());
    for (std::uint32_t codePoint = 0x2E00; codePoint < 0x2E80 + 1000; ++codePoint) font->GetGlyphWidth(codePoint);
    font->GetGlyphWidth(0xE000);
    EXPECT_FALSE(font->IsEastAsiaFont());  // U+3164, a filler, is special and was not cached
    font->GetGlyphWidth(0x4E00);
    EXPECT_FALSE(font->IsEastAsiaFont());
    font->GetGlyphWidth(0xDFFF);
    EXPECT_TRUE(font->IsEastAsiaFont());
}

TEST_F(Font, ItOwnsItsPhysicalFont) {
    auto* const physical = new CTavroSubstitutionPhysicalFont;
    physical->InitFromSubstFontInfo(info.get());
    font->SetIPhysicalFont(physical);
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
    EXPECT_NE(clone->GetIPhysicalFont(), font->GetIPhysicalFont());
    EXPECT_EQ(clone->GetGlyphWidth('a'), 0.5);

    clone->CopyObject(*adopt(CTavroFont::CreateTavroFont(&document, 0, u"Bare")), Details::SameDocument);
    EXPECT_EQ(clone->GetIPhysicalFont(), nullptr);
    EXPECT_EQ(clone->GetPdfFont(), nullptr);
}

TEST_F(Font, OnlyAFontOfADocumentEntersTheCollection) {
    auto const fonts = openForWrite<CTavroFontCol>(model()->GetFontCollection());
    Unfinished<CTavroFont> const loose(CTavroFont::CreateTavroFont(nullptr, 0, u"Loose"));
    for (auto const* const each : {font.get(), loose.get(), static_cast<CTavroFont*>(nullptr)}) {
        EXPECT_EQ(fonts->AddFont(each), 1);
    }
    EXPECT_EQ(childrenOf(*fonts), Refs{font->GetReference()});
    EXPECT_EQ(CTavroFont::ToTavroFont(CTavroDocObjectPtr(font.get())), font.get());
    EXPECT_EQ(CTavroFont::ToTavroFont(CTavroDocObjectPtr(fonts.get())), nullptr);
    EXPECT_EQ(CTavroFont::ToTavroFont({}), nullptr);
}

}  // namespace
}  // namespace tavro::test
