// The spread of a figure over a benchmark's iterations, for the benchmarks
// that time whole program runs.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zelbench {

// Min, median and max of the values as counters name_min, name_median, name_max.
inline void spread_counters(benchmark::State& state, const std::string& name, std::vector<double> values)
{
    if (values.empty()) {
        return;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_median"] = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    state.counters[name + "_max"] = values.back();
}

} // namespace zelbench
