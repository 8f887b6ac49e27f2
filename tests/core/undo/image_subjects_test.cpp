/*
 * Registers image fill objects and pictures as undo subjects. A picture can get its image in two
 * ways, by attaching a fill object that is already in the document or by being assigned a new
 * image. The description of a fill object therefore includes its attachments, and that of a
 * picture names the fill object it holds.
 */
#include "core/undo/undo_subjects.h"
#include "support/attachments.h"
#include "support/images.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/image_fill_obj.h"

namespace tavro::test {
namespace {

// Adding 1 keeps the first size from being zero: a draw of 0 gives 1.
CxImage anyImage(Editor& editor) { return noiseImage(1 + editor.below(8), 2, 8); }

RegisterUndoSubject<CTavroImageFillObj> const fillObjects(
    [](Editor& editor) {
        return CTavroImageFillObj::CreateTavroImageFillObj(editor.document, anyImage(editor), true, editor.coin());
    },
    [](CTavroImageFillObj& fill, Editor& editor) {
        if (editor.coin()) return fill.SetOpacity(editor.below(CTavroImageFill::kOpaque));
        fill.CopyObject(*openForRead(editor.any(Kind::ImageFillObject)), Details::OtherDocument);
    },
    [](CTavroImageFillObj const& fill, Description& out) {
        out(fill.GetImageID(), fill.GetImageWidth(), fill.GetOpacity(), fill.IsImageMask(),
            attachmentsOf(fill.GetReference()));
    });

RegisterUndoSubject<CTavroImage> const pictures(
    [](Editor& editor) { return CTavroImage::CreateImage(editor.document); },
    [](CTavroImage& picture, Editor& editor) {
        switch (editor.below(5)) {
            case 0: editShape(picture, editor); break;
            case 1: picture.DetachImageFillObject(); break;
            case 2: picture.AttachImageFillObject(editor.any(Kind::ImageFillObject)); break;
            // Draws of 3 and 4 both end up here, so assigning a new image gets two of the five
            // draws.
            default: picture.AssignImage(anyImage(editor), editor.coin());
        }
    },
    [](CTavroImage const& picture, Description& out) {
        describeShape(picture, out);
        out(picture.GetImageFillObject(), picture.GetImageWidth());
    });

}  // namespace
}  // namespace tavro::test
