// Settling the queued update records: the records are executed again and
// again until their answers stop changing, records that depend on each other
// are put in order, and the network passes run between the iterations.
//
// Bounds that keep a calculation finite whatever the objects answer: at most
// kMaxQueueIterations iterations, kMaxRunRestarts restarts of one run and
// kMaxGroupRestarts restarts of one group in a row.
#include "model/project/CProject.h"

#include "model/update/CUpdateInfo.h"

#include <algorithm>
#include <unordered_set>

namespace {

struct SKey {
    DWORD code;
    int scenario;
    bool operator==(const SKey&) const = default;
};

SKey KeyOf(const CUpdateInfo* r) { return {r->m_nCode, r->m_nScenario}; }
bool KeyLess(const CUpdateInfo* a, const CUpdateInfo* b)
{
    return a->m_nCode != b->m_nCode ? a->m_nCode < b->m_nCode : a->m_nScenario < b->m_nScenario;
}
BYTE GroupOf(const CUpdateInfo* r) { return static_cast<BYTE>(r->m_nCode >> 24); }

// Intermediate passes run between iterations, and the final passes after the
// last one, in these orders.
constexpr DWORD kIntermediatePasses[] = {0x10, 0x20, 0x100, 0x200, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000};
constexpr DWORD kFinalPasses[] = {0x1, 0x2, 0x10, 0x20, 0x100, 0x200, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000};

}  // namespace

void CProject::MoveQueuedRecord(int to, int from)
{
    if (from == to)
        return;
    CUpdateInfo* r = m_UpdateQueue.at(static_cast<size_t>(from));
    m_UpdateQueue.erase(m_UpdateQueue.begin() + from);
    m_UpdateQueue.insert(m_UpdateQueue.begin() + to, r);
}

BOOL CProject::QueuedRecordDependsOn(int index, int first, int last, std::vector<int>* positions) const
{
    const CUpdateInfo* r = m_UpdateQueue.at(static_cast<size_t>(index));
    for (INT_PTR k = 0; k < r->m_Answered.GetSize(); ++k) {
        const int ref = r->m_Answered[k];
        CProjectDispObj* component = GetConnectInfoComponent(ref);
        CProjectDispObj* connector = GetConnectInfoConnector(ref);
        if (!component && !connector)
            continue;
        for (int p = first; p <= last; ++p) {
            const CUpdateInfo* other = m_UpdateQueue[static_cast<size_t>(p)];
            const bool match = component ? (!other->m_pConnector && other->m_pObject == component)
                                         : other->m_pConnector == connector;
            if (!match)
                continue;
            if (!positions)
                return TRUE;
            positions->push_back(p);
        }
    }
    return positions && !positions->empty();
}

void CProject::OrderQueuedRun(int first, int last)
{
    int a = first, i = first, j = first;
    while (i <= last) {
        const int a2 = a == i ? a + 1 : a;
        if (!QueuedRecordDependsOn(i, first, last, nullptr)) {
            MoveQueuedRecord(j, i);
            ++j;
            ++i;
            a = a2;
            continue;
        }
        std::vector<int> all;
        QueuedRecordDependsOn(i, first, last, &all);
        std::vector<int> later;
        for (int p : all)
            if (p >= a2 && p <= last && std::find(later.begin(), later.end(), p) == later.end())
                later.push_back(p);
        std::sort(later.begin(), later.end());
        if (later.empty()) {
            ++i;
            a = a2;
            continue;
        }
        for (size_t k = 0; k < later.size(); ++k)
            MoveQueuedRecord(i + static_cast<int>(k), later[k]);
        a = a2 + static_cast<int>(later.size());
    }
}

void CProject::OrderQueuedRuns()
{
    const int n = static_cast<int>(m_UpdateQueue.size());
    if (n < 2)
        return;
    int start = 0;
    for (int p = 1; p <= n; ++p)
        if (p == n || !(KeyOf(m_UpdateQueue[static_cast<size_t>(p)]) == KeyOf(m_UpdateQueue[static_cast<size_t>(start)]))) {
            if (p - start > 1)
                OrderQueuedRun(start, p - 1);
            start = p;
        }
}

