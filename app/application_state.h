#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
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
    /// No code of a host or a plug-in runs while it is held.
    std::mutex mutex;
    std::vector<CTavroDocBase*> documents;
    /// Shared, so that an item can be copied and destroyed outside the lock: an extended item is the host's code.
    std::map<CTavroAppPropertyID, std::shared_ptr<CTavroPropertyItem const>> properties;
    std::map<std::uint32_t, SSynckedData> contextsByThread;

    /// The entry of `map`, or an empty value.
    template <class Map>
    typename Map::mapped_type lookUp(Map const& map, typename Map::key_type key) {
        std::scoped_lock const lock(mutex);
        auto const found = map.find(key);
        return found == map.end() ? typename Map::mapped_type() : found->second;
    }
};
