// Writing, reading and calculating a generated project of 10,000 components
// and 10,000 pipes over 24 scenarios. Save and load report bytes and objects
// per second; the plain read moves the same bytes through the archive in
// 64 KiB blocks, the floor that a reader cannot beat. The full calculation
// reports object-scenarios per second (its inverse is the time per object and
// scenario).
#include "model/connectors/CPipeHydronic.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/project/ProjectImage.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

int g_document = 0;
constexpr int kObjects = 10000;

std::unique_ptr<CProject> MakeLargeProject()
{
    auto p = std::make_unique<CProject>(&g_document);
    p->SuspendUndo();
    p->SuspendGraph();
    CScenarioArray list;
    for (int i = 0; i < ORVN_MaxConditions; ++i) {
        auto* s = new CScenario(CString::Formatted("Scenario %d", i + 1).GetString(), static_cast<BYTE>(i % 2));
        s->SetPreviousIndex(i < p->GetScenarioCount() ? i : -1);
        list.Add(s);
    }
    p->ApplyScenarioList(list);
    list.DeleteAll();
    for (int i = 0; i < kObjects; ++i) {
        p->m_ComponentArray.Add(new CComponent(p.get()));
        p->m_ConnectorArray.Add(new CPipeHydronic(p.get()));
    }
    return p;
}

const std::vector<BYTE>& LargeImage()
{
    static const std::vector<BYTE> image = [] {
        ResetOrvaneGlobals();
        auto p = MakeLargeProject();
        return WriteProjectImage(*p);
    }();
    return image;
}

void BM_SaveProject(benchmark::State& state)
{
    ResetOrvaneGlobals();
    auto p = MakeLargeProject();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<BYTE> image = WriteProjectImage(*p);
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(state.iterations() * 2 * kObjects);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State& state)
{
    const std::vector<BYTE>& image = LargeImage();
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<CProject>(&g_document);
        state.ResumeTiming();
        ReadProjectImage(*p, image);
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
    state.SetItemsProcessed(state.iterations() * 2 * kObjects);
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

void BM_CalculateProject(benchmark::State& state)
{
    ResetOrvaneGlobals();
    auto p = MakeLargeProject();
    p->ResumeGraph();
    for (auto _ : state)
        p->Calculate(1);
    state.SetItemsProcessed(state.iterations() * 2 * kObjects * ORVN_MaxConditions);
}
BENCHMARK(BM_CalculateProject)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheSameBytes(benchmark::State& state)
{
    const std::vector<BYTE>& image = LargeImage();
    std::vector<BYTE> block(65536);
    for (auto _ : state) {
        CMemFile mem(image);
        CArchive ar(&mem, CArchive::load);
        while (ar.Read(block.data(), static_cast<UINT>(block.size())) == block.size()) {
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_PlainReadOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
