// How the application gets filters and renderers from its modules.

#include <algorithm>
#include <utility>

#include "app/application_state.h"
#include "app/trace.h"
#include "platform/tpal/process.h"
#include "tavro/app/plugin.h"
#include "tavro/core/exception.h"

using namespace tavro;

namespace {

constexpr char const* kFilterExport = "GetFilter";
constexpr char const* kRenderExport = "GetRender";
constexpr char16_t const* kFiltersNotDestroyed =
    u"CTavroApplication::UnloadFilters() - Canceled filters destruction as some filter modules are already unloaded.";

enum class Supply { NoExport, Nothing, Filed };

/// Asks a module for its filter or renderer, files that under its id and keeps the module.
template <class Object>
Supply fileObjectOf(CTavroDllinterface& module, char const* exportName, std::map<std::u16string, Object*>& table) {
    auto const getObject = reinterpret_cast<Object* (*)()>(module.GetProc(exportName));
    if (!getObject) return Supply::NoExport;
    Object* const object = getObject();
    if (!object) return Supply::Nothing;
    char16_t const* const id = object->GetInfo();
    if (!id) throw CTavroCoreException(u"CTavroApplication", u"A plug-in has no id");
    table[id] = object;
    module.SetKeepLoaded();
    return Supply::Filed;
}

void traceModulesOfProcess() {
    if (!detailsAreTraced()) return;
    std::u16string const dump = pal::tpal_Process_DumpModulesBaseAddress();
    if (dump.empty()) return;
    traceDetail(u"Modules dump:");
    CTavroTracer::Dispatch(dump, TavroTraceLevel::Details);
}

bool allAreFilterModules(apiSet const& modules) {
    auto const hasFilterExport = [](auto const& entry) { return entry.second->GetProc(kFilterExport) != nullptr; };
    return !modules.empty() && std::ranges::all_of(modules, hasFilterExport);
}

}  // namespace

void CTavroApplication::Plugins::freeModules() noexcept {
    std::scoped_lock const lock(mutex);
    for (auto& [id, filter] : filters) filter = nullptr;
    for (auto& [id, render] : renders) render = nullptr;
    // The set is empty before any module's destructors run, since they may call the application.
    apiSet::map leaving;
    leaving.swap(modules);
}

bool CTavroApplication::LoadRenders() {
    traceLifeCycle(u"CTavroApplication::LoadRenders()");
    bool loaded = false;
    bool const completed = attempt([&] {
        std::scoped_lock const lock(plugins_->mutex);
        plugins_->loadingRenders = true;
        int filed = 0;
        for (auto const& entry : plugins_->modules) {
            bool const asked = attempt([&] {
                if (fileObjectOf(*entry.second, kRenderExport, plugins_->renders) == Supply::Filed) ++filed;
            });
            if (!asked) traceLifeCycle(u"CTavroApplication::LoadRenders(). %d renderer has NOT been loaded", filed);
        }
        plugins_->loadingRenders = false;
        traceLifeCycle(u"CTavroApplication::LoadRenders(). Render Table size is %d", plugins_->renders.size());
        loaded = !plugins_->renders.empty();
    });
    if (!completed) traceLifeCycle(u"CTavroApplication::LoadRenders(). catch(...)");
    return loaded;
}

bool CTavroApplication::LoadFilters() {
    traceLifeCycle(u"CTavroApplication::LoadFilters()");
    int number = 0;
    for (auto const& entry : plugins_->modules) {
        bool const asked = attempt([&] {
            Supply const supply = fileObjectOf(*entry.second, kFilterExport, plugins_->filters);
            if (supply == Supply::Filed) return;
            traceLifeCycle(supply == Supply::NoExport
                               ? u"CTavroApplication::LoadFilters(). ProcGetFilter is nullptr of %d filter"
                               : u"CTavroApplication::LoadFilters(). TavroDocFilterPtr is nullptr of %d filter",
                           number);
        });
        if (!asked) traceLifeCycle(u"CTavroApplication::LoadFilters(). %d filter has NOT been loaded", number);
        ++number;
    }
    traceLifeCycle(u"CTavroApplication::LoadFilters(). Filter Table size is %d", plugins_->filters.size());
    if (attempt(traceModulesOfProcess)) return !plugins_->filters.empty();
    traceLifeCycle(u"CTavroApplication::LoadFilters(). catch(...)");
    return false;
}

CTavroDocFilter* CTavroApplication::findFilter(std::u16string const& id) {
    std::scoped_lock const lock(plugins_->mutex);
    if (!plugins_->filters.contains(id)) {
        // A module that asks while it is being asked gets only what has been filed so far.
        if (std::exchange(plugins_->loadingFilters, true)) return nullptr;
        LoadFilters();
        // While renderers are being loaded it is a module that asks, and it is not kept until it has answered. A module
        // stays, too, while the application holds a property of one of its classes.
        if (!plugins_->loadingRenders) {
            for (auto const& [name, module] : plugins_->modules) {
                if (!state_->holdsClassOf(*module)) module->Unload();
            }
        }
        plugins_->loadingFilters = false;
    }
    return plugins_->filters[id];
}

CTavroDocFilter* CTavroApplication::GetTavroFilter(char16_t const* id) {
    if (!id) {
        traceLifeCycle(u"CTavroApplication::GetTavroFilter() is trying to load a filter, filterID = nullptr");
        traceLifeCycle(u"CTavroApplication::GetTavroFilter() has NOT loaded a filter, filterID = nullptr");
        return nullptr;
    }
    traceLifeCycle(u"CTavroApplication::GetTavroFilter() is trying to load a filter, %s", id);
    CTavroDocFilter* filter = nullptr;
    if (!attempt([&] { filter = findFilter(id); })) {
        traceLifeCycle(u"CTavroApplication::GetTavroFilter() has NOT loaded a filter (2), %s", id);
        return nullptr;
    }
    traceLifeCycle(filter ? u"CTavroApplication::GetTavroFilter() has loaded a filter, %s"
                          : u"CTavroApplication::GetTavroFilter() has NOT loaded a filter, %s",
                   id);
    return filter;
}

CTavroRender* CTavroApplication::GetTavroRender(char16_t const* id) {
    if (!id) {
        traceLifeCycle(u"CTavroApplication::GetTavroRender() is trying to get a renderer, renderID = nullptr");
        traceLifeCycle(u"CTavroApplication::GetTavroRender() has NOT gotten a renderer, renderID = nullptr");
        return nullptr;
    }
    traceLifeCycle(u"CTavroApplication::GetTavroRender() is trying to get a renderer, %s", id);
    CTavroRender* const render = orOnFailure(nullptr, [&] {
        std::scoped_lock const lock(plugins_->mutex);
        return plugins_->renders[id];
    });
    traceLifeCycle(render ? u"CTavroApplication::GetTavroRender() has gotten a renderer, %s"
                          : u"CTavroApplication::GetTavroRender() has NOT gotten a renderer, %s",
                   id);
    return render;
}

int CTavroApplication::UnloadFilters() {
    traceLifeCycle(u"CTavroApplication::UnloadFilters()");
    std::scoped_lock const lock(plugins_->mutex);
    auto const filters = std::exchange(plugins_->filters, {});
    if (filters.empty()) return 1;
    if (allAreFilterModules(plugins_->modules)) {
        for (auto const& [id, filter] : filters) delete filter;
    } else {
        traceDetail(kFiltersNotDestroyed);
    }
    return 1;
}
