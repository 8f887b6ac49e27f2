#include "tavro/tpal/format.h"

#include <boost/format.hpp>
#include <climits>
#include <locale>

namespace tavro::pal {
namespace {

void feed(boost::format& formatter, std::u16string_view text) { formatter % ToUTF8(text); }

void feed(boost::format& formatter, auto value) { formatter % value; }

/// The standard library fills the tables behind `narrow` and `widen` on first use, with no lock. Filling them here,
/// once, leaves threads only reading them.
std::locale const& classicLocale() {
    [[maybe_unused]] static bool const filled = [] {
        auto const& characters = std::use_facet<std::ctype<char>>(std::locale::classic());
        for (int code = 1; code <= UCHAR_MAX; ++code) characters.narrow(characters.widen(static_cast<char>(code)), 0);
        return true;
    }();
    return std::locale::classic();
}

}  // namespace

std::string FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    boost::format formatter("", classicLocale());
    formatter.exceptions(boost::io::no_error_bits);
    formatter.parse(std::string(format));
    for (FormatArgument const& argument : arguments) {
        std::visit([&](auto value) { feed(formatter, value); }, argument.value);
    }
    return formatter.str();
}

}  // namespace tavro::pal
