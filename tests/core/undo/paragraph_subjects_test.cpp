/*
 * Registers paragraphs, text styles and paragraph styles as undo subjects. A paragraph edit takes
 * one of seven ways, among them changing items, attaching a style and copying another paragraph.
 * Its description goes through the items first, then the list text, the overrides and the
 * properties for the next run. Paragraph styles reuse the functions for text styles and add line
 * spacing and paragraph properties.
 */
#include "core/undo/undo_subjects.h"
#include "tavro/text/list.h"
#include "tavro/text/styles.h"

namespace tavro::test {

// Both overloads stay outside the unnamed namespace, because the description of list styles calls
// them from another source file.
void describeProperties(CTavroTextStyleSet const& properties, Description& out) {
    for (auto const& property : properties.GetProperties()) out(property.GetID(), property.GetDWORD());
}

void describeProperties(CTavroParStyleSet const& properties, Description& out) {
    double indent = 0;
    double spacing = 0;
    // The getters fill indent and spacing, which are written in a separate statement because the
    // arguments of a single call may be evaluated in any order.
    out(properties.GetLeftIndentInPoints(indent), properties.GetLineSpacing(spacing));
    out(indent, spacing);
}

namespace {

void editParagraph(CTavroParagraph& paragraph, Editor& editor) {
    switch (editor.below(7)) {
        case 0: paragraph.AppendItem()->SetFontSize(editor.below(30)); break;
        case 1: paragraph.DeleteItem(paragraph.GetFirstItem().item); break;
        case 2: paragraph.AttachParagraphStyle(editor.any(Kind::ParStyle)); break;
        case 3: paragraph.AddTab({editor.below(5000)}, true); break;
        case 4: paragraph.SetChunkLines(new CTavroParagraphChunkLines{{}, editor.below(100)}); break;
        case 5: paragraph.CopyObject(*openForRead(editor.any(Kind::Paragraph)), Details::SameDocument); break;
        default:
            paragraph.AppendText(editor.word());
            // Set in twips but described in points, at 20 twips to a point: 500 here is read back
            // as 25.
            paragraph.SetLeftIndentInTwips(editor.below(1000));
            paragraph.GetNextParRunProperties()->SetTextColor(editor.below(1000));
    }
}

void describeParagraph(CTavroParagraph const& paragraph, Description& out) {
    for (CTavroParItem const& item : paragraph.GetItems()) {
        out(item.GetText(), item.IsEndOfLine());
        describeProperties(item, out);
    }
    // Only a paragraph with a list has level text. The text is generated anew from the list, so
    // the description depends on more than the paragraph's own fields.
    if (auto const list = openForRead<CTavroList>(paragraph.GetAttachedListRef())) {
        out(list->GenerateLevelText(paragraph.GetReference()));
    }
    describeProperties(*paragraph.GetStyleOverrides(), out);
    describeProperties(*paragraph.GetNextParRunProperties(), out);
    // Missing tabs count as 0, the same as an empty set of tabs. Missing chunk lines give -1,
    // which differs from page number 0, a value the edit can draw.
    out(paragraph.GetAttachedParagraphStyleRef(), paragraph.GetAttachedListRef(), paragraph.GetAttachedListLevel(),
        paragraph.GetParTabs() ? paragraph.GetParTabs()->size() : 0,
        paragraph.GetChunkLines() ? paragraph.GetChunkLines()->GetPageNumber() : -1);
}

void editTextStyle(CTavroTextStyle& style, Editor& editor) {
    style.SetStyleName(editor.word().c_str());
    // The base may be of either kind, whichever kind of style is being edited, since paragraph
    // styles come through here too.
    style.SetStyleBasedOn(editor.any(editor.coin() ? Kind::TextStyle : Kind::ParStyle));
    style.GetTextStyleSet()->SetFontSize(editor.below(30));
}

void describeTextStyle(CTavroTextStyle const& style, Description& out) {
    out(style.GetStyleName(), style.GetStyleBasedOn(), style.GetUseCount());
    describeProperties(*style.GetTextStyleSet(), out);
}

RegisterUndoSubject<CTavroParagraph> const paragraphs(
    [](Editor& editor) { return CTavroParagraph::CreateParagraph(editor.document); }, editParagraph, describeParagraph);

RegisterUndoSubject<CTavroTextStyle> const textStyles(
    [](Editor& editor) { return CTavroTextStyle::CreateTextStyle(editor.document); }, editTextStyle, describeTextStyle);

RegisterUndoSubject<CTavroParStyle> const parStyles(
    [](Editor& editor) { return CTavroParStyle::CreateTavroParStyle(editor.document); },
    [](CTavroParStyle& style, Editor& editor) {
        editTextStyle(style, editor);
        style.SetLineSpacing(CTavroLineSpacing::Exact, editor.below(30));
    },
    [](CTavroParStyle const& style, Description& out) {
        describeTextStyle(style, out);
        describeProperties(*style.GetParStyleSet(), out);
    });

}  // namespace
}  // namespace tavro::test
