// The first stages of laying a paragraph out: its text is measured and cut into elements, and each element gets its x.
// Lengths are points, and x counts from the paragraph's origin.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <utility>
#include <vector>

#include "tavro/layout/text_line.h"

class CTavroGlyphCalculator;

namespace ParagraphLayouter {

/// A piece of a paragraph that is never split.
class TAVRO_API CElement {
public:
    enum class Type : std::uint32_t { List = 0, Word = 1, Space = 2, InlineObject = 3, Tabulation = 4 };

    virtual ~CElement() = default;
    virtual Type GetType() const = 0;
    virtual double GetWidth() const { return 0.0; }
    /// Where it starts in the paragraph.
    virtual tavro::LayoutPosition const& GetPosition() const = 0;

    double x = 0.0;
    /// It went to the next line, which a hanging indent can start to the right of where the line before ended.
    bool wraps = false;
};

/// A run of glyphs between spaces, tabs and inline objects, measured in one piece.
class TAVRO_API CWord : public CElement {
public:
    CWord(double width, double ascent, double descent, tavro::LayoutPosition const& start,
          tavro::LayoutPosition const& end) noexcept
        : width(width), ascent(ascent), descent(descent), start(start), end(end) {}

    Type GetType() const override { return Type::Word; }
    double GetWidth() const override { return width; }
    tavro::LayoutPosition const& GetPosition() const override { return start; }

    double width;
    double ascent;   ///< The greatest since the last hard break, not only this word's.
    double descent;  ///< Likewise; at most 0.
    tavro::LayoutPosition start;
    tavro::LayoutPosition end;  ///< On the last glyph.
};

/// A list label.
class TAVRO_API CList : public CWord {
public:
    CList(double width, double ascent, double descent, tavro::LayoutPosition const& position, std::u16string label)
        : CWord(width, ascent, descent, position, position), label(std::move(label)) {}

    Type GetType() const override { return Type::List; }

    std::u16string label;
};

/// One U+0020.
class TAVRO_API CSpace : public CElement {
public:
    CSpace(double width, double descent, tavro::LayoutPosition const& position) noexcept
        : width(width), descent(descent), start(position), end(position) {}

    Type GetType() const override { return Type::Space; }
    double GetWidth() const override { return width; }
    tavro::LayoutPosition const& GetPosition() const override { return start; }

    double width;
    double descent;
    tavro::LayoutPosition start;
    tavro::LayoutPosition end;
};

/// A shape that stands in the text. `top` and `bottom` are those of its bounds, and stand for ascent and descent.
class TAVRO_API CInlineObject : public CElement {
public:
    CInlineObject(double width, double top, double bottom, tavro::LayoutPosition const& position) noexcept
        : width(width), top(top), bottom(bottom), position(position) {}

    Type GetType() const override { return Type::InlineObject; }
    double GetWidth() const override { return width; }
    tavro::LayoutPosition const& GetPosition() const override { return position; }

    double width;
    double top;
    double bottom;
    tavro::LayoutPosition position;
};

/// A tab. Its x and its kind become those of the stop that it goes to; x stays 0 when it finds none.
class TAVRO_API CTabulation : public CElement {
public:
    explicit CTabulation(tavro::LayoutPosition const& position) noexcept : position(position) {}

    Type GetType() const override { return Type::Tabulation; }
    tavro::LayoutPosition const& GetPosition() const override { return position; }

    bool fixed = false;  ///< The text after a right tab does not fit before the stop, and so is not moved up to it.
    CTabulatorType kind = CTabulatorType::Left;
    tavro::LayoutPosition position;
};

/// The elements between two hard line breaks, in text order. It owns them.
class TAVRO_API CLinesBlock {
    struct Destroy {
        void operator()(CElement* element) const noexcept { std::destroy_at(element); }
    };

public:
    /// The elements are made in `arena`, which must outlive the block.
    explicit CLinesBlock(std::pmr::monotonic_buffer_resource& arena) noexcept : arena_(&arena), elements_(&arena) {}
    virtual ~CLinesBlock();

    /// Appends an element made from the arguments.
    template <class Element, class... Arguments>
    void Add(Arguments&&... arguments) {
        auto* const element = static_cast<Element*>(arena_->allocate(sizeof(Element), alignof(Element)));
        elements_.push_back(Owned(std::construct_at(element, std::forward<Arguments>(arguments)...)));
        hasTab_ = hasTab_ || std::is_same_v<Element, CTabulation>;
        wordCount_ += std::is_same_v<Element, CWord>;
    }

    std::size_t Size() const noexcept { return elements_.size(); }
    /// `index` must be less than `Size`.
    CElement& operator[](std::size_t index) noexcept { return *elements_[index]; }
    CElement const& operator[](std::size_t index) const noexcept { return *elements_[index]; }
    bool HasTab() const noexcept { return hasTab_; }
    /// Without the label.
    std::size_t GetWordCount() const noexcept { return wordCount_; }

private:
    using Owned = std::unique_ptr<CElement, Destroy>;

    std::pmr::monotonic_buffer_resource* arena_;
    bool hasTab_ = false;
    std::size_t wordCount_ = 0;
    std::pmr::vector<Owned> elements_;
};

/// The blocks of one paragraph. The elements of a paragraph of usual length fit inside it, without an allocation.
class TAVRO_API CElementsContainer {
public:
    CElementsContainer();
    virtual ~CElementsContainer();

    /// Appends an empty block.
    CLinesBlock& AddBlock();
    void RemoveEmptyBlocks() noexcept;
    std::vector<std::unique_ptr<CLinesBlock>> const& GetBlocks() const noexcept { return blocks_; }

private:
    static constexpr std::size_t kInlineBytes = std::size_t{16} * 1024;

    std::array<std::byte, kInlineBytes> buffer_;
    std::pmr::monotonic_buffer_resource arena_{buffer_.data(), buffer_.size()};
    std::vector<std::unique_ptr<CLinesBlock>> blocks_;
};

/// Where a paragraph's lines start and end. The paragraph must stay open while they are used.
struct TAVRO_API CParagraphParameters {
    /// `width` reaches from the origin to the right indent.
    CParagraphParameters(CTavroParagraph const& paragraph, double width);

    CTavroParagraph const* paragraph;
    double width;
    double continuationX;  ///< Where every line but the first starts.
    double origin;         ///< How far x = 0 lies from the column's edge, from which tab stops count.
    double firstLineX;
};

/// A stretch of a line.
struct LineRange {
    double start = 0.0;
    double end = 0.0;
};

/// Fills `container` with the paragraph's label and text, without empty blocks, and gives every element its x. The
/// paragraph must be open for writing, since the glyph processor prepares it. With `wordBreakFlag` a hyphen ends a
/// word.
TAVRO_API void BuildElements(CElementsContainer& container, CTavroParagraph& paragraph,
                             CParagraphParameters const& parameters, CTavroGlyphCalculator& calculator,
                             bool wordBreakFlag);

/// Places the block's elements from `x` on, then moves the text after each right tab up to its stop.
TAVRO_API void LayoutLinesBlock(CLinesBlock& block, double x, CParagraphParameters const& parameters);

/// Places the elements from index `first` on, starting at `x`, and answers the block's size. What passes the end of
/// `range` wraps to the continuation x; spaces never do, and nothing is split. When both `fallback` and `overflow` are
/// given, the first element to pass the end sets the flag and gets that range to try first.
TAVRO_API std::size_t FillLine(CLinesBlock& block, LineRange range, CParagraphParameters const& parameters,
                               std::size_t first, double x, LineRange const* fallback, bool* overflow);

}  // namespace ParagraphLayouter
