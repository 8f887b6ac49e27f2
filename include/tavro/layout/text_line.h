// The lines of a paragraph that has been laid out, and their words.
//
// x counts from the paragraph's origin: its left indent, plus the first-line indent when that is negative. y counts
// down from the paragraph's top. Positions are iterators into the paragraph: once one of its items has been deleted, or
// undo has restored it, lay it out again before using them.
#pragma once

#include <array>
#include <boost/smart_ptr/shared_ptr.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tavro/folix/geometry.h"
#include "tavro/text/paragraph.h"

/// What stands on a line as one piece: a word, a list label or an inline object.
template <class Object, class Position>
class TAVRO_API TWordLayoutObj {
public:
    TWordLayoutObj(CTavroRect const& box, Position const& start, Position const& end, Object const* paragraph) noexcept
        : box(box), start(start), end(end), paragraph(paragraph) {}
    virtual ~TWordLayoutObj() = default;

    virtual std::u16string GetText() const = 0;
    virtual bool IsInlineObject() const { return false; }

    /// `top` is the ascent and `bottom` the descent, both moved by the line's place, so `top` is the greater.
    CTavroRect box;
    Position start;
    Position end;  ///< On the last glyph, not after it.
    Object const* paragraph;
};

/// A list label. Its positions are the start of the paragraph.
template <class Object, class Position>
class TAVRO_API TListItemLayoutObj : public TWordLayoutObj<Object, Position> {
public:
    TListItemLayoutObj(CTavroRect const& box, Position const& start, Position const& end, Object const* paragraph,
                       std::u16string label)
        : TWordLayoutObj<Object, Position>(box, start, end, paragraph), label(std::move(label)) {}

    std::u16string GetText() const override { return label; }

    std::u16string label;
};

/// An inline object. The item at its position has the shape's id.
template <class Object, class Position>
class TAVRO_API TInlineItemLayoutObj : public TWordLayoutObj<Object, Position> {
public:
    using TWordLayoutObj<Object, Position>::TWordLayoutObj;

    std::u16string GetText() const override { return {}; }
    bool IsInlineObject() const override { return true; }
};

/// A tab stop in a paragraph's own coordinates.
struct CTabulatorPosInfo {
    CTabulatorType type = CTabulatorType::Left;
    double position = 0.0;

    bool operator==(CTabulatorPosInfo const&) const = default;
};

/// One line of a paragraph. Spaces are only the gaps between its words.
template <class Object, class Position>
class TAVRO_API TTextLineLayoutObj {
public:
    using Word = TWordLayoutObj<Object, Position>;
    /// Whatever the maker of a line wants to keep with it; the library never reads it.
    using StartValue = std::array<std::uint64_t, 2>;

    TTextLineLayoutObj() = default;
    TTextLineLayoutObj(StartValue const& startValue, CTavroRect const& box) noexcept
        : startValue(startValue), box(box) {}
    virtual ~TTextLineLayoutObj() = default;

    /// Leaves only the remaining width and the offset.
    virtual void Clear() {
        startValue = {};
        box = {};
        words.clear();
        tabs.clear();
        start.reset();
        end.reset();
    }

    StartValue startValue{};
    /// Unlike a word's, its `top` is the smallest y and its `bottom` the largest. All 0 for a line without words.
    CTavroRect box;
    std::vector<boost::shared_ptr<Word>> words;
    double remainingWidth = 0.0;          ///< After the last word, space or tab, before alignment.
    double offset = 0.0;                  ///< How far alignment has moved the words.
    std::vector<CTabulatorPosInfo> tabs;  ///< The stop that each tab went to; 0 for a tab that found none.
    std::optional<Position> start;
    /// One character before the next line's start. Where that starts an item, it is the end of the item before, or the
    /// offset -1 when there is none.
    std::optional<Position> end;
};

namespace tavro {

using LayoutPosition = CTavroParagraph::CConstParPosition;
using LayoutWord = TWordLayoutObj<void, LayoutPosition>;
using LayoutLine = TTextLineLayoutObj<void, LayoutPosition>;

}  // namespace tavro

// The classes that line filling makes, over positions in a paragraph.

/// A word of a paragraph; its text is read from the paragraph when asked for.
class TAVRO_API CTavroParWordLayoutObj : public tavro::LayoutWord {
public:
    using TWordLayoutObj::TWordLayoutObj;

    /// Reads the paragraph in the active transaction; empty when it cannot be opened.
    std::u16string GetText() const override;
};

/// A paragraph's list label, with the text that it had when laid out.
class TAVRO_API CTavroParListItemLayoutObj : public TListItemLayoutObj<void, tavro::LayoutPosition> {
public:
    using TListItemLayoutObj::TListItemLayoutObj;
};

/// An inline object of a paragraph.
class TAVRO_API CTavroParInlineObjLayout : public TInlineItemLayoutObj<void, tavro::LayoutPosition> {
public:
    using TInlineItemLayoutObj::TInlineItemLayoutObj;
};

/// A line of a paragraph.
class TAVRO_API CTavroTextLineLayoutObj : public tavro::LayoutLine {
public:
    using TTextLineLayoutObj::TTextLineLayoutObj;
};

/// Sets the line's box to the bounds of its words, widened to its tabs. False, and no change, without words.
TAVRO_API bool ComputeTextLineBounds(tavro::LayoutLine& line);
/// Null changes nothing.
TAVRO_API void AddWordToLine(tavro::LayoutLine& line, boost::shared_ptr<tavro::LayoutWord> word);
/// Moves the words, and the box with them, so that they stand `offset` from where line filling put them.
TAVRO_API void SetLineOffset(tavro::LayoutLine& line, double offset);
TAVRO_API void SetLineEndPosition(tavro::LayoutLine& line, tavro::LayoutPosition const& position);
