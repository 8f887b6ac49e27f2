// A paragraph's tab stops in layout coordinates, and bringing its tab characters in line with them.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "tavro/core/object_ptr.h"
#include "tavro/core/tracer.h"
#include "tavro/layout/paragraph_layout.h"
#include "tavro/text/par_properties.h"

using namespace tavro;

namespace {

using Stops = std::vector<CTabulatorPosInfo>;
using ItemPlace = CTavroParagraph::ConstItemIterator;

constexpr double kSamePlace = 1e-9;
/// The layouter has no rule for this kind, but text lines up at it by its right edge too.
constexpr CTabulatorType kOtherRightAligned{2};

/// Of the stops at one place, the last stays.
Stops withoutDuplicates(Stops const& sorted) {
    Stops stops;
    for (CTabulatorPosInfo const& stop : sorted) {
        if (!stops.empty() && stop.position - stops.back().position <= kSamePlace) {
            if (stops.back().type != stop.type) {
                CTavroTracer::TraceText(TavroTraceLevel::Details,
                                        u"CTavroParagraphLayoutObj. There is a conflict in a tab collection.");
            }
            stops.pop_back();
        }
        stops.push_back(stop);
    }
    return stops;
}

std::ptrdiff_t stopsBetween(Stops const& stops, double previousEdge, CTavroRect const& word) {
    return std::ranges::count_if(stops, [&](CTabulatorPosInfo const& stop) {
        bool const byRightEdge = stop.type == CTabulatorType::Right || stop.type == kOtherRightAligned;
        double const edge = byRightEdge ? word.right : word.left;
        return stop.position - previousEdge > kSamePlace && edge - stop.position >= -kSamePlace;
    });
}

/// A place in the text between two words: an item and a unit of its text.
struct TextPlace {
    ItemPlace item;
    std::size_t offset = 0;
};

/// Visits the words of a paragraph in their order and rewrites the tabs in the gap before each. Tabs are only erased
/// from gaps already visited, so later places of the layout hold once they are moved back by what their item lost.
class TabRewriter {
public:
    TabRewriter(CTavroParagraph& paragraph, Stops stops, std::uint32_t fallbackFontId)
        : paragraph_(paragraph),
          stops_(std::move(stops)),
          fallbackFontId_(fallbackFontId),
          tabsAfterLabel_(paragraph.GetListModelType() == CListModelType::WithoutTab ? 0 : 1),
          end_(paragraph.GetLastItem().item),
          previousWordItem_(end_),
          erasedItem_(end_) {}

    void rewriteLine(LayoutLine const& line, bool isFirstLine) {
        if (!line.start || line.start->paragraph != &paragraph_) return;
        double const indent = paragraph_.GetFirstLineIndentInPoints();
        double previousEdge = std::max(isFirstLine ? indent : -indent, 0.0);
        TextPlace gap = current(*line.start);
        // Tabs that layout adds to the gap and the text does not hold.
        std::ptrdiff_t layoutTabs = 0;
        // Whether the gap is all that stands between the word and the one before it.
        bool followsWord = false;
        for (std::size_t index = 0; index < line.words.size(); ++index) {
            LayoutWord const& word = *line.words[index];
            // The paragraph's first word, often its label, is left alone.
            if (!isFirstLine || index > 0) {
                rewriteGap(gap, word.start, stopsBetween(stops_, previousEdge, word.box) - layoutTabs, followsWord);
            }
            previousEdge = word.box.right;
            // A label holds no text; layout follows it with a tab of its own.
            if (isLabel(word)) {
                gap = current(word.start);
                layoutTabs = tabsAfterLabel_;
                followsWord = false;
                continue;
            }
            previousWordItem_ = word.end.item;
            gap = current(word.end);
            ++gap.offset;
            layoutTabs = 0;
            followsWord = true;
        }
    }

private:
    /// The paragraph is open for writing; only the layout's iterators are const.
    static CTavroParItem& writable(ItemPlace item) { return const_cast<CTavroParItem&>(*item); }
    static bool isTab(char16_t unit) { return unit == u'\t'; }
    static bool isLabel(LayoutWord const& word) {
        return dynamic_cast<TListItemLayoutObj<void, LayoutPosition> const*>(&word) != nullptr;
    }

    TextPlace current(LayoutPosition const& place) const {
        std::size_t const offset = place.offset;
        return {place.item, place.item == erasedItem_ ? offset - std::min(offset, erasedCount_) : offset};
    }

    void rewriteGap(TextPlace const& gap, LayoutPosition const& word, std::ptrdiff_t wanted, bool followsWord) {
        // A word that shares its item with the word before it is left alone.
        if (word.item == previousWordItem_ && word.offset > 0) return;
        TextPlace const wordPlace = current(word);
        std::ptrdiff_t const tabs = countUnits(gap, wordPlace, isTab);
        std::ptrdiff_t const missing = wanted - tabs;
        if (missing < 0) {
            // Without its last tab the gap would join the two words into one; a tab that finds no stop takes no room.
            bool const keepsWordsApart = followsWord && countUnits(gap, wordPlace, std::not_fn(isTab)) == 0;
            eraseTabs(gap, wordPlace, keepsWordsApart ? std::min(-missing, tabs - 1) : -missing);
        }
        if (missing > 0 && word.item != end_) insertTabs(word.item, static_cast<std::size_t>(missing));
    }

