// The character properties that hold at an item of a paragraph.
//
// An item's set has only what the item changes; every other movable property comes from the nearest item before it that
// sets it. A lookup walks back that far, so to visit all items, carry one `CTextStyleTraits` forward instead.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tavro/text/paragraph.h"

/// The state of a search for several properties at once: see `CTavroParagraph::FindLastOccurenceOfProperties`. A number
/// beyond the last property id is never required and never set.
class TAVRO_API CTavroParPropertySet {
    using ID = CTavroTextPropertyID;

public:
    explicit CTavroParPropertySet(CTavroParagraph const* paragraph) noexcept : paragraph_(paragraph) {}

    /// Whether the search was made for that paragraph.
    bool IsOk(CTavroParagraph const* paragraph) const noexcept { return paragraph == paragraph_; }
    /// No effect on a property that is required or settled already.
    void RequireProperty(ID const& id) noexcept;
    bool IsRequired(ID const& id) const noexcept { return indexOf(id) < kIdCount && required_[indexOf(id)]; }
    bool NoneRequired() const noexcept { return requiredCount_ == 0; }

    /// Settles a property, which must be a required one, with the item that holds it or with null.
    void SetProperty(ID const& id, CTavroParItem const* item) noexcept;
    bool IsSet(ID const& id) const noexcept { return indexOf(id) < kIdCount && set_[indexOf(id)]; }
    /// The item that was found; null for none.
    CTavroParItem const* GetProperty(ID const& id) const noexcept { return IsSet(id) ? found_[indexOf(id)] : nullptr; }

private:
    static constexpr std::size_t kIdCount = static_cast<std::size_t>(ID::PageRef) + 1;
    static constexpr std::size_t indexOf(ID id) noexcept { return static_cast<std::size_t>(id); }

    std::array<CTavroParItem const*, kIdCount> found_{};
    std::array<bool, kIdCount> required_{};
    std::array<bool, kIdCount> set_{};
    std::uint32_t requiredCount_ = 0;
    CTavroParagraph const* paragraph_;
};

namespace tavro {

/// An item of the paragraph that goes with it. At the end of the items, the values are those that a new item inherits.
using ParItemPlace = CTavroParagraph::ConstItemIterator;

/// 0 by default. An item that sets the id 0 counts as one that sets none.
TAVRO_API std::uint32_t GetTavroParItemStyleID(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API std::uint32_t GetTavroParItemFontID(CTavroParagraph const& paragraph, ParItemPlace item);

/// `kNoColor` by default.
TAVRO_API std::uint32_t GetTavroParItemColor(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API std::uint32_t GetTavroParItemBgColor(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API std::uint32_t GetTavroParItemOutlineColor(CTavroParagraph const& paragraph, ParItemPlace item);

/// Points; 0 by default.
TAVRO_API double GetTavroParItemFontSize(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API double GetTavroParItemCharSpacing(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API double GetTavroParItemWordSpacing(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API double GetTavroParItemRize(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API double GetTavroParItemOutlineWidth(CTavroParagraph const& paragraph, ParItemPlace item);
/// Percent; 100 by default.
TAVRO_API double GetTavroParItemScale(CTavroParagraph const& paragraph, ParItemPlace item);

/// 0 by default.
TAVRO_API std::uint32_t GetTavroParItemWeigth(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API std::uint32_t GetTavroParItemItalic(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API std::uint32_t GetTavroParItemSmallCaps(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API std::uint32_t GetTavroParItemLinkID(CTavroParagraph const& paragraph, ParItemPlace item);
TAVRO_API std::uint32_t GetTavroParItemRightToLeft(CTavroParagraph const& paragraph, ParItemPlace item);

/// Each answers the effect's type: by default `st_NoEffect`, but 0 for the shadow. `color` is `kNoColor` by default.
TAVRO_API std::uint32_t GetTavroParItemUnderline(CTavroParagraph const& paragraph, ParItemPlace item,
                                                 std::uint32_t& color);
TAVRO_API std::uint32_t GetTavroParItemStrikeThrough(CTavroParagraph const& paragraph, ParItemPlace item,
                                                     std::uint32_t& color);
TAVRO_API std::uint32_t GetTavroParItemShadow(CTavroParagraph const& paragraph, ParItemPlace item,
                                              std::uint32_t& color);

/// Whether the item itself sets all three of highlight, underline and strike-through, to whatever value.
TAVRO_API bool IsTavroParItemWithTextEffect(CTavroParItem const& item) noexcept;

}  // namespace tavro
