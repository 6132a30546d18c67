// The flow-direction pass: flow kinds spread along connectors and through
// components, scenario by scenario, in stages of decreasing certainty; then
// every connector learns its resolved flow state. Tee settling lets tees
// publish their port results and repeats while they change kinds.
#include "model/project/CProject.h"

#include "model/connectors/CConnector.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CFlowPassHooks.h"
#include "model/project/ProjectObjectTypes.h"
#include "model/undo/CUndoModify.h"
#include "model/update/CUpdateInfo.h"

namespace {

CConnector* AsConnector(CProjectDispObj* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CConnector)) ? static_cast<CConnector*>(obj) : nullptr;
}

// Upper bound of update cycles of one round of tee settling.
constexpr int kMaxTeeUpdateCycles = 51;
// Upper bound of rounds of tee settling: tees that keep changing each other's
// kinds forever must not hang the calculation.
constexpr int kMaxTeeRounds = 100;

}  // namespace

BYTE CProject::FlowKind(int node, int scenario) const
{
    return m_ConnectInfoArray[node].GetScenarioData(scenario);
}

void CProject::SetFlowKind(int node, int scenario, BYTE kind)
{
    m_ConnectInfoArray[node].SetScenarioData(scenario, kind);
}

BYTE CProject::SetDirectionAt(int node, int scenario) const
{
    CProjectDispObj* c = m_ConnectInfoArray[node].m_pConnector;
    return c ? c->GetConnectorFlowCode(scenario) : 0;
}

void CProject::TraceFlowDirections()
{
    for (CComponent* c : m_ComponentArray)
        if (c)
            c->PrepareFlowDirections();

    const int nodes = GetConnectInfoCount();
    for (int j = 0; j < GetScenarioCount(); ++j) {
        int stage = 0;
        for (;;) {
            bool allResolved = true;
            int changes = 0;
            for (int n = 0; n < nodes; ++n) {
                const CConnectInfo& node = m_ConnectInfoArray[n];
                if (node.GetScenarioData(j) != 0 || node.m_connectionIndex == -1)
                    continue;
                allResolved = false;
                if (!node.m_pOwner)
                    continue;
                if (objtype::IsThreeWayValve(node.m_pOwner))
                    if (auto* valve = dynamic_cast<IThreeWayValveFlow*>(node.m_pOwner))
                        valve->RefreshPortKinds(j);
                changes += ApplyFlowStage(stage, n, j);
            }
            if (allResolved)
                break;
            stage = (stage != 0 && changes > 0) ? 0 : stage + 1;
            if (stage > 5)
                break;
        }
    }
    RefreshConnectorFlowStates();
}

void CProject::RefreshConnectorFlowStates()
{
    const int nodes = GetConnectInfoCount();
    for (int k = 0; k + 1 < nodes && m_ConnectInfoArray[k].m_pConnector; k += 2) {
        CConnector* c = AsConnector(m_ConnectInfoArray[k].m_pConnector);
        if (!c)
            continue;
        for (int j = 0; j < GetScenarioCount(); ++j)
            c->MergeFlowState(j, FlowKind(k, j), FlowKind(k + 1, j));
    }
}

