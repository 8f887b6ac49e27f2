// A paragraph's tab stops in layout coordinates, and bringing its tab characters in line with them.
#include <algorithm>
#include <cstddef>
#include <iterator>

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

/// Visits the words of a paragraph in their order and rewrites the tabs before each.
class TabRewriter {
public:
    TabRewriter(CTavroParagraph& paragraph, Stops stops, std::uint32_t fallbackFontId)
        : paragraph_(paragraph),
          stops_(std::move(stops)),
          fallbackFontId_(fallbackFontId),
          end_(paragraph.GetLastItem().item),
          previousWordItem_(end_) {}

    void rewriteLine(LayoutLine const& line, bool isFirstLine) {
        if (!line.start || line.start->paragraph != &paragraph_) return;
        double const indent = paragraph_.GetFirstLineIndentInPoints();
        double previousEdge = std::max(isFirstLine ? indent : -indent, 0.0);
        // An item that still holds a word of the line before is no tab item, whatever it starts with.
        bool const startsInUsedItem = line.start->item == previousWordItem_ && line.start->offset > 0;
        ItemPlace gap = startsInUsedItem ? after(line.start->item) : line.start->item;

        // After a label the layouter puts a tab of its own, which the text does not hold.
        bool const startsWithLabel = isFirstLine && !line.words.empty() && isLabel(*line.words.front());
        for (std::size_t index = 0; index < line.words.size(); ++index) {
            LayoutWord const& word = *line.words[index];
            // The paragraph's first word, often its label, is left alone.
            bool const isFirstWord = isFirstLine && index == 0;
            bool const followsLabel = startsWithLabel && index == 1;
            if (!isFirstWord) rewriteGap(gap, word.start, stopsBetween(stops_, previousEdge, word.box) - followsLabel);
            previousEdge = word.box.right;
            previousWordItem_ = word.end.item;
            gap = after(word.end.item);
        }
    }

private:
    ItemPlace after(ItemPlace item) const { return item == end_ ? item : std::next(item); }
    /// The paragraph is open for writing; only the layout's iterators are const.
    static CTavroParItem& writable(ItemPlace item) { return const_cast<CTavroParItem&>(*item); }
    static bool startsWithTab(ItemPlace item) { return item->GetTextRef().starts_with(u'\t'); }
    static bool isLabel(LayoutWord const& word) {
        return dynamic_cast<TListItemLayoutObj<void, LayoutPosition> const*>(&word) != nullptr;
    }

    void rewriteGap(ItemPlace gap, LayoutPosition const& word, std::ptrdiff_t wanted) {
        if (word.item == previousWordItem_) {
            if (word.offset > 0) return;
            gap = word.item;
        }
        std::ptrdiff_t missing = wanted;
        for (ItemPlace item = gap; item != word.item && item != end_; ++item) missing -= startsWithTab(item);
        for (ItemPlace item = gap; item != word.item && item != end_ && missing < 0; ++item) {
            if (!startsWithTab(item)) continue;
            writable(item).GetTextRef().clear();
            ++missing;
        }
        if (missing > 0 && word.item != end_) insertTabs(word.item, static_cast<std::size_t>(missing));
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
    ItemPlace end_;
    ItemPlace previousWordItem_;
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
