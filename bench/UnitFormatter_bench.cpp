// Formatting is on every path that shows a value (annotations, grids,
// schedules): one table search per call and one text per result.
#include "model/units/CUnitFormatter.h"

#include <benchmark/benchmark.h>

static void BM_FormatValueString(benchmark::State& state)
{
    CUnitFormatter f(CUnitFormatter::NoLocale{});
    double v = 12345.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.FormatValueString(1300, v));
        v += 1.0;
    }
}
BENCHMARK(BM_FormatValueString);

static void BM_FormatValueDual(benchmark::State& state)
{
    CUnitFormatter f(CUnitFormatter::NoLocale{});
    f.SetDualDisplay(true);
    double v = 100.0;
    for (auto _ : state) {
        // Kind 5000 sits at the end of the table: the longest search.
        benchmark::DoNotOptimize(f.FormatValueDual(5000, v));
        v += 0.5;
    }
}
BENCHMARK(BM_FormatValueDual);

static void BM_ConvertUnitValue(benchmark::State& state)
{
    double v = 1.0;
    for (auto _ : state) {
        // The last pair of the factor table.
        benchmark::DoNotOptimize(ConvertUnitValue(v, 4950, 4951));
        v += 1.0;
    }
}
BENCHMARK(BM_ConvertUnitValue);