int CProject::ApplyFlowStage(int stage, int n, int j)
{
    const CConnectInfo& node = m_ConnectInfoArray[n];
    const CMyArray<int>& sibs = node.m_siblings;
    const INT_PTR count = sibs.GetSize();
    auto sibKind = [&](INT_PTR i) { return FlowKind(sibs[i], j); };
    // Both siblings run through connectors without a set direction.
    auto twoFreeSiblings = [&] {
        return count == 2 && m_ConnectInfoArray[sibs[0]].m_pConnector && m_ConnectInfoArray[sibs[1]].m_pConnector &&
               SetDirectionAt(sibs[0], j) == 0 && SetDirectionAt(sibs[1], j) == 0;
    };
    auto assign = [&](BYTE kind) {
        SetFlowKind(n, j, kind);
        return 1;
    };

    switch (stage) {
    case 0: {
        if (!node.m_pConnector)
            return 0;
        const int o = n ^ 1;
        const BYTE ko = FlowKind(o, j);
        if (ko == 1 || ko == 2) {
            // A two-way split that feeds (or drains) both other points turns
            // the usual rule round.
            const BYTE same = ko == 1 ? 2 : 1;
            const bool both = count == 2 && sibKind(0) == same && sibKind(1) == same;
            return assign(both ? ko : same);
        }
        if (ko == 3 || ko == 4)
            return assign(ko);
        const BYTE d = SetDirectionAt(n, j);
        const int start = n & ~1, end = start | 1;
        if (d == 1 || d == 2) {
            SetFlowKind(start, j, d == 1 ? 2 : 1);
            SetFlowKind(end, j, d == 1 ? 1 : 2);
            return 1;
        }
        if (d == 3 || d == 4) {
            SetFlowKind(start, j, d);
            SetFlowKind(end, j, d);
            return 1;
        }
        DirectTeeToTeeConnector(n, j);
        return 0;
    }
    case 1: {
        if (count == 1) {
            const BYTE a = sibKind(0);
            if (a == 1 || a == 2)
                return assign(a == 1 ? 2 : 1);
            if (a == 3 || a == 4)
                return assign(a);
            return 0;
        }
        if (count == 2) {
            const BYTE a = sibKind(0), b = sibKind(1);
            if (a == 0 || b == 0 || a > 4 || b > 4)
                return 0;
            if ((a == 1 && b == 2) || (a == 2 && b == 1)) {
                // An inlet and an outlet: the set directions of the two
                // connectors tell which of them this point continues.
                if (!m_ConnectInfoArray[sibs[0]].m_pConnector || !m_ConnectInfoArray[sibs[1]].m_pConnector)
                    return 0;
                const BYTE d0 = SetDirectionAt(sibs[0], j), d1 = SetDirectionAt(sibs[1], j);
                const bool firstSet = (d0 == 1 || d0 == 2) && d1 == 0;
                const bool secondSet = d0 == 0 && (d1 == 1 || d1 == 2);
                if (!firstSet && !secondSet)
                    return 0;
                if (a == 1)  // rule X
                    return assign(firstSet ? 1 : 2);
                return assign(firstSet ? 2 : 1);  // rule Y
            }
            // a = row, b = column (kinds 1 to 4).
            static constexpr BYTE kTwo[4][4] = {
                {2, 0, 2, 2},
                {0, 1, 1, 1},
                {2, 1, 3, 3},
                {2, 1, 3, 4},
            };
            return assign(kTwo[a - 1][b - 1]);
        }
        CComponent* c = node.m_pOwner && node.m_pOwner->IsKindOf(RUNTIME_CLASS(CComponent))
                            ? static_cast<CComponent*>(node.m_pOwner)
                            : nullptr;
        return c ? c->ResolveFlowDirections(j, n) : 0;
    }
    case 2: {
        if (!objtype::IsThreeWayValve(node.m_pOwner) || !twoFreeSiblings())
            return 0;
        const BYTE a = sibKind(0), b = sibKind(1);
        if (!((a == 1 && b == 2) || (a == 2 && b == 1)))
            return 0;
        auto* valve = dynamic_cast<IThreeWayValveFlow*>(node.m_pOwner);
        if (!valve)
            return 0;
        static constexpr BYTE kBySetting[5] = {0, 4, 3, 1, 2};
        const BYTE setting = valve->GetSecondaryPortSetting(j);
        const BYTE kind = setting < 5 ? kBySetting[setting] : 0;
        if (kind == 0)
            return 0;
        valve->SetThirdPortFromSetting(j, 1);
        return assign(kind);
    }
    case 3: {
        if (!(objtype::Is(node.m_pOwner, objtype::TeePipeHydronic) ||
              objtype::Is(node.m_pOwner, objtype::TeePipeDomestic)) ||
            !twoFreeSiblings())
            return 0;
        const BYTE a = sibKind(0), b = sibKind(1);
        int known = -1, unknown = -1;
        BYTE k = 0;
        if ((a == 1 || a == 2) && b == 0) {
            known = sibs[0], unknown = sibs[1], k = a;
        } else if ((b == 1 || b == 2) && a == 0) {
            known = sibs[1], unknown = sibs[0], k = b;
        } else {
            return 0;
        }
        if (IsOppositeLeg(j, known, n))
            return 0;
        if (IsOppositeLeg(j, known, unknown))
            return assign(k == 1 ? 2 : 1);
        return 0;
    }
    case 4: {
        if (!twoFreeSiblings())
            return 0;
        const BYTE a = sibKind(0), b = sibKind(1);
        for (BYTE kind : {BYTE(4), BYTE(3)})
            if ((a == kind && b == 0) || (a == 0 && b == kind))
                return assign(kind);
        return 0;
    }
    case 5:
        // A connector drawn from this point with its far end left free
        // carries no flow; not counted, so the pass ends after this sweep.
        if (node.m_pConnector && SetDirectionAt(n, j) == 0 && !node.m_pConnector->GetConnectorEnd(FALSE))
            SetFlowKind(n, j, 4);
        return 0;
    default:
        return 0;
    }
}

