// The life of the application, and what it keeps for hosts and their threads.

#include "tavro/app/application.h"

#include <cstdlib>
#include <new>
#include <string_view>

#include "app/application_state.h"
#include "app/trace.h"
#include "platform/tpal/process.h"
#include "tavro/folix/environment.h"
#include "tavro/language/language_detector.h"
#include "tavro/tpal/temp_files.h"

using namespace tavro;

/// Holds the application of the process. The thread that makes it finds it as soon as it is set, because the renderers
/// that it loads may ask for it; other threads wait until it is whole.
class CTavroCore {
public:
    static CTavroApplication* GetTavroApplication() {
        // The usual way, without the lock. The pointer is set only after the constructor has
        // finished.
        if (CTavroApplication* const application = whole_) return application;
        std::scoped_lock const lock(mutex_);
        // Reached with `making_` set only by the making thread calling again, since others wait
        // for the mutex. It gets the unfinished application, or null if the constructor has not
        // yet set it, and does not start a second one.
        if (application_ || making_) return application_;
        making_ = true;
        whole_ = makeApplication();
        making_ = false;
        // Null when making failed. Nothing remembers the failure, so the next call tries again.
        return application_;
    }

    // Makes nothing, but waits if another thread is just making the application.
    static CTavroApplication* findApplication() {
        if (CTavroApplication* const application = whole_) return application;
        std::scoped_lock const lock(mutex_);
        return application_;
    }

    static void SetTavroApplication(CTavroApplication* application) noexcept {
        auto const lowBits = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(application));
        traceLifeCycle(u"CTavroCore::SetTavroApplication(). App = %x", lowBits);
        std::scoped_lock const lock(mutex_);
        application_ = application;
        // Sends readers back to the lock, so none gets the previous application by the quick way.
        // GetTavroApplication fills it again after making one.
        whole_ = nullptr;
    }

private:
    // Must not throw, or `making_` would stay set and no application would be made any more.
    static CTavroApplication* makeApplication() noexcept {
        traceLifeCycle(u"CTavroCore::GetTavroApplication() is creating CTavroApplication");
        CTavroApplication* made = nullptr;
        // Two kinds of failure are told apart in the trace: no memory for the object gives null,
        // and an exception from the constructor makes `attempt` answer false.
        if (attempt([&] { made = new (std::nothrow) CTavroApplication; })) {
            traceLifeCycle(made ? u"CTavroCore::GetTavroApplication() has created CTavroApplication"
                                : u"CTavroCore::GetTavroApplication() has NOT created CTavroApplication");
        } else {
            traceLifeCycle(u"CTavroCore::GetTavroApplication(). catch(...)");
        }
        return made;
    }

    // Recursive because the constructor, run while GetTavroApplication holds the mutex, calls
    // SetTavroApplication, which locks it again.
    static inline constinit std::recursive_mutex mutex_;
    static inline constinit CTavroApplication* application_ = nullptr;
    static inline constinit bool making_ = false;
    static inline constinit std::atomic<CTavroApplication*> whole_ = nullptr;
};

namespace {

void encryptTempFilesIfAsked() noexcept {
    char const* const setting = std::getenv("TavroEncryptTempFiles");
    // Only this exact spelling counts; "yes" leaves the setting as it is.
    if (!setting || std::string_view(setting) != "YES") return;
    GetApplicationEnvironment().SetEncryptTempFiles(true);
    traceDetail(u"Temp files encryption engaged (MIP)");
}

template <class Value>
bool readOption(ITavroProgramOptionsProvider const* provider, char16_t const* name, Value& value) {
    // Without a provider or a name the answer is false and the value stays untouched.
    return provider && name && provider->GetProgramOption(name, value);
}

}  // namespace

CTavroApplication* GetAppCore() { return CTavroCore::GetTavroApplication(); }

CTavroApplication* GetAppCoreLoaded() { return CTavroCore::findApplication(); }

// Nothing throws once the application is set.
CTavroApplication::CTavroApplication() : plugins_(std::make_unique<Plugins>()), state_(std::make_unique<State>()) {
    traceLifeCycle(u"CTavroApplication::CTavroApplication()");
    CTavroCore::SetTavroApplication(this);
    LoadRenders();
    encryptTempFilesIfAsked();
}

CTavroApplication::~CTavroApplication() {
    CTavroScopeTrace const scope(u"~CTavroApplication()");
    UnloadFilters();
    state_->properties.clear();  // An extended item may be of a module's class.
    plugins_->freeModules();
    // Until here the code of filters and modules can still find the application. From here on, a
    // call to GetAppCore makes a new one.
    CTavroCore::SetTavroApplication(nullptr);
}

int CTavroApplication::Terminate() {
    traceLifeCycle(u"CTavroApplication::Terminate()");
    // Declared outside the block so that the items are destroyed after both locks are released, as
    // their destructors may be a module's code.
    std::vector<State::Property> leaving;
    {
        // The plug-in mutex is taken first and the state mutex inside it, by
        // takePropertiesOfClassesIn. Code that needs both has to keep this order.
        std::scoped_lock const lock(plugins_->mutex);
        leaving = state_->takePropertiesOfClassesIn(plugins_->modules);
    }
    leaving.clear();  // While the code of their classes is still there.
    plugins_->freeModules();
    pal::TavroTempFileManager::CleanUp();
    return 1;
}

LanguageDetector* CTavroApplication::GetLanguageDetector() noexcept { return GetExportedTavroLanguageDetector(); }

CTavroPropertyItem CTavroApplication::GetProperty(CTavroAppPropertyID id) const {
    auto const item = state_->lookUp(state_->properties, id);
    // The shared pointer was copied under the lock, but the item is copied without it, since that
    // may run a host's code. An unknown id or a failed copy gives an empty item.
    return item ? orOnFailure({}, [&] { return *item; }) : CTavroPropertyItem();
}

int CTavroApplication::SetProperty(CTavroAppPropertyID id, CTavroPropertyItem const& item) {
    return orOnFailure(0, [&] {
        auto copy = std::make_shared<CTavroPropertyItem const>(item);
        std::scoped_lock const lock(state_->mutex);
        // The previous item ends up in `copy`, which was declared before the lock and so is
        // destroyed after unlocking.
        state_->properties[id].swap(copy);
        return 1;
    });
}

void CTavroApplication::SetConversionThreadContext(SSynckedData const* context) {
    std::scoped_lock const lock(state_->mutex);
    if (context) {
        // Stored by value under the calling thread's id. A host should pass null before the thread
        // ends, because the system may give the same id to a later thread, which would then find
        // this context.
        state_->contextsByThread[pal::tpal_GetCurrentThreadId()] = *context;
    } else {
        state_->contextsByThread.erase(pal::tpal_GetCurrentThreadId());
    }
}

IProgress* CTavroApplication::GetProgressIndicator() {
    // Depends on the calling thread: one that has set no context gets the value of an empty one.
    return state_->lookUp(state_->contextsByThread, pal::tpal_GetCurrentThreadId()).progress;
}

ITavroProgramOptionsProvider* CTavroApplication::GetProgramOptionsProvider() const {
    return state_->lookUp(state_->contextsByThread, pal::tpal_GetCurrentThreadId()).optionsProvider;
}

bool CTavroApplication::GetProgramOption(char16_t const* name, int& value) const {
    return readOption(GetProgramOptionsProvider(), name, value);
}

bool CTavroApplication::GetProgramOption(char16_t const* name, std::u16string& value) const {
    return readOption(GetProgramOptionsProvider(), name, value);
}
