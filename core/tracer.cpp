#include "tavro/core/tracer.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <new>

#include "platform/tpal/clock.h"
#include "platform/windows/process.h"
#include "platform/windows/registry.h"
#include "platform/windows/shared_block.h"

using namespace tavro;

namespace {

constexpr std::size_t kLongestMessage = 8191;
constexpr std::size_t kLongestScopeName = 519;
constexpr std::size_t kLongestLogLineInBytes = 8191;
constexpr std::uintmax_t kLargestKeptLog = 3'145'728;

/// The settings of the library's own tracer, null while that is being made.
constinit TavroTracerConfig const* activeConfiguration = nullptr;
constinit std::mutex outputMutex;

// Made at load, or by whoever traces earlier, and never destroyed: global objects may trace in any order.
TavroTracerConfig const* configuration() noexcept {
    static constinit thread_local bool making = false;
    if (activeConfiguration || making) return activeConfiguration;
    making = true;
    static auto const* const tracer = new (std::nothrow) CTavroTracer;
    making = false;
    return tracer ? tracer->GetConfiguration() : nullptr;
}

[[gnu::constructor]] void openConfigurationAtLoad() { activeConfiguration = configuration(); }

template <std::size_t Size>
void store(char16_t (&field)[Size], std::string_view text) {
    pal::ToUCS2(text).copy(field, Size - 1);
}

template <std::size_t Size>
std::u16string_view textOf(char16_t const (&field)[Size]) {
    std::u16string_view const whole(field, Size);
    return whole.substr(0, whole.find(u'\0'));
}

void trimLog(std::filesystem::path const& log) {
    std::error_code error;
    auto const size = std::filesystem::file_size(log, error);
    if (!error && size > kLargestKeptLog) std::filesystem::resize_file(log, 0, error);
}

void ReadTracerSettings(TavroTracerConfig& settings) {
    windows::RegistryKey const key("Software\\TavroWorks\\");
    std::string const baseName = windows::executablePath().stem();
    std::string const log = key.text(baseName + "_Log").value_or("");
    // A path that does not fit counts as unreadable: cut short, it would name another file.
    if (!log.empty() && pal::ToUCS2(log).size() < std::size(settings.logFilePath)) {
        auto const level = key.number(baseName + "_Level");
        settings.level = level ? static_cast<TavroTraceLevel>(*level) : TavroTraceLevel::Details;
        settings.output = TavroTraceOutput::LogFile;
        store(settings.logFilePath, log);
        trimLog(log);
    }
    store(settings.makerKeyName, "TavroWorks");
    store(settings.executableBaseName, baseName);
    settings.dumpFlag = key.number("DumpFlag").value_or(0);
}

/// The longest start of the text that fits into `size` bytes and ends with a whole character.
std::string_view cutUtf8(std::string_view text, std::size_t size) {
    // The bytes after the first of a character are 10xxxxxx.
    constexpr int kMarkMask = 0xC0;
    constexpr int kContinuationMark = 0x80;
    auto const continuesCharacter = [](char byte) { return (byte & kMarkMask) == kContinuationMark; };
    while (size < text.size() && continuesCharacter(text[size])) --size;
    return text.substr(0, size);
}

void appendToLog(std::u16string_view path, std::string_view line) {
    if (path.empty()) return;
    std::ofstream(pal::ToUTF8(path), std::ios::app) << '\n' << cutUtf8(line, kLongestLogLineInBytes);
}

windows::EventType eventTypeOf(TavroTraceLevel level) {
    switch (level) {
        case TavroTraceLevel::Error: return windows::EventType::Error;
        case TavroTraceLevel::Warning: return windows::EventType::Warning;
        case TavroTraceLevel::Information: return windows::EventType::Information;
        default: return windows::EventType::Success;
    }
}

void writeLine(TavroTracerConfig const& settings, std::string const& line, TavroTraceLevel level) {
    std::scoped_lock const lock(outputMutex);
    switch (settings.output) {
        case TavroTraceOutput::Debugger: windows::writeDebugOutput('\n' + line); break;
        case TavroTraceOutput::LogFile: appendToLog(textOf(settings.logFilePath), line); break;
        case TavroTraceOutput::Console: windows::writeConsole(line + '\n'); break;
        case TavroTraceOutput::None: break;
    }
    if (settings.eventLogOff == 0 && level != TavroTraceLevel::Details) {
        windows::reportEvent("TavroEventTracer", eventTypeOf(level), line);
    }
}

}  // namespace

