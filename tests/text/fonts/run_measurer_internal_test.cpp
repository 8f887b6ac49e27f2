/*
 * Holds RunMeasurer to the widths that CTavroGlyphCalculator gives for the same text state. The
 * calculator first takes on the state of the paragraph's last item, the measurer is built from it,
 * and then both measure each glyph in turn. Results are compared for exact equality, so even a
 * different order of rounding counts as a failure.
 */
#include "text/fonts/run_measurer.h"

#include "support/document_test.h"
#include "support/synthetic_font.h"
#include "tavro/text/glyph_processor.h"

namespace tavro::test {
namespace {

using Position = CTavroParGlyphProcessor::CParPosition;

class RunMeasuring : public DocumentTest {
protected:
    void expectTheCalculatorsWidths(CTavroParagraph& paragraph, EGlyphForm form) {
        CTavroGlyphCalculator calculator(&document);
        calculator.UpdateCurrentTextState(*paragraph.GetTailItem());
        RunMeasurer const run(calculator, calculator.GetCurrentSmallCaps());
        EXPECT_EQ(run.spaceWidth(), calculator.CalculateGlyphViewWidthByUnicode(' ', EGlyphForm::Isolated, true));

        for (auto at = CTavroParGlyphProcessor(paragraph, false).GetFirstItem(); !at.IsAtEndIt(); at.NextItem()) {
            // The measurer gets the text without small capitals and applies them itself; the
            // calculator's side is given the capitalised text and the flag.
            double const width = run.glyphWidth(at.GetGlyphUnicodes_NoSmallCaps(), form);
            bool smallCapital = false;
            auto const text = at.GetGlyphUnicodes(smallCapital);
            auto const glyph =
                static_cast<std::uint16_t>(Position::GetGlyphIndex(text, false, calculator.GetCurrentFont(), form));
            EXPECT_EQ(width, calculator.CalculateGlyphViewWidthByGlyphIndex(glyph, true, smallCapital))
                << at.GetCharOffset();
        }
    }
};

TEST_F(RunMeasuring, GivesExactlyTheCalculatorsWidths) {
    auto const font = addFont(document, *findInstalledFont(u"DejaVu Sans"));
    // Mixes narrow and wide letters, a soft hyphen, Arabic, Chinese, two surrogate pairs and a
    // lone surrogate.
    auto const paragraph = newParagraph(u"Wide iii, ß-\u00AD\u0628漢\U0001F600\U00020000\xD800");
    auto& run = *paragraph->GetTailItem();
    run.SetFontSize(10.3);
    run.SetTextScale(87.5);
    run.SetCharSpacing(-2.7);
    // Each bit switches one setting, so every combination is tried. Choice 21, for example, is 16
    // + 4 + 1: Initial form, PowerPoint document and small capitals.
    for (unsigned choices = 0; choices < 32; ++choices) {
        SCOPED_TRACE(choices);
        run.SetSmallCaps(choices & 1);
        run.SetTextVerticalAlignment(choices & 2 ? ETextVerticalAlignment::Superscript
                                                 : ETextVerticalAlignment::Baseline);
        document.SetIsPowerPointDocument(choices & 4);
        run.SetFontId(choices & 8 ? 0 : font);
        expectTheCalculatorsWidths(*paragraph, choices & 16 ? EGlyphForm::Initial : EGlyphForm::Isolated);
    }
}

}  // namespace
}  // namespace tavro::test
