#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tavro/core/units.h"
#include "tavro/export.h"
#include "tavro/tpal/tripwire.h"

class CTavroParItem;
class CTavroParPropertySet;
namespace tavro {
class ItemIndex;
}

/// The character properties. An item inherits the movable ones that it does not set from the items before it; the
/// others mark one item alone.
enum class CTavroTextPropertyID : std::uint8_t {
    StyleID = 1,
    TextColor = 2,
    HighlightColor = 3,
    CharSpacing = 4,
    TextScale = 5,
    FontID = 6,
    FontSize = 7,
    TextRising = 8,
    FontWeight = 9,
    Italic = 10,
    Underline = 11,
    Reserved = 12,  ///< Has no accessor; it only moves with the rest of a set.
    StrikeThrough = 13,
    SmallCaps = 14,
    Shadow = 15,
    WordSpacing = 16,
    OutlineColor = 17,
    OutlineWidth = 18,
    HyperlinkID = 19,
    InlineShapeID = 20,  ///< Not movable.
    PageNum = 21,        ///< Not movable.
    TotalPages = 22,     ///< Not movable.
    RightToLeft = 23,
    BookmarkStartID = 24,  ///< Not movable.
    BookmarkEndID = 25,    ///< Not movable.
    VerticalAlignment = 26,
    PageRef = 27,  ///< Not movable.
};

enum class ETextVerticalAlignment : std::uint32_t { Baseline = 0, Superscript = 1, Subscript = 2 };

/// The character properties that a run, a style or a list label sets: a small value of (id, 32 bits) pairs.
///
/// A getter answers false and leaves its arguments untouched when the property is not set. Lengths are points and the
/// scale is percent; both are kept in thousandths, rounded half away from zero and saturating. A setter given an
/// infinity or a NaN changes nothing.
class TAVRO_API CTavroTextStyleSet {
    using ID = CTavroTextPropertyID;

public:
    /// The type of an underline, strike-through or shadow that is switched off, and the colour of one that has none.
    static constexpr std::uint32_t st_NoEffect = 0xFFFFFFFF;
    static constexpr std::uint32_t kNormalWeight = 400;
    static constexpr std::uint32_t kBoldWeight = 700;
    static constexpr double kUnscaled = 100.0;

    /// One property with its encoded value.
    class TAVRO_API CStyleItem {
    public:
        CStyleItem() = default;
        CStyleItem(std::uint8_t id, std::uint32_t value) noexcept : id_(id), value_(value) {}

        bool operator==(CStyleItem const&) const = default;
        bool IsEqual(CStyleItem const& other) const noexcept { return *this == other; }
        void DuplicateObject(CStyleItem& target) const noexcept { target = *this; }

        std::uint8_t GetID() const noexcept { return id_; }
        void SetID(std::uint8_t id) noexcept { id_ = id; }
        CTavroTextPropertyID GetPropertyID() const noexcept { return CTavroTextPropertyID{id_}; }
        bool IsMovable() const noexcept { return !IsNotMovableProperty(id_); }

        std::uint32_t GetDWORD() const noexcept { return value_; }
        void SetDWORD(std::uint32_t value) noexcept { value_ = value; }
        /// The value as a count of thousandths.
        double GetDouble() const noexcept;
        /// An infinity or a NaN leaves the value as it was.
        void SetDouble(double value) noexcept;

    private:
        std::uint8_t id_ = 0;
        std::uint32_t value_ = 0;
    };

