// Drawing and hit-testing a text box, and drawing the text that is selected in one.
#include <cmath>
#include <unordered_map>

#include "graphics/shapes/clipping.h"
#include "graphics/shapes/drawing.h"
#include "graphics/shapes/visibility.h"
#include "platform/windows/gdi/scopes.h"
#include "platform/windows/gdi/world_transform.h"
#include "tavro/graphics/graphic_shape.h"
#include "tavro/graphics/text_box.h"
#include "tavro/graphics/text_selection.h"
#include "tavro/text/paragraph.h"
#include "tavro/tpal/numeric.h"
#include "text/paragraph_drawing.h"

using namespace tavro;
using Folix_Export::PDFRECT;

namespace {

constexpr double kOutlineInsetPixels = 2.0;
constexpr windows::COLORREF kOutlineColor = windows::RGB(255, 128, 0);

/// The distance in logical units by which the outline lies inside the box, regardless of direction.
CTavroVertex outlineInset(windows::HDC context) {
    // Only the four linear entries are inverted, because an inset is a distance that the world
    // offset must not shift. With a world scale of 0.5 the two pixels become 4 logical units.
    // Without an invertible matrix the result is a default vertex.
    auto const world = windows::worldMatrixOf(context);
    auto const inverse = world ? invertInSinglePrecision({world->a, world->b, world->c, world->d}) : std::nullopt;
    return inverse ? inverse->Transform({kOutlineInsetPixels, kOutlineInsetPixels}) : CTavroVertex();
}

// Rounds the size of the distance to the nearest whole number and takes the sign from `direction`
// alone: 2.6 and -2.6 both give 3 for a positive or zero direction and -3 for a negative one.
int roundedToward(int direction, double distance) {
    int const magnitude = truncateTo<int>(std::abs(distance) + 0.5);
    return direction < 0 ? -magnitude : magnitude;
}

/// The device has set the context to the box's own space when it opened the text block.
void drawOutline(CTavroTextBox const& box, windows::HDC context) {
    using namespace windows;
    // Clip region, transform and drawing mode are changed below and come back when this goes out
    // of scope. The pen is declared later, so it is released before the state is restored.
    SavedState const saved(context);
    if (!saved) return;
    // Removes the clip region, so that the outline is not cut off by it.
    SelectClipRgn(context, nullptr);
    XFORM const fine = toTransform(kFromFineUnits);
    // GDI takes whole coordinates, so the outline is given in finer units. The left multiplication
    // scales these down before the box's own transform applies.
    ModifyWorldTransform(context, &fine, MWT_LEFTMULTIPLY);
    // The pen is combined with the pixels by XOR, so the colour seen depends on the ground: on
    // white, (255, 128, 0) shows as (0, 127, 255).
    SetROP2(context, R2_XORPEN);
    // GDI draws a pen of width 0 one pixel wide whatever the transform.
    TemporaryTool const pen(context, CreatePen(PS_SOLID, 0, kOutlineColor));
    if (!pen) return;

    int const right = toFineUnits(box.GetWidth());
    // The box extends downward from its origin, so `bottom` is negative for a positive height and
    // the inset has to follow its sign. With `right` 1000, `bottom` -500 and an inset of 4, the
    // outline runs from (4, -4) to (996, -496).
    int const bottom = toFineUnits(-box.GetHeight());
    CTavroVertex const inset = outlineInset(context);
    int const insetX = roundedToward(right, inset.x);
    int const insetY = roundedToward(bottom, inset.y);
    // Stroking a path draws the line alone; Rectangle called outside a path would also fill the
    // inside with the current brush.
    BeginPath(context);
    Rectangle(context, insetX, insetY, right - insetX, bottom - insetY);
    EndPath(context);
    StrokePath(context);
}

/// Runs `work` in a text block. False when it throws, or the device refuses to open or to close the block.
template <class Work>
bool inTextBlock(ITavroDeviceContextBase& device, TavroTextBlockInfo const& block, Work&& work) {
    // A block that did not open is not closed. Once it is open, attempt() catches what `work`
    // throws, and the close comes first in the last condition, so it runs even when the work
    // failed.
    if (device.OpenTextBlock(block) != 0) return false;
    bool const done = attempt(work);
    return device.CloseTextBlock(block) == 0 && done;
}

TavroTextBlockInfo blockOf(CTavroTextBox const& box) {
    TavroTextBlockInfo block;
    // The record points to the box's own matrix, so the box has to stay open and unchanged for as
    // long as the block is in use.
    block.matrix = &box.GetTransformMatrix();
    return block;
}

/// Owns what the content answers to a hit-test.
struct ContentHits {
    ContentHits() = default;
    // A copy would delete the same items a second time.
    ContentHits(ContentHits const&) = delete;
    ContentHits& operator=(ContentHits const&) = delete;
    ~ContentHits() {
        for (TavroSelectionItem const* const item : items) delete item;
    }

