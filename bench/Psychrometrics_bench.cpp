// Solving a moist-air state from dry bulb and wet bulb (the wet-bulb search
// runs for every state solved from another property).
#include "model/values/CFluid.h"
#include "model/values/CPsychrometricData.h"

#include <benchmark/benchmark.h>

static void BM_PsychrometricStateFromRh(benchmark::State& state)
{
    double rh = 0.1;
    for (auto _ : state) {
        CPsychrometricData d(95, CPsychrometricData::kRelativeHumidity, rh);
        d.Calculate(0);
        benchmark::DoNotOptimize(d.GetWetBulb());
        rh = rh > 0.9 ? 0.1 : rh + 0.01;
    }
}
BENCHMARK(BM_PsychrometricStateFromRh);

static void BM_GlycolPressureDropRatio(benchmark::State& state)
{
    const CFluid glycol(CFluid::kPropyleneGlycol, 0.35);
    for (auto _ : state)
        benchmark::DoNotOptimize(glycol.GetPressureDropRatio(180, 40, 2));
}
BENCHMARK(BM_GlycolPressureDropRatio);
