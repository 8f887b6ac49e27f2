#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "tavro/layout/layout_objects.h"
#include "tavro/layout/text_line.h"

/// A paragraph as lines. `width` is the room that the lines have; filling sets `height`, spacing included.
template <class Object, class Position>
class TAVRO_API TParagraphLayoutObj : public TLayoutObj<Object> {
public:
    using Line = TTextLineLayoutObj<Object, Position>;

    using TLayoutObj<Object>::TLayoutObj;

    /// Shrinks or grows to the farthest edges of the lines, measured from the origin. Without lines, or with one that
    /// has no words, the size stays.
    bool UpdateSize() override {
        constexpr double kNoSize = std::numeric_limits<double>::lowest();
        auto const hasBounds = [](auto const& line) { return line && ComputeTextLineBounds(*line); };
        if (lines.empty() || !std::ranges::all_of(lines, hasBounds)) {
            return this->width != kNoSize && this->height != kNoSize;
        }
        this->width = this->height = kNoSize;
        for (auto const& line : lines) {
            this->width = std::max({this->width, line->box.left, line->box.right});
            this->height = std::max({this->height, line->box.top, line->box.bottom});
        }
        return true;
    }

    /// Each makes a line that the caller owns.
    virtual Line* CreateTextLine(typename Line::StartValue const& startValue, CTavroRect const& box) = 0;
    virtual Line* CreateEmptyTextLine() = 0;
    /// Called at the end of every fill.
    virtual void OnFillDone() = 0;

    std::vector<boost::shared_ptr<Line>> lines;
};

/// The layout of a `CTavroParagraph`. The paginator makes one for each paragraph that it places; one also works alone:
///
///     CTavroParagraphLayoutObj layout({}, /*width=*/468.0, /*height=*/0.0, paragraph);
///     layout.Recalculate();
///
/// Whatever reads the paragraph needs an active transaction.
class TAVRO_API CTavroParagraphLayoutObj : public TParagraphLayoutObj<void, tavro::LayoutPosition> {
public:
    using TParagraphLayoutObj::TParagraphLayoutObj;

    Line* CreateTextLine(Line::StartValue const& startValue, CTavroRect const& box) override;
    Line* CreateEmptyTextLine() override;
    void OnFillDone() override;
    virtual void ClearLines();
    virtual bool IsListParagraph() const;

    /// Fills the lines afresh, aligned, and breaking after hyphens too. This may split and join the paragraph's items.
    /// No line is left when the reference names no paragraph or the width is not above 0.
    void Recalculate();

    /// The paragraph's tab stops from left to right, no two at one place. A hanging indent counts as a left stop, and
    /// in a list so does a first-line indent. None when the reference names no paragraph.
    std::vector<CTabulatorPosInfo> getParTabsInPoints_ParCoordinateSystem() const;
    static std::vector<CTabulatorPosInfo> getParTabsInPoints_ParCoordinateSystem(TavroRef paragraph);

    bool hasTabOrInlineObj() const;
    static bool hasTabOrInlineObj(TavroRef paragraph);

    /// Adds and erases tab characters so that each word follows as many as there are stops in the gap before it. The
    /// gap runs to the word from the character after the word before (a label holds none), or from the start of the
    /// line; after a label it also holds the tab that layout puts there, unless the list's model puts none. Missing
    /// tabs go into a new item before the word's item; surplus ones are erased from the start of the gap, and the rest
    /// of its text stays, except that a gap of tabs alone after a word keeps one, which keeps the two words apart. The
    /// paragraph's first word, and a word that shares its item with the word before it, are left alone. New tabs take
    /// `fontId` where the word has no font. False, and no change, while tab update is off, for the font id 0, and
    /// without a paragraph.
    bool updateParContentTabs(std::uint32_t fontId);
    /// Off at first.
    void SetTabUpdateEnabled(bool enabled) noexcept { tabUpdateEnabled_ = enabled; }
    bool IsTabUpdateEnabled() const noexcept { return tabUpdateEnabled_; }

private:
    bool tabUpdateEnabled_ = false;
};
