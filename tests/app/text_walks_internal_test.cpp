/*
 * Checks how the text of a document reaches a language detector: which paragraphs are read, how
 * they are joined and when reading stops. A counting detector stands in for a real one and notes
 * only text lengths, so the expected numbers show how the text was cut. The last test walks the
 * paragraphs of a table directly.
 */
#include "app/language/text_walks.h"

#include <gmock/gmock.h>

#include "support/document_test.h"
#include "support/tables.h"

namespace tavro::test {
namespace {

using testing::ElementsAre;

/// Notes the length of each text that it is given, and has had enough at a given call.
struct CountingDetector final : LanguageDetector {
    // Calls count from 1. With 0 the detector is never satisfied, since a length is noted before
    // the comparison.
    explicit CountingDetector(std::size_t lastCall) : lastCall(lastCall) {}

    LanguageResult DetectLanguage(std::u16string_view text, std::string& language) override {
        // The language is set even when the answer is undetermined, so a caller that ignored the
        // result would show up with xx.
        language = "xx";
        return note(text) ? LanguageResult::Done : LanguageResult::Undetermined;
    }
    void ClearHarvestedWords(std::string_view) override {}
    LanguageResult HarvestWords(std::u16string_view text, std::string_view) override {
        // A full harvest is the sign for the caller to stop.
        return note(text) ? LanguageResult::HarvestFull : LanguageResult::Done;
    }
    LanguageResult TestHyphen(std::u16string_view, std::u16string_view, std::string_view) override {
        return LanguageResult::HardHyphen;
    }

    bool note(std::u16string_view text) {
        lengths.push_back(text.size());
        return lengths.size() == lastCall;
    }

    std::size_t lastCall;
    std::vector<std::size_t> lengths;
};

class TextWalks : public DocumentTest {
protected:
    void addParagraphs(int count, std::size_t length) {
        // Each call opens a section of its own, so calling it repeatedly spreads the text over
        // several sections.
        auto const section = addSection(document);
        while (count-- > 0) addParagraph(*section, std::u16string(length, u'a'));
    }

    TavroRef root = topic()->GetReference();
};

TEST_F(TextWalks, AShortTextIsDetectedOnceAsAWhole) {
    addParagraphs(2, 0);
    addParagraphs(2, 400);
    CountingDetector detector(1);
    EXPECT_EQ(detectLanguage(root, detector), "xx");
    // 400 + 1 + 400: one separator between the two filled paragraphs, and nothing for the empty
    // ones.
    EXPECT_THAT(detector.lengths, ElementsAre(801));
}

TEST_F(TextWalks, ALongTextIsReadOnlyAsFarAsNeeded) {
    addParagraphs(1, 250);
    addParagraphs(20, 499);
    addParagraphs(20, 499);
    CountingDetector second(2);
    EXPECT_EQ(detectLanguage(root, second), "xx");
    // With its separator a paragraph of 499 characters adds 500: 250 + 2 * 500 = 1250 and 250 + 6
    // * 500 = 3250. The whole text would have 20250.
    EXPECT_THAT(second.lengths, ElementsAre(1250, 3250));
    CountingDetector never(0);
    // After four undetermined answers the search ends with the sign for unknown.
    EXPECT_EQ(detectLanguage(root, never), "??");
    EXPECT_THAT(never.lengths, ElementsAre(1250, 3250, 5250, 5250));
}

TEST_F(TextWalks, TheHarvestSkipsEmptyParagraphsAndStopsWhenAsked) {
    for (std::size_t const length : {3, 0, 5, 7}) addParagraphs(1, length);
    CountingDetector detector(2);
    harvestWords(root, "xx", detector);
    // The empty paragraph causes no call, so the 5 is the second one and the 7 is never reached.
    EXPECT_THAT(detector.lengths, ElementsAre(3, 5));
}

TEST_F(TextWalks, ReadACellThatSpansRowsOnce) {
    auto const table = newTable(document, {"a|b", "c|d"});
    ASSERT_TRUE(table->MergeCells({table->GetCellRef(0, 0), table->GetCellRef(1, 0)}));
    std::vector<std::u16string> texts;
    forEachParagraph(table->GetReference(), [&](CTavroParagraph const& paragraph) {
        texts.push_back(textOf(paragraph));
        // Returning true asks for the next paragraph.
        return true;
    });
    // The merged cell holds both a and c and is read in the first row; the second row then adds
    // only d.
    EXPECT_THAT(texts, ElementsAre(u"a", u"c", u"b", u"d"));
}

}  // namespace
}  // namespace tavro::test