void CProject::DirectTeeToTeeConnector(int n, int j)
{
    const CConnectInfo& node = m_ConnectInfoArray[n];
    CProjectDispObj* conn = node.m_pConnector;
    if (!conn || !objtype::Is(conn->GetConnectorEnd(TRUE), objtype::TeePipeHydronic) ||
        !objtype::Is(conn->GetConnectorEnd(FALSE), objtype::TeePipeHydronic))
        return;
    const int o = n ^ 1;
    std::vector<int> list;
    for (int s : node.m_siblings)
        list.push_back(s);
    for (int s : m_ConnectInfoArray[o].m_siblings)
        list.push_back(s);
    if (list.size() != 4)
        return;
    for (int e : list)
        if (!m_ConnectInfoArray[e].m_pConnector)
            return;
    // The far end of each branch connector.
    int far[4];
    CProjectDispObj* farObj[4];
    BYTE farKind[4];
    for (int k = 0; k < 4; ++k) {
        far[k] = list[static_cast<size_t>(k)] ^ 1;
        farObj[k] = m_ConnectInfoArray[far[k]].m_pOwner;
        farKind[k] = FlowKind(far[k], j);
    }
    auto otherTee = [](int k) { return k < 2 ? std::pair<int, int>{2, 3} : std::pair<int, int>{0, 1}; };

    int matched = -1;
    BYTE direction = 0;
    if (m_dwFlags & ProjectFlag_PairvaneDesign) {
        int k = -1;
        for (int i = 0; i < 4 && k < 0; ++i)
            if (QueryYes(farObj[i], 0x03000000, j, m_ConnectInfoArray[far[i]].m_connectionIndex))
                k = i;
        if (k < 0 || farKind[k] != 2)
            return;
        const auto [m0, m1] = otherTee(k);
        for (int m : {m0, m1}) {
            if (!objtype::Is(farObj[m], objtype::Pump) || farKind[m] != 1)
                continue;
            const int pumpOut = FindConnectInfo(farObj[m], 1);
            if (pumpOut < 0 || !m_ConnectInfoArray[pumpOut].m_pConnector)
                continue;
            const int back = pumpOut ^ 1;
            if (m_ConnectInfoArray[back].m_pOwner == farObj[k] && FlowKind(back, j) == 1) {
                matched = k;
                break;
            }
        }
        if (matched >= 0)
            direction = matched < 2 ? 2 : 1;
    } else if (m_dwFlags & ProjectFlag_VestraDesign) {
        int k3 = -1, k2 = -1;
        for (int k = 0; k < 4; ++k) {
            if (!objtype::Is(farObj[k], objtype::VestraMixingBlock))
                continue;
            const int point = m_ConnectInfoArray[far[k]].m_connectionIndex;
            if (point == 3)
                k3 = k;
            else if (point == 2)
                k2 = k;
        }
        if (k3 >= 0 && k2 >= 0 && farObj[k3] == farObj[k2]) {
            matched = k3;
            direction = (k3 < 2 && k2 >= 2) ? 2 : 1;
        }
    } else {
        int k = -1;
        for (int i = 0; i < 4 && k < 0; ++i)
            if ((objtype::Is(farObj[i], objtype::RadiantMixingBlock) ||
                 objtype::Is(farObj[i], objtype::VestraMixingBlock)) &&
                farKind[i] == 2)
                k = i;
        if (k < 0)
            return;
        const auto [m0, m1] = otherTee(k);
        for (int m : {m0, m1})
            if (farObj[m] == farObj[k] && farKind[m] == 1) {
                matched = k;
                direction = k < 2 ? 2 : 1;
                break;
            }
    }
    if (matched < 0)
        return;
    CConnector* c = AsConnector(conn);
    if (!c || j >= c->GetScenarioRecordCount())
        return;
    if (m_nUndoSuspend == 0)
        AddUndoItem(new CUndoConnectorModify(c));
    c->GetScenarioData()[j].m_nFlowDirection = direction;
    c->SetEquipmentFlags(static_cast<BYTE>(c->GetEquipmentFlags() | kConnectorDirectionSetByPass));
}

