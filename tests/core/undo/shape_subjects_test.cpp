#include "core/undo/undo_subjects.h"
#include "tavro/graphics/group.h"

namespace tavro::test {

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
    auto const [a, b, c, d, e, f] = shape.GetTransformMatrix();
    out(a, b, c, d, e, f, shape.GetWidth(), shape.GetHeight(), shape.GetHorAnchoringType(), shape.GetHorAlignment(),
        shape.GetVertAnchoringType(), shape.GetVertAlignment(), shape.GetWrappingType());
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
                                                  group.AddShape(
                                                      openForRead<CTavroShape>(editor.any(Kind::Shape)).get());
                                              },
                                              describeShape);

}  // namespace
}  // namespace tavro::test
