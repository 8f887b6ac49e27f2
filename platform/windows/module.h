#pragma once

#include <filesystem>
#include <memory>

namespace tavro::windows {

/// One reference to a shared object in the process, which goes when its last reference does.
class Module {
public:
    Module() = default;

    /// Both are empty on failure. `findLoaded` takes a reference of its own, so it leaves the loader's alone.
    static Module findLoaded(std::filesystem::path const& path);
    static Module load(std::filesystem::path const& path);

    explicit operator bool() const noexcept { return handle_ != nullptr; }
    /// What the module itself exports under that name, not what one of its dependencies does; else null.
    void* procedure(char const* name) const noexcept;
    /// Whether the address lies in the module itself, not in one of its dependencies.
    bool holds(void const* address) const noexcept;

private:
    struct Free {
        void operator()(void* handle) const noexcept;
    };

    Module(std::filesystem::path const& path, int flags);

    std::unique_ptr<void, Free> handle_;
};

}  // namespace tavro::windows