void CProject::SettleTeeFlows()
{
    BOOL& changed = OrvaneGlobals().m_bTeeFlowKindsChanged;
    for (int round = 0; round < kMaxTeeRounds; ++round) {
        changed = FALSE;
        ClearUpdateQueue();
        bool cancelled = false;
        for (INT_PTR i = 0; i < m_ComponentArray.GetSize() && !cancelled; ++i) {
            CComponent* c = m_ComponentArray[i];
            if (c && objtype::IsTee(c))
                if (auto* tee = dynamic_cast<ITeePortUpdate*>(c))
                    tee->QueuePortUpdates();
            cancelled = PollCancel();
        }
        if (cancelled)
            return;
        for (int cycle = 1; !m_UpdateQueue.empty(); ++cycle) {
            int sum = 0;
            // Records may leave the queue while they run: walk a copy.
            const std::vector<CUpdateInfo*> records = m_UpdateQueue;
            for (CUpdateInfo* info : records)
                if (IsQueued(info))
                    sum += info->Run(this) ? 1 : 0;
            if (cycle >= kMaxTeeUpdateCycles)
                break;
            if (PollCancel()) {
                cancelled = true;
                break;
            }
            if (sum == 0)
                break;
        }
        ClearUpdateQueue();
        RefreshConnectorFlowStates();
        if (cancelled || !changed)
            return;
    }
}

BOOL CProject::PollCancel()
{
    return m_pHost ? m_pHost->PollCancel() : FALSE;
}

// ---- update queue ----------------------------------------------------------------

void CProject::PostUpdateInfo(CUpdateInfo* info)
{
    if (info)
        m_UpdateQueue.push_back(info);
}

void CProject::RemoveQueuedUpdate(CUpdateInfo* info)
{
    for (auto it = m_UpdateQueue.begin(); it != m_UpdateQueue.end(); ++it)
        if (*it == info) {
            m_UpdateQueue.erase(it);
            delete info;
            return;
        }
}

bool CProject::IsQueued(const CUpdateInfo* info) const
{
    for (const CUpdateInfo* q : m_UpdateQueue)
        if (q == info)
            return true;
    return false;
}

void CProject::ClearUpdateQueue()
{
    std::vector<CUpdateInfo*> records;
    records.swap(m_UpdateQueue);
    for (CUpdateInfo* info : records)
        delete info;
}
