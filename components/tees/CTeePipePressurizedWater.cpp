#include "components/tees/CTeePipePressurizedWater.h"

#include "components/tees/TeeKinds.h"
#include "components/tees/TeeValues.h"
#include "model/display/CProjectServices.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/paths/ConnectionGraphSearch.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTeePipePressurizedWater, CTee)

namespace {

using namespace teevalue;

enum : DWORD {
    UPD_Consumer = 0x12000000,
    UPD_SourceShare = 0x12020000,
    UPD_FlowFraction = 0x12030000,
    UPD_Flow = 0x13010000,
    UPD_FactoredFlow = 0x13020000,
    UPD_FactoredFlowAlso = 0x13030000,
    UPD_PipeSize = 0x14010000,
};

constexpr BYTE kGroup = 0x12;
// Two values closer than this are the same.
constexpr double kTolerance = 0.001;

using CValue3 = CTeePipePressurizedWater::CValue3;

bool IsFlowing(BYTE state) { return state == CTee::State_Inlet || state == CTee::State_Outlet; }

}  // namespace

CTeePipePressurizedWater::CTeePipePressurizedWater(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipePressurizedWater::CTeePipePressurizedWater(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

CTeePipePressurizedWater::CTeePipePressurizedWater(const CTeePipePressurizedWater& other)
    : CTee(other)
{
    CopyMembers(other);
}

CTeePipePressurizedWater& CTeePipePressurizedWater::operator=(const CTeePipePressurizedWater& other)
{
    if (this != &other) {
        CTee::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

void CTeePipePressurizedWater::InitDefaults()
{
    for (int i = 0; i < 3; ++i) {
        m_PipeSize[i] = 0.0;
        m_PipeSizeStatus[i] = kNotAnswered;
    }
    m_WaterDataArray.SetSize(GetScenarioCount());
    for (int s = 0; s < GetWaterDataCount(); ++s)
        ResetWaterData(s);
    ApplyKind(GetTeeKind(TeeKind::PipePressurizedWater));
}

void CTeePipePressurizedWater::CopyMembers(const CTeePipePressurizedWater& other)
{
    for (int i = 0; i < 3; ++i) {
        m_PipeSize[i] = other.m_PipeSize[i];
        m_PipeSizeStatus[i] = other.m_PipeSizeStatus[i];
    }
    m_WaterDataArray.Copy(other.m_WaterDataArray);
}

void CTeePipePressurizedWater::CopyFrom(const CComponent& other)
{
    if (const auto* tee = dynamic_cast<const CTeePipePressurizedWater*>(&other))
        *this = *tee;
}

void CTeePipePressurizedWater::ResetWaterData(int scenario)
{
    GetWaterData(scenario) = CScenarioData();
}

void CTeePipePressurizedWater::SyncWaterRecords()
{
    SyncScenarioRecords(m_WaterDataArray);
}

void CTeePipePressurizedWater::ApplyScenarioEdits(const CArray<int>& edits)
{
    CTee::ApplyScenarioEdits(edits);
    EditScenarioRecords(m_WaterDataArray, edits, [](CScenarioData& d, int) { d = CScenarioData(); });
}

void CTeePipePressurizedWater::UpdateFactoredFlow(int scenario, int connection)
{
    teevalue::ScaleFlowByFraction(GetWaterData(scenario), connection);
}

void CTeePipePressurizedWater::UpdateCostData() { PriceAsPipeTee(EPipeService::PressurizedWater, m_PipeSize); }

void CTeePipePressurizedWater::Calculate()
{
    CComponent::Calculate();
    for (int s = 0; s < GetWaterDataCount(); ++s)
        for (int i = 0; i < 3; ++i)
            UpdateFactoredFlow(s, i);
}

// ---- path analysis -------------------------------------------------------------------

void CTeePipePressurizedWater::AnalyzePaths(BOOL firstOnly, int scenario)
{
    CScenarioData& d = GetWaterData(scenario);
    auto* net = GetNetworkPaths();
    CMyArray<int> consumers[3], sources[3];
    for (int i = 0; i < 3; ++i) {
        if (net) {
            SearchPathForKindsNoMark(*net, this, kGroup, firstOnly, scenario, TRUE, i, consumers[i]);
            SearchPathForKindsNoMark(*net, this, kGroup, firstOnly, scenario, FALSE, i, sources[i]);
        }
        d.m_ConsumerReachable[i] = consumers[i].GetSize() > 0;
        d.m_SourceReachable[i] = sources[i].GetSize() > 0;
    }
    d.m_PathsAnalyzed = firstOnly ? 0 : 1;
    if (firstOnly || !net)
        return;
    for (int i = 0; i < 3; ++i) {
        d.m_SameConsumers[i][i] = d.m_SameSources[i][i] = 1;
        for (int j = i + 1; j < 3; ++j) {
            d.m_SameConsumers[i][j] = d.m_SameConsumers[j][i] = HasSameObjects(*net, consumers[i], consumers[j]) ? 1 : 0;
            d.m_SameSources[i][j] = d.m_SameSources[j][i] = HasSameObjects(*net, sources[i], sources[j]) ? 1 : 0;
        }
    }
}

BOOL CTeePipePressurizedWater::IsSameNetworkPart(int scenario, int x, int y)
{
    const CScenarioData& d = GetWaterData(scenario);
    return d.m_SameConsumers[x][y] && d.m_SameSources[x][y];
}

// ---- value operations ----------------------------------------------------------------

void CTeePipePressurizedWater::CopyFlow(int scenario, int to, int from, BOOL force, DWORD extra)
{
    CValue3& q = GetWaterData(scenario).m_Flow;
    q.m_Value[to] = q.m_Value[from];
    q.m_Status[to] = q.m_Status[from] | extra;
    UpdateFactoredFlow(scenario, to);
    q.m_Changed[to] = 0;
    SettleIf(q, to, force);
}

void CTeePipePressurizedWater::SumFlows(int scenario, int to, int x, int y, BOOL force)
{
    CScenarioData& d = GetWaterData(scenario);
    CValue3& q = d.m_Flow;
    const CValue3& h = d.m_SourceShare;
    double sum = q.m_Value[x] + q.m_Value[y];
    DWORD status = q.m_Status[x] | q.m_Status[y];
    // Two branches that both carry water from the sources share it: shares
    // adding up to more than the whole count the same water twice.
    const double shares = h.m_Value[x] + h.m_Value[y];
    if (d.m_SourceReachable[x] && d.m_SourceReachable[y] && q.m_Value[x] > 0.0 && q.m_Value[y] > 0.0
        && shares > 1.0) {
        sum /= shares;
        status |= h.m_Status[x] | h.m_Status[y];
    }
    q.m_Value[to] = sum;
    q.m_Status[to] = status;
    UpdateFactoredFlow(scenario, to);
    q.m_Changed[to] = 0;
    SettleIf(q, to, force);
}

void CTeePipePressurizedWater::ZeroFlow(int scenario, int x)
{
    CValue3& q = GetWaterData(scenario).m_Flow;
    Settle(q, x);
    q.m_Value[x] = 0.0;
    q.m_Changed[x] = 0;
    UpdateFactoredFlow(scenario, x);
}

// ---- rules ---------------------------------------------------------------------------

void CTeePipePressurizedWater::PropagateSourceShare(int scenario)
{
    CScenarioData& d = GetWaterData(scenario);
    CValue3& h = d.m_SourceShare;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        const bool sameSources = d.m_SameSources[a][b] != 0;
        switch (ChangedSet(h, a, b, c)) {
        case 1 | 2:
            if (sameSources)
                CopyValue(h, c, a, TRUE);
            else
                SumValues(h, c, a, b);
            break;
        case 1:
            if (sameSources)
                CopyValue(h, c, a, TRUE);
            break;
        case 2:
            if (sameSources)
                CopyValue(h, c, b, TRUE);
            break;
        case 4:
            if (d.m_SameConsumers[a][b]) {
                CopyValue(h, a, c, TRUE);
                CopyValue(h, b, c, TRUE);
            } else {
                Settle(h, a);
                Settle(h, b);
            }
            break;
        default:
            break;
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        const bool sameSources = d.m_SameSources[b][c] != 0;
        switch (ChangedSet(h, a, b, c)) {
        case 2 | 4:
            if (sameSources)
                CopyValue(h, a, b, TRUE);
            else
                SumValues(h, a, b, c);
            break;
        case 2:
            if (sameSources)
                CopyValue(h, a, b, TRUE);
            break;
        case 4:
            if (sameSources)
                CopyValue(h, a, c, TRUE);
            break;
        case 1:
            if (d.m_SameConsumers[b][c]) {
                CopyValue(h, b, a, TRUE);
                CopyValue(h, c, a, TRUE);
            } else {
                Settle(h, b);
                Settle(h, c);
            }
            break;
        default:
            break;
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (h.m_Changed[a] && !h.m_Changed[b])
            CopyValue(h, b, a, TRUE);
        else if (h.m_Changed[b] && !h.m_Changed[a])
            CopyValue(h, a, b, TRUE);
    }
}

void CTeePipePressurizedWater::PropagateFlowFraction(int scenario)
{
    CValue3& f = GetWaterData(scenario).m_FlowFraction;
    int a, b, c;
    int to = -1;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        if (ChangedSet(f, a, b, c) == (1 | 2)) {
            SumValues(f, c, a, b);
            to = c;
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        if (ChangedSet(f, a, b, c) == (2 | 4)) {
            SumValues(f, a, b, c);
            to = a;
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (f.m_Changed[a] && !f.m_Changed[b]) {
            CopyValue(f, b, a, FALSE);
            to = b;
        } else if (f.m_Changed[b] && !f.m_Changed[a]) {
            CopyValue(f, a, b, FALSE);
            to = a;
        }
    }
    if (to >= 0)
        UpdateFactoredFlow(scenario, to);
}

void CTeePipePressurizedWater::PropagateFlow(int scenario)
{
    CScenarioData& d = GetWaterData(scenario);
    CValue3& q = d.m_Flow;
    const auto K = [&](int x) { return d.m_ConsumerReachable[x] != 0; };
    const auto Src = [&](int x) { return d.m_SourceReachable[x] != 0; };
    const auto Both = [&](int x, int y) { return d.m_SameConsumers[x][y] && d.m_SameSources[x][y]; };
    const int s = scenario;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        switch (ChangedSet(q, a, b, c)) {
        case 1 | 2 | 4:
            if (!K(a) && !K(b) && !K(c))
                SumFlows(s, c, a, b, TRUE);
            break;
        case 1 | 2:
            if (K(a) && !K(b))
                CopyFlow(s, c, a, TRUE, 0);
            else if (K(a) && K(b))
                SumFlows(s, c, a, b, TRUE);
            else if (K(b))
                CopyFlow(s, c, b, TRUE, 0);
            else
                SumFlows(s, c, a, b, FALSE);
            break;
        case 1 | 4:
            if (!Both(a, b) && !K(a) && !K(b) && K(c))
                CopyFlow(s, b, c, TRUE, 0);
            break;
        case 2 | 4:
            if (!Both(a, b) && !K(a) && !K(b) && K(c))
                CopyFlow(s, a, c, FALSE, 0);
            break;
        case 1:
        case 2: {
            const int x = q.m_Changed[a] ? a : b;
            const int y = x == a ? b : a;
            if (Both(a, b)) {
                CopyFlow(s, y, x, TRUE, 0);
                CopyFlow(s, c, x, FALSE, 0);
            } else if (K(x) && K(y)) {
                CopyFlow(s, c, x, FALSE, kEstimate);
            } else if (K(x)) {
                CopyFlow(s, c, x, FALSE, 0);
            } else if (K(y)) {
                ZeroFlow(s, x);
            } else {
                CopyFlow(s, c, x, FALSE, kEstimate);
            }
            break;
        }
        case 4:
            if (Both(a, b)) {
                CopyFlow(s, a, c, FALSE, 0);
                CopyFlow(s, b, c, TRUE, 0);
            } else if (K(c) && Src(a) != Src(b)) {
                CopyFlow(s, Src(a) ? a : b, c, FALSE, 0);
            }
            break;
        default:
            break;
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        switch (ChangedSet(q, a, b, c)) {
        case 1 | 2:
            if (!Both(b, c) && K(b))
                CopyFlow(s, a, b, TRUE, 0);
            break;
        case 1 | 4:
            if (!Both(b, c) && K(c))
                CopyFlow(s, a, c, TRUE, 0);
            break;
        case 1:
            if (Both(b, c)) {
                CopyFlow(s, b, a, FALSE, 0);
                CopyFlow(s, c, a, TRUE, 0);
            } else if (K(a) && Src(b) != Src(c)) {
                CopyFlow(s, Src(b) ? b : c, a, FALSE, 0);
            }
            break;
        case 2 | 4:
            if (Both(b, c))
                break;
            if (K(b) && !K(c))
                CopyFlow(s, a, b, TRUE, 0);
            else if (K(c) && !K(b))
                CopyFlow(s, a, c, TRUE, 0);
            else
                SumFlows(s, a, b, c, TRUE);
            break;
        case 2:
        case 4: {
            const int x = q.m_Changed[b] ? b : c;
            const int y = x == b ? c : b;
            if (Both(b, c)) {
                CopyFlow(s, a, x, FALSE, 0);
                CopyFlow(s, y, x, TRUE, 0);
            } else if (K(x) && K(y)) {
                CopyFlow(s, a, x, TRUE, kEstimate);
            } else if (K(x)) {
                CopyFlow(s, a, x, FALSE, 0);
            } else if (K(y)) {
                ZeroFlow(s, x);
            } else {
                CopyFlow(s, a, x, FALSE, kEstimate);
            }
            break;
        }
        default:
            break;
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (q.m_Changed[a] && !q.m_Changed[b]) {
            CopyFlow(s, b, a, FALSE, 0);
        } else if (q.m_Changed[b] && !q.m_Changed[a]) {
            CopyFlow(s, a, b, FALSE, 0);
        } else if (q.m_Changed[a] && q.m_Changed[b] && IsNotEqual(q.m_Value[a], q.m_Value[b], kTolerance)) {
            // Both ends answered and disagree: the lower one takes the higher.
            if (q.m_Value[a] < q.m_Value[b])
                CopyFlow(s, a, b, FALSE, kEstimate);
            else
                CopyFlow(s, b, a, FALSE, kEstimate);
        }
    }
}

// ---- calculation ---------------------------------------------------------------------

void CTeePipePressurizedWater::PrepareCalculation()
{
    CTee::PrepareCalculation();
    SyncWaterRecords();
    for (int i = 0; i < 3; ++i) {
        auto* size = new CUpdateInfo(UPD_PipeSize, -1, this, i);
        size->AddResult(0, &m_PipeSize[i], &m_PipeSizeStatus[i]);
        PostUpdateInfo(size);
    }
    for (int s = 0; s < GetWaterDataCount(); ++s) {
        CScenarioData& d = m_WaterDataArray[s];
        if (!d.m_PathsAnalyzed)
            AnalyzePaths(FALSE, s);
        for (int k = 0; k < 3; ++k) {
            CValue3* values[3] = {&d.m_SourceShare, &d.m_FlowFraction, &d.m_Flow};
            if (!IsFlowing(GetFlowState(s, k))) {
                // No water passes: nothing to ask.
                const double fixed[3] = {0.0, 1.0, 0.0};
                for (int v = 0; v < 3; ++v) {
                    values[v]->m_Value[k] = fixed[v];
                    values[v]->m_Status[k] = kGiven;
                    values[v]->m_Changed[k] = 0;
                    values[v]->m_Settled[k] = 1;
                }
                UpdateFactoredFlow(s, k);
                continue;
            }
            const DWORD codes[3] = {UPD_SourceShare, UPD_FlowFraction, UPD_Flow};
            for (int v = 0; v < 3; ++v) {
                values[v]->m_Changed[k] = values[v]->m_Settled[k] = 0;
                auto* info = new CUpdateInfo(codes[v], s, this, k);
                info->AddResult(0, &values[v]->m_Value[k], &values[v]->m_Status[k]);
                info->m_nFlags = UPDFLAG_OwnTarget;
                PostUpdateInfo(info);
                if (v != 1)
                    values[v]->m_Status[k] |= kRequested;
            }
        }
    }
}

BOOL CTeePipePressurizedWater::IsAnsweredByChangedTee(const CUpdateInfo& info) const
{
    auto* net = GetNetworkPaths();
    if (!net || info.m_Answered.GetSize() != 1)
        return FALSE;
    const int ref = info.m_Answered[0];
    auto* tee = dynamic_cast<CTeePipePressurizedWater*>(net->GetConnectInfoObject(ref));
    const int at = net->GetConnectInfoOwnerIndex(ref);
    if (!tee || tee == this || at < 0 || at > 2)
        return FALSE;
    const int scenario = info.m_nScenario == -1 ? 0 : info.m_nScenario;
    return scenario < tee->GetWaterDataCount() && tee->m_WaterDataArray[scenario].m_Flow.m_Changed[at] != 0;
}

int CTeePipePressurizedWater::ApplyUpdateInfo(CUpdateInfo* info)
{
    if (!info || info->m_Points.GetSize() != 1)
        return 0;
    const int c = info->m_Points[0];
    if (c < 0 || c > 2)
        return 0;
    const int s = info->m_nScenario == -1 ? 0 : info->m_nScenario;
    CScenarioData& d = GetWaterData(s);
    CValue3* v = nullptr;
    switch (info->m_nCode) {
    case UPD_SourceShare: v = &d.m_SourceShare; break;
    case UPD_FlowFraction: v = &d.m_FlowFraction; break;
    case UPD_Flow: v = &d.m_Flow; break;
    default:
        Invalidate();
        return 0;
    }
    if (v->m_Settled[c]) {
        info->m_nFlags = UPDFLAG_RunOnce;
        Invalidate();
        return 1;
    }
    const double old = v->m_Value[c];
    const DWORD oldStatus = v->m_Status[c];
    if (auto* updates = dynamic_cast<CUpdateServices*>(m_pProject))
        updates->ProcessUpdate(*info);
    const DWORD status = v->m_Status[c];
    const auto restore = [&] {
        v->m_Value[c] = old;
        v->m_Status[c] = oldStatus;
    };
    const bool moved = IsNotEqual(v->m_Value[c], old, kTolerance) || status == kGiven;
    int result = 0;
    switch (info->m_nCode) {
    case UPD_SourceShare:
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
        } else if (status & kRequested) {
            v->m_Changed[c] = 0;
            restore();
        } else if (moved) {
            v->m_Changed[c] = 1;
            PropagateSourceShare(s);
            PropagateFlow(s);
            UpdateFactoredFlow(s, c);
            result = 1;
        }
        break;
    case UPD_FlowFraction:
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
            UpdateFactoredFlow(s, c);
        } else {
            UpdateFactoredFlow(s, c);
            if (moved) {
                v->m_Changed[c] = 1;
                PropagateFlowFraction(s);
                result = 1;
            }
        }
        break;
    case UPD_Flow:
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
            UpdateFactoredFlow(s, c);
        } else if (status & kRequested) {
            v->m_Changed[c] = 0;
            restore();
            UpdateFactoredFlow(s, c);
        } else {
            UpdateFactoredFlow(s, c);
            if (IsAnsweredByChangedTee(*info)) {
                // The neighbour tee only echoes what it took from us.
                v->m_Changed[c] = 0;
                restore();
                UpdateFactoredFlow(s, c);
            } else if (moved) {
                v->m_Changed[c] = 1;
                PropagateFlow(s);
            }
            result = v->m_Changed[c] ? 1 : 0;
        }
        break;
    }
    if (v->m_Settled[c])
        info->m_nFlags = UPDFLAG_RunOnce;
    Invalidate();
    return result;
}

int CTeePipePressurizedWater::QueryValue(void* out, DWORD updateCode, int scenario, int position)
{
    int a, b, c;
    if (position < 0 || position > 2 || FindPassThrough(scenario, a, b, c))
        return CTee::QueryValue(out, updateCode, scenario, position);
    CScenarioData& d = GetWaterData(scenario);
    const CValue3* v = nullptr;
    switch (updateCode) {
    case UPD_SourceShare: v = &d.m_SourceShare; break;
    case UPD_FlowFraction: v = &d.m_FlowFraction; break;
    case UPD_Flow: v = &d.m_Flow; break;
    case UPD_FactoredFlow:
    case UPD_FactoredFlowAlso:
        *static_cast<double*>(out) = d.m_FactoredFlow[position];
        return static_cast<int>(d.m_FactoredFlowStatus[position]);
    default:
        return CTee::QueryValue(out, updateCode, scenario, position);
    }
    *static_cast<double*>(out) = v->m_Value[position];
    return static_cast<int>(v->m_Status[position]);
}