void CProject::ProcessUpdateQueue()
{
    if (m_UpdateQueue.empty())
        return;
    // Records are kept sorted by (code, scenario); records of equal key keep
    // the order in which they were queued.
    std::stable_sort(m_UpdateQueue.begin(), m_UpdateQueue.end(), KeyLess);

    // The objects a record may point at; rebuilt whenever the number of
    // objects changes, so that a record whose target left the project during
    // the calculation is dropped instead of run against freed memory.
    std::unordered_set<const CObject*> live;
    int liveCount = -1;
    auto refreshLive = [&] {
        if (liveCount == GetObjectCount())
            return;
        live.clear();
        for (int i = 0, n = GetObjectCount(); i < n; ++i)
            live.insert(ObjectAtIndex(i));
        liveCount = GetObjectCount();
    };
    auto targetsLive = [&](const CUpdateInfo* r) {
        return (!r->m_pObject || live.count(r->m_pObject)) && (!r->m_pObject2 || live.count(r->m_pObject2))
               && (!r->m_pConnector || live.count(r->m_pConnector));
    };

    bool cancelled = false;
    for (int iteration = 1;; ++iteration) {
        OrderQueuedRuns();
        std::fill(m_NetworkScenarioValueArray1.GetData(),
                  m_NetworkScenarioValueArray1.GetData() + m_NetworkScenarioValueArray1.GetSize(), -999.0);
        std::fill(m_NetworkScenarioValueArray2.GetData(),
                  m_NetworkScenarioValueArray2.GetData() + m_NetworkScenarioValueArray2.GetSize(), -999.0);
        std::fill(m_NetworkScenarioStatusArray1.GetData(),
                  m_NetworkScenarioStatusArray1.GetData() + m_NetworkScenarioStatusArray1.GetSize(), 0);
        std::fill(m_NetworkScenarioStatusArray2.GetData(),
                  m_NetworkScenarioStatusArray2.GetData() + m_NetworkScenarioStatusArray2.GetSize(), 0);

        int pos = 0, runStart = 0, groupStart = 0;
        int changes = 0, changesAtRun = 0, changesAtGroup = 0, runRestarts = 0, groupRestarts = 0;
        SKey key = KeyOf(m_UpdateQueue.front());
        BYTE group = GroupOf(m_UpdateQueue.front());
        while (pos < static_cast<int>(m_UpdateQueue.size()) && !cancelled) {
            CUpdateInfo* r = m_UpdateQueue[static_cast<size_t>(pos)];
            if (!(KeyOf(r) == key)) {
                if (pos > 0 && runStart < pos && changes > changesAtRun && runRestarts < kMaxRunRestarts) {
                    ++runRestarts;
                    OrderQueuedRun(runStart, pos - 1);
                    pos = runStart;
                } else {
                    if (GroupOf(r) != group) {
                        if (pos > 0 && groupStart < pos && changes > changesAtGroup
                            && groupRestarts < kMaxGroupRestarts) {
                            ++groupRestarts;
                            pos = groupStart;
                        } else {
                            groupStart = pos;
                            groupRestarts = 0;
                        }
                        group = GroupOf(m_UpdateQueue[static_cast<size_t>(pos)]);
                        changesAtGroup = changes;
                    }
                    runStart = pos;
                    runRestarts = 0;
                }
                r = m_UpdateQueue[static_cast<size_t>(pos)];
                key = KeyOf(r);
                changesAtRun = changes;
            }

            refreshLive();
            const size_t before = m_UpdateQueue.size();
            if (!targetsLive(r)) {
                RemoveQueuedUpdate(r);  // deletes it; the next record slides into pos
            } else {
                CUpdateInfo* next = pos + 1 < static_cast<int>(before) ? m_UpdateQueue[static_cast<size_t>(pos) + 1] : nullptr;
                changes += r->Run(this) ? 1 : 0;
                // Run may withdraw records and queue new ones: new records go
                // to their sorted place, and the walk goes on with the record
                // that followed the one just run.
                std::stable_sort(m_UpdateQueue.begin(), m_UpdateQueue.end(), KeyLess);
                if (next) {
                    const auto it = std::find(m_UpdateQueue.begin(), m_UpdateQueue.end(), next);
                    pos = it == m_UpdateQueue.end() ? std::min(pos + 1, static_cast<int>(m_UpdateQueue.size()))
                                                    : static_cast<int>(it - m_UpdateQueue.begin());
                } else {
                    pos = static_cast<int>(m_UpdateQueue.size());
                }
                runStart = std::min(runStart, pos);
                groupStart = std::min(groupStart, pos);
            }
            cancelled = CheckCancelCalculation() != FALSE;
        }

        if (iteration >= kMaxQueueIterations)
            break;
        if (!cancelled)
            for (DWORD bit : kIntermediatePasses)
                if (m_CalcPassFlags & bit) {
                    ++changes;
                    if (RunCalculationPass(bit)) {
                        cancelled = true;
                        break;
                    }
                }
        if (cancelled)
            return;
        if (changes == 0 || m_UpdateQueue.empty())
            break;
    }
    if (cancelled)
        return;
    for (DWORD bit : kFinalPasses)
        if ((m_CalcPassFlags & bit) && RunCalculationPass(bit))
            return;
}
