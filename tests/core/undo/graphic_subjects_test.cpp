/*
 * Registers graphic shapes and clip shapes as undo subjects. Both go through editGraphic and
 * describeGraphic, which take the base class, and the clip shape adds its attach count to the
 * description. One edit takes one of four ways: it replaces the graphic, changes the flag of its
 * root, sets the line attributes together with the operation, or makes the general shape edit.
 */
#include "core/undo/undo_subjects.h"
#include "support/contours.h"
#include "tavro/graphics/graphic_shape.h"

namespace tavro::test {
namespace {

void editGraphic(CTavroGraphicShape& shape, Editor& editor) {
    switch (editor.below(4)) {
        case 0: shape.AssignGraphic({box(0, 0, editor.below(100), editor.below(100))}); break;
        case 1: shape.GetGraphicRootForWrite().flag = editor.below(4); break;
        case 2:
            shape.SetLineStyle({4, 1.0 * editor.below(4)}, editor.below(9));
            shape.SetOperation(editor.below(8));
            shape.SetMiterLimit(editor.below(20));
            shape.SetLineCapStyle(CGSLineCapStyle(editor.below(3)));
            shape.SetLineJoinStyle(CGSLineJoin(editor.below(3)));
            break;
        default: editShape(shape, editor);
    }
}

void describeGraphic(CTavroGraphicShape const& shape, Description& out) {
    describeShape(shape, out);
    std::vector<double> dashes;
    double phase = 0;
    // GetLineStyle fills dashes and phase, so it needs a statement of its own. The arguments of
    // one call have no fixed order of evaluation, and both variables could be read before they are
    // filled.
    out(shape.GetLineStyle(dashes, phase));
    out(testing::PrintToString(dashes), phase, signedArea(shape.GetGraphicRoot()), shape.GetGraphicRoot().flag,
        shape.getShapeBounds().right, shape.GetOperation(), shape.GetMiterLimit(), shape.GetLineCapStyle(),
        shape.GetLineJoinStyle());
}

RegisterUndoSubject<CTavroGraphicShape> const graphics(
    [](Editor& editor) { return CTavroGraphicShape::Create(editor.document); }, editGraphic, describeGraphic);

RegisterUndoSubject<CTavroClipShape> const clips(
    [](Editor& editor) { return CTavroClipShape::Create(editor.document); }, editGraphic,
    [](CTavroClipShape const& shape, Description& out) {
        describeGraphic(shape, out);
        out(shape.getAttachCount());
    });

}  // namespace
}  // namespace tavro::test
