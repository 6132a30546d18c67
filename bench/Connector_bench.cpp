// Connector throughput: routing, sizing and calculating many pipes and ducts
// over a full set of design scenarios, and hit-testing a dense schematic.
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/document/Serialization.h"
#include "model/values/CScenario.h"
#include "model/display/CProjectServices.h"
#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class BenchProject : public CProjectServices {
public:
    BenchProject()
    {
        for (int i = 0; i < ORVN_MaxConditions; ++i)
            m_scenarios.Add(new CScenario("Scenario", static_cast<BYTE>(1 + i % 2)));
    }
    ~BenchProject() override { m_scenarios.DeleteAll(); }
    int GetScenarioCount() const override { return static_cast<int>(m_scenarios.GetSize()); }
    CConnectorDisplaySettings GetConnectorDisplaySettings() const override
    {
        CConnectorDisplaySettings s;
        s.m_bShowArrows = TRUE;
        return s;
    }
    // The layout stays put between redraws: crossings are kept.
    DWORD GetConnectorLayoutRevision() const override { return 1; }
    CScenario* GetScenario(int i) const override { return m_scenarios.GetAt(i); }

private:
    CScenarioArray m_scenarios;
};

void BM_PipesSizeAndCalculate(benchmark::State& state)
{
    BenchProject project;
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CPipeHydronic>> pipes;
    for (int i = 0; i < count; ++i) {
        auto pipe = std::make_unique<CPipeHydronic>(&project);
        pipe->m_bMaterial = static_cast<BYTE>(i % 5);
        pipe->m_dEnteredLength = 10.0 + i % 90;
        pipe->GetPoints().Add(CPointD(i * 0.1, 0));
        pipe->GetPoints().Add(CPointD(i * 0.1 + 1.0, 0.5));
        for (int s = 0; s < ORVN_MaxConditions; ++s) {
            auto& r = pipe->GetPipeData()[s];
            r.m_dPipeFlow = 1.0 + (i * 7 + s * 13) % 400;
            r.m_dDensity = 62.3;
            r.m_dViscosity = 7.5e-4;
        }
        pipes.push_back(std::move(pipe));
    }
    for (auto _ : state) {
        for (auto& p : pipes) {
            p->Route(FALSE);
            p->Calculate();
        }
        benchmark::DoNotOptimize(pipes.front()->m_dNominalSize);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PipesSizeAndCalculate)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Domestic water pipes: sizing by velocity and unit pressure drop, the
// fittings of the automatic method and the pressures at both ends.
void BM_DomesticPipesSizeAndCalculate(benchmark::State& state)
{
    BenchProject project;
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CPipeDomestic>> pipes;
    for (int i = 0; i < count; ++i) {
        auto pipe = std::make_unique<CPipeDomestic>(&project, static_cast<BYTE>(i % 30));
        pipe->m_bFittingMethod = 1;
        pipe->m_nFittingCount[0] = static_cast<DWORD>(i % 4);
        pipe->m_dEnteredLength = 10.0 + i % 90;
        pipe->GetPoints().Add(CPointD(i * 0.1, 0));
        pipe->GetPoints().Add(CPointD(i * 0.1 + 1.0, 0.5));
        pipe->SyncRecords();
        for (int s = 0; s < ORVN_MaxConditions; ++s) {
            auto& r = pipe->GetPipeData()[s];
            r.m_dFlow = r.m_dPathFlow = 1.0 + (i * 7 + s * 13) % 200;
            r.m_dDensity = 62.3;
            r.m_dViscosity = 7.5e-4;
            r.m_dSpecificGravity = 1.0;
            r.m_dEnteringPressure = 80.0;
            r.m_dDownstreamPressure = 25.0;
        }
        pipes.push_back(std::move(pipe));
    }
    for (auto _ : state) {
        for (auto& p : pipes) {
            p->Route(FALSE);
            p->Calculate();
        }
        benchmark::DoNotOptimize(pipes.front()->m_dNominalSize);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DomesticPipesSizeAndCalculate)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DuctsSize(benchmark::State& state)
{
    BenchProject project;
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CDuct>> ducts;
    for (int i = 0; i < count; ++i) {
        auto duct = std::make_unique<CDuct>(&project);
        duct->m_bShape = static_cast<BYTE>(i % 2);
        duct->m_dLength = 5.0 + i % 50;
        for (int s = 0; s < ORVN_MaxConditions; ++s)
            duct->GetDuctData()[s].m_dAirflow = 100.0 + (i * 11 + s * 17) % 5000;
        ducts.push_back(std::move(duct));
    }
    for (auto _ : state) {
        for (auto& d : ducts)
            d->SizeDuct();
        benchmark::DoNotOptimize(ducts.front()->m_dDiameter);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DuctsSize)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The whole duct pass: limits by air type, fitting sections, the duct's own
// size, and the loss coefficient, fitting and total static pressure of six
// fitting groups in every scenario.
void BM_DuctsCalculateWithFittings(benchmark::State& state)
{
    BenchProject project;
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CDuct>> ducts;
    for (int i = 0; i < count; ++i) {
        auto duct = std::make_unique<CDuct>(&project);
        duct->m_bAirType = static_cast<BYTE>(1 + i % 7);
        duct->m_bSupplyAirPosition = static_cast<BYTE>(i % 6);
        duct->m_bFittingMethod = CDuct::FittingMethod_Automatic;
        duct->m_dLength = 5.0 + i % 50;
        for (int c = 0; c < CDuct::kFittingCategories; ++c)
            duct->m_nFittingQuantity[c] = static_cast<DWORD>(1 + (i + c) % 3);
        for (int s = 0; s < ORVN_MaxConditions; ++s)
            duct->GetDuctData()[s].m_dAirflow = 100.0 + (i * 11 + s * 17) % 5000;
        ducts.push_back(std::move(duct));
    }
    for (auto _ : state) {
        for (auto& d : ducts)
            d->Calculate();
        benchmark::DoNotOptimize(ducts.front()->GetDuctData()[0].m_dTotalStaticPressure);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DuctsCalculateWithFittings)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A dense schematic: a grid of Z-shaped connectors, probed at many points.
void BM_HitTestDenseSchematic(benchmark::State& state)
{
    BenchProject project;
    std::vector<std::unique_ptr<CConnector>> lines;
    for (int row = 0; row < 100; ++row)
        for (int col = 0; col < 100; ++col) {
            auto c = std::make_unique<CConnector>(&project);
            const double x = col * 0.5, y = row * 0.5;
            for (CPointD p : {CPointD(x, y), CPointD(x + 0.2, y), CPointD(x + 0.2, y + 0.3), CPointD(x + 0.4, y + 0.3)})
                c->GetPoints().Add(p);
            lines.push_back(std::move(c));
        }
    int probe = 0;
    for (auto _ : state) {
        const CPointD p((probe * 37 % 5000) * 0.01, (probe * 91 % 5000) * 0.01);
        ++probe;
        int hits = 0;
        for (auto& c : lines)
            hits += c->HitTestSegmentAt(p) != 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_HitTestDenseSchematic);

// Redrawing a dense schematic: every connector lays out its pieces and flow
// arrows and draws them (into a context that only records).
void BM_RedrawDenseSchematic(benchmark::State& state)
{
    BenchProject project;
    std::vector<std::unique_ptr<CConnector>> lines;
    for (int row = 0; row < 100; ++row)
        for (int col = 0; col < 100; ++col) {
            auto c = std::make_unique<CConnector>(&project);
            const double x = col * 0.5, y = row * 0.5;
            for (CPointD p : {CPointD(x, y), CPointD(x + 0.2, y), CPointD(x + 0.2, y + 0.3), CPointD(x + 0.4, y + 0.3)})
                c->GetPoints().Add(p);
            c->SetAllFlowDirections(FlowDirection_Forward);
            for (int s = 0; s < c->GetScenarioRecordCount(); ++s)
                c->GetScenarioData()[s].m_nFlowState = FlowState_Forward;
            lines.push_back(std::move(c));
        }
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    for (auto _ : state) {
        for (auto& c : lines)
            c->Draw(&dc);
        state.PauseTiming();
        target.ClearLines();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_RedrawDenseSchematic)->Unit(benchmark::kMillisecond);

// Tidying and re-routing drawn lines: 20,000 Z-shaped lines with short jogs.
void BM_TidyPaths(benchmark::State& state)
{
    BenchProject project;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<CConnector>> lines;
        for (int i = 0; i < count; ++i) {
            auto c = std::make_unique<CConnector>(&project);
            const double x = i * 0.01;
            for (CPointD p : {CPointD(x, 0), CPointD(x + 1, 0), CPointD(x + 1, 1), CPointD(x + 1.05, 1),
                              CPointD(x + 1.05, 2), CPointD(x + 3, 2.01)})
                c->GetPoints().Add(p);
            lines.push_back(std::move(c));
        }
        state.ResumeTiming();
        for (auto& c : lines)
            benchmark::DoNotOptimize(c->TidyPath(nullptr));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TidyPaths)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
