#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "tavro/app/host.h"
#include "tavro/core/property_item.h"

/// Names an application property. The library only stores properties; hosts and plug-ins agree on the numbers.
enum class CTavroAppPropertyID : std::uint32_t {};

/// The application as a plug-in sees it through its document: options, progress, properties and message texts. This
/// base has no options, no progress indicator and no properties.
class TAVRO_API CTavroApplicationBase {
public:
    CTavroApplicationBase() noexcept;
    virtual ~CTavroApplicationBase();

    /// Both answer the new count. It starts at 0, and only a `Release` from 1 deletes the application: one without an
    /// `AddRef` before it wraps around and deletes nothing.
    virtual std::uint32_t AddRef();
    virtual std::uint32_t Release();

    /// The calling thread's, or null.
    virtual IProgress* GetProgressIndicator();
    /// False, with `value` untouched, when the calling thread has no such option.
    virtual bool GetProgramOption(char16_t const* name, int& value) const;
    virtual bool GetProgramOption(char16_t const* name, std::u16string& value) const;
    /// Always false: options are the host's.
    virtual bool SetProgramOption(char16_t const* name, int const& value);
    /// The calling thread's, or null.
    virtual ITavroProgramOptionsProvider* GetProgramOptionsProvider() const;
    /// An empty item for a property that is not set.
    virtual CTavroPropertyItem GetProperty(CTavroAppPropertyID id) const;
    /// 1 when a copy of `item` was stored, else 0.
    virtual int SetProperty(CTavroAppPropertyID id, CTavroPropertyItem const& item);

    /// Neither of the two is owned, and both serve all threads.
    void SetLocaleManager(ILocaleManager* manager) noexcept { localeManager_ = manager; }
    ILocaleManager* GetLocaleManager() const noexcept { return localeManager_; }
    void SetSystemInfoProvider(CTavroSystemInfoProvider* provider) noexcept { systemInfoProvider_ = provider; }
    CTavroSystemInfoProvider* GetSystemInfoProvider() const noexcept { return systemInfoProvider_; }

    /// Empty without a locale manager.
    std::u16string Translate(char16_t const* key) const;

private:
    std::atomic<std::uint32_t> references_ = 0;
    std::atomic<ILocaleManager*> localeManager_ = nullptr;
    std::atomic<CTavroSystemInfoProvider*> systemInfoProvider_ = nullptr;
};
