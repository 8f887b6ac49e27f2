#include "app/plugins/modules.h"

#include "app/trace.h"
#include "platform/tpal/paths.h"

using namespace tavro;

bool CTavroDllinterface::Load(char16_t const* path) {
    module_ = {};
    if (!path) {
        traceLifeCycle(u"CTavroDllinterface::Load(). Input parameter error");
        return false;
    }
    traceLifeCycle(u"CTavroDllinterface::Load() is loading %s", path);
    std::filesystem::path const file = pal::ToUTF8(path);
    module_ = windows::Module::findLoaded(file);
    if (module_) {
        traceLifeCycle(u"CTavroDllinterface::Load(). %s already loaded", path);
        return true;
    }
    module_ = windows::Module::load(file);
    bool const loaded = static_cast<bool>(module_);
    traceLifeCycle(
        loaded ? u"CTavroDllinterface::Load() has loaded %s" : u"CTavroDllinterface::Load() has NOT loaded %s", path);
    return loaded;
}

void CTavroDllinterface::Unload() noexcept {
    if (!IsKeepLoaded()) module_ = {};
}

apiSet::apiSet() {
    traceLifeCycle(u"apiSet::apiSet()");
    auto const folder = pal::tpal_Directory_GetSupportDirectory();
    if (!folder) {
        traceLifeCycle(u"apiSet::apiSet(). tpal_Directory_GetSupportDirectory returns FALSE");
        return;
    }
    auto const names = pal::findFiles(*folder, ".flt");
    if (names.empty()) traceLifeCycle(u"There are no loaded filters");
    for (std::u16string const& name : names) {
        auto module = std::make_unique<CTavroDllinterface>();
        if (module->Load(pal::tpal_Path_Combine(*folder, name).c_str())) insert_or_assign(name, std::move(module));
    }
}
