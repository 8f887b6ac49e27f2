// The number, the text and the width of a paragraph's label.
#include "tavro/core/object_ptr.h"
#include "tavro/text/glyph_calculator.h"
#include "tavro/text/list.h"
#include "text/font_mark.h"
#include "text/lists/label_width.h"
#include "text/lists/level_counts.h"
#include "text/lists/numbering.h"

using namespace tavro;

namespace {

// A bullet level stands in with its whole template. Other formats offset the count by the start
// value: count 3 with start 5 gives 8 - 1 = 7. A sum of 0 stays 0, since the unsigned subtraction
// would wrap.
std::optional<std::u16string> levelNumberText(CTavroListStyleSet const& level, std::uint32_t count) {
    if (level.GetListFormat() == enTavroListFormat::Bullet) return level.GetListTemplate();
    std::uint32_t const next = count + level.GetListStartValue();
    return numberText(next == 0 ? 0 : next - 1, level.GetListFormat());
}

/// Works outward from the label's own level, so a bullet level's template may bring in placeholders of outer ones.
std::u16string expandTemplate(CTavroListStyle const& style, std::uint32_t ownLevel, LevelCounts const& counts) {
    std::u16string label = style.GetListStyleProperty(ownLevel)->GetListTemplate();
    // For own level 1 with template "%1.%2", counts 2 and 3, and decimal levels that start at 1,
    // the first round makes "%1.3" and the second "2.3". Only the first occurrence of each
    // placeholder is replaced.
    for (std::uint32_t level = ownLevel + 1; level-- > 0;) {
        char16_t const placeholder[] = {u'%', static_cast<char16_t>(u'1' + level)};
        std::size_t const found = label.find(placeholder, 0, std::size(placeholder));
        if (found == std::u16string::npos) continue;
        auto const number = levelNumberText(*style.GetListStyleProperty(level), counts[level]);
        // A format without a number text blanks the whole label, rather than leaving a raw
        // placeholder in it.
        if (!number) return {};
        label.replace(found, std::size(placeholder), *number);
    }
    return label;
}

}  // namespace

std::uint32_t CTavroList::levelOf(TavroRef paragraph) const {
    auto const opened = openForRead<CTavroParagraph>(paragraph);
    std::uint32_t const level = opened->GetAttachedListLevel();
    bool const isMember = IsStored() && GetDocument() && opened->GetAttachedListRef() == GetReference();
    // The level goes on to index the counts unchecked, and GetListStyleProperty answers null
    // beyond the last level, so a bad one must stop here.
    if (!isMember || level >= CTavroListStyle::kLevelCount) CTDBException::Raise(CTDBException::Reason::NoObject);
    return level;
}

std::uint32_t CTavroList::CalculateNumericValue(TavroRef paragraph) const {
    return orOnFailure(0, [&] {
        std::uint32_t const level = levelOf(paragraph);
        auto const style = openForRead<CTavroListStyle>(style_);
        // The count includes the paragraph itself, hence the - 1: the third member at a level that
        // starts at 5 is 7.
        return countUpTo(paragraph, level)[level] + style->GetListStyleProperty(level)->GetListStartValue() - 1;
    });
}

std::u16string CTavroList::GenerateLevelText(TavroRef paragraph, bool withFontMark) const {
    return orOnFailure({}, [&] {
        std::uint32_t const level = levelOf(paragraph);
        auto const style = openForRead<CTavroListStyle>(style_);
        std::u16string label = expandTemplate(*style, level, countUpTo(paragraph, level));
        if (!withFontMark || label.empty()) return label;
        // The parameter of the same name hides the function, so the call has to be qualified.
        return tavro::withFontMark(label, style->GetListStyleProperty(level)->GetFontID(), GetDocument());
    });
}

double CTavroList::GetLabelWidth(TavroRef paragraph) const {
    std::u16string const label = GenerateLevelText(paragraph);
    if (label.empty()) return 0.0;
    return orOnFailure(0.0, [&] {
        auto const style = openForRead<CTavroListStyle>(style_);
        CTavroGlyphCalculator calculator(GetDocument());
        // labelWidth measures in the calculator's current state, so the level's text settings must
        // be in place first.
        calculator.UpdateCurrentTextState(*style->GetListStyleProperty(levelOf(paragraph)));
        return labelWidth(label, calculator);
    });
}
