// What the process knows about itself and the places where it can leave a line of text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "tavro/windows/system_time.h"

namespace tavro::windows {

std::uint32_t currentProcessId() noexcept;
/// Empty when the system does not tell.
std::filesystem::path executablePath();
_SYSTEMTIME localTime() noexcept;

/// Writes to standard error, which is where a debugger shows output here.
void writeDebugOutput(std::string_view text) noexcept;
void writeConsole(std::string_view text) noexcept;

enum class EventType { Success, Error, Warning, Information };

/// Sends one record to the system log.
void reportEvent(std::string_view source, EventType type, std::string_view text);

}  // namespace tavro::windows
