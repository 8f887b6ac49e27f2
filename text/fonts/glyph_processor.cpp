/*
 * Walks a paragraph glyph by glyph and finds each glyph's text, contextual form and index in the
 * font. A position is an item plus an offset in UTF-16 units; its text runs to the next position,
 * is turned into small capitals where the item asks for them, and goes to the item's font together
 * with the form. Preprocessing rearranges the paragraph's items, so it belongs before the first
 * position is taken.
 */
#include "tavro/text/glyph_processor.h"

#include <algorithm>
#include <cstdlib>

#include "tavro/core/object_ptr.h"
#include "tavro/text/font.h"
#include "tavro/text/par_properties.h"
#include "tavro/text/par_split.h"
#include "tavro/text/physical_font.h"
#include "text/fonts/arabic_runs.h"
#include "text/fonts/glyph_text.h"

namespace {

using Position = CTavroParGlyphProcessor::CParPosition;

EGlyphForm formOf(bool joinsPrevious, bool joinsNext) {
    if (joinsPrevious) return joinsNext ? EGlyphForm::Medial : EGlyphForm::Final;
    return joinsNext ? EGlyphForm::Initial : EGlyphForm::Isolated;
}

/// The item's text from the position on; none at the end and on an inline object.
std::u16string_view restOfItem(Position const& position) {
    if (position.IsAtEndIt() || position.IsInlineObject()) return {};
    std::u16string_view const text = position.GetIt()->GetTextRef();
    // The offset is capped because substr throws when it starts past the end.
    return text.substr(std::min(position.GetCharOffset(), text.size()));
}

/// Saves the search for the run's properties for the glyphs that small capitals leave alone anyway.
bool ignoresSmallCaps(std::u16string_view text) {
    // Text of two or more units goes on to the search; empty text does not, which also covers
    // positions without an item.
    if (text.size() != 1) return text.empty();
    return CCharSetDetector::IsSpecialCharacter(text.front()) || CCharSetDetector::IsHyphenCharacter(text.front()) ||
           CCharSetDetector::IsCapitalCharacter(text.front());
}

}  // namespace

CTavroParGlyphProcessor::CTavroParGlyphProcessor(CTavroParagraph& paragraph, bool preprocess)
    : paragraph_(&paragraph), successful_(!preprocess || DoPreprocessing(paragraph)) {}

CTavroParGlyphProcessor::~CTavroParGlyphProcessor() = default;

Position CTavroParGlyphProcessor::GetFirstItem() const {
    // Stepping only reads, so it must not ask for write access.
    return {paragraph_, const_cast<CTavroParagraph::Items&>(paragraph_->GetItems()).begin(), 0};
}

// Changes the items themselves. The second sweep for empty items is needed only after a merge, the
// one step that follows the first sweep.
bool CTavroParGlyphProcessor::DoPreprocessing(CTavroParagraph& paragraph) {
    tavro::SplitTavroParByInlineObjects(paragraph);
    bool const hasArabic = tavro::isolateArabicRuns(paragraph);
    paragraph.RemoveEmptyParItems();
    if (hasArabic) {
        tavro::mergeArabicRuns(paragraph);
        paragraph.RemoveEmptyParItems();
    }
    return true;
}

bool CTavroParGlyphProcessor::isGlyphFormDetectionEnabled() {
    // Read once, at the first call. The variable only has to exist, whatever its value, and later
    // changes to the environment go unnoticed.
    static bool const enabled = std::getenv("TavroGlyphFormDetectionEnabled") != nullptr;
    return enabled;
}

EGlyphForm CTavroParGlyphProcessor::getGlyphForm(std::u16string const& text, std::uint64_t index) {
    if (!isGlyphFormDetectionEnabled() || index >= text.size() || !CCharSetDetector::IsArabicCharacter(text[index])) {
        return EGlyphForm::Isolated;
    }
    // The ends of the text do not join. Three Arabic letters alone in the text give Initial,
    // Medial and Final; a single one gives Isolated.
    return formOf(index > 0 && !CCharSetDetector::IsWordBreakCharacter(text[index - 1]),
                  index + 1 < text.size() && !CCharSetDetector::IsWordBreakCharacter(text[index + 1]));
}

bool Position::IsAtEndIt() const { return !paragraph_ || item_ == paragraph_->GetItems().end(); }

bool Position::IsInlineObject() const { return !IsAtEndIt() && item_->GetInlineShapeID() != 0; }

bool Position::NextItem() {
    if (IsAtEndIt()) return false;
    std::u16string_view const text = item_->GetTextRef();
    // Moves by one glyph and changes items only after the last one. For a letter followed by a
    // surrogate pair, the offset goes 0, 1, then 3, which is the size, so the next item starts at
    // 0. An item without text is left in one step, so a loop over positions cannot get stuck on
    // it.
    offset_ += tavro::glyphAt(text, offset_).size();
    if (offset_ >= text.size()) {
        ++item_;
        offset_ = 0;
    }
    return true;
}

std::u16string Position::GetGlyphUnicodes_NoSmallCaps() const { return std::u16string(glyphText()); }

