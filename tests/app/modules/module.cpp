// The plug-in modules of the tests. Each MODULE_... definition gives one.

#include <new>
#include <stdexcept>

#include "tavro/app/application.h"
#include "tavro/app/plugin.h"
#include "tavro/core/tracer.h"

namespace {

/// Lives in static storage, so that one that the application does not delete is no leak.
class Filter : public CTavroDocFilter {
public:
    static Filter* make(char16_t const* id) {
        alignas(Filter) static std::byte storage[sizeof(Filter)];
        return new (storage) Filter(id);
    }
    ~Filter() override { CTavroTracer::TraceFormat(TavroTraceLevel::Always, u"deleted %s", id_); }
    static void operator delete(void*) {}

    char16_t const* GetInfo() override { return id_; }

private:
    explicit Filter(char16_t const* id) : id_(id) {}

    char16_t const* id_;
};

}  // namespace

#if defined(MODULE_Filter)
CTavroDocFilter* GetFilter() { return Filter::make(u"filter"); }

#elif defined(MODULE_Renderer)
CTavroRender* GetRender() {
    static CTavroRender render;
    return &render;
}

#elif defined(MODULE_RendererOfFilter)
CTavroRender* GetRender() {
    static CTavroRender render;
    return GetAppCore()->GetTavroFilter(u"filter") ? &render : nullptr;
}

#elif defined(MODULE_Empty)
CTavroDocFilter* GetFilter() { return nullptr; }
CTavroRender* GetRender() { return nullptr; }

#elif defined(MODULE_Throwing)
CTavroDocFilter* GetFilter() { throw std::runtime_error("no filter"); }
CTavroRender* GetRender() { throw std::runtime_error("no renderer"); }

#elif defined(MODULE_Curious)  // Calls the application whenever it gets the chance.
CTavroApplication* const applicationAtLoad = GetAppCore();
CTavroApplication* applicationAtRender = nullptr;

CTavroRender* GetRender() {
    applicationAtRender = GetAppCore();
    return nullptr;
}
CTavroDocFilter* GetFilter() {
    bool const asPromised =
        !applicationAtLoad && applicationAtRender == GetAppCore() && !GetAppCore()->GetTavroFilter(u"unknown");
    return asPromised ? Filter::make(u"curious") : nullptr;
}

#elif defined(MODULE_Nameless)  // Its filter and renderer have no id.
CTavroDocFilter* GetFilter() { return Filter::make(nullptr); }
CTavroRender* GetRender() {
    static struct : CTavroRender {
        char16_t const* GetInfo() override { return nullptr; }
    } render;
    return &render;
}

#elif defined(MODULE_PropertySetter)  // Leaves the application a property of a class of its own.
class Item : public CTavroExtendedPropertyItem {
public:
    Item() = default;
    Item(Item const&) : copy_(true) {}
    Item& operator=(Item const&) = delete;
    ~Item() override {
        if (copy_) CTavroTracer::TraceText(TavroTraceLevel::Always, u"deleted the property");
    }
    Item* Clone() const override { return new Item(*this); }

private:
    bool copy_ = false;
};

CTavroRender* GetRender() {
    GetAppCore()->SetProperty(CTavroAppPropertyID{1}, CTavroPropertyItem(new Item));
    return nullptr;
}

#elif defined(MODULE_Dependent)  // Needs a shared object beside it, and has no search path of its own.
extern "C" char16_t const* neighbourName();
CTavroDocFilter* GetFilter() { return Filter::make(neighbourName()); }
#endif
