#include "platform/windows/process.h"

#include <syslog.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace tavro::windows {
namespace {

constexpr int kFirstYearOfTm = 1900;

int priorityOf(EventType type) {
    switch (type) {
        case EventType::Error: return LOG_ERR;
        case EventType::Warning: return LOG_WARNING;
        case EventType::Information: return LOG_INFO;
        case EventType::Success: break;
    }
    return LOG_NOTICE;
}

void writeTo(std::FILE* stream, std::string_view text) noexcept {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

std::uint32_t currentProcessId() noexcept { return static_cast<std::uint32_t>(::getpid()); }

std::filesystem::path executablePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

_SYSTEMTIME localTime() noexcept {
    using namespace std::chrono;
    auto const now = system_clock::now();
    auto const wholeSeconds = floor<seconds>(now);
    std::time_t const time = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    ::localtime_r(&time, &local);
    auto const word = [](auto value) { return static_cast<std::uint16_t>(value); };
    return {word(local.tm_year + kFirstYearOfTm),
            word(local.tm_mon + 1),
            word(local.tm_wday),
            word(local.tm_mday),
            word(local.tm_hour),
            word(local.tm_min),
            word(local.tm_sec),
            word(duration_cast<milliseconds>(now - wholeSeconds).count())};
}

void writeDebugOutput(std::string_view text) noexcept { writeTo(stderr, text); }

void writeConsole(std::string_view text) noexcept { writeTo(stdout, text); }

// The source leads the text: openlog would rename the host's own records too.
void reportEvent(std::string_view source, EventType type, std::string_view text) {
    ::syslog(LOG_USER | priorityOf(type), "%s: %s", std::string(source).c_str(), std::string(text).c_str());
}

}  // namespace tavro::windows
