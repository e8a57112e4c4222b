// Cost of copying a shared pointer (one counter increment and decrement).
#include "util/refcount_ptr.h"

#include <benchmark/benchmark.h>

static void BM_RefcountCopy(benchmark::State& state)
{
    refcount_ptr<int> p(new int(7));
    for (auto _ : state) {
        refcount_ptr<int> q(p);
        benchmark::DoNotOptimize(q.get());
    }
}
BENCHMARK(BM_RefcountCopy);
