#include "text/fonts/arabic_runs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "tavro/folix/char_set_detector.h"
#include "tavro/text/glyph_calculator.h"
#include "tavro/text/par_split.h"
#include "tavro/text/paragraph.h"

namespace tavro {
namespace {

using ItemIterator = CTavroParagraph::ItemIterator;

constexpr double kSizeTolerance = 0.01;
constexpr double kMinTextScale = 1.0;
constexpr double kMaxTextScale = 600.0;

bool isArabic(char16_t unit) { return CCharSetDetector::IsArabicCharacter(unit); }

bool isArabic(CTavroParItem const& item) { return !item.GetTextRef().empty() && isArabic(item.GetTextRef().front()); }

/// Works from the end of the text, so that what is still to be looked at stays in `item`.
bool splitOffArabic(ItemIterator item, CTavroParagraph& paragraph) {
    std::u16string const& text = item->GetTextRef();
    bool found = false;
    for (auto start = text.size(); start > 0;) {
        auto end = start;
        while (end > 0 && !isArabic(text[end - 1])) --end;
        start = end;
        while (start > 0 && isArabic(text[start - 1])) --start;
        if (start == end) break;
        SplitTavroParByCharInterval(item, start, end - start, paragraph);
        found = true;
    }
    return found;
}

/// The effective properties of a run that matter for merging, carried along so that no run searches backwards.
struct RunLook {
    std::uint32_t fontId = 0;
    std::uint32_t italic = 0;
    std::uint32_t weight = 0;
    std::uint32_t smallCaps = 0;
    double fontSize = 0.0;
    double textScale = CTavroTextStyleSet::kUnscaled;
    double charSpacing = 0.0;

    /// The look of the item after the one that has this look.
    RunLook followedBy(CTavroParItem const& item) const {
        RunLook look = *this;
        if (item.GetFontID() != 0) look.fontId = item.GetFontID();
        item.GetItalic(look.italic);
        item.GetFontWeight(look.weight);
        item.GetSmallCaps(look.smallCaps);
        item.GetFontSize(look.fontSize);
        item.GetTextScale(look.textScale);
        item.GetCharSpacing(look.charSpacing);
        return look;
    }

    bool mergesWith(RunLook const& other) const {
        return fontId == other.fontId && italic == other.italic && weight == other.weight &&
               smallCaps == other.smallCaps && std::abs(fontSize - other.fontSize) <= kSizeTolerance;
    }
};

/// How often each letter occurs in a text. A run that grows merge by merge is measured again after each, and this way
/// that costs no more for a long run than for a short one.
class LetterCounts {
public:
    void add(std::u16string_view text) {
        for (char16_t const letter : text) ++counts_[letter];
        total_ += static_cast<double>(text.size());
    }

    double total() const { return total_; }

    double advances(CTavroGlyphCalculator const& calculator) const {
        double sum = 0.0;
        for (auto const& [letter, count] : counts_) {
            sum += count * calculator.CalculateGlyphWidthByUnicode(letter, EGlyphForm::Isolated, /*scaled=*/true);
        }
        return sum;
    }

    double spacedWidth(CTavroGlyphCalculator const& calculator) const {
        return advances(calculator) + total_ * calculator.GetCurrentCharSpacing();
    }

private:
    std::map<char16_t, double> counts_;
    double total_ = 0.0;
};

class ArabicMerger {
public:
    explicit ArabicMerger(CTavroParagraph& paragraph)
        : end_(paragraph.GetLastItem().item), calculator_(paragraph.GetDocument()) {}

    /// Merges the item into the next where they agree. Takes every item, in order.
    void visit(ItemIterator item) {
        calculator_.UpdateCurrentTextState(*item);
        look_ = look_.followedBy(*item);
        auto const next = std::next(item);
        if (next != end_ && isArabic(*item) && isArabic(*next) && look_.mergesWith(look_.followedBy(*next))) {
            merge(*item, next);
        } else {
            letters_ = {};
        }
    }

private:
    CTavroGlyphCalculator calculatorFor(CTavroParItem const& next) const {
        auto calculator = calculator_;
        calculator.UpdateCurrentTextState(next);
        return calculator;
    }

    static void pinScaleAndSpacing(CTavroParItem& item, RunLook const& before) {
        auto const look = before.followedBy(item);
        item.SetTextScale(look.textScale);
        item.SetCharSpacing(look.charSpacing);
    }

    void merge(CTavroParItem& item, ItemIterator next) {
        auto const nextLook = look_.followedBy(*next);
        if (auto const after = std::next(next); after != end_) pinScaleAndSpacing(*after, nextLook);

        if (letters_.total() == 0.0) letters_.add(item.GetTextRef());
        LetterCounts nextLetters;
        nextLetters.add(next->GetTextRef());
        double const width = letters_.spacedWidth(calculator_) + nextLetters.spacedWidth(calculatorFor(*next));
        double const scaleSum = nextLetters.total() * nextLook.textScale + letters_.total() * look_.textScale;

        letters_.add(next->GetTextRef());
        next->GetTextRef() = std::exchange(item.GetTextRef() += next->GetTextRef(), {});
        next->SetTextScale(std::clamp(scaleSum / letters_.total(), kMinTextScale, kMaxTextScale));
        next->SetCharSpacing((width - letters_.advances(calculatorFor(*next))) / letters_.total());
    }

    ItemIterator end_;
    CTavroGlyphCalculator calculator_;
    RunLook look_;
    LetterCounts letters_;  ///< Of the item to visit, when a merge made it; else none.
};

}  // namespace

bool isolateArabicRuns(CTavroParagraph& paragraph) {
    bool found = false;
    for (auto item = paragraph.GetFirstItem().item; item != paragraph.GetItems().end();)
        found |= splitOffArabic(item++, paragraph);
    return found;
}

void mergeArabicRuns(CTavroParagraph& paragraph) {
    ArabicMerger merger(paragraph);
    for (auto item = paragraph.GetFirstItem().item; item != paragraph.GetItems().end(); ++item) merger.visit(item);
}

}  // namespace tavro
