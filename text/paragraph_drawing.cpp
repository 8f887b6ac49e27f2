/*
 * Draws and hit-tests a paragraph one run at a time through the device of the context it is given.
 * Both paths turn a run into the same kind of record with textRecordOf, so drawing and hit-testing
 * work from the same text, style values and font. Drawing carries on past a run that fails, while
 * a hit-test gives up at the first failure and adds nothing to the caller's items.
 */
#include "text/paragraph_drawing.h"

#include <new>

#include "graphics/shapes/drawing.h"
#include "tavro/graphics/text_selection.h"
#include "tavro/text/paragraph.h"

using namespace tavro;
using Folix_Export::PDFRECT;

bool CTavroParItem::getTavroTextInfo(TavroTextInfo& info, bool) const {
    // The text is copied first, so a failed copy returns before the other fields of info are
    // touched. Only the font's id is set here; textRecordOf looks up the font itself.
    if (!attempt([&] { info.text = text_; })) return false;
    CTextStyleTraits traits;
    GetTextStyleTraits(traits);
    info.fontId = traits.fontId;
    info.selection = nullptr;
    info.fillColor = traits.textColor;
    info.fontSize = traits.fontSize;
    info.textScale = traits.textScale;
    info.textRise = traits.textRise;
    info.charSpacing = traits.charSpacing;
    info.wordSpacing = traits.wordSpacing;
    info.penColor = traits.outlineColor;
    info.penWidth = traits.outlineWidth;
    return true;
}

TavroTextInfo tavro::textRecordOf(CTavroParItem const& item, TavroDeviceContextInfo const& info) {
    TavroTextInfo record;
    if (!item.getTavroTextInfo(record, true)) throw std::bad_alloc();
    record.font = info.GetFontByID(record.fontId);
    return record;
}

bool CTavroParagraph::draw(TavroDeviceContextInfo const* info, TavroDeviceContextCache*, PDFRECT const*) {
    return attempt([&] {
        for (CTavroParItem const& item : GetItems()) {
            if (hasDevice(info)) attempt([&] { info->GetDevice()->DrawText(textRecordOf(item, *info)); });
        }
    });
}

bool CTavroParagraph::identify(TavroDeviceContextInfo const* info, PDFRECT const& rectangle, CTavroSelectionType mode,
                               SelectionItems& items, TavroRef) {
    if (!selectsText(mode)) return true;
    return orOnFailure(false, [&] {
        ParagraphSelection selection(GetReference());
        for (CTavroParItem const& item : GetItems()) {
            std::set<CSelectedInterval> hit;
            if (!hasDevice(info)) return false;
            // A failure on a later run also drops the hits of earlier runs, because items is
            // filled only after the loop.
            if (info->GetDevice()->HitTestText(textRecordOf(item, *info), rectangle, mode, hit) != 0) return false;
            // Each run comes once, so there is no entry to search for.
            if (!hit.empty()) selection.getCollection().emplace_back(&item).setCollection(hit);
        }
        if (!selection.getCollection().empty()) {
            appendItem(items, std::make_unique<ParagraphSelection>(std::move(selection)));
        }
        return true;
    });
}
