// The library throws inside and answers with plain results at its edges. These two functions are those edges.
#pragma once

#include <type_traits>

namespace tavro {

/// What `work` answers, or `failure` when it throws.
template <class Work>
std::invoke_result_t<Work> orOnFailure(std::invoke_result_t<Work> failure, Work&& work) {
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

/// Runs `work` as far as it gets; false when it threw.
template <class Work>
bool attempt(Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace tavro