    SelectionItems items;
};

void selectText(CTavroTextBox const& box, TavroDeviceContextInfo const* info, PDFRECT const& rectangle,
                CTavroSelectionType mode, SelectionItems& items) {
    // The children report into this local list and not to the caller, whose list gets one item for
    // the whole box. Hits that are not paragraphs go no further.
    ContentHits hits;
    forEachChild(*openForRead(box.GetRootContentColl()),
                 [&](CTavroDocObject& child) { child.identify(info, rectangle, mode, hits.items, nullptr); });
    if (hits.items.empty()) return;
    auto selection = std::make_unique<CTavroTextSelectionItem>(box.GetReference());
    for (TavroSelectionItem* const hit : hits.items) {
        // Each paragraph comes once, so there is no entry to search for.
        if (auto* const paragraph = dynamic_cast<ParagraphSelection*>(hit)) {
            // Only the contents are moved out. The emptied hit still belongs to ContentHits, which
            // deletes it.
            selection->getCollection().push_back(std::move(*paragraph));
        }
    }
    appendItem(items, std::move(selection));
}

/// Finds the first entry with a key in constant time, so that drawing a long selection is not quadratic.
template <class Entry>
class EntryIndex {
public:
    // emplace leaves an existing key alone, which is why the first of several entries wins. The
    // index keeps addresses, so the vector must not change while the index is in use.
    EntryIndex(std::vector<Entry> const& entries, auto keyOf) {
        for (Entry const& entry : entries) byKey_.emplace((entry.*keyOf)(), &entry);
    }

    /// Null for none.
    Entry const* find(void const* key) const {
        auto const found = byKey_.find(key);
        return found == byKey_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<void const*, Entry const*> byKey_;
};

void drawSelectedRuns(CTavroParagraph const& paragraph, ParagraphSelection const& selected,
                      TavroDeviceContextInfo const& info) {
    // Runs are matched by the address of the item, not by its text, so the selection has to refer
    // to the very items of this paragraph.
    EntryIndex const runs(selected.getCollection(), &RunSelection::getParItem);
    for (CTavroParItem const& item : paragraph.GetItems()) {
        TavroTextInfo run = textRecordOf(item, info);
        run.isSelection = true;
        // Null for an item without a selected run; that item is still sent to the device.
        run.selection = runs.find(&item);
        info.GetDevice()->DrawText(run);
    }
}

}  // namespace

bool CTavroTextBox::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache, PDFRECT const* clip) {
    return drawObject(*this, info, [&](ITavroDeviceContextBase& device) {
        // Being out of sight is no failure, so the result is true.
        if (!objectIsVisible(info, getShapeBounds(), clip, nullptr)) return true;
        TavroTextBlockInfo block = blockOf(*this);
        fillClippingPart(block, *this, cache, clip);
        return inTextBlock(device, block, [&] {
            // The outline needs a GDI context, and it is drawn before the children, so the text
            // comes on top of it.
            if (outlined_ && info->GetDirectContext()) drawOutline(*this, info->GetDirectContext());
            forEachChild(*openForRead(GetRootContentColl()),
                         [&](CTavroDocObject& child) { child.draw(info, cache, clip); });
        });
    });
}

bool CTavroTextBox::identify(TavroDeviceContextInfo const* info, PDFRECT const& rectangle, CTavroSelectionType mode,
                             SelectionItems& items, TavroRef reference) {
    return withDevice(info, [&] {
        // A miss also counts as success and adds nothing.
        if (!isHit(*this, info, rectangle, mode, reference)) return true;
        if (mode == CTavroSelectionType::Rectangle) selectOnPage(*this, items);
        // The children are tested inside an open text block, just as they are drawn in one. A mode
        // that does not select text ends here with success.
        return !selectsText(mode) || inTextBlock(*info->GetDevice(), blockOf(*this),
                                                 [&] { selectText(*this, info, rectangle, mode, items); });
    });
}

bool CTavroTextBox::getBBox(TavroDeviceContextInfo const* info, PDFRECT const& clip, std::vector<TavroBBox>& boxes) {
    return appendDeviceBox(*this, info, clip, boxes);
}

bool CTavroTextSelectionItem::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache* cache,
                                   PDFRECT const* clip) {
    if (!cache) return false;
    return withDevice(info, [&] {
        auto const box = openForRead<CTavroTextBox>(getObjectRef());
        auto const content = openForRead(box->GetRootContentColl());
        // Unlike the drawing of the box itself, a box out of sight gives false here.
        if (!content || !box->objectIsVisible(info, box->getShapeBounds(), clip, nullptr)) return false;
        TavroTextBlockInfo block = blockOf(*box);
        // Declared outside the condition because `block.clipRect` points to it until the block is
        // closed.
        CTavroRect clipBounds;
        if (auto const* const clipShape = fillClippingPart(block, *box, cache, clip)) {
            clipBounds = clipShape->getShapeBounds();
            block.clipRect = &clipBounds;
        }
        EntryIndex const paragraphs(entries_, &ParagraphSelection::getObjectRef);
        info->GetDevice()->OpenTextBlock(block);
        // attempt() holds back an exception, so that CloseTextBlock below still runs.
        bool const drawn = attempt([&] {
            forEachChild(*content, [&](CTavroDocObject const& child) {
                auto const* const paragraph = objectCast<CTavroParagraph>(&child);
                // Children that are not paragraphs, and paragraphs without an entry in the
                // selection, are skipped and not drawn plain.
                auto const* const selected = paragraph ? paragraphs.find(child.GetReference()) : nullptr;
                if (selected) drawSelectedRuns(*paragraph, *selected, *info);
            });
        });
        info->GetDevice()->CloseTextBlock(block);
        return drawn;
    });
}