std::u16string FormatTraceTimestamp() {
    _SYSTEMTIME const now = windows::localTime();
    return pal::Format(u"[%04d-%02d-%02dT%02d:%02d:%02d:%03d]: ", now.wYear, now.wMonth, now.wDay, now.wHour,
                       now.wMinute, now.wSecond, now.wMilliseconds);
}

void RethrowWithLocation(char const*, int) {
    if (!std::current_exception()) return;
    try {
        throw;
    } catch (std::bad_alloc const&) {
        throw;
    } catch (...) {
        return;
    }
}

CTavroTracer::CTavroTracer() noexcept { OpenConfiguration(windows::currentProcessId()); }

CTavroTracer::~CTavroTracer() = default;

bool CTavroTracer::OpenConfiguration(std::uint32_t processId) noexcept {
    configuration_ = nullptr;
    block_.reset();
    bool const opened = attempt([&] {
        block_ = std::make_unique<windows::SharedBlock>(
            pal::Format("TavroTracerSharedMemory%u", processId), sizeof(TavroTracerConfig),
            [](void* bytes) { ReadTracerSettings(*new (bytes) TavroTracerConfig); });
    });
    if (!opened) {
        TraceText(TavroTraceLevel::Details, u"Could not create file mapping object.");
        return false;
    }
    configuration_ = static_cast<TavroTracerConfig*>(block_->view());
    if (!configuration_) TraceText(TavroTraceLevel::Details, u"Could not map view of file.");
    return configuration_ != nullptr;
}

bool CTavroTracer::IsLevelEnabled(TavroTraceLevel level) noexcept {
    TavroTracerConfig const* const settings = configuration();
    if (!settings) return false;
    if (settings->level != TavroTraceLevel::Information) return level <= settings->level;
    return level == TavroTraceLevel::Information || level == TavroTraceLevel::Always;
}

void CTavroTracer::TraceText(TavroTraceLevel level, char16_t const* text) noexcept {
    if (!text || !IsLevelEnabled(level)) return;
    attempt([&] { Dispatch(FormatTraceTimestamp() + u'\t' + text, level); });
}

void CTavroTracer::Dispatch(std::u16string_view line, TavroTraceLevel level) noexcept {
    if (IsLevelEnabled(level)) attempt([&] { writeLine(*configuration(), pal::ToUTF8(line), level); });
}

void CTavroTracer::traceMessage(TavroTraceLevel level, std::u16string_view message) {
    TraceText(level, std::u16string(message.substr(0, kLongestMessage)).c_str());
}

void CTavroTracer::traceExceptionRecord(std::u16string_view message) {
    Dispatch(
        FormatTraceTimestamp() + pal::Format(u"<exception exe=\"%s\">%s</exception>",
                                             windows::executablePath().native(), message.substr(0, kLongestMessage)),
        TavroTraceLevel::Error);
}

void CTavroScopeTrace::open(std::u16string_view name) {
    name_ = name.substr(0, kLongestScopeName);
    startTick_ = pal::TickCount();
    CTavroTracer::Dispatch(FormatTraceTimestamp() + u"< " + name_ + u" >", TavroTraceLevel::Details);
}

CTavroScopeTrace::~CTavroScopeTrace() {
    if (startTick_ == 0 || !CTavroTracer::IsLevelEnabled(TavroTraceLevel::Details)) return;
    attempt([&] {
        auto const duration = pal::Format(u" duration=%0.1lf ms", pal::MillisecondsSince(startTick_));
        CTavroTracer::Dispatch(FormatTraceTimestamp() + u"</" + name_ + u" " + duration + u">",
                               TavroTraceLevel::Details);
    });
}
