// What every benchmark shares. One iteration is one whole workload; its inputs are made outside the timing, and it
// checks that the work was done.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace tavro::bench {

/// Registers `name/SIZE` for each size, timed by the wall clock:
///
///     auto const* const kBuild = add("prose/build", build, {10'000, 100'000});
inline benchmark::internal::Benchmark* add(char const* name, void (*workload)(benchmark::State&),
                                           std::initializer_list<std::int64_t> sizes) {
    auto* const registered = benchmark::RegisterBenchmark(name, workload);
    for (std::int64_t const size : sizes) registered->Arg(size);
    return registered->Unit(benchmark::kMillisecond)->UseRealTime();
}

inline std::size_t sizeOf(benchmark::State const& state) { return static_cast<std::size_t>(state.range(0)); }

/// Runs `work` inside an iteration with the clock stopped.
template <class Work>
void untimed(benchmark::State& state, Work&& work) {
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

/// Fails the benchmark unless the condition holds. Call it after the loop.
inline void require(benchmark::State& state, bool holds, char const* what) {
    if (!holds) state.SkipWithError(what);
}

/// The bytes that the heap has handed out, with its own overhead.
inline double heapBytes() {
    auto const heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace tavro::bench
