#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zel::bench {

/// The number of `operator new` calls that this thread has made.
[[nodiscard]] std::uint64_t allocationCount();

/// Runs `iteration` as the timed loop, and reports its heap allocations in the counter `allocs`.
template <class Iteration>
void measure(benchmark::State& state, Iteration&& iteration) {
    std::uint64_t allocations = 0;
    // The loop's own start and end allocate, so the count is taken inside it.
    for (auto _ : state) {
        const std::uint64_t before = allocationCount();
        iteration();
        allocations += allocationCount() - before;
    }
    state.counters["allocs"] = {static_cast<double>(allocations),
                                benchmark::Counter::kAvgIterations};
}

} // namespace zel::bench
