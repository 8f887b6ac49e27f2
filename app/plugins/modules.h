#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/windows/module.h"

/// One plug-in module. Destroying it frees the module, kept or not.
class CTavroDllinterface {
public:
    /// Frees the module held before. Whether one is held now.
    bool Load(char16_t const* path);
    /// Null without a module.
    void* GetProc(char const* name) const noexcept { return module_.procedure(name); }
    /// Whether the address lies in the module, so that what it names goes when the module does.
    bool Holds(void const* address) const noexcept { return module_.holds(address); }
    void SetKeepLoaded() noexcept { keepLoaded_ = true; }
    bool IsKeepLoaded() const noexcept { return keepLoaded_; }
    /// Frees the module unless it is kept.
    void Unload() noexcept;

private:
    tavro::windows::Module module_;
    bool keepLoaded_ = false;
};

using CTavroDllinterfacePtr = std::unique_ptr<CTavroDllinterface>;

/// The modules of the support directory that could be loaded, by file name.
class apiSet : public std::map<std::u16string, CTavroDllinterfacePtr> {
public:
    apiSet();
};
