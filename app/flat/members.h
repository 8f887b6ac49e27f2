// The named members of the flat interface: what their tables are made of, and how a name is looked up.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "tavro/core/object_ptr.h"

class CTavroListStyleSet;
class CTavroParItem;
class CTavroTextStyleSet;
enum class CTavroTextPropertyID : std::uint8_t;

namespace tavro::flat {

using Kind = CTavroObjType;

/// The index that asks a paragraph for its style in place of an item.
inline constexpr int kStyleIndex = -1;

/// What a member is asked about: an object that is open for reading, and the host's index.
struct Query {
    CTavroDocObject const& object;
    int index;

    /// Throws `CTDBException` for an object of another class.
    template <class T>
    T const& as() const {
        T const* const typed = objectCast<T>(&object);
        if (!typed) CTDBException::Raise(CTDBException::Reason::WrongClass);
        return *typed;
    }

    /// A paragraph's item of that index; null when there is none, and for any other object.
    CTavroParItem const* item() const;
    /// The nearest item at or before `item()` that sets the property; null likewise.
    CTavroParItem const* holderOf(CTavroTextPropertyID id) const;
    /// A list style's level of that index; one with nothing set when there is no such level.
    CTavroListStyleSet const& level() const;
    /// The set that decides a character property of a style, a list level or a paragraph; it need not hold the
    /// property. Null for a paragraph without the item or the style that the index asks for.
    CTavroTextStyleSet const* characterSet(CTavroTextPropertyID id) const;
};

template <class Value>
struct Member {
    std::u16string_view name;
    Value (*read)(Query const&);
};

class Kinds {
public:
    constexpr Kinds(std::same_as<Kind> auto... kinds) noexcept : bits_((bitOf(kinds) | ...)) {}

    constexpr bool contains(Kind kind) const noexcept { return (bits_ & bitOf(kind)) != 0; }

private:
    static constexpr std::uint64_t bitOf(Kind kind) noexcept {
        auto const number = static_cast<std::uint32_t>(kind);
        return number < std::numeric_limits<std::uint64_t>::digits ? std::uint64_t{1} << number : 0;
    }

    std::uint64_t bits_;
};

inline constexpr Kinds kShapeKinds{Kind::Shape,        Kind::Group,   Kind::Image,
                                   Kind::GraphicShape, Kind::TextBox, Kind::Table};
inline constexpr Kinds kCharacterKinds{Kind::TextStyle, Kind::ParStyle, Kind::Paragraph, Kind::ListStyle};

/// Members that the objects of some kinds have, for every index or for those that `acceptsIndex` picks.
template <class Value>
struct Group {
    Kinds kinds;
    std::span<Member<Value> const> members;
    bool (*acceptsIndex)(int) = nullptr;
};

/// Nothing when the object has no member of that name.
template <class Value>
std::optional<Value> readMember(std::span<Group<Value> const> groups, Query const& query, std::u16string_view name) {
    for (Group<Value> const& group : groups) {
        if (!group.kinds.contains(query.object.GetType())) continue;
        if (group.acceptsIndex && !group.acceptsIndex(query.index)) continue;
        for (Member<Value> const& member : group.members) {
            if (member.name == name) return member.read(query);
        }
    }
    return std::nullopt;
}

/// Calls an accessor on the object, with the index if it takes one.
template <class Accessor, class Class>
auto call(Accessor Class::*accessor, Query const& query) {
    if constexpr (std::is_invocable_v<decltype(accessor), Class const&>) {
        return (query.as<Class>().*accessor)();
    } else {
        return (query.as<Class>().*accessor)(query.index);
    }
}

/// What a getter of a property set writes; `value` when it writes nothing or there is no set.
template <class Set, class Owner, class Value>
Value valueIn(Set const* set, bool (Owner::*getter)(Value&) const noexcept, Value value = {}) {
    if (set) (set->*getter)(value);
    return value;
}

/// The item that holds the text, null when there is no such item; or a copy of the text.
using Text = std::variant<CTavroParItem const*, std::u16string>;

std::optional<double> doubleMember(Query const& query, std::u16string_view name);
std::optional<std::uint32_t> integralMember(Query const& query, std::u16string_view name);
std::optional<TavroRef> referenceMember(Query const& query, std::u16string_view name);
std::optional<Text> textMember(Query const& query, std::u16string_view name);

}  // namespace tavro::flat
