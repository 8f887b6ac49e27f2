#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tavro::test {

/// A new, empty folder that goes away with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(ScratchFolder const&) = delete;
    ScratchFolder& operator=(ScratchFolder const&) = delete;
    ~ScratchFolder();

    std::filesystem::path const& path() const { return path_; }
    std::filesystem::path operator/(std::filesystem::path const& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Empty for a missing file.
std::string readFile(std::filesystem::path const& path);
/// Makes the file's folder too.
void writeFile(std::filesystem::path const& path, std::string_view content);

}  // namespace tavro::test