    /// A set resolved into plain fields, starting from what holds when nothing is set.
    struct CTextStyleTraits {
        std::uint32_t styleId = 0;
        std::uint32_t fontId = 0;
        double fontSize = 10.0;
        std::uint32_t textColor = 0;
        double charSpacing = 0.0;
        double wordSpacing = 0.0;
        double textScale = kUnscaled;
        double textRise = 0.0;
        std::uint32_t weight = kNormalWeight;
        bool italic = false;
        std::uint32_t shadowType = st_NoEffect;
        std::uint32_t shadowColor = st_NoEffect;
        std::uint32_t strikeThroughType = st_NoEffect;
        std::uint32_t strikeThroughColor = st_NoEffect;
        bool smallCaps = false;
        std::uint32_t underlineType = st_NoEffect;
        std::uint32_t underlineColor = st_NoEffect;
        std::uint32_t highlightColor = tavro::kNoColor;
        std::uint32_t outlineColor = tavro::kNoColor;
        std::int32_t outlineWidth = 0;  ///< Whole points.
        bool rightToLeft = false;
        ETextVerticalAlignment verticalAlignment = ETextVerticalAlignment::Baseline;

        bool operator==(CTextStyleTraits const&) const = default;
    };

    /// By ascending id.
    std::span<CStyleItem const> GetProperties() const noexcept { return items_; }
    std::size_t GetPropertyCount() const noexcept { return items_.size(); }
    bool CheckProperty(CTavroTextPropertyID id) const noexcept { return GetItem(raw(id)) != nullptr; }
    /// Records `item` as the holder of each of this set's properties that `search` still requires. True as soon as it
    /// requires nothing more; false when the set runs out first or is empty.
    bool CheckProperties(CTavroParPropertySet& search, CTavroParItem const* item) const noexcept;
    /// Whether the set has that id with that very value.
    bool HoldsProperty(CStyleItem const& property) const noexcept;
    bool HasNotMovableProperty() const noexcept;
    bool IsEqual(CTavroTextStyleSet const& other) const noexcept { return items_ == other.items_; }

    /// Stores a property taken from another set.
    void SetProperty(CStyleItem property) { SetItem(property.GetID(), property.GetDWORD()); }
    /// Whether there was one to remove.
    bool RemoveProperty(CTavroTextPropertyID id) noexcept;
    /// Removes every property that `test`, given its `CStyleItem`, holds for.
    template <class Test>
    void RemovePropertiesIf(Test test) {
        std::erase_if(reshape(), test);
    }
    void Clear() noexcept { reshape().clear(); }
    void CopyObject(CTavroTextStyleSet const& other) { reshape() = other.items_; }
    /// Takes the properties of `other`, whose values win. With the flag it leaves out those that are not movable.
    void ForceAddProperties(CTavroTextStyleSet const& other, bool skipNotMovable);
    /// The same, but this set's own values win.
    void AddMissingProperties(CTavroTextStyleSet const& other, bool skipNotMovable);

    /// Writes the fields of the properties that are set and leaves the others.
    void GetTextStyleTraits(CTextStyleTraits& traits) const noexcept;
    std::uint64_t SizeOf() const noexcept;

    /// 0 when not set.
    std::uint32_t GetStyleID() const noexcept { return valueOrZero(ID::StyleID); }
    void SetStyleID(std::uint32_t id) { set(ID::StyleID, id); }
    /// The object id of a `CTavroFont`; 0 when not set.
    std::uint32_t GetFontID() const noexcept { return valueOrZero(ID::FontID); }
    bool GetFontID(std::uint32_t& id) const noexcept { return get(ID::FontID, id); }
    void SetFontId(std::uint32_t id) { set(ID::FontID, id); }
    bool GetFontSize(double& points) const noexcept { return get(ID::FontSize, points); }
    void SetFontSize(double points) { set(ID::FontSize, points); }
    /// 100 to 900.
    bool GetFontWeight(std::uint32_t& weight) const noexcept { return get(ID::FontWeight, weight); }
    void SetFontWeight(std::uint32_t weight) { set(ID::FontWeight, weight); }
    bool GetItalic(std::uint32_t& italic) const noexcept { return get(ID::Italic, italic); }
    void SetItalic(std::uint32_t italic) { set(ID::Italic, italic); }
    bool GetSmallCaps(std::uint32_t& smallCaps) const noexcept { return get(ID::SmallCaps, smallCaps); }
    void SetSmallCaps(std::uint32_t smallCaps) { set(ID::SmallCaps, smallCaps); }
    bool GetRightToLeft(std::uint32_t& rightToLeft) const noexcept { return get(ID::RightToLeft, rightToLeft); }
    void SetRightToLeft(std::uint32_t rightToLeft) { set(ID::RightToLeft, rightToLeft); }

