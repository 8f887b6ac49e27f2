/*
 * Reads a per-user settings file once, when a key object is built, into a map of trimmed names and
 * values. The two getters then answer from that map alone, so later changes to the file go unseen.
 * A missing home folder, file or name ends as an absent value, not as an error.
 */
#include "platform/windows/registry.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tavro::windows {
namespace {

constexpr std::string_view kSoftwareKey = "Software\\";
constexpr std::string_view kBlanks = " \t\r";

// A privileged program does not take its settings, the log's path among them, from its caller's environment.
std::optional<std::filesystem::path> configurationHome() {
    // An empty variable counts as unset. Taken as it is, it would make the key's folder relative
    // to the working directory.
    if (char const* home = ::secure_getenv("XDG_CONFIG_HOME"); home && *home) return home;
    if (char const* home = ::secure_getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config";
    return std::nullopt;
}

std::string folderOf(std::string_view key) {
    if (key.starts_with(kSoftwareKey)) key.remove_prefix(kSoftwareKey.size());
    std::string folder(key);
    std::ranges::replace(folder, '\\', '/');
    return folder;
}

std::string trimmed(std::string_view text) {
    auto const first = text.find_first_not_of(kBlanks);
    // Without this return a blank text would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

RegistryKey::RegistryKey(std::string_view path) {
    auto const home = configurationHome();
    if (!home) return;
    std::ifstream file(*home / folderOf(path) / "registry");
    for (std::string line; std::getline(file, line);) {
        auto const equals = line.find('=');
        // The first equals sign splits the line, so `a=b=c` gives `a` the value `b=c`. A later
        // line with the same name wins, and a line without the sign is passed over.
        if (equals != std::string::npos) values_[trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
    }
}

std::optional<std::string> RegistryKey::text(std::string const& name) const {
    auto const found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::uint32_t> RegistryKey::number(std::string const& name) const {
    std::string const digits = text(name).value_or("");
    char const* const end = digits.data() + digits.size();
    std::uint32_t value = 0;
    auto const [stop, error] = std::from_chars(digits.data(), end, value);
    // from_chars accepts no sign and no leading blank. `42x` stops before the end, 4294967296 is
    // out of range and an empty text has no digits, so each of these gives nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace tavro::windows