std::u16string Position::GetGlyphUnicodes_NoSmallCaps(CParPosition const& from, CParPosition const& to) {
    auto const rest = restOfItem(from);
    // An end position has no item to read or compare. A step off the paragraph's last glyph leads
    // here, and the rest of the item is then just that glyph.
    if (from.IsAtEndIt() || to.IsAtEndIt()) return std::u16string(rest);
    if (from.paragraph_ != to.paragraph_) return {};
    // The inner min makes the length 0 when `to` precedes `from`; a plain unsigned subtraction
    // would wrap round.
    if (from.item_ == to.item_) return std::u16string(rest.substr(0, to.offset_ - std::min(from.offset_, to.offset_)));

    std::u16string text(rest);
    for (CParPosition between(from.paragraph_, std::next(from.item_), 0); between.item_ != to.item_; ++between.item_) {
        // Reaching the end without meeting the item of `to` means that it lies before `from`.
        if (between.IsAtEndIt()) return {};
        text += between.item_->GetTextRef();
    }
    return text.append(to.item_->GetTextRef(), 0, to.offset_);
}

std::u16string Position::GetGlyphUnicodes(bool& changed) const { return GetGlyphUnicodes(*this, next(), changed); }

std::u16string Position::GetGlyphUnicodes(CParPosition const& from, CParPosition const& to, bool& changed) {
    changed = false;
    auto text = GetGlyphUnicodes_NoSmallCaps(from, to);
    // The test order matters: at an end position the text is empty, so the property search, which
    // needs a paragraph and an item, is not reached. The property of the first item decides for
    // the whole range.
    if (!ignoresSmallCaps(text) && tavro::GetTavroParItemSmallCaps(*from.paragraph_, from.item_) != 0) {
        changed = tavro::convertToSmallCaps(text);
    }
    return text;
}

bool Position::IsExistingGlyph() const { return tavro::glyphExists(glyphText()); }

bool Position::IsExistingGlyph(std::u16string const& text, bool inlineObject) {
    return !inlineObject && tavro::glyphExists(text);
}

bool Position::IsWordBreak() const {
    return IsAtEndIt() || IsInlineObject() || tavro::breaksWords(glyphText(), /*hyphenBreaks=*/true);
}

bool Position::IsWordBreak(std::u16string const& text, bool inlineObject, bool hyphenBreaks) {
    return inlineObject || tavro::breaksWords(text, hyphenBreaks);
}

bool Position::CanBeLigature(std::u16string const& text) {
    // One glyph must span the whole text and start with a high surrogate: D83D DE00 passes, while
    // two plain letters fail because glyphAt takes only the first.
    return !text.empty() && tavro::isHighSurrogate(text.front()) && tavro::glyphAt(text, 0).size() == text.size();
}

std::uint32_t Position::GetGlyphIndex() const {
    if (IsAtEndIt() || IsInlineObject()) return IPhysicalFont::kNoGlyph;
    CTDBObjectPtrT<CTavroFont const> const font(tavro::GetTavroParItemFontID(*paragraph_, item_),
                                                paragraph_->GetDocument());
    if (!font) return IPhysicalFont::kNoGlyph;
    bool changed = false;
    // The text comes with small capitals applied, so the index is that of the capital. Whether it
    // changed matters only for measuring.
    return GetGlyphIndex(GetGlyphUnicodes(changed), /*inlineObject=*/false, font->GetIPhysicalFont(), GetGlyphForm());
}

std::uint32_t Position::GetGlyphIndex(std::u16string const& text, bool inlineObject, IPhysicalFont const* font,
                                      EGlyphForm form) {
    std::uint32_t glyph = IPhysicalFont::kNoGlyph;
    if (!font || !IsExistingGlyph(text, inlineObject)) return glyph;
    // A surrogate pair does not fit the lookup by a single unit and takes the ligature path, as
    // does longer text.
    if (text.size() == 1) {
        font->TranslateUnicodeToGlyphIndex(text.front(), glyph, form);
    } else {
        font->TranslateLigatureToGlyphIndex(text.c_str(), glyph, form);
    }
    return glyph;
}

EGlyphForm Position::GetGlyphForm() const {
    if (!isGlyphFormDetectionEnabled() || IsAtEndIt()) return EGlyphForm::Isolated;
    bool const joinsBefore = !followsBreak();
    bool const joinsAfter = !next().IsWordBreak();
    // Outside right-to-left paragraphs the two sides trade places: a glyph joined only to the one
    // before it becomes Initial instead of Final. With both or neither side joined, a swap would
    // change nothing.
    bool const swapped = joinsBefore != joinsAfter && paragraph_->GetRightToLeftWriting() == 0;
    return swapped ? formOf(joinsAfter, joinsBefore) : formOf(joinsBefore, joinsAfter);
}

Position Position::next() const {
    auto moved = *this;
    moved.NextItem();
    return moved;
}

std::u16string_view Position::glyphText() const { return tavro::glyphAt(restOfItem(*this), 0); }

bool Position::followsBreak() const {
    auto const endsWithBreak = [](std::u16string_view text) {
        return tavro::breaksWords(text.back(), /*hyphenBreaks=*/true);
    };
    auto const before = std::u16string_view(item_->GetTextRef()).substr(0, offset_);
    if (!before.empty()) return endsWithBreak(before);
    // Items without text are passed over to find the real neighbour, but an inline object among
    // them separates like a break, and so does the start of the paragraph. The position must not
    // be at the end, since item_ is read.
    for (auto earlier = item_; earlier != paragraph_->GetItems().begin();) {
        --earlier;
        if (!earlier->GetTextRef().empty()) return endsWithBreak(earlier->GetTextRef());
        if (earlier->GetInlineShapeID() != 0) return true;
    }
    return true;
}