    /// Calls `visit` (item, text, first, last) for the text of each item from `from` up to `to`, until it answers
    /// false.
    template <class Visit>
    void forEachStretch(TextPlace const& from, TextPlace const& to, Visit visit) const {
        for (ItemPlace item = from.item; item != end_; ++item) {
            std::u16string& text = writable(item).GetTextRef();
            std::size_t const last = std::min(item == to.item ? to.offset : text.size(), text.size());
            std::size_t const first = std::min(item == from.item ? from.offset : 0, last);
            if (!visit(item, text, first, last) || item == to.item) return;
        }
    }

    template <class Test>
    std::ptrdiff_t countUnits(TextPlace const& from, TextPlace const& to, Test counts) const {
        std::ptrdiff_t units = 0;
        forEachStretch(from, to, [&](ItemPlace, std::u16string const& text, std::size_t first, std::size_t last) {
            units += std::ranges::count_if(std::u16string_view(text).substr(first, last - first), counts);
            return true;
        });
        return units;
    }

    /// Erases the first `surplus` tabs; whatever else the gap holds stays.
    void eraseTabs(TextPlace const& from, TextPlace const& to, std::ptrdiff_t surplus) {
        forEachStretch(from, to, [&](ItemPlace item, std::u16string& text, std::size_t first, std::size_t last) {
            for (std::size_t offset = first; offset < last && surplus > 0;) {
                if (!isTab(text[offset])) {
                    ++offset;
                    continue;
                }
                text.erase(offset, 1);
                --last;
                --surplus;
                noteErased(item);
            }
            return surplus > 0;
        });
    }

    void noteErased(ItemPlace item) {
        if (item != erasedItem_) {
            erasedItem_ = item;
            erasedCount_ = 0;
        }
        ++erasedCount_;
    }

    void insertTabs(ItemPlace wordItem, std::size_t count) {
        std::uint32_t const fontId = GetTavroParItemFontID(paragraph_, wordItem);
        CTavroParItem tabs;
        tabs.GetTextRef().assign(count, u'\t');
        tabs.SetFontId(fontId != 0 ? fontId : fallbackFontId_);
        // 0 stands for no size, and the word would inherit it as a real one.
        if (double const size = GetTavroParItemFontSize(paragraph_, wordItem); size != 0.0) tabs.SetFontSize(size);
        writable(wordItem).SetFontId(fontId);
        paragraph_.InsertItem(wordItem, tabs);
    }

    CTavroParagraph& paragraph_;
    Stops stops_;
    std::uint32_t fallbackFontId_;
    std::ptrdiff_t tabsAfterLabel_;
    ItemPlace end_;
    ItemPlace previousWordItem_;
    /// The last item that lost tabs, and how many, for the places in it that the layout still gives.
    ItemPlace erasedItem_;
    std::size_t erasedCount_ = 0;
};

}  // namespace

Stops CTavroParagraphLayoutObj::getParTabsInPoints_ParCoordinateSystem() const {
    return getParTabsInPoints_ParCoordinateSystem(reference);
}

Stops CTavroParagraphLayoutObj::getParTabsInPoints_ParCoordinateSystem(TavroRef paragraph) {
    if (!paragraph) return {};
    auto const opened = openForRead<CTavroParagraph>(paragraph);
    if (!opened) return {};

    Stops stops;
    double const indent = opened->GetFirstLineIndentInPoints();
    if (indent < 0.0) stops.push_back({CTabulatorType::Left, -indent});
    if (indent > 0.0 && opened->GetAttachedListRef()) stops.push_back({CTabulatorType::Left, indent});
    if (auto const* const tabs = opened->GetParTabs()) {
        double const origin = opened->GetLeftIndentInPoints() + std::min(indent, 0.0);
        for (auto const& [key, tab] : *tabs) stops.push_back({tab.type, twipsToPoints(tab.position) - origin});
    }
    std::ranges::stable_sort(stops, {}, &CTabulatorPosInfo::position);
    return withoutDuplicates(stops);
}

bool CTavroParagraphLayoutObj::hasTabOrInlineObj() const { return hasTabOrInlineObj(reference); }

bool CTavroParagraphLayoutObj::hasTabOrInlineObj(TavroRef paragraph) {
    if (!paragraph) return false;
    auto const opened = openForRead<CTavroParagraph>(paragraph);
    return opened && std::ranges::any_of(opened->GetItems(), [](CTavroParItem const& item) {
               return item.GetInlineShapeID() != 0 || item.GetTextRef().find(u'\t') != std::u16string::npos;
           });
}

bool CTavroParagraphLayoutObj::updateParContentTabs(std::uint32_t fontId) {
    if (!reference || fontId == 0 || !tabUpdateEnabled_) return false;
    auto const paragraph = openForWrite<CTavroParagraph>(reference);
    if (!paragraph) return false;
    TabRewriter rewriter(*paragraph, getParTabsInPoints_ParCoordinateSystem(), fontId);
    for (auto const& line : lines) rewriter.rewriteLine(*line, line == lines.front());
    return true;
}
