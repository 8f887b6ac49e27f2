#pragma once

#include "tavro/core/tracer.h"

namespace tavro {

/// The store, the fills and the pictures report all that goes wrong at one level.
void traceImageProblem(char16_t const* format, auto const&... arguments) noexcept {
    CTavroTracer::TraceFormat(TavroTraceLevel::Details, format, arguments...);
}

}  // namespace tavro