    bool GetCharSpacing(double& points) const noexcept { return get(ID::CharSpacing, points); }
    void SetCharSpacing(double points) { set(ID::CharSpacing, points); }
    bool GetWordSpacing(double& points) const noexcept { return get(ID::WordSpacing, points); }
    void SetWordSpacing(double points) { set(ID::WordSpacing, points); }
    bool GetTextScale(double& percent) const noexcept { return get(ID::TextScale, percent); }
    void SetTextScale(double percent) { set(ID::TextScale, percent); }
    bool GetTextRising(double& points) const noexcept { return get(ID::TextRising, points); }
    void SetTextRising(double points) { set(ID::TextRising, points); }
    bool GetTextVerticalAlignment(ETextVerticalAlignment& alignment) const noexcept;
    void SetTextVerticalAlignment(ETextVerticalAlignment alignment);

    bool GetTextColor(std::uint32_t& color) const noexcept { return get(ID::TextColor, color); }
    void SetTextColor(std::uint32_t color) { set(ID::TextColor, color); }
    /// `tavro::kNoColor` switches the highlight off; of any other colour the low 24 bits are kept.
    bool GetHighlightColor(std::uint32_t& color) const noexcept;
    void SetHighlightColor(std::uint32_t color);
    bool GetOutlineColor(std::uint32_t& color) const noexcept { return get(ID::OutlineColor, color); }
    void SetOutlineColor(std::uint32_t color) { set(ID::OutlineColor, color); }
    bool GetOutlineWidth(double& points) const noexcept { return get(ID::OutlineWidth, points); }
    void SetOutlineWidth(double points) { set(ID::OutlineWidth, points); }

    /// An effect has a type from 0 to 126 and a colour; either may be `st_NoEffect`.
    bool GetUnderline(std::uint32_t& type, std::uint32_t& color) const noexcept;
    void SetUnderline(std::uint32_t type, std::uint32_t color);
    bool GetStrikeThrough(std::uint32_t& type, std::uint32_t& color) const noexcept;
    void SetStrikeThrough(std::uint32_t type, std::uint32_t color);
    bool GetShadowEffect(std::uint32_t& type, std::uint32_t& color) const noexcept;
    void SetShadowEffect(std::uint32_t type, std::uint32_t color);

protected:
    /// Also true for every number that is no property id.
    static bool IsNotMovableProperty(std::uint8_t id) noexcept;
    /// Where the property stands, or would be inserted.
    std::size_t FindItemPos(std::uint8_t id) const noexcept;
    CStyleItem const* GetItem(std::uint8_t id) const noexcept;
    void SetItem(std::uint8_t id, std::uint32_t value);
    void SetItem(std::uint8_t id, double value);

    bool get(ID id, std::uint32_t& value) const noexcept;
    bool get(ID id, double& value) const noexcept;
    std::uint32_t valueOrZero(ID id) const noexcept;
    void set(ID id, std::uint32_t value) { SetItem(raw(id), value); }
    void set(ID id, double value) { SetItem(raw(id), value); }

private:
    friend class tavro::ItemIndex;  // Lays the tripwire.

    static constexpr std::uint8_t raw(ID id) noexcept { return static_cast<std::uint8_t>(id); }
    bool getEffect(ID id, std::uint32_t& type, std::uint32_t& color) const noexcept;
    /// The way to the properties for whatever may add or remove one.
    std::vector<CStyleItem>& reshape() noexcept {
        tripwire_.trip();
        return items_;
    }

    std::vector<CStyleItem> items_;
    mutable tavro::Tripwire tripwire_;
};
