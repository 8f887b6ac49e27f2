/*
 * Registers list styles and lists as undo subjects. A list style edit fills a fresh level set,
 * stores it at one of the first levels and then sets the indents, while the description walks
 * through all levels. A list is created from a section and a list style picked by the editor, and
 * its description consists of those two references.
 */
#include "core/undo/undo_subjects.h"
#include "tavro/text/list.h"

namespace tavro::test {
namespace {

RegisterUndoSubject<CTavroListStyle> const listStyles(
    [](Editor& editor) { return CTavroListStyle::CreateListStyle(editor.document); },
    [](CTavroListStyle& style, Editor& editor) {
        CTavroListStyleSet level;
        level.SetListTemplate(u"%1" + editor.word());
        level.SetListFormat(static_cast<enTavroListFormat>(editor.below(18)));
        level.SetListStartValue(editor.below(10));
        level.SetFontSize(editor.below(30));
        style.SetListStyleProperty(level, editor.below(3));
        style.InitIndents({1.0 * editor.below(100)});
    },
    [](CTavroListStyle const& style, Description& out) {
        for (std::uint32_t index = 0; index < CTavroListStyle::kLevelCount; ++index) {
            CTavroListStyleSet const& level = *style.GetListStyleProperty(index);
            out(level.GetListTemplate(), static_cast<int>(level.GetListFormat()), level.GetListStartValue());
            // A CTavroListStyleSet is both a text style set and a paragraph style set, so without
            // a cast the call would be ambiguous between the two overloads. Both halves are
            // written, one call for each.
            describeProperties(static_cast<CTavroTextStyleSet const&>(level), out);
            describeProperties(static_cast<CTavroParStyleSet const&>(level), out);
        }
    });

RegisterUndoSubject<CTavroList> const lists(
    [](Editor& editor) {
        return CTavroList::CreateList(editor.document, editor.any(Kind::Section), editor.any(Kind::ListStyle));
    },
    [](CTavroList& list, Editor& editor) {
        // This step writes to a paragraph, not to the list itself, and is skipped when no
        // paragraph can be opened.
        if (auto const paragraph = openForWrite<CTavroParagraph>(editor.any(Kind::Paragraph))) {
            paragraph->AttachList(list.GetReference(), editor.below(3), CListModelType::Default);
        }
        if (editor.below(4) == 0) list.CopyObject(*openForRead(editor.any(Kind::List)), Details::SameDocument);
    },
    [](CTavroList const& list, Description& out) { out(list.GetRootTavroRef(), list.GetStyleTavroRef()); });

}  // namespace
}  // namespace tavro::test
