// Selections per second of the Kavo pump plug-in over a grid of duty points:
// straight through the plug-in's exports (every request searched), and through
// the program's selection module (load, call and unload on a miss; the cache
// on a repeat).
#include "model/selection/PumpSelection.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kPlugin = std::string(ORVANE_SELECTION_DIR) + "/Kavo/Pump 7.so";

std::vector<PumpSelectionData> DutyGrid()
{
    std::vector<PumpSelectionData> grid;
    const int types[] = {1, 3, 5, 7, 8};
    for (int type : types)
        for (double flow : {10.0, 40.0, 100.0, 300.0, 1000.0, 3000.0})
            for (double head : {8.0, 25.0, 60.0, 120.0}) {
                PumpSelectionData r;
                std::memset(&r, 0, sizeof r);
                r.ConditionCount = 1;
                r.PumpType = static_cast<uint8_t>(type);
                r.Flow[0] = flow;
                r.Head[0] = head;
                r.SpecificGravity[0] = 1;
                r.MaxTemperature[0] = 180;
                r.FlowPercentage[0] = 100;
                grid.push_back(r);
            }
    return grid;
}

void BM_PumpPluginUncached(benchmark::State& state)
{
    void* lib = dlopen(kPlugin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        state.SkipWithError("pump plug-in not built");
        return;
    }
    auto calc = reinterpret_cast<int (*)(PumpSelectionData*)>(dlsym(lib, "CalcPumpSelectionList"));
    auto spec = reinterpret_cast<void (*)(unsigned, PumpSelectionData*, PumpSpecificationData*)>(dlsym(lib, "GetPumpSpecificationData"));
    const auto grid = DutyGrid();
    PumpSpecificationData record;
    size_t i = 0;
    for (auto _ : state) {
        PumpSelectionData r = grid[i++ % grid.size()];
        const int n = calc(&r);
        for (int k = 0; k < n && k <= 100; ++k)
            spec(static_cast<unsigned>(k), &r, &record);
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations());
    dlclose(lib);
}
BENCHMARK(BM_PumpPluginUncached);

// A miss loads the plug-in from disk, calls it and unloads it again.
void BM_PumpModuleMiss(benchmark::State& state)
{
    CAPISelectionPump module(1, kPlugin.c_str());
    const auto grid = DutyGrid();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(module.Select(&grid[i++ % grid.size()], TRUE));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PumpModuleMiss);

// The same grid asked again: every answer comes from the cache.
void BM_PumpModuleCached(benchmark::State& state)
{
    CAPISelectionPump module(1, kPlugin.c_str());
    const auto grid = DutyGrid();
    for (const auto& r : grid)
        module.Select(&r);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(module.Select(&grid[i++ % grid.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PumpModuleCached);

}  // namespace
