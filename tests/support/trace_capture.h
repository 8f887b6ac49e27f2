#pragma once

#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "tavro/core/tracer.h"

namespace tavro::test {

/// Turns the tracer on for as long as it lives and collects what is written.
class TraceCapture {
public:
    explicit TraceCapture(TavroTraceLevel level = TavroTraceLevel::LifeCycle);
    ~TraceCapture();

    TavroTracerConfig& settings() const { return *tracer_.GetConfiguration(); }
    /// The whole log.
    std::string text() const;
    /// Each line without its time, and without the tab that follows the time in most lines.
    std::vector<std::string> lines() const;

private:
    ScratchFolder folder_;
    CTavroTracer tracer_;
    TavroTracerConfig before_;
};

}  // namespace tavro::test
