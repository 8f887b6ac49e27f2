/*
 * Teaches the random undo test how to make, change and write down shapes, groups, PDF contents and
 * text boxes. The constants at namespace level register their subjects while the program starts.
 * editShape and describeShape hold what the shape classes share; subjects of derived classes call
 * them first and then add their own values, and editTextBox and describeTextBox serve the drop
 * caps and annotations in the same way. The state test sees just what a description writes, so an
 * edit and its description belong together.
 */
#include "core/undo/undo_subjects.h"
#include "tavro/graphics/group.h"
#include "tavro/graphics/pdf_content.h"
#include "tavro/graphics/text_box.h"

namespace tavro::test {

// One call changes one of four groups of properties, so a shape needs several edits before much of
// it has changed. Zero is among the widths, heights and line weights that can come up.
void editShape(CTavroShape& shape, Editor& editor) {
    CTavroTextWatermarkFill const fill;
    switch (editor.below(4)) {
        case 0:
            shape.SetRotation(editor.below(6));
            shape.SetWidth(editor.below(500));
            shape.SetHeight(editor.below(500));
            break;
        case 1:
            shape.SetHorPlacement(CShapeHorAnchoringType(editor.below(4)), CShapeHorAlignment::ByOffset, 7);
            shape.SetVertPlacement(CShapeVertAnchoringType(editor.below(4)), CShapeVertAlignment::ByOffset, 9);
            shape.SetWrappingType(editor.below(16));
            break;
        case 2:
            shape.SetBackgroundFill(editor.coin() ? &fill : nullptr);
            shape.SetLineColor(editor.below(1000));
            shape.SetLineWeight(editor.below(9));
            shape.SetStrokingOpacity(static_cast<std::uint8_t>(editor.below(256)));
            break;
        default:
            shape.SetAltText(editor.word());
            shape.SetAnnotID(editor.below(100));
            shape.SetTavroPDFLayerRef(editor.any(Kind::Layer));
            shape.SetTavroClipPolygonRef(editor.any(Kind::ClipShape));
    }
}

void describeShape(CTavroShape const& shape, Description& out) {
    // Rotation and the placement offsets are not read by getters of their own here, so the matrix
    // is where a change to them can show.
    auto const [a, b, c, d, e, f] = shape.GetTransformMatrix();
    out(a, b, c, d, e, f, shape.GetWidth(), shape.GetHeight(), shape.GetHorAnchoringType(), shape.GetHorAlignment(),
        shape.GetVertAnchoringType(), shape.GetVertAlignment(), shape.GetWrappingType());
    // The fill is described by its presence alone, as editShape offers one kind of fill or none.
    out(shape.GetBackgroundFill() != nullptr, shape.GetLineColor(), shape.GetLineWeight(),
        int{shape.GetStrokingOpacity()});
    out(shape.GetAltText(), shape.GetAnnotID(), shape.GetTavroPDFLayerRef(), shape.GetTavroClipPolygonRef());
}

namespace {

RegisterUndoSubject<CTavroShape> const shapes([](Editor& editor) { return CTavroShape::CreateShape(editor.document); },
                                              editShape, describeShape);

RegisterUndoSubject<CTavroGroup> const groups([](Editor& editor) { return CTavroGroup::CreateGroup(editor.document); },
                                              [](CTavroGroup& group, Editor& editor) {
                                                  editShape(group, editor);
                                                  // The candidate is drawn from the whole document, so
                                                  // it may already sit elsewhere, and there may be
                                                  // none.
                                                  group.AddShape(
                                                      openForRead<CTavroShape>(editor.any(Kind::Shape)).get());
                                              },
                                              describeShape);

RegisterUndoSubject<CTavroPDFContent> const pdfContents(
    [](Editor& editor) { return new CTavroPDFContent(editor.document, editor.any(Kind::Section)); },
    [](CTavroPDFContent& content, Editor& editor) {
        content.rewriteContent(editor.coin());
        // The link is set on the shape, so this edit reaches a second object. The check skips it
        // when the document has no shape.
        if (auto const shape = openForWrite<CTavroShape>(editor.any(Kind::Shape)))
            shape->SetTavroPDFContentRef(&content);
    },
    [](CTavroPDFContent const& content, Description& out) { out(content.rewriteContent()); });

void editTextBox(CTavroTextBox& box, Editor& editor) {
    editShape(box, editor);
    // Comes after editShape, whose rotations go from 0 to 5, and widens the range to 0 to 359.
    box.SetRotation(editor.below(360));
    box.SetTopMargin(editor.below(20));
    // Adds to the text with each edit, so the history also gets changes inside the content that
    // the box merely refers to.
    if (auto const content = openForWrite<CTavroContainer>(box.GetRootContentColl()))
        addParagraph(*content, editor.word());
}

void describeTextBox(CTavroTextBox const& box, Description& out) {
    describeShape(box, out);
    out(box.GetRootContentColl(), box.GetRotation(), box.GetTopMargin());
}

RegisterUndoSubject<CTavroTextBox> const textBoxes(
    [](Editor& editor) { return CTavroTextBox::CreateTextBox(editor.document, editor.coin()); }, editTextBox,
    describeTextBox);

RegisterUndoSubject<CTavroDropCapTextBox> const dropCaps(
    [](Editor& editor) { return CTavroDropCapTextBox::CreateDropCap(editor.document, false); }, editTextBox,
    describeTextBox);

RegisterUndoSubject<CTavroAnnotationTextBox> const annotations(
    [](Editor& editor) { return CTavroAnnotationTextBox::CreateAnnotationTextBox(editor.document, {}, false); },
    [](CTavroAnnotationTextBox& box, Editor& editor) {
        editTextBox(box, editor);
        box.SetAnnotationBookmarkId(editor.below(100));
    },
    [](CTavroAnnotationTextBox const& box, Description& out) {
        describeTextBox(box, out);
        out(box.GetAnnotationBookmarkId());
    });

}  // namespace
}  // namespace tavro::test
