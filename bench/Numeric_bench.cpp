#include "platform/numeric/Numeric.h"

#include <benchmark/benchmark.h>

static void BM_RoundNearest(benchmark::State& state)
{
    double x = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundNearest(x, 0.125));
        x += 0.37;
    }
}
BENCHMARK(BM_RoundNearest);

static void BM_IsLessOrEqual(benchmark::State& state)
{
    double x = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsLessOrEqual(x, 1000.0, 0.01));
        x += 0.37;
    }
}
BENCHMARK(BM_IsLessOrEqual);
