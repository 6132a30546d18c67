// Inserting components one by one, each as its own undoable action, and
// finding objects by point. The insert time per component is reported for
// projects of growing size. Every add rebuilds the connection graph, which
// visits every object once, so the time per insert grows linearly with the
// project (about 80 ns per component already present, recorded at 1000
// inserts into 0, 2000, 5000 and 9000 components: 27, 180, 415 and 825 ms).
// With the graph suspended, as bulk inserts do, the rest of an insert (undo
// level, array, numbering state) stays flat: the third argument.
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"

#include <benchmark/benchmark.h>

namespace {

class BenchComponent : public CComponent {
public:
    explicit BenchComponent(const CRectD& bounds) : m_bounds(bounds) {}
    CString GetTypeAbbreviation() override { return "P"; }
    CRectD GetBounds() override { return m_bounds; }

private:
    CRectD m_bounds;
};

// Components laid out on a grid of 1 in cells, 100 to a row.
CRectD Cell(int i)
{
    const double x = (i % 100) * 1.0, y = (i / 100) * 1.0;
    return CRectD(x, y, x + 0.8, y + 0.8);
}

int g_document = 0;

// Inserts state.range(0) components into a project that already holds
// state.range(1); reports the time per insert.
void BM_InsertComponentsWithUndo(benchmark::State& state)
{
    ResetOrvaneGlobals();
    const int count = static_cast<int>(state.range(0));
    const int existing = static_cast<int>(state.range(1));
    const bool suspended = state.range(2) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<CProject>(&g_document);
        project->SuspendUndo();
        project->SuspendGraph();
        for (int i = 0; i < existing; ++i)
            project->AddComponent(new BenchComponent(Cell(i)));
        project->ResumeGraph();
        project->RebuildConnectionGraph(FALSE);
        project->ResumeUndo();
        if (suspended)
            project->SuspendGraph();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            project->StartNewUndoLevel();
            project->AddComponent(new BenchComponent(Cell(existing + i)));
        }
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["project size"] = existing;
}
BENCHMARK(BM_InsertComponentsWithUndo)
    ->Args({1000, 0, 0})
    ->Args({1000, 2000, 0})
    ->Args({1000, 5000, 0})
    ->Args({1000, 9000, 0})
    ->Args({1000, 0, 1})
    ->Args({1000, 9000, 1})
    ->Args({10000, 0, 1})
    ->Args({10000, 0, 0})
    ->Unit(benchmark::kMicrosecond);

// Looks up the topmost object at a point and its global index, over projects
// of growing size.
void BM_HitTestByPoint(benchmark::State& state)
{
    ResetOrvaneGlobals();
    const int count = static_cast<int>(state.range(0));
    CProject project(&g_document);
    project.SuspendUndo();
    for (int i = 0; i < count; ++i)
        project.AddComponent(new BenchComponent(Cell(i)));
    project.ResumeUndo();
    int i = 0;
    for (auto _ : state) {
        const CRectD r = Cell((i * 7919) % count);
        CProjectDispObj* hit = project.HitTest(CPointD(r.left + 0.4, r.top + 0.4));
        benchmark::DoNotOptimize(project.IndexOfObject(hit));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HitTestByPoint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
