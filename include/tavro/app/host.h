// What a host implements for the library and its plug-ins. The library never owns or deletes any of it, calls it on the
// thread of the conversion, and holds no lock meanwhile.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tavro/export.h"

/// What a line of the conversion log is. The library sends only `Information`; hosts and plug-ins agree on others.
enum class ProcessingMessageType : std::uint32_t { Information = 1 };

/// The options of one conversion, by name.
class TAVRO_API ITavroProgramOptionsProvider {
public:
    virtual ~ITavroProgramOptionsProvider() = default;

    /// False, with `value` untouched, when there is no such option.
    virtual bool GetProgramOption(char16_t const* name, int& value) const = 0;
    virtual bool GetProgramOption(char16_t const* name, std::u16string& value) const = 0;
    /// All options as UTF-8, in any form. It goes into the trace as it is, so leave passwords out.
    virtual std::string DumpOptions() const = 0;
};

/// Shows how far a conversion has come, and may ask it to stop. Mind that the two ways to do so differ.
class TAVRO_API IProgress {
public:
    virtual ~IProgress() = default;

    /// Answer 0 to stop the conversion.
    virtual int SetInfoText(char16_t const* first, char16_t const* second) = 0;
    /// The library always passes 0 and 100.
    virtual void SetRange(int minimum, int maximum) = 0;
    /// Answer 1 to stop the conversion.
    virtual int SetPosition(int percent) = 0;
    /// The library's own texts are HTML fragments.
    virtual void AddLogText(char16_t const* text, ProcessingMessageType type) = 0;
};

/// Turns message keys into texts in the user's language.
class TAVRO_API ILocaleManager {
public:
    virtual ~ILocaleManager() = default;

    /// The number and the order of the arguments belong to the key.
    virtual std::u16string TranslateFormatted(char16_t const* key, std::span<std::u16string const> arguments) = 0;
    virtual std::u16string Translate(char16_t const* key) = 0;
};

/// The base of what a host wants to tell its plug-ins about the machine. The library only hands it on.
class TAVRO_API CTavroSystemInfoProvider {
public:
    virtual ~CTavroSystemInfoProvider() = default;
};
