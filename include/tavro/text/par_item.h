#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tavro/text/text_style_set.h"

struct TavroTextInfo;

/// One run of a paragraph: a text with the character properties that it sets. It may also, or only, stand for an inline
/// shape, a hyperlink, a field or one end of a bookmark. Items are plain values.
class TAVRO_API CTavroParItem final : public CTavroTextStyleSet {
    using ID = CTavroTextPropertyID;

public:
    /// The text rendering modes of PDF.
    enum class RenderingMode : std::uint32_t {
        Fill = 0,
        Stroke = 1,
        FillAndStroke = 2,
        Invisible = 3,
        FillAndClip = 4,
        StrokeAndClip = 5,
        FillStrokeAndClip = 6,
        Clip = 7,
    };

    /// The text state of a page description, from which an importer starts an item. Lengths are points.
    struct SGrStateInfo {
        static constexpr std::uint32_t kNoFont = 0xFFFFFFFF;

        std::uint32_t fontId = kNoFont;
        std::uint32_t fillColor = 0;
        std::uint32_t strokeColor = 0;
        std::uint32_t italic = 0;
        std::uint32_t weight = kNormalWeight;
        RenderingMode renderingMode = RenderingMode::Fill;
        std::uint32_t rightToLeft = 0;
        double fontSize = 0.0;
        double charSpacing = 0.0;
        double wordSpacing = 0.0;
        double rise = 0.0;
        double lineWidth = 0.0;
        double horizontalScale = kUnscaled;
    };

    /// Makes `item` an empty item with the properties of `state`. False, leaving it a default item, without a font.
    static bool InitParItem(SGrStateInfo const& state, CTavroParItem& item);

    char16_t const* GetText() const noexcept { return text_.c_str(); }
    std::u16string& GetTextRef() noexcept { return text_; }
    std::u16string const& GetTextRef() const noexcept { return text_; }
    std::size_t GetContentLength() const noexcept { return text_.size(); }
    void SetText(std::u16string const& text) { text_ = text; }
    /// Null changes nothing.
    void SetText(char16_t const* text);
    /// Removes every occurrence; whether there was one.
    bool EraseChar(char16_t character) { return std::erase(text_, character) > 0; }
    /// No text and no inline shape.
    bool IsContentEmpty() const noexcept { return text_.empty() && GetInlineShapeID() == 0; }

    /// Whether the item ended a line in the source document.
    bool IsEndOfLine() const noexcept { return endOfLine_; }
    void SetEndOfLine(bool endOfLine) noexcept { endOfLine_ = endOfLine; }

    void CopyProperties(CTavroParItem const& other) { CopyObject(other); }
    bool IsTheSameProperties(CTavroParItem const& other) const noexcept { return IsEqual(other); }

    /// The ids are object ids of the paragraph's document.
    bool GetHyperlinkID(std::uint32_t& id) const noexcept { return get(ID::HyperlinkID, id); }
    void SetHyperlinkID(std::uint32_t id) { set(ID::HyperlinkID, id); }
    /// 0 for none.
    std::uint32_t GetInlineShapeID() const noexcept { return valueOrZero(ID::InlineShapeID); }
    void SetInlineShapeID(std::uint32_t id) { set(ID::InlineShapeID, id); }
    bool GetBookmarkStartID(std::uint32_t& id) const noexcept { return get(ID::BookmarkStartID, id); }
    void SetBookmarkStartID(std::uint32_t const& id) { set(ID::BookmarkStartID, id); }
    bool GetBookmarkEndID(std::uint32_t& id) const noexcept { return get(ID::BookmarkEndID, id); }
    void SetBookmarkEndID(std::uint32_t const& id) { set(ID::BookmarkEndID, id); }

    bool GetPageNum(std::uint32_t& field) const noexcept { return get(ID::PageNum, field); }
    void SetPageNum(std::uint32_t field) { set(ID::PageNum, field); }
    bool GetTotalPages(std::uint32_t& field) const noexcept { return get(ID::TotalPages, field); }
    void SetTotalPages(std::uint32_t field) { set(ID::TotalPages, field); }
    bool GetPageRef(std::uint32_t& target) const noexcept { return get(ID::PageRef, target); }
    void SetPageRef(std::uint32_t target) { set(ID::PageRef, target); }

    /// Fills the record from the item's own properties, with defaults for the rest; nothing is inherited from earlier
    /// items, and the font is left to the caller. The flag has no effect. False when memory is out.
    bool getTavroTextInfo(TavroTextInfo& info, bool) const;

    virtual std::uint64_t SizeOf(bool all) const;

private:
    std::u16string text_;
    bool endOfLine_ = false;
};
