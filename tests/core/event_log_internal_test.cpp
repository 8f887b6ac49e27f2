// Linked against the library's objects, this program's own `syslog` takes the place of the system log, so that the
// tracer's event records can be read back.
#include <gmock/gmock.h>
#include <syslog.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "support/trace_capture.h"
#include "tavro/core/tracer.h"

namespace {

struct LoggedEvent {
    int priority;
    std::string text;
    bool operator==(LoggedEvent const&) const = default;
};

// Held both while a record is added and while the list is taken, so the two cannot overlap.
std::mutex loggedEventsMutex;
std::vector<LoggedEvent> loggedEvents;

// Leaves the list empty, so a call gives just what was logged since the one before.
std::vector<LoggedEvent> takeLoggedEvents() {
    std::scoped_lock const lock(loggedEventsMutex);
    return std::exchange(loggedEvents, {});
}

}  // namespace

// C linkage gives this definition the symbol that the library's calls refer to.
extern "C" void syslog(int priority, char const* format, ...) {
    // vsnprintf cuts a longer record to 255 characters and the closing null.
    constexpr std::size_t kLongestRecord = 256;
    char text[kLongestRecord];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::scoped_lock const lock(loggedEventsMutex);
    loggedEvents.push_back({priority, text});
}

namespace tavro::test {
namespace {

using Level = TavroTraceLevel;
using testing::ElementsAre;

LoggedEvent event(int priority) { return {LOG_USER | priority, "TavroEventTracer: line"}; }

// Tracing goes to the event log alone here. Records from earlier are thrown away first, so the
// result holds just those of the requests, in their order.
std::vector<LoggedEvent> reported(Level configured, std::initializer_list<Level> requests) {
    TraceCapture const capture(configured);
    capture.settings().output = TavroTraceOutput::None;
    capture.settings().eventLogOff = 0;
    takeLoggedEvents();
    for (Level const level : requests) CTavroTracer::Dispatch(u"line", level);
    return takeLoggedEvents();
}

TEST(EventLog, TakesEveryLineThatPassesButDetailsWithTheTypeOfItsLevel) {
    EXPECT_THAT(reported(Level::LifeCycle, {Level::Always, Level::Error, Level::Warning, Level::Details,
                                            Level::LifeCycle, Level::Information}),
                ElementsAre(event(LOG_NOTICE), event(LOG_ERR), event(LOG_WARNING), event(LOG_NOTICE)));
    // The levels are no simple ladder: Error passes at LifeCycle but not at Information.
    EXPECT_THAT(reported(Level::Information, {Level::Information, Level::Details, Level::Error}),
                ElementsAre(event(LOG_INFO)));
    // Off holds back even Always.
    EXPECT_THAT(reported(Level::Off, {Level::Always, Level::Error}), ElementsAre());
}

TEST(EventLog, StaysEmptyWhileItIsOffAndTheLineGoesToTheOutputAlone) {
    // The event log settings are left as the capture sets them, unlike in the helper above.
    TraceCapture const capture(Level::LifeCycle);
    takeLoggedEvents();
    CTavroTracer::TraceText(Level::Error, u"line");
    EXPECT_THAT(takeLoggedEvents(), ElementsAre());
    EXPECT_THAT(capture.lines(), ElementsAre("line"));
}

}  // namespace
}  // namespace tavro::test
