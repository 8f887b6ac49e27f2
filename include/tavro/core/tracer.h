// The process-wide logger. Any thread may trace at any time; tracing never throws, and costs one comparison when off.
//
// It is off until `$XDG_CONFIG_HOME/TavroWorks/registry` names a log file for the executable:
//
//     my-host_Log=/tmp/my-host.log
//     my-host_Level=5
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tavro/export.h"
#include "tavro/tpal/failure.h"
#include "tavro/tpal/format.h"

namespace tavro::windows {
class SharedBlock;
}

/// A configured level passes the requests at or below it, but `Information` passes only itself and `Always`.
enum class TavroTraceLevel : std::int32_t {
    Off = 0,
    Always = 1,
    Error = 2,
    Warning = 3,
    Details = 4,
    LifeCycle = 5,
    Information = 6,
};

enum class TavroTraceOutput : std::uint32_t { None = 0, Debugger = 1, LogFile = 2, Console = 3 };

/// The settings that all modules of the process share. Texts are zero-terminated.
struct TavroTracerConfig {
    TavroTraceLevel level = TavroTraceLevel::Off;
    TavroTraceOutput output = TavroTraceOutput::None;
    std::uint32_t eventLogOff = 1;
    char16_t logFilePath[261] = {};
    char16_t executableBaseName[260] = {};
    char16_t makerKeyName[260] = {};
    char16_t reservedTexts[783] = {};
    std::uint32_t dumpFlag = 0;  ///< Stored only.
    char16_t reservedText[262] = {};
    std::uint32_t reservedWord = 0;
};
static_assert(sizeof(TavroTracerConfig) == 3672 && offsetof(TavroTracerConfig, logFilePath) == 12 &&
              offsetof(TavroTracerConfig, executableBaseName) == 534 &&
              offsetof(TavroTracerConfig, makerKeyName) == 1054 && offsetof(TavroTracerConfig, dumpFlag) == 3140 &&
              offsetof(TavroTracerConfig, reservedWord) == 3668);

/// The local time as it starts every line.
TAVRO_API std::u16string FormatTraceTimestamp();

/// For a catch block: passes a `std::bad_alloc` on and swallows anything else.
TAVRO_API void RethrowWithLocation(char const* sourceFile, int line);

/// An instance holds the shared settings open; the static operations write through the library's own instance.
class TAVRO_API CTavroTracer {
public:
    /// Opens the settings of this process.
    CTavroTracer() noexcept;
    ~CTavroTracer();

    /// Opens the settings of that id as they are, or, as the first to ask for them, reads them from the registry.
    bool OpenConfiguration(std::uint32_t processId) noexcept;
    /// The open settings, or null. A host may change them, for another output say, while no other thread traces.
    TavroTracerConfig* GetConfiguration() const noexcept { return configuration_; }

    static bool IsLevelEnabled(TavroTraceLevel level) noexcept;

    /// Writes the time, a tab and the text.
    static void TraceText(TavroTraceLevel level, char16_t const* text) noexcept;

    /// `TraceText` of a message formatted by `tavro::pal::Format`.
    template <class... Arguments>
    static void TraceFormat(TavroTraceLevel level, char16_t const* format, Arguments const&... arguments) noexcept {
        if (!format || !IsLevelEnabled(level)) return;
        tavro::attempt([&] { traceMessage(level, tavro::pal::Format(format, arguments...)); });
    }

    /// Writes an exception record, at the level `Error`.
    template <class... Arguments>
    static void TraceException(char16_t const* format, Arguments const&... arguments) noexcept {
        if (!format || !IsLevelEnabled(TavroTraceLevel::Error)) return;
        tavro::attempt([&] { traceExceptionRecord(tavro::pal::Format(format, arguments...)); });
    }

    /// Sends a finished line to the configured output and to the event log, when its level passes.
    static void Dispatch(std::u16string_view line, TavroTraceLevel level) noexcept;

private:
    static void traceMessage(TavroTraceLevel level, std::u16string_view message);
    static void traceExceptionRecord(std::u16string_view message);

    TavroTracerConfig* configuration_ = nullptr;
    std::unique_ptr<tavro::windows::SharedBlock> block_;
};

/// Writes an opening line now and a closing line with the duration when it goes out of scope, at the level `Details`.
class TAVRO_API CTavroScopeTrace {
public:
    template <class... Arguments>
    explicit CTavroScopeTrace(char16_t const* format, Arguments const&... arguments) noexcept {
        if (!format || !CTavroTracer::IsLevelEnabled(TavroTraceLevel::Details)) return;
        tavro::attempt([&] { open(tavro::pal::Format(format, arguments...)); });
    }
    CTavroScopeTrace(CTavroScopeTrace const&) = delete;
    CTavroScopeTrace& operator=(CTavroScopeTrace const&) = delete;
    ~CTavroScopeTrace();

private:
    void open(std::u16string_view name);

    std::u16string name_;
    std::uint64_t startTick_ = 0;  ///< 0 when no opening line was written.
};
