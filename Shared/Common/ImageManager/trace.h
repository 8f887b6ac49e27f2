#pragma once

#include "tavro/core/tracer.h"

namespace tavro {

/// The store, the fills and the pictures report all that goes wrong at one level.
void traceImageProblem(char16_t const* format, auto const&... arguments) noexcept {
    CTavroTracer::TraceFormat(TavroTraceLevel::Details, format, arguments...);
}

/// What `work` answers; when it throws, `failure`, with the line traced.
template <class Work>
std::invoke_result_t<Work> orTraced(std::invoke_result_t<Work> failure, char16_t const* line, Work&& work) {
    auto result = failure;
    if (!attempt([&] { result = work(); })) traceImageProblem(line);
    return result;
}

/// Whether `work` answers true; when it answers false or throws, the line is traced.
bool succeedsOrTraced(char16_t const* line, auto&& work) {
    bool const succeeded = orOnFailure(false, work);
    if (!succeeded) traceImageProblem(line);
    return succeeded;
}

}  // namespace tavro
