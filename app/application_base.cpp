/*
 * Gives an application reference counting and a neutral answer to each question about progress,
 * options and properties: null, false, 0 or an empty value. A derived class overrides what it can
 * supply, and callers need no special case for the rest. Translate has a real default, which
 * passes the key on to the locale manager.
 */
#include "tavro/app/application_base.h"

#include "app/trace.h"

CTavroApplicationBase::CTavroApplicationBase() noexcept {
    tavro::traceLifeCycle(u"CTavroApplicationBase::CTavroApplicationBase()");
}

CTavroApplicationBase::~CTavroApplicationBase() = default;

std::uint32_t CTavroApplicationBase::AddRef() { return ++references_; }

std::uint32_t CTavroApplicationBase::Release() {
    // Kept in a local variable because the member is gone after the delete. The object must have
    // been made with new.
    std::uint32_t const left = --references_;
    if (left == 0) delete this;
    return left;
}

IProgress* CTavroApplicationBase::GetProgressIndicator() { return nullptr; }

bool CTavroApplicationBase::GetProgramOption(char16_t const*, int&) const { return false; }

bool CTavroApplicationBase::GetProgramOption(char16_t const*, std::u16string&) const { return false; }

bool CTavroApplicationBase::SetProgramOption(char16_t const*, int const&) { return false; }

ITavroProgramOptionsProvider* CTavroApplicationBase::GetProgramOptionsProvider() const { return nullptr; }

CTavroPropertyItem CTavroApplicationBase::GetProperty(CTavroAppPropertyID) const { return {}; }

int CTavroApplicationBase::SetProperty(CTavroAppPropertyID, CTavroPropertyItem const&) { return 0; }

std::u16string CTavroApplicationBase::Translate(char16_t const* key) const {
    ILocaleManager* const manager = GetLocaleManager();
    // Without a manager or a key the answer is an empty string, not the key.
    return manager && key ? manager->Translate(key) : std::u16string();
}
