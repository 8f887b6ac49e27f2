/*
 * Registers fonts as an undo subject whose edits change one thing at a time: the character set,
 * the PDF font or the physical font.
 */
#include "core/undo/undo_subjects.h"
#include "support/synthetic_font.h"
#include "tavro/folix/pdf_font.h"
#include "tavro/text/font.h"

namespace tavro::test {
namespace {

// Fonts are given only its address, so it has to outlive them, hence the namespace scope.
CPdfFont const pdfFont(makeSubstFontInfo<SyntheticFontInfo>());

RegisterUndoSubject<CTavroFont> const fonts(
    [](Editor& editor) { return CTavroFont::CreateTavroFont(editor.document, 16, editor.word().c_str()); },
    [](CTavroFont& font, Editor& editor) {
        switch (editor.below(4)) {
            case 0: return font.SetCharSet(static_cast<std::uint8_t>(editor.below(256)));
            case 1: return font.SetPdfFont(editor.coin() ? &pdfFont : nullptr);
            case 2: return font.SetIPhysicalFont(nullptr);
            default:
                SyntheticMetrics const metrics{.advance = editor.below(100) / 100.0};
                return font.InitIPhysicalFont(makeSubstFontInfo<SyntheticFontInfo>(metrics).get());
        }
    },
    [](CTavroFont const& font, Description& out) {
        // Unary plus promotes small integer types to int, so that a character set is written as a
        // number and not as a character.
        out(font.GetFontName(), +font.GetFontFamily(), +font.GetCharSet(), font.GetPdfFont() != nullptr,
            font.GetGlyphWidth('a'));
    });

}  // namespace
}  // namespace tavro::test
