#include "platform/windows/module.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace tavro::windows {

namespace {

constexpr std::uint64_t kLongestTable = 16ULL << 20U;
constexpr std::uint16_t kMostSections = 0xFF00;

/// `count` records of `Record` from `offset` of the file; empty when the file does not hold them.
template <class Record>
std::vector<Record> readRecords(std::ifstream& file, std::uint64_t offset, std::uint64_t count) {
    std::vector<Record> records;
    if (count == 0 || count > kLongestTable / sizeof(Record)) return records;
    records.resize(count);
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(records.data()), static_cast<std::streamsize>(count * sizeof(Record)));
    if (!file) records.clear();
    return records;
}

/// The names of the shared objects that an ELF file of this process's kind needs; empty for any other file.
std::vector<std::string> neededNames(std::filesystem::path const& path) {
    std::vector<std::string> names;
    std::ifstream file(path, std::ios::binary);
    auto const header = readRecords<Elf64_Ehdr>(file, 0, 1);
    if (header.empty() || std::string_view(reinterpret_cast<char const*>(header[0].e_ident), SELFMAG) != ELFMAG ||
        header[0].e_ident[EI_CLASS] != ELFCLASS64 || header[0].e_shentsize != sizeof(Elf64_Shdr) ||
        header[0].e_shnum > kMostSections) {
        return names;
    }
    auto const sections = readRecords<Elf64_Shdr>(file, header[0].e_shoff, header[0].e_shnum);
    for (Elf64_Shdr const& section : sections) {
        if (section.sh_type != SHT_DYNAMIC || section.sh_link >= sections.size()) continue;
        Elf64_Shdr const& strings = sections[section.sh_link];
        auto const entries = readRecords<Elf64_Dyn>(file, section.sh_offset, section.sh_size / sizeof(Elf64_Dyn));
        auto const text = readRecords<char>(file, strings.sh_offset, strings.sh_size);
        for (Elf64_Dyn const& entry : entries) {
            if (entry.d_tag == DT_NULL) break;
            if (entry.d_tag != DT_NEEDED || entry.d_un.d_val >= text.size()) continue;
            std::string_view const rest(text.data() + entry.d_un.d_val, text.size() - entry.d_un.d_val);
            names.emplace_back(rest.substr(0, rest.find('\0')));
        }
    }
    return names;
}

/// Loads, before the module, the shared objects that it needs, that lie beside it and that the process lacks, theirs
/// first, so that the loader takes these and not others of the same name.
void loadNeighbours(std::filesystem::path const& module, std::set<std::string>& seen, std::vector<Module>& held,
                    auto const& load) {
    std::error_code error;
    for (std::string const& name : neededNames(module)) {
        if (name.empty() || name.find('/') != std::string::npos || !seen.insert(name).second) continue;
        // One of that name in the process already serves, as it would serve the module.
        if (void* const loaded = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
            ::dlclose(loaded);
            continue;
        }
        std::filesystem::path const neighbour = module.parent_path() / name;
        if (!std::filesystem::is_regular_file(neighbour, error)) continue;
        loadNeighbours(neighbour, seen, held, load);
        held.push_back(load(neighbour));
    }
}

}  // namespace

// The loader would search for a bare name, and wait for ever on a pipe.
Module::Module(std::filesystem::path const& path, int flags) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    auto const fullPath = std::filesystem::absolute(path, error);
    if (!error) handle_.reset(::dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL | flags));
}

Module Module::findLoaded(std::filesystem::path const& path) { return {path, RTLD_NOLOAD}; }

// Once the module is loaded it holds its dependencies itself. Without its neighbours it may still load.
Module Module::load(std::filesystem::path const& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::vector<Module> neighbours;
    try {
        std::set<std::string> seen;
        loadNeighbours(std::filesystem::absolute(path, error), seen, neighbours,
                       [](std::filesystem::path const& neighbour) { return Module(neighbour, 0); });
    } catch (...) {
        // The loader searches as usual.
    }
    return {path, 0};
}

void* Module::procedure(char const* name) const noexcept {
    void* const address = handle_ && name ? ::dlsym(handle_.get(), name) : nullptr;
    return holds(address) ? address : nullptr;
}

bool Module::holds(void const* address) const noexcept {
    if (!handle_ || !address) return false;
    void* own = nullptr;
    void* owner = nullptr;
    Dl_info symbol;
    ::dlinfo(handle_.get(), RTLD_DI_LINKMAP, &own);
    return ::dladdr1(address, &symbol, &owner, RTLD_DL_LINKMAP) != 0 && owner == own;
}

void Module::Free::operator()(void* handle) const noexcept { ::dlclose(handle); }

}  // namespace tavro::windows
