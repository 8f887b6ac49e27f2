#include "tavro/tpal/format.h"

#include <boost/format.hpp>
#include <locale>

namespace tavro::pal {
namespace {

void feed(boost::format& formatter, std::u16string_view text) { formatter % ToUTF8(text); }

void feed(boost::format& formatter, auto value) { formatter % value; }

}  // namespace

std::string FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    boost::format formatter("", std::locale::classic());
    formatter.exceptions(boost::io::no_error_bits);
    formatter.parse(std::string(format));
    for (FormatArgument const& argument : arguments) {
        std::visit([&](auto value) { feed(formatter, value); }, argument.value);
    }
    return formatter.str();
}

}  // namespace tavro::pal
