#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::windows {

/// A key of the current user's registry, read once. The key `Software\Maker\` is the file `Maker/registry` under
/// `$XDG_CONFIG_HOME` (by default `~/.config`), with one `name=value` to a line. A missing key has no values.
class RegistryKey {
public:
    explicit RegistryKey(std::string_view path);

    std::optional<std::string> text(std::string const& name) const;
    /// Nothing unless the whole value is a decimal number of 32 bits.
    std::optional<std::uint32_t> number(std::string const& name) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace tavro::windows
