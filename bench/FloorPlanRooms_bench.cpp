// Room tracing on a grid of square rooms: n x n rooms from 2 n (n + 1) walls
// of one room side each. Shows how tracing grows with the size of a plan.
#include "floorplan/CWallEntry.h"
#include "tests/floorplan/FloorPlanFixture.h"

#include <benchmark/benchmark.h>

namespace {

void BuildGrid(fptest::TestFloorPlan& p, int n)
{
    const double side = 120.0;
    for (int row = 0; row <= n; ++row)
        for (int col = 0; col < n; ++col)
            p.Wall(col * side, row * side, (col + 1) * side, row * side);
    for (int col = 0; col <= n; ++col)
        for (int row = 0; row < n; ++row)
            p.Wall(col * side, row * side, col * side, (row + 1) * side);
}

void BM_RebuildFloorPlanRooms(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fptest::TestFloorPlan p;
        BuildGrid(p, n);
        state.ResumeTiming();
        RebuildFloorPlanRooms(p);
        benchmark::DoNotOptimize(p.rooms.size());
    }
}
BENCHMARK(BM_RebuildFloorPlanRooms)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_NormalizeFloorPlanWalls(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fptest::TestFloorPlan p;
        BuildGrid(p, n);
        state.ResumeTiming();
        benchmark::DoNotOptimize(NormalizeFloorPlanWalls(p));
    }
}
BENCHMARK(BM_NormalizeFloorPlanWalls)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
