#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tavro/export.h"
#include "tavro/folix/glyph_form.h"
#include "tavro/text/paragraph.h"

class IPhysicalFont;

/// Prepares a paragraph for layout and steps through it glyph by glyph. A glyph is one UTF-16 unit, a surrogate pair,
/// or an item without text, such as an inline object.
class TAVRO_API CTavroParGlyphProcessor {
public:
    /// Stands on one glyph. It stays valid while the paragraph is open and its items are not changed.
    class TAVRO_API CParPosition {
    public:
        using ItemIterator = CTavroParagraph::ItemIterator;

        /// Has no paragraph, and so is at the end.
        CParPosition() = default;
        CParPosition(CTavroParagraph* paragraph, ItemIterator item, std::uint64_t offset) noexcept
            : paragraph_(paragraph), item_(item), offset_(offset) {}

        CTavroParagraph* GetParagraph() const noexcept { return paragraph_; }
        ItemIterator GetIt() const noexcept { return item_; }
        std::uint64_t GetCharOffset() const noexcept { return offset_; }
        bool IsAtEndIt() const;
        bool IsInlineObject() const;

        /// Moves one glyph on, which may be to the end. False when the position was at the end already.
        bool NextItem();

        /// The glyph's text; empty at the end and on an inline object.
        std::u16string GetGlyphUnicodes_NoSmallCaps() const;
        /// The text from `from` up to `to`. When `to` is the end, only the rest of `from`'s item.
        static std::u16string GetGlyphUnicodes_NoSmallCaps(CParPosition const& from, CParPosition const& to);
        /// The same, in capitals where the run is in small capitals. `changed` tells that the text is to be measured
        /// at the reduced size, which a single space is too.
        std::u16string GetGlyphUnicodes(bool& changed) const;
        static std::u16string GetGlyphUnicodes(CParPosition const& from, CParPosition const& to, bool& changed);

        /// Whether there is something to draw: a text that is not one special character.
        bool IsExistingGlyph() const;
        static bool IsExistingGlyph(std::u16string const& text, bool inlineObject);
        /// The end, inline objects and hyphens count as breaks.
        bool IsWordBreak() const;
        static bool IsWordBreak(std::u16string const& text, bool inlineObject, bool hyphenBreaks);
        /// Whether the text is a surrogate pair or its first half.
        static bool CanBeLigature(std::u16string const& text);

        /// The glyph in the run's font, or `IPhysicalFont::kNoGlyph`.
        std::uint32_t GetGlyphIndex() const;
        static std::uint32_t GetGlyphIndex(std::u16string const& text, bool inlineObject, IPhysicalFont const* font,
                                           EGlyphForm form);

        /// The form that the glyph's place in its word asks for, whether or not it is Arabic. In a left-to-right
        /// paragraph the text is taken to be in visual order: a word starts with its final form.
        EGlyphForm GetGlyphForm() const;

    private:
        CParPosition next() const;
        std::u16string_view glyphText() const;
        bool followsBreak() const;

        CTavroParagraph* paragraph_ = nullptr;
        ItemIterator item_{};
        std::uint64_t offset_ = 0;
    };

    /// Preprocessing changes the paragraph, which must be open for writing: inline objects and stretches of Arabic get
    /// items of their own, and Arabic neighbours that look alike become one item as wide as both were.
    CTavroParGlyphProcessor(CTavroParagraph& paragraph, bool preprocess);
    virtual ~CTavroParGlyphProcessor();

    bool Successfully() const noexcept { return successful_; }
    CParPosition GetFirstItem() const;

    /// The form of an Arabic letter in a text in logical order; `Isolated` for any other character.
    static EGlyphForm getGlyphForm(std::u16string const& text, std::uint64_t index);
    /// Whether the environment had the variable TavroGlyphFormDetectionEnabled, with any value, when this was first
    /// asked. Without it every form is `Isolated`.
    static bool isGlyphFormDetectionEnabled();

private:
    static bool DoPreprocessing(CTavroParagraph& paragraph);

    CTavroParagraph* paragraph_;
    bool successful_;
};
