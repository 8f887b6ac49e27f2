#pragma once

#include <clocale>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

#include "support/scratch_folder.h"

namespace tavro::test {

/// While it lives, the process's C and C++ locales write numbers with a decimal comma, as a German host's do.
class DecimalCommaLocale {
public:
    DecimalCommaLocale() : before_(std::locale::global(std::locale(std::locale::classic(), new DecimalComma))) {
        // Compiled here, because few machines have it installed.
        std::string const command = "localedef -i de_DE -f ISO-8859-1 '" + (folder_ / "comma").string() + "'";
        setenv("LOCPATH", folder_.path().c_str(), 1);
        bool const isSet = std::system(command.c_str()) == 0 && std::setlocale(LC_NUMERIC, "comma");
        unsetenv("LOCPATH");
        if (!isSet) throw std::runtime_error("no German locale; is the package `locales` installed?");
    }
    ~DecimalCommaLocale() {
        std::locale::global(before_);
        std::setlocale(LC_NUMERIC, "C");
    }

private:
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    ScratchFolder folder_;
    std::locale before_;
};

}  // namespace tavro::test
