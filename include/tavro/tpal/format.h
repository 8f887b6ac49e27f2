// Type-safe formatting for messages and traces. Too slow for hot paths, which use <charconv>.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "tavro/export.h"
#include "tavro/tpal/unicode.h"

namespace tavro::pal {

/// One argument of `Format`: a number, an enumeration (as its number), or a wide or UTF-8 text, which it does not own.
struct FormatArgument {
    FormatArgument(std::signed_integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : value(static_cast<std::uint64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    template <class Enumeration>
        requires std::is_enum_v<Enumeration>
    FormatArgument(Enumeration number) : FormatArgument(static_cast<std::underlying_type_t<Enumeration>>(number)) {}
    FormatArgument(std::u16string_view text) : value(text) {}
    FormatArgument(char16_t const* text) : value(viewOf(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(char const* text) : value(std::string_view(text ? text : "")) {}

    std::variant<std::int64_t, std::uint64_t, double, std::u16string_view, std::string_view> value;
};

TAVRO_API std::string FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills either printf-style (`%d`, `%ls`, `%0.1lf`) or positional (`%1%`) placeholders, whatever the locale. The
/// argument's type decides how it is written, so a mismatch or a missing argument is harmless.
template <class... Arguments>
std::string Format(std::string_view format, Arguments const&... arguments) {
    return FormatArguments(format, {FormatArgument(arguments)...});
}

template <class... Arguments>
std::u16string Format(std::u16string_view format, Arguments const&... arguments) {
    return ToUCS2(Format(ToUTF8(format), arguments...));
}

}  // namespace tavro::pal
