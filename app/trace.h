#pragma once

#include "tavro/core/tracer.h"

namespace tavro {

template <class... Arguments>
void traceLifeCycle(char16_t const* format, Arguments const&... arguments) noexcept {
    CTavroTracer::TraceFormat(TavroTraceLevel::LifeCycle, format, arguments...);
}

template <class... Arguments>
void traceDetail(char16_t const* format, Arguments const&... arguments) noexcept {
    CTavroTracer::TraceFormat(TavroTraceLevel::Details, format, arguments...);
}

inline bool detailsAreTraced() noexcept { return CTavroTracer::IsLevelEnabled(TavroTraceLevel::Details); }

/// The verb of a line such as "... has NOT created ...".
constexpr char16_t const* hasOrHasNot(bool succeeded) noexcept { return succeeded ? u"has" : u"has NOT"; }

}  // namespace tavro
