// The conversions of the zoomed drawing context run for every coordinate of
// every object drawn; the recording backend is what golden tests draw into.
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ToDevice(benchmark::State& state)
{
    CRecordingDC screen;
    CMyDC dc(&screen, 1.37);
    CPointD p(0.123, 4.567);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dc.ToDevice(p));
        p.x += 1e-6;
    }
}
BENCHMARK(BM_ToDevice);

void BM_ToDeviceRect(benchmark::State& state)
{
    CRecordingDC screen;
    CMyDC dc(&screen, 2.5);
    CRectD r(0.1, 0.2, 3.3, 4.4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dc.ToDeviceRect(r));
        r.left += 1e-6;
    }
}
BENCHMARK(BM_ToDeviceRect);

void BM_PenBrushSelector(benchmark::State& state)
{
    CRecordingDC screen;
    CMyDC dc(&screen, 1.0);
    for (auto _ : state) {
        CPenBrushSelector sel(&dc, 7, 0.02, RGB(255, 0, 0), RGB(0, 255, 0));
        benchmark::DoNotOptimize(&sel);
    }
}
BENCHMARK(BM_PenBrushSelector);

// A pick rectangle against the band of a segment, in thousandths of an inch.
void BM_RegionHitTest(benchmark::State& state)
{
    const CPoint band[] = {{950, 1050}, {1050, 950}, {30050, 19950}, {29950, 20050}};
    CRgn rgn;
    rgn.CreatePolygonRgn(band, 4, ALTERNATE);
    const CRect pick(15000, 10400, 15100, 10500);
    for (auto _ : state)
        benchmark::DoNotOptimize(rgn.RectInRegion(pick));
}
BENCHMARK(BM_RegionHitTest);

} // namespace
