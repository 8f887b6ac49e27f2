/*
 * Sends the tracer's output to a log in a scratch folder and reads it back on demand. The old
 * settings are copied before they are overwritten, and return when the capture ends.
 */
#include "support/trace_capture.h"

#include <sstream>

namespace tavro::test {

TraceCapture::TraceCapture(TavroTraceLevel level) : before_(settings()) {
    // Assigning the whole structure resets the path, so the path is copied in afterwards, one unit
    // short of the array to spare its terminator.
    settings() = {.level = level, .output = TavroTraceOutput::LogFile};
    (folder_ / "log").u16string().copy(settings().logFilePath, std::size(settings().logFilePath) - 1);
}

TraceCapture::~TraceCapture() { settings() = before_; }

std::string TraceCapture::text() const { return readFile(folder_ / "log"); }

std::vector<std::string> TraceCapture::lines() const {
    constexpr std::string_view kEndOfTime = "]: ";
    std::vector<std::string> result;
    std::istringstream log(text());
    for (std::string line; std::getline(log, line);) {
        if (line.empty()) continue;
        if (line.starts_with('[')) line.erase(0, line.find(kEndOfTime) + kEndOfTime.size());
        result.push_back(line.substr(line.starts_with('\t') ? 1 : 0));
    }
    return result;
}

}  // namespace tavro::test
