/*
 * Registers the watermark and three kinds of fill object with the random undo test. Watermark
 * edits attach and detach fills, and a fill writes its use count, so such an edit can be seen from
 * both sides. fillSubject builds the subjects of the three fill classes from a factory and a pair
 * of member functions, because the classes reach their text through different ones.
 */
#include "core/undo/undo_subjects.h"
#include "tavro/graphics/watermark.h"
#include "tavro/graphics/watermark_fill_obj.h"

namespace tavro::test {
namespace {

constexpr auto kType = enTavroWatermarkType::Foreground;

RegisterUndoSubject<CTavroWatermark> const watermarks(
    [](Editor& editor) { return CTavroWatermark::CreateWatermark(editor.document, editor.below(360)); },
    [](CTavroWatermark& watermark, Editor& editor) {
        // any answers null while there is no fill object, so attaching nothing is tried as well.
        editor.coin() ? watermark.AttachWatermarkFillObject(editor.any(Kind::WatermarkFillObject))
                      : watermark.DetachWatermarkFillObject();
        if (editor.coin()) editShape(watermark, editor);
    },
    [](CTavroWatermark const& watermark, Description& out) {
        describeShape(watermark, out);
        out(watermark.GetWatermarkFillObject(), watermark.getPageRotateAngle());
    });

/// `set` and `get` reach a text among the options of the kind.
template <class Fill>
RegisterUndoSubject<Fill> fillSubject(auto create, auto set, auto get) {
    // The braces build the result directly in the caller's variable, so the constructor runs, and
    // registers, once per subject.
    return {create,
            [set](Fill& fill, Editor& editor) {
                switch (editor.below(4)) {
                    case 0: (fill.*set)(editor.word()); break;
                    case 1: fill.setWatermarkType(enTavroWatermarkType(editor.below(3))); break;
                    case 2: fill.setWatermarkNickName(editor.word()); break;
                    default: fill.showBoundingBox(editor.coin());
                }
            },
            [get](Fill const& fill, Description& out) {
                // Without an argument showBoundingBox reads the flag that the edit sets through
                // the same name.
                out((fill.*get)(), fill.getWatermarkType(), fill.getWatermarkNickName(), fill.showBoundingBox(),
                    fill.GetUseCount());
            }};
}

using Text = CTavroTextWatermarkFillObj;
using File = CTavroFileWatermarkFillObj;
using Image = CTavroImageWatermarkFillObj;

auto const texts =
    fillSubject<Text>([](Editor& editor) { return Text::createTavroWatermarkFillObj(editor.document, kType); },
                      &Text::setWatermarkText, &Text::getWatermarkText);
auto const files =
    fillSubject<File>([](Editor& editor) { return File::createTavroWatermarkFillObj(editor.document, kType); },
                      &File::setWatermarkFileName, &File::getWatermarkFileName);
auto const images =
    fillSubject<Image>([](Editor& editor) { return Image::createTavroWatermarkFillObj(editor.document, true, kType); },
                       &Image::setWatermarkFileName, &Image::getWatermarkFileName);

}  // namespace
}  // namespace tavro::test
