#pragma once

#include <map>
#include <string>
#include <variant>

#include "tavro/export.h"
#include "tavro/tpal/members.h"

/// The base of values that are too rich for a property item's own alternatives, such as a cell's border line.
class TAVRO_API CTavroExtendedPropertyItem {
public:
    virtual ~CTavroExtendedPropertyItem() = default;
    /// A new copy, owned by the caller.
    virtual CTavroExtendedPropertyItem* Clone() const;

protected:
    CTavroExtendedPropertyItem() = default;
};

/// A small variant value, which may also own an extended item. Every C++ type is an alternative of its own: 5 and 5L
/// are not equal, and neither can be read as the other.
class TAVRO_API CTavroPropertyItem {
public:
    CTavroPropertyItem() = default;
    CTavroPropertyItem(bool value) : value_(value) {}
    CTavroPropertyItem(int value) : value_(value) {}
    CTavroPropertyItem(long value) : value_(value) {}
    CTavroPropertyItem(unsigned long value) : value_(value) {}
    CTavroPropertyItem(double value) : value_(value) {}
    /// Null is an empty text.
    CTavroPropertyItem(char16_t const* text);
    /// Takes ownership of `extended`; the value is false.
    explicit CTavroPropertyItem(CTavroExtendedPropertyItem* extended) noexcept : extended_(extended) {}
    /// Any other pointer would silently become a bool.
    CTavroPropertyItem(void const*) = delete;

    CTavroPropertyItem(CTavroPropertyItem const&) = default;
    CTavroPropertyItem(CTavroPropertyItem&&) noexcept = default;
    CTavroPropertyItem& operator=(CTavroPropertyItem const&) = default;
    CTavroPropertyItem& operator=(CTavroPropertyItem&&) noexcept = default;
    virtual ~CTavroPropertyItem();

    /// Compares the values, not the extended items. An item equals itself even when it holds NaN.
    bool operator==(CTavroPropertyItem const& other) const;

    /// False, with `value` untouched, unless the item holds exactly that type.
    template <class Alternative>
    bool GetValue(Alternative& value) const {
        auto const* const held = std::get_if<Alternative>(&value_);
        if (held) value = *held;
        return held != nullptr;
    }
    CTavroExtendedPropertyItem const* GetExtendedItem() const noexcept { return extended_.get(); }
    /// True for an item without an extended item that holds a bool, even when that bool is true.
    bool IsEmpty() const noexcept;

private:
    std::variant<bool, long, unsigned long, int, double, std::u16string, long long> value_;
    tavro::ClonePtr<CTavroExtendedPropertyItem> extended_;
};

/// Property items by id, in ascending order.
class TAVRO_API CTavroPropertyMap : public std::map<unsigned long, CTavroPropertyItem> {
public:
    /// Null for an id without an item.
    CTavroPropertyItem const* GetStyleProperty(unsigned long id) const;
    /// Stores a copy of `item`; null changes nothing.
    void SetStyleProperty(unsigned long id, CTavroPropertyItem const* item);
    /// Whether there was an item to erase.
    bool RemoveStyleProperty(unsigned long id) { return erase(id) > 0; }
};
