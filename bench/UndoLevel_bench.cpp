// Recording into one undo level: a generator that inserts thousands of
// objects records an insert and a move item for each, and every add looks
// for a repeat. The cost per item must not grow with the level.
#include "model/undo/CUndoInsertRemove.h"
#include "model/undo/CUndoLevel.h"
#include "model/undo/CUndoServices.h"
#include "model/display/CProjectDispObj.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A move-like item on a display object; repeats of it are dropped.
class CBenchMove : public CUndoItem {
public:
    explicit CBenchMove(CProjectDispObj* o) : m_pObject(o) {}
    const void* GetMatchKey() const override { return m_pObject; }

private:
    CProjectDispObj* m_pObject;
};

void BM_RecordLevel(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CProjectDispObj>> objects;
    for (int i = 0; i < n; ++i)
        objects.push_back(std::make_unique<CProjectDispObj>());
    for (auto _ : state) {
        CUndoServices project;
        CUndoLevel level(&project);
        for (int i = 0; i < n; ++i) {
            level.Add(new CUndoConnectorRenumber(objects[i].get(), i), TRUE);
            level.Add(new CBenchMove(objects[i].get()), TRUE);
            level.Add(new CBenchMove(objects[i].get()), TRUE);  // dropped
        }
        benchmark::DoNotOptimize(level.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * n * 3);
}
BENCHMARK(BM_RecordLevel)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
