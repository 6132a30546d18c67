// Overlap area of two room outlines as the floor plan asks for it, by the
// number of vertices of each outline.
#include "model/values/CIntersectPolygon.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A star-shaped outline of n vertices around (cx, cy): not convex, so the
// clipping has crossings on many edges.
CPointDArray Star(int n, double cx, double cy)
{
    CPointDArray out;
    for (int i = 0; i < n; ++i) {
        const double a = 6.283185307179586 * i / n;
        const double r = i % 2 ? 100.0 : 140.0;
        out.Add({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    return out;
}

} // namespace

static void BM_IntersectionArea(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const CPointDArray a = Star(n, 0, 0);
    const CPointDArray b = Star(n, 37, 21);
    for (auto _ : state)
        benchmark::DoNotOptimize(CIntersectPolygon::GetIntersectionArea(a, b));
}
BENCHMARK(BM_IntersectionArea)->Arg(4)->Arg(8)->Arg(32)->Arg(128);

