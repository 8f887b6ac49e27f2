/*
 * Checks how the document model recognises the language of its text and how it judges whether a
 * hyphen at a line end merely breaks a word. Tests put paragraphs into a document, run the model's
 * detection and compare the text or the returned language. The judgement draws on two sources that
 * the tests keep apart: a dictionary for the language, and words harvested from the document
 * itself, which stay in use until they are cleared.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/host.h"
#include "support/tables.h"
#include "tavro/core/header_footer.h"
#include "tavro/graphics/group.h"
#include "tavro/graphics/text_box.h"

namespace tavro::test {
namespace {

// Enough text for the detection to settle on English where a test passes no language. It does not
// contain "document", so joining "docu-" and "ment" rests on the dictionary.
constexpr char16_t kEnglish[] =
    u"The river had risen in the night, and by morning the lower meadows were under water as far as the old mill.";

// Lets tests write and read paragraphs as one string with marks for the item ends. addLines() and
// linesOf() are inverses: "ab|c/d" becomes the items "ab", which ends a line, "c" and "d", and
// reads back the same.
class Language : public DocumentTest {
protected:
    /// Each '|' ends an item that ends a line, each '/' one that does not.
    CTDBObjectPtrT<CTavroParagraph> addLines(std::u16string_view lines) {
        auto paragraph = addParagraph(*section, u"");
        for (char16_t const character : lines) {
            if (character == u'|') paragraph->GetTailItem()->SetEndOfLine(true);
            if (character == u'|' || character == u'/') {
                paragraph->AppendItem();
            } else {
                paragraph->GetTailItem()->GetTextRef() += character;
            }
        }
        return paragraph;
    }

    static std::u16string linesOf(CTavroParagraph const& paragraph) {
        std::u16string lines;
        for (auto const& item : paragraph.GetItems()) lines += item.GetTextRef() + (item.IsEndOfLine() ? u'|' : u'/');
        // The last item adds a mark that addLines() did not get, so it is dropped. A final '|'
        // survives, since addLines() puts an empty item after it. The paragraph must have at least
        // one item.
        lines.pop_back();
        return lines;
    }

    FreshApplication application;
    CTDBObjectPtrT<CTavroSection> section = addSection(document);
};

TEST_F(Language, IsDetectedFromOneParagraph) {
    constexpr std::pair<char const*, char16_t const*> kSamples[] = {
        {"en", kEnglish},
        {"de",
         u"Der Fluss war in der Nacht gestiegen, und am Morgen standen die Wiesen bis zur alten Mühle unter Wasser."},
        {"fr",
         u"La rivière avait monté pendant la nuit et, au matin, les prés étaient sous l’eau jusqu’au vieux moulin."},
        {"es",
         u"El río había crecido durante la noche y por la mañana los prados estaban bajo el agua hasta el molino."},
        {"ru", u"Ночью река поднялась, и к утру нижние луга оказались под водой до самой старой мельницы."},
        {"ja", u"夜のうちに川の水が増えて、朝には古い水車小屋のあたりまで草地が水につかっていました。"},
        {"??", u""},
        {"??", u"12 345,67 \x01\xD800 %"},
    };
    for (auto const& [language, text] : kSamples) {
        // Each sample needs its own document, because a model remembers its first result.
        CTavroDoc sample;
        sample.NewDocument();
        addParagraph(*addSection(sample), text);
        auto const root = openForWrite<CTavroConverterModel>(sample.GetModelRef());
        EXPECT_EQ(root->DetectDocumentLanguage(), language);
        EXPECT_EQ(root->GetDetectedDocumentLanguage(), language);
    }
}

TEST_F(Language, AFailedDetectionIsNotRepeated) {
    EXPECT_EQ(model()->DetectDocumentLanguage(), "??");
    addParagraph(*section, kEnglish);
    EXPECT_EQ(model()->DetectDocumentLanguage(), "??");
}

TEST_F(Language, OnlyHyphensThatBreakAWordAreSoftened) {
    // Text before and after, in the notation of addLines(). The hyphen turns into U+00AD if the
    // joined halves make a word, as in "docu" and "ment", and an unfounded U+00AD turns back into
    // a plain hyphen. Words may be spread over items: "do/cu-" meets "me/ nt", where the space
    // ends the second half at "me", so nothing fits; without that space "document" is found. A
    // hyphen that does not end a line is left alone.
    constexpr std::pair<std::u16string_view, std::u16string_view> kCases[] = {
        {u"a docu-|ment here", u"a docu\u00AD|ment here"},
        {u"a well-|known fact", u"a well-|known fact"},
        {u"(Docu\u2010|ments),", u"(Docu\u00AD|ments),"},
        {u"DOCU-|MENT", u"DOCU\u00AD|MENT"},
        {u"Fitz-|Gerald", u"Fitz-|Gerald"},
        {u"1990\u2013|1995", u"1990\u2013|1995"},
        {u"do/cu- / |\t/ me/ nt", u"do/cu-/|/me/ nt"},  // The junction is closed up although the hyphen stays.
        {u"do/cu- / |\t/ me/nt", u"do/cu\u00AD/|/me/nt"},
        {u"an impor-|tant docu-|ment|", u"an impor\u00AD|tant docu\u00AD|ment|"},
        {u"docu - |  ment", u"docu -|ment"},
        {u"docu- | | ment", u"docu-|| ment"},
        {u"plain | text", u"plain | text"},
        {u"docu- /ment", u"docu- /ment"},
        {u"well\u00AD|known", u"well-|known"},
        {u"a\u00ADb\u00ADc", u"a-b\u00ADc"},
    };
    for (auto const& [before, after] : kCases) {
        // The paragraphs of earlier cases stay in the section and are processed again, but only
        // the new one is compared.
        auto const paragraph = addLines(before);
        model()->DetectSoftHyphens(false, "en", false);
        EXPECT_EQ(pal::ToUTF8(linesOf(*paragraph)), pal::ToUTF8(after));
    }
}

TEST_F(Language, ASecondRunJudgesAnewAndMayRemoveTheHyphen) {
    addParagraph(*section, kEnglish);
    auto const paragraph = addLines(u"docu-|ment");
    // The first argument picks the outcome: false leaves a U+00AD in place of the hyphen, true
    // removes it. The second run therefore has to recognise the U+00AD that the first one left.
    model()->DetectSoftHyphens(false, "", true);
    model()->DetectSoftHyphens(true, "", true);
    EXPECT_EQ(linesOf(*paragraph), u"docu|ment");
}

TEST_F(Language, TheDocumentsOwnSpellingDecides) {
    // "Zorblatt" is in no dictionary but stands in the text, so "zor-blatt" is joined. "re-cover"
    // is written with its hyphen here, which outweighs the dictionary word "recover". "quuxly" is
    // known to neither source and stays as it is.
    addParagraph(*section, kEnglish + std::u16string(u" They re-cover the chairs of Zorblatt."));
    auto const paragraph = addLines(u"zor-|blatt re-|cover quux-|ly docu-|ment docu-|ment");
    TavroRef const root = document.GetModelRef();
    // The model is opened for reading only, so the run has to manage without write access to the
    // root.
    const_cast<CTavroConverterModel&>(*openForRead<CTavroConverterModel>(root)).DetectSoftHyphens(true, "", true);
    EXPECT_EQ(linesOf(*paragraph), u"zor|blatt re-|cover quux-|ly docu|ment docu|ment");
    EXPECT_FALSE(model()->IsSoftHyphen(u"zor-", u"blatt", "en")) << "the harvest is cleared";
    // With the harvest gone the dictionary alone decides, and it knows "recover".
    EXPECT_TRUE(model()->IsSoftHyphen(u"re-", u"cover", "en"));
}

TEST_F(Language, AHarvestServesOnlyItsThreadAndNeedsNoDictionary) {
    addParagraph(*section, u"Ночью река поднялась, и к утру луга оказались под водой до самой Зорблатовки.");
    model()->HarvestWords();
    auto const joins = [](CTavroConverterModel const& root) {
        // Only the word parts next to the junction count: the hyphen, the spaces and the
        // neighbouring words are stripped before the halves are joined.
        return root.AreLinesSoftHyphenated(u"до Зорбла- ", u" товки и", "ru");
    };
    EXPECT_TRUE(joins(*model()));

    auto const convertAnother = [&] {
        // Each thread works on objects of its own and needs its own transaction for them.
        auto const ownTransaction = Transaction::StartTransaction();
        CTavroDoc other;
        other.NewDocument();
        addParagraph(*addSection(other), kEnglish);
        auto const root = openForWrite<CTavroConverterModel>(other.GetModelRef());
        root->HarvestWords();
        EXPECT_FALSE(joins(*root));
        EXPECT_TRUE(root->IsSoftHyphen(u"docu-", u"ment", "en"));
    };
    { std::jthread const others[] = {std::jthread(convertAnother), std::jthread(convertAnother)}; }
    // Both threads have been joined at the closing brace above, so their harvests ran while this
    // thread's was still in place. Clearing it shows that the earlier match came from the harvest.
    model()->ClearHarvestedWords();
    EXPECT_FALSE(joins(*model()));
}

TEST_F(Language, OtherDictionariesAreUsedInTheirOwnEncodings) {
    ScratchFolder const folder;
    // The first folder does not exist, so the search has to go on to the second entry.
    ScopedVariable const path("DICPATH", "/nowhere:" + folder.path().string());
    writeFile(folder / "qaa_XX.aff", "SET ISO8859-1\n");
    // 0xFC is "ü" in ISO 8859-1, and the first line of a .dic file is its word count. Text must be
    // converted to that encoding before the lookup; a Cyrillic letter has no place in it, so such
    // a word cannot match.
    writeFile(folder / "qaa_XX.dic", "1\nm\xFChle\n");
    EXPECT_TRUE(model()->IsSoftHyphen(u"Müh-", u"le", "qaa"));
    EXPECT_FALSE(model()->IsSoftHyphen(u"Müh-", u"leя", "qaa"));
    // None of these may lead to the English dictionary: not a language with other words, not an
    // unknown or empty one, and not a name that is really a path.
    for (char const* const language : {"qaa", "??", "", "../hunspell/en_US"}) {
        EXPECT_FALSE(model()->IsSoftHyphen(u"docu-", u"ment", language)) << language;
    }
}

TEST_F(Language, TextIsFoundInTablesGroupsAndHeadersButNotInPlainContainers) {
    auto const brokenWordIn = [](CTavroContainer& container) {
        auto paragraph = addParagraph(container, u"docu-");
        paragraph->GetTailItem()->SetEndOfLine(true);
        paragraph->AppendItem()->SetText(u"ment");
        return paragraph;
    };
    auto const table = newTable(document, {"a|b", "c|d"});
    auto const group = adopt(CTavroGroup::CreateGroup(&document));
    // The flag decides what the box holds: with true its content is a section, with false a plain
    // container.
    auto const sectionBox = adopt(CTavroTextBox::CreateTextBox(&document, true));
    auto const containerBox = adopt(CTavroTextBox::CreateTextBox(&document, false));
    auto const block = adopt(CTavroHeaderFooterBlock::CreateHeaderFooterBlock(&document));
    auto const footer = adopt(CTavroHeaderFooter::CreateFooter(&document));
    group->AddShape(sectionBox.get());
    section->AddShape(table.get());
    section->AddShape(group.get());
    section->AddShape(containerBox.get());
    block->AddHeaderFooter(footer.get());
    topic()->AddHeaderFooterBlock(block.get());

    CTDBObjectPtrT<CTavroParagraph> const reached[] = {
        brokenWordIn(*cellAt(*table, 1, 1)), brokenWordIn(*footer),
        brokenWordIn(*openForWrite<CTavroContainer>(sectionBox->GetRootContentColl()))};
    // This box lies directly in the section, so it is its plain container, not its place, that
    // keeps its text from being reached. The other box is found even though it sits inside a
    // group.
    auto const passedOver = brokenWordIn(*openForWrite<CTavroContainer>(containerBox->GetRootContentColl()));
    model()->DetectSoftHyphens(true, "en", false);
    for (auto const& paragraph : reached) EXPECT_EQ(textOf(*paragraph), u"document");
    EXPECT_EQ(textOf(*passedOver), u"docu-ment");
}

}  // namespace
}  // namespace tavro::test
