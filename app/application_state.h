#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/plugins/modules.h"
#include "tavro/app/application.h"

/// The modules and what they have supplied, by id. An id that was asked for in vain has a null entry.
struct CTavroApplication::Plugins {
    /// Held while a module is asked for its filter or renderer, which may ask the application for another one.
    std::recursive_mutex mutex;
    apiSet modules;
    std::map<std::u16string, CTavroDocFilter*> filters;
    std::map<std::u16string, CTavroRender*> renders;
    bool loadingFilters = false;
    bool loadingRenders = false;

    /// Leaves no pointer into a freed module.
    void freeModules() noexcept;
};

struct CTavroApplication::State {
    using Property = std::shared_ptr<CTavroPropertyItem const>;

    /// No code of a host or a plug-in runs while it is held.
    std::mutex mutex;
    std::vector<CTavroDocBase*> documents;
    /// Shared, so that an item can be copied and destroyed outside the lock: an extended item is a host's or a module's
    /// code.
    std::map<CTavroAppPropertyID, Property> properties;
    std::map<std::uint32_t, SSynckedData> contextsByThread;

    /// Whether an item of a property is of a class of the module, which must then stay loaded while the item lives.
    bool holdsClassOf(CTavroDllinterface const& module) {
        std::scoped_lock const lock(mutex);
        return std::ranges::any_of(properties, [&](auto const& entry) { return isOfClassIn(*entry.second, module); });
    }

    /// Takes out the properties whose items are of a class of one of the modules, for the caller to destroy while the
    /// modules are still loaded.
    std::vector<Property> takePropertiesOfClassesIn(apiSet const& modules) {
        std::vector<Property> taken;
        std::scoped_lock const lock(mutex);
        std::erase_if(properties, [&](auto& entry) {
            bool const ofModule = std::ranges::any_of(
                modules, [&](auto const& module) { return isOfClassIn(*entry.second, *module.second); });
            if (ofModule) taken.push_back(std::move(entry.second));
            return ofModule;
        });
        return taken;
    }

    /// The entry of `map`, or an empty value.
    template <class Map>
    typename Map::mapped_type lookUp(Map const& map, typename Map::key_type key) {
        std::scoped_lock const lock(mutex);
        auto const found = map.find(key);
        return found == map.end() ? typename Map::mapped_type() : found->second;
    }

private:
    static bool isOfClassIn(CTavroPropertyItem const& item, CTavroDllinterface const& module) {
        CTavroExtendedPropertyItem const* const extended = item.GetExtendedItem();
        return extended && module.Holds(&typeid(*extended));
    }
};
