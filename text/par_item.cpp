/*
 * Fills a paragraph item from a graphics state and estimates the memory an item takes. Values that
 * equal the default are left unset, so the item holds no property for them.
 */
#include "tavro/text/par_item.h"

#include "core/text_size.h"

using namespace tavro;

namespace {

using Mode = CTavroParItem::RenderingMode;

constexpr std::uint64_t kStringSize = 32;
constexpr std::uint32_t kWeightStep = 100;
constexpr std::uint32_t kHeaviestWeight = 900;

bool fills(Mode mode) {
    using enum Mode;
    return mode == Fill || mode == FillAndStroke || mode == FillAndClip || mode == FillStrokeAndClip;
}

bool strokes(Mode mode) {
    using enum Mode;
    return mode == Stroke || mode == FillAndStroke || mode == StrokeAndClip || mode == FillStrokeAndClip;
}

// Multiples of 100 up to 900 pass unchanged, 0 included; 450 or 1000 becomes the bold weight.
std::uint32_t standardWeight(std::uint32_t weight) {
    return weight % kWeightStep == 0 && weight <= kHeaviestWeight ? weight : CTavroParItem::kBoldWeight;
}

}  // namespace

bool CTavroParItem::InitParItem(SGrStateInfo const& state, CTavroParItem& item) {
    // Reset first, so that a state without a font leaves an empty item and no properties from
    // earlier use.
    item = CTavroParItem();
    if (state.fontId == SGrStateInfo::kNoFont) return false;
    item.SetFontSize(state.fontSize);
    item.SetFontId(state.fontId);
    item.SetCharSpacing(state.charSpacing);
    item.SetWordSpacing(state.wordSpacing);
    item.SetTextRising(state.rise);
    item.SetTextScale(state.horizontalScale);
    if (state.italic != 0) item.SetItalic(state.italic);
    if (state.rightToLeft != 0) item.SetRightToLeft(state.rightToLeft);
    if (state.weight != kNormalWeight) item.SetFontWeight(standardWeight(state.weight));
    if (fills(state.renderingMode)) item.SetTextColor(state.fillColor);
    // A mode that both fills and strokes sets the text colour and the outline; one that does
    // neither sets no colour at all.
    if (strokes(state.renderingMode)) {
        item.SetOutlineColor(state.strokeColor);
        item.SetOutlineWidth(state.lineWidth);
    }
    return true;
}

void CTavroParItem::SetText(char16_t const* text) {
    // Null leaves the present text alone; an empty string clears it.
    if (text) text_ = text;
}

std::uint64_t CTavroParItem::SizeOf(bool) const {
    // Short text lives inside the string object, already counted. Longer text adds its whole
    // capacity, plus one unit for the terminator.
    std::uint64_t const ownStorage =
        text_.size() > kLongestInlineText ? kBytesPerCharacter * (text_.capacity() + 1) : 0;
    return CTavroTextStyleSet::SizeOf() + kStringSize + ownStorage;
}
