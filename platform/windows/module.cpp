#include "platform/windows/module.h"

#include <dlfcn.h>
#include <link.h>

namespace tavro::windows {

// The loader would search for a bare name, and wait for ever on a pipe.
Module::Module(std::filesystem::path const& path, int flags) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    auto const fullPath = std::filesystem::absolute(path, error);
    if (!error) handle_.reset(::dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL | flags));
}

Module Module::findLoaded(std::filesystem::path const& path) { return {path, RTLD_NOLOAD}; }

Module Module::load(std::filesystem::path const& path) { return {path, 0}; }

void* Module::procedure(char const* name) const noexcept {
    void* const address = handle_ && name ? ::dlsym(handle_.get(), name) : nullptr;
    if (!address) return nullptr;
    void* own = nullptr;
    void* exporter = nullptr;
    Dl_info symbol;
    ::dlinfo(handle_.get(), RTLD_DI_LINKMAP, &own);
    ::dladdr1(address, &symbol, &exporter, RTLD_DL_LINKMAP);
    return exporter == own ? address : nullptr;
}

void Module::Free::operator()(void* handle) const noexcept { ::dlclose(handle); }

}  // namespace tavro::windows
