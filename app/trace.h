/*
 * Forwards a format and its arguments to the tracer at one of two levels, and tells whether the
 * more detailed level is on.
 */
#pragma once

#include "tavro/core/tracer.h"

namespace tavro {

// Being `noexcept`, it ends the program if an exception leaves the tracer.
template <class... Arguments>
void traceLifeCycle(char16_t const* format, Arguments const&... arguments) noexcept {
    CTavroTracer::TraceFormat(TavroTraceLevel::LifeCycle, format, arguments...);
}

template <class... Arguments>
void traceDetail(char16_t const* format, Arguments const&... arguments) noexcept {
    CTavroTracer::TraceFormat(TavroTraceLevel::Details, format, arguments...);
}

// Arguments are evaluated before `traceDetail` is entered, so ask this first when they are costly
// to build.
inline bool detailsAreTraced() noexcept { return CTavroTracer::IsLevelEnabled(TavroTraceLevel::Details); }

}  // namespace tavro
