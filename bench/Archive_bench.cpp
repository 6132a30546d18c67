// Throughput of the archive on the value mix of a project file: doubles,
// small integers and short texts.
#include "platform/CArchive.h"
#include "platform/CFile.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 10000;

void WriteRecords(CArchive& ar)
{
    for (int i = 0; i < kRecords; ++i)
        ar << 1.5 * i << static_cast<DWORD>(i) << static_cast<BYTE>(i & 0xFF) << CString("P-101 pump");
}

void BM_ArchiveStore(benchmark::State& state)
{
    for (auto _ : state) {
        CMemFile file(1 << 20);
        CArchive ar(&file, CArchive::store);
        WriteRecords(ar);
        ar.Close();
        benchmark::DoNotOptimize(file.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ArchiveStore);

void BM_ArchiveLoad(benchmark::State& state)
{
    CMemFile source;
    {
        CArchive ar(&source, CArchive::store);
        WriteRecords(ar);
        ar.Close();
    }
    const std::vector<BYTE> bytes = source.GetData();
    for (auto _ : state) {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        double x = 0;
        DWORD d = 0;
        BYTE b = 0;
        CString s;
        for (int i = 0; i < kRecords; ++i)
            ar >> x >> d >> b >> s;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(s.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ArchiveLoad);

}  // namespace
