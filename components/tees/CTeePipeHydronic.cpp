#include "components/tees/CTeePipeHydronic.h"

#include "components/tees/TeeKinds.h"
#include "components/tees/TeeValues.h"
#include "model/display/CProjectServices.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/paths/ConnectionGraphSearch.h"
#include "model/project/CProject.h"
#include "model/project/ProjectObjectTypes.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CTeePipeHydronic, CTee)

namespace {

using namespace teevalue;

enum : DWORD {
    UPD_FlowShare = 0x030A0000,
    UPD_FlowFraction = 0x030B0000,
    UPD_Fluid = 0x05000000,
    UPD_Temperature = 0x05010000,
    UPD_SystemTemperature = 0x05020000,
    UPD_ReturnTemperature = 0x05030000,
    UPD_HeatFactor = 0x05040000,
    UPD_Flow = 0x06000000,
    UPD_FactoredFlowIn = 0x06020000,
    UPD_FactoredFlowOut = 0x06030000,
    UPD_PipeSize = 0x06110000,
    UPD_SourceOnlyBranch = 0x06180000,
};

constexpr DWORD kShared = 4;
constexpr double kTolerance = 0.001;
constexpr double kUnset = CTeePipeHydronic::kUnset;

using CValue3 = CTeePipeHydronic::CValue3;

bool IsFlowing(BYTE state) { return state == CTee::State_Inlet || state == CTee::State_Outlet; }
bool Equal(double a, double b) { return !IsNotEqual(a, b, kTolerance); }
bool Less(double a, double b) { return a < b && !Equal(a, b); }

}  // namespace

CTeePipeHydronic::CScenarioData::CScenarioData()
{
    for (double& t : m_Temperature.m_Value)
        t = kUnset;
}

CTeePipeHydronic::CTeePipeHydronic(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeHydronic::CTeePipeHydronic(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

CTeePipeHydronic::CTeePipeHydronic(const CTeePipeHydronic& other)
    : CTee(other)
{
    CopyMembers(other);
}

CTeePipeHydronic& CTeePipeHydronic::operator=(const CTeePipeHydronic& other)
{
    if (this != &other) {
        CTee::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

void CTeePipeHydronic::InitDefaults()
{
    for (int i = 0; i < 3; ++i)
        m_PipeSize[i] = 0.0, m_PipeSizeStatus[i] = 0;
    m_HydronicDataArray.SetSize(GetScenarioCount());
    for (int s = 0; s < GetHydronicDataCount(); ++s)
        ResetHydronicData(s);
    ApplyKind(GetTeeKind(TeeKind::PipeHydronic));
}

void CTeePipeHydronic::CopyMembers(const CTeePipeHydronic& other)
{
    m_Fluid = other.m_Fluid;
    m_FluidStatus = other.m_FluidStatus;
    for (int i = 0; i < 3; ++i)
        m_PipeSize[i] = other.m_PipeSize[i], m_PipeSizeStatus[i] = other.m_PipeSizeStatus[i];
    m_HydronicDataArray.Copy(other.m_HydronicDataArray);
}

void CTeePipeHydronic::CopyFrom(const CComponent& other)
{
    if (const auto* tee = dynamic_cast<const CTeePipeHydronic*>(&other))
        *this = *tee;
}

void CTeePipeHydronic::ResetHydronicData(int scenario) { GetHydronicData(scenario) = CScenarioData(); }

void CTeePipeHydronic::SyncHydronicRecords()
{
    SyncScenarioRecords(m_HydronicDataArray);
}

void CTeePipeHydronic::ApplyScenarioEdits(const CArray<int>& edits)
{
    CTee::ApplyScenarioEdits(edits);
    EditScenarioRecords(m_HydronicDataArray, edits, [](CScenarioData& d, int) { d = CScenarioData(); });
}

void CTeePipeHydronic::UpdateFactoredFlow(int scenario, int connection)
{
    teevalue::ScaleFlowByFraction(GetHydronicData(scenario), connection);
}

void CTeePipeHydronic::UpdateCostData() { PriceAsPipeTee(EPipeService::Hydronic, m_PipeSize); }

void CTeePipeHydronic::Calculate()
{
    CComponent::Calculate();
    for (int s = 0; s < GetHydronicDataCount(); ++s)
        for (int i = 0; i < 3; ++i)
            UpdateFactoredFlow(s, i);
}

// ---- paths and marks -----------------------------------------------------------------

void CTeePipeHydronic::AnalyzePaths(BOOL firstOnly, int scenario)
{
    CMyArray<int> loads[3], sources[3];
    AnalyzePaths(firstOnly, scenario, loads, sources);
}

void CTeePipeHydronic::AnalyzePaths(BOOL firstOnly, int scenario, CMyArray<int> loads[3], CMyArray<int> sources[3])
{
    CScenarioData& d = GetHydronicData(scenario);
    auto* net = GetNetworkPaths();
    for (int i = 0; i < 3; ++i) {
        loads[i].RemoveAll();
        sources[i].RemoveAll();
    }
    for (int i = 0; i < 3; ++i) {
        BYTE loadMarked = 0, sourceMarked = 0;
        if (net) {
            SearchPathForKinds(*net, this, firstOnly, scenario, TRUE, i, loads[i], loadMarked, nullptr);
            SearchPathForKinds(*net, this, firstOnly, scenario, FALSE, i, sources[i], sourceMarked, nullptr);
        }
        d.m_LoadReachable[i] = loads[i].GetSize() > 0;
        d.m_SourceReachable[i] = sources[i].GetSize() > 0;
        d.m_LoadMarked[i] = loadMarked ? 1 : 0;
        d.m_SourceMarked[i] = sourceMarked ? 1 : 0;
        d.m_LoadGivesFlow[i] = net && PathHasOtherKind(*net, scenario, loads[i]) ? 1 : 0;
        d.m_SourceGivesFlow[i] = net && PathHasOtherKind(*net, scenario, sources[i]) ? 1 : 0;
    }
    d.m_PathsAnalyzed = firstOnly ? 0 : 1;
    if (firstOnly || !net)
        return;
    for (int i = 0; i < 3; ++i) {
        d.m_SameLoads[i][i] = d.m_SameSources[i][i] = 1;
        for (int j = i + 1; j < 3; ++j) {
            d.m_SameLoads[i][j] = d.m_SameLoads[j][i] = HasSameObjects(*net, loads[i], loads[j]) ? 1 : 0;
            d.m_SameSources[i][j] = d.m_SameSources[j][i] = HasSameObjects(*net, sources[i], sources[j]) ? 1 : 0;
        }
    }
}

void CTeePipeHydronic::ResetFlowSplit()
{
    RefreshConnectionStates();
    SyncHydronicRecords();
    for (int s = 0; s < GetHydronicDataCount(); ++s)
        ResetBranchMarks(s);
}

void CTeePipeHydronic::ResetBranchMarks(int scenario)
{
    CScenarioData& d = GetHydronicData(scenario);
    CMyArray<int> loads[3], sources[3];
    AnalyzePaths(TRUE, scenario, loads, sources);
    for (int i = 0; i < 3; ++i)
        d.m_SubsetMark[i] = d.m_ThroughMark[i] = 0;
    int a, b, c;
    int p, q, s;
    if (FindPortOrderPairAndOne(scenario, a, b, c))
        p = a, q = b, s = c;
    else if (FindPortOrderOneAndPair(scenario, a, b, c))
        p = b, q = c, s = a;
    else
        return;
    auto* net = GetNetworkPaths();
    const auto full = [&] { AnalyzePaths(FALSE, scenario, loads, sources); };
    const auto within = [&](int x, int y) { return net && IsSubsetOfPath(*net, loads[x], loads[y]); };
    const auto LR = [&](int x) { return d.m_LoadReachable[x] != 0; };
    const auto SR = [&](int x) { return d.m_SourceReachable[x] != 0; };
    BYTE* subset = d.m_SubsetMark;
    BYTE* through = d.m_ThroughMark;
    if (SR(p) && SR(q) && SR(s)) {
        full();
        if (IsSameNetworkPart(scenario, p, q))
            return;
        if (LR(p) && !LR(q)) {
            subset[q] = 1;
            if (within(p, s) || within(s, p))
                through[p] = 1;
        } else if (LR(p) && LR(q)) {
            if (within(p, q))
                subset[p] = 1;
            else if (within(q, p))
                subset[q] = 1;
            else if (within(p, s))
                through[p] = 1;
            else if (within(q, s))
                through[q] = 1;
        } else if (LR(q)) {
            subset[p] = 1;
            if (within(q, s) || within(s, q))
                through[q] = 1;
        }
    } else if (SR(p) && SR(q)) {
        full();
        if (LR(p))
            (within(p, s) ? through[p] : subset[q]) = 1;
        else if (LR(q))
            (within(q, s) ? through[q] : subset[p]) = 1;
    } else if (SR(p) != SR(q)) {
        // One pair member reaches sources, x; the other, y, does not.
        const int x = SR(p) ? p : q, y = x == p ? q : p;
        if (SR(s) && LR(y)) {
            subset[x] = 1;
            full();
            if (within(y, s))
                through[y] = 1;
        } else if (!SR(s) && LR(y) && LR(s)) {
            through[y] = 1;
        }
    } else if (SR(s)) {
        full();
        if (LR(p) && LR(q)) {
            if (within(p, q))
                subset[p] = 1;
            else if (within(q, p))
                subset[q] = 1;
        }
    } else if (LR(p) && !LR(q) && LR(s)) {
        through[p] = 1;
    } else if (LR(q) && LR(s) && !LR(p)) {
        through[q] = 1;
    } else {
        full();
        if (d.m_SameLoads[p][s])
            through[p] = 1;
        else if (d.m_SameLoads[q][s])
            through[q] = 1;
    }
}

void CTeePipeHydronic::ComputeFlowSplit()
{
    for (int s = 0; s < GetHydronicDataCount(); ++s) {
        int a, b, c;
        int pair[2];
        if (FindPortOrderPairAndOne(s, a, b, c))
            pair[0] = a, pair[1] = b;
        else if (FindPortOrderOneAndPair(s, a, b, c))
            pair[0] = b, pair[1] = c;
        else
            continue;
        CScenarioData& d = m_HydronicDataArray[s];
        for (int x : pair) {
            if (d.m_SubsetMark[x])
                ConfirmBranchMark(s, x, 1);
            if (d.m_ThroughMark[x])
                ConfirmBranchMark(s, x, 0);
            if (d.m_SubsetMark[x])
                d.m_ThroughMark[x] = 0;
        }
    }
}

void CTeePipeHydronic::ConfirmBranchMark(int scenario, int connection, int kind)
{
    if (!GetBranchMark(scenario, connection, kind))
        return;
    const bool confirmed = WalkMeetsTee(scenario, connection, UPD_Flow, [&](CProjectDispObj* obj, int at) {
        auto* tee = dynamic_cast<CTeePipeHydronic*>(obj);
        return tee && tee != this && scenario < tee->GetHydronicDataCount() && tee->GetBranchMark(scenario, at, kind);
    });
    if (!confirmed)
        (kind == 1 ? GetHydronicData(scenario).m_SubsetMark : GetHydronicData(scenario).m_ThroughMark)[connection] = 0;
}

BOOL CTeePipeHydronic::GetBranchMark(int scenario, int connection, int kind)
{
    if (connection < 0 || connection > 2)
        return FALSE;
    const CScenarioData& d = GetHydronicData(scenario);
    return (kind == 1 ? d.m_SubsetMark[connection] : d.m_ThroughMark[connection]) != 0;
}

BOOL CTeePipeHydronic::IsSameNetworkPart(int scenario, int a, int b)
{
    const CScenarioData& d = GetHydronicData(scenario);
    return d.m_SameLoads[a][b] && d.m_SameSources[a][b];
}

BOOL CTeePipeHydronic::HasSubsetMarkOnly(int scenario, int a, int b)
{
    const CScenarioData& d = GetHydronicData(scenario);
    return d.m_SubsetMark[a] && !d.m_SubsetMark[b];
}

BOOL CTeePipeHydronic::HasThroughMarkOnly(int scenario, int a, int b)
{
    const CScenarioData& d = GetHydronicData(scenario);
    return d.m_ThroughMark[a] && !d.m_ThroughMark[b];
}

BOOL CTeePipeHydronic::IsChangedInUpdate(DWORD code, int scenario, int connection)
{
    if (connection < 0 || connection > 2)
        return FALSE;
    const CScenarioData& d = GetHydronicData(scenario);
    switch (code) {
    case UPD_FlowShare: return d.m_FlowShare.m_Changed[connection] != 0;
    case UPD_FlowFraction: return d.m_FlowFraction.m_Changed[connection] != 0;
    case UPD_Temperature:
    case UPD_SystemTemperature:
    case UPD_ReturnTemperature: return d.m_Temperature.m_Changed[connection] != 0;
    case UPD_Flow: return d.m_Flow.m_Changed[connection] != 0;
    default: return FALSE;
    }
}

// ---- value operations ----------------------------------------------------------------

void CTeePipeHydronic::CopyShare(int scenario, int to, int from, BOOL settle)
{
    CValue3& h = GetHydronicData(scenario).m_FlowShare;
    h.m_Value[to] = h.m_Value[from];
    h.m_Status[to] = h.m_Status[from];
    SettleIf(h, to, settle);
}

void CTeePipeHydronic::MergeShare(int scenario, int to, int a, int b, BOOL settle)
{
    CValue3& h = GetHydronicData(scenario).m_FlowShare;
    h.m_Value[to] = std::min(1.0, h.m_Value[a] + h.m_Value[b]);
    h.m_Status[to] = h.m_Status[a] | h.m_Status[b];
    SettleIf(h, to, settle);
}

void CTeePipeHydronic::CopyFraction(int scenario, int to, int from, BOOL settle)
{
    CValue3& f = GetHydronicData(scenario).m_FlowFraction;
    f.m_Value[to] = f.m_Value[from];
    f.m_Status[to] = f.m_Status[from];
    UpdateFactoredFlow(scenario, to);
    SettleIf(f, to, settle);
}

void CTeePipeHydronic::MergeFraction(int scenario, int to, int a, int b, BOOL settle)
{
    CValue3& f = GetHydronicData(scenario).m_FlowFraction;
    f.m_Value[to] = std::min(1.0, f.m_Value[a] + f.m_Value[b]);
    f.m_Status[to] = f.m_Status[a] | f.m_Status[b];
    UpdateFactoredFlow(scenario, to);
    SettleIf(f, to, settle);
}

void CTeePipeHydronic::CopyTemperature(int scenario, int to, int from, DWORD extra, BOOL settle)
{
    CScenarioData& d = GetHydronicData(scenario);
    CValue3& t = d.m_Temperature;
    t.m_Value[to] = t.m_Value[from];
    t.m_Status[to] = t.m_Status[from] | extra;
    d.m_TemperatureNoAnswer[to] = 0;
    SettleIf(t, to, settle);
}

void CTeePipeHydronic::MixTemperature(int scenario, int to, int a, int b, BOOL settle)
{
    CScenarioData& d = GetHydronicData(scenario);
    CValue3& t = d.m_Temperature;
    const CValue3& q = d.m_Flow;
    const double ta = t.m_Value[a], tb = t.m_Value[b];
    if (Equal(ta, tb) || ta == kUnset || tb == kUnset) {
        t.m_Value[to] = ta == kUnset ? tb : ta;
        t.m_Status[to] = t.m_Status[a] | t.m_Status[b];
    } else if (q.m_Value[a] != 0.0 || q.m_Value[b] != 0.0) {
        // Mixing by flow; a branch flowing backwards takes no part.
        double w;
        if (q.m_Value[a] < 0.0)
            w = 0.0;
        else if (q.m_Value[b] < 0.0)
            w = 1.0;
        else
            w = q.m_Value[a] / (q.m_Value[a] + q.m_Value[b]);
        t.m_Value[to] = w * ta + (1.0 - w) * tb;
        t.m_Status[to] = t.m_Status[a] | t.m_Status[b] | ((q.m_Status[a] | q.m_Status[b]) & ~kRequested);
    } else {
        // Two still branches: only their loads could tell which one counts,
        // and without them the outlet keeps what it has.
        return;
    }
    d.m_TemperatureNoAnswer[to] = 0;
    SettleIf(t, to, settle);
}

void CTeePipeHydronic::CopyFlow(int scenario, int to, int from, DWORD extra, BOOL settle)
{
    CValue3& q = GetHydronicData(scenario).m_Flow;
    q.m_Value[to] = q.m_Value[from];
    q.m_Status[to] = q.m_Status[from] | extra;
    UpdateFactoredFlow(scenario, to);
    q.m_Changed[to] = 0;
    SettleIf(q, to, settle);
}

void CTeePipeHydronic::MergeFlow(int scenario, int to, int a, int b, BOOL settle)
{
    CScenarioData& d = GetHydronicData(scenario);
    CValue3& q = d.m_Flow;
    const CValue3& h = d.m_FlowShare;
    q.m_Value[to] = q.m_Value[a] + q.m_Value[b];
    q.m_Status[to] = q.m_Status[a] | q.m_Status[b];
    // Shares adding up to more than the whole count one source's water twice.
    const double shares = h.m_Value[a] + h.m_Value[b];
    if (q.m_Value[a] > 0.0 && q.m_Value[b] > 0.0 && shares > 1.0) {
        q.m_Value[to] /= shares;
        q.m_Status[to] |= h.m_Status[a] | h.m_Status[b];
    }
    UpdateFactoredFlow(scenario, to);
    q.m_Changed[to] = 0;
    SettleIf(q, to, settle);
}

void CTeePipeHydronic::SubtractFlow(int scenario, int to, int total, int other, BOOL settle)
{
    CValue3& q = GetHydronicData(scenario).m_Flow;
    // A total below its known part is raised first: no branch gets a
    // negative flow.
    if (q.m_Changed[total] < 2 && Less(q.m_Value[total], q.m_Value[other]))
        CopyFlow(scenario, total, other, kShared, FALSE);
    double rest = q.m_Value[total] - q.m_Value[other];
    if (std::fabs(rest) < 1e-6)
        rest = 0.0;
    q.m_Value[to] = rest;
    q.m_Status[to] = q.m_Status[total] | q.m_Status[other];
    UpdateFactoredFlow(scenario, to);
    q.m_Changed[to] = 0;
    SettleIf(q, to, settle);
}

void CTeePipeHydronic::RaiseFlowByShare(int scenario, int to, int from)
{
    CScenarioData& d = GetHydronicData(scenario);
    CValue3& q = d.m_Flow;
    const CValue3& h = d.m_FlowShare;
    const double c = h.m_Value[from] > 0.0 ? q.m_Value[from] / h.m_Value[from] : 0.0;
    if (Less(q.m_Value[to], c)) {
        q.m_Value[to] = c;
        q.m_Status[to] = q.m_Status[from] | h.m_Status[from];
        UpdateFactoredFlow(scenario, to);
        q.m_Changed[to] = 0;
    }
}

// ---- rules ---------------------------------------------------------------------------

void CTeePipeHydronic::PropagateFlowShare(int scenario)
{
    CScenarioData& d = GetHydronicData(scenario);
    const CValue3& h = d.m_FlowShare;
    int a, b, c;
    int p, q, s, first;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        p = a, q = b, s = c, first = a;
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        p = b, q = c, s = a, first = c;
    } else {
        if (FindPassThrough(scenario, a, b, c)) {
            if (h.m_Changed[a] && !h.m_Changed[b])
                CopyShare(scenario, b, a, FALSE);
            else if (h.m_Changed[b] && !h.m_Changed[a])
                CopyShare(scenario, a, b, FALSE);
        }
        return;
    }
    const bool sameSources = d.m_SameSources[p][q] != 0;
    const BYTE set = ChangedSet(h, p, q, s);
    if (set == (1 | 2)) {
        if (sameSources)
            CopyShare(scenario, s, first, TRUE);
        else
            MergeShare(scenario, s, p, q, TRUE);
    } else if (set == 1 || set == 2) {
        if (sameSources)
            CopyShare(scenario, s, set == 1 ? p : q, TRUE);
    } else if (set == 4) {
        if (d.m_SameLoads[p][q]) {
            CopyShare(scenario, p, s, FALSE);
            CopyShare(scenario, q, s, FALSE);
        } else {
            Settle(d.m_FlowShare, p);
            Settle(d.m_FlowShare, q);
        }
    }
}

void CTeePipeHydronic::PropagateFlowFraction(int scenario)
{
    const CValue3& f = GetHydronicData(scenario).m_FlowFraction;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        if (ChangedSet(f, a, b, c) == (1 | 2))
            MergeFraction(scenario, c, a, b, TRUE);
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        if (ChangedSet(f, b, c, a) == (1 | 2))
            MergeFraction(scenario, a, b, c, TRUE);
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (f.m_Changed[a] && !f.m_Changed[b])
            CopyFraction(scenario, b, a, FALSE);
        else if (f.m_Changed[b] && !f.m_Changed[a])
            CopyFraction(scenario, a, b, FALSE);
    }
}

void CTeePipeHydronic::PropagateTemperature(int scenario)
{
    CScenarioData& d = GetHydronicData(scenario);
    const CValue3& t = d.m_Temperature;
    const auto unset = [&](int x) { return t.m_Value[x] == kUnset && t.m_Status[x] == kGiven; };
    const auto given = [&](int x) { return t.m_Status[x] == kGiven; };
    const int s = scenario;
    int a, b, c;
    if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        // Division: inlet a, outlets b and c take the inlet's temperature.
        switch (ChangedSet(t, a, b, c)) {
        case 1 | 2 | 4:
            for (int x : {b, c})
                if (!given(x))
                    CopyTemperature(s, x, a, 0, FALSE);
            break;
        case 1 | 2:
        case 1 | 4: {
            const int x = t.m_Changed[b] ? b : c;
            const int y = x == b ? c : b;
            if (unset(x)) {
                CopyTemperature(s, y, a, 0, FALSE);
            } else if (given(a)) {
                if (!given(x))
                    CopyTemperature(s, x, a, 0, FALSE);
                CopyTemperature(s, y, a, 0, FALSE);
            } else if (given(x)) {
                CopyTemperature(s, a, x, 0, FALSE);
            } else {
                CopyTemperature(s, b, a, 0, FALSE);
                CopyTemperature(s, c, a, 0, FALSE);
            }
            break;
        }
        case 2 | 4:
            if (unset(b) != unset(c))
                CopyTemperature(s, a, unset(b) ? c : b, 0, FALSE);
            else if (unset(b))
                CopyTemperature(s, a, c, 0, FALSE);
            break;
        case 2:
        case 4: {
            const int x = t.m_Changed[b] ? b : c;
            const int y = x == b ? c : b;
            if (t.m_Value[x] != kUnset) {
                CopyTemperature(s, a, x, 0, FALSE);
                CopyTemperature(s, y, x, 0, FALSE);
            }
            break;
        }
        case 1:
            CopyTemperature(s, b, a, 0, FALSE);
            CopyTemperature(s, c, a, 0, FALSE);
            break;
        default:
            break;
        }
    } else if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        // Merge: inlets a and b mix into outlet c.
        switch (ChangedSet(t, a, b, c)) {
        case 1 | 2 | 4:
            if (!given(c))
                MixTemperature(s, c, a, b, FALSE);
            break;
        case 1 | 2:
            MixTemperature(s, c, a, b, FALSE);
            break;
        case 1 | 4:
        case 2 | 4: {
            const int x = t.m_Changed[a] ? a : b;
            if (unset(x))
                CopyTemperature(s, x == a ? b : a, c, 0, FALSE);
            break;
        }
        case 1:
        case 2: {
            const int x = t.m_Changed[a] ? a : b;
            const int y = x == a ? b : a;
            const bool throughOther = HasThroughMarkOnly(s, y, x)
                                      && (d.m_SourceReachable[y] || d.m_SourceReachable[c]);
            if (!throughOther)
                CopyTemperature(s, c, x, kShared, FALSE);
            break;
        }
        case 4:
            if (IsSameNetworkPart(s, a, b)) {
                CopyTemperature(s, a, c, 0, FALSE);
                CopyTemperature(s, b, c, 0, FALSE);
            }
            break;
        default:
            break;
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (t.m_Changed[a]) {
            if (t.m_Changed[b] && given(b) && !given(a))
                CopyTemperature(s, a, b, 0, FALSE);
            else
                CopyTemperature(s, b, a, 0, FALSE);
        } else if (t.m_Changed[b]) {
            CopyTemperature(s, a, b, 0, FALSE);
        }
    }
}

void CTeePipeHydronic::PropagateFlow(int scenario)
{
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        FlowRulesOfMerge(scenario, a, b, c);
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        FlowRulesOfDivision(scenario, b, c, a);
    } else if (FindPassThrough(scenario, a, b, c)) {
        CValue3& q = GetHydronicData(scenario).m_Flow;
        if (q.m_Changed[a] && q.m_Changed[b]) {
            if (!Equal(q.m_Value[a], q.m_Value[b])) {
                if (q.m_Value[a] < q.m_Value[b])
                    CopyFlow(scenario, a, b, kShared, FALSE);
                else
                    CopyFlow(scenario, b, a, kShared, FALSE);
            }
        } else if (q.m_Changed[a]) {
            CopyFlow(scenario, b, a, 0, FALSE);
        } else if (q.m_Changed[b]) {
            CopyFlow(scenario, a, b, 0, FALSE);
        }
    }
}

// The tests that the flow rules of both patterns share.
namespace {

struct SFlowView {
    CTeePipeHydronic& tee;
    CTeePipeHydronic::CScenarioData& d;
    int s;

    CValue3& q() { return d.m_Flow; }
    double Q(int x) { return d.m_Flow.m_Value[x]; }
    bool K(int x) { return d.m_Flow.m_Changed[x] != 0; }
    bool Fixed(int x) { return d.m_Flow.m_Status[x] == kGiven; }
    bool LR(int x) { return d.m_LoadReachable[x] != 0; }
    bool SR(int x) { return d.m_SourceReachable[x] != 0; }
    // A branch whose flow share answered while it leads only to sources.
    bool LoadFlow(int x) { return !LR(x) && SR(x) && d.m_FlowShare.m_Changed[x]; }
    bool LoadOnly(int x) { return LR(x) && d.m_LoadGivesFlow[x] && !SR(x); }
    bool Quiet(int x) { return !LR(x) && !SR(x) && !d.m_LoadGivesFlow[x] && !d.m_SourceGivesFlow[x]; }
    bool Unset(int x) { return d.m_Temperature.m_Value[x] == kUnset && d.m_Temperature.m_Status[x] == kGiven; }
    bool Set(int x) { return d.m_Temperature.m_Value[x] != kUnset && d.m_Temperature.m_Status[x] == kGiven; }
    bool SourceBranchUnset(int x) { return SR(x) && !LR(x) && Unset(x); }
    bool SameNet(int x, int y) { return tee.IsSameNetworkPart(s, x, y) != FALSE; }
    bool SubOnly(int x, int y) { return tee.HasSubsetMarkOnly(s, x, y) != FALSE; }
    bool ThrOnly(int x, int y) { return tee.HasThroughMarkOnly(s, x, y) != FALSE; }
    bool DifferentLoads(int x, int y) { return LR(x) && LR(y) && !d.m_SameLoads[x][y]; }
    // Sources only beyond x, one of them marked.
    bool MarkedSourcesOnly(int x) { return SR(x) && !LR(x) && d.m_SourceMarked[x]; }
};

}  // namespace

void CTeePipeHydronic::FlowRulesOfMerge(int s, int a, int b, int c)
{
    SFlowView v{*this, GetHydronicData(s), s};
    const BYTE set = ChangedSet(v.q(), a, b, c);
    const bool subsetA = v.SubOnly(a, b), subsetB = v.SubOnly(b, a);
    const bool throughA = v.ThrOnly(a, b), throughB = v.ThrOnly(b, a);
    switch (set) {
    case 1 | 2 | 4: {
        if (Equal(v.Q(c), v.Q(a) + v.Q(b)) || (v.LoadFlow(c) && !v.LoadFlow(a) && !v.LoadFlow(b)))
            break;
        if (subsetA || subsetB) {
            const int x = subsetA ? a : b, y = x == a ? b : a;
            if (v.Fixed(x) && v.Fixed(c)) {
                if (!v.Fixed(y))
                    SubtractFlow(s, y, c, x, FALSE);
            } else if (v.Fixed(x)) {
                MergeFlow(s, c, a, b, FALSE);
            } else if (v.Fixed(c) || v.Q(c) >= v.Q(a) + v.Q(b)) {
                SubtractFlow(s, x, c, y, FALSE);
            } else {
                MergeFlow(s, c, a, b, FALSE);
            }
        } else if (throughA || throughB) {
            const int x = throughA ? a : b, y = x == a ? b : a;
            if (v.SourceBranchUnset(y)) {
                if (!Equal(v.Q(x), v.Q(c))) {
                    if (v.Q(x) < v.Q(c))
                        CopyFlow(s, x, c, kShared, FALSE);
                    else
                        CopyFlow(s, c, x, kShared, FALSE);
                }
            } else if (!v.Fixed(x) && !v.Fixed(c)) {
                if (v.Q(c) >= v.Q(a) + v.Q(b))
                    SubtractFlow(s, x, c, y, FALSE);
                else
                    MergeFlow(s, c, a, b, FALSE);
            }
        } else {
            MergeFlow(s, c, a, b, v.LoadOnly(a) && v.LoadOnly(b));
        }
        break;
    }
    case 1 | 2:
        if (v.SameNet(a, b)) {
            const int big = v.Q(a) >= v.Q(b) ? a : b, small = big == a ? b : a;
            CopyFlow(s, small, big, 0, FALSE);
            CopyFlow(s, c, big, 0, FALSE);
        } else if (!v.LoadFlow(c)) {
            MergeFlow(s, c, a, b, v.LoadOnly(a) && v.LoadOnly(b));
            if ((throughA || throughB) && v.Set(c))
                RaiseFlowByShare(s, c, throughA ? b : a);
        }
        break;
    case 1 | 4:
    case 2 | 4: {
        const int x = v.K(a) ? a : b, y = x == a ? b : a;
        if (v.SameNet(a, b)) {
            if (v.LoadFlow(x)) {
                CopyFlow(s, y, x, 0, TRUE);
                CopyFlow(s, c, x, 0, TRUE);
            } else if (v.LoadFlow(c)) {
                CopyFlow(s, a, c, 0, TRUE);
                CopyFlow(s, b, c, 0, TRUE);
            } else {
                if (v.Q(x) < v.Q(c))
                    CopyFlow(s, x, c, 0, TRUE);
                else if (v.Q(c) < v.Q(x))
                    CopyFlow(s, c, x, 0, TRUE);
                CopyFlow(s, y, c, 0, TRUE);
            }
        } else if (subsetA || subsetB) {
            if (!v.LoadFlow(c) && Less(v.Q(c), v.Q(x)))
                CopyFlow(s, c, x, kShared, FALSE);
            SubtractFlow(s, y, c, x, FALSE);
        } else if (v.ThrOnly(x, y)) {
            SubtractFlow(s, y, c, x, FALSE);
        } else if (v.ThrOnly(y, x)) {
            if (v.SourceBranchUnset(x))
                CopyFlow(s, y, c, kShared, FALSE);
            else
                SubtractFlow(s, y, c, x, FALSE);
            if (v.Set(c))
                RaiseFlowByShare(s, c, x);
        } else if (!v.LoadFlow(c)) {
            if (!(v.DifferentLoads(x, y) && !v.SR(y) && v.SR(c) && v.SR(x)))
                SubtractFlow(s, y, c, x, FALSE);
        }
        break;
    }
    case 1:
    case 2: {
        const int x = set == 1 ? a : b, y = x == a ? b : a;
        if (v.SameNet(a, b)) {
            const BOOL settle = v.LoadFlow(x) || v.MarkedSourcesOnly(x);
            CopyFlow(s, y, x, 0, settle);
            CopyFlow(s, c, x, 0, settle);
        } else if (v.SubOnly(x, y) || v.LoadFlow(c)) {
            break;
        } else if (v.SubOnly(y, x) || v.ThrOnly(x, y)) {
            CopyFlow(s, c, x, kShared, FALSE);
        } else if (v.ThrOnly(y, x)) {
            CopyFlow(s, c, x, kShared, FALSE);
            if (v.Set(c))
                RaiseFlowByShare(s, c, x);
        } else {
            CopyFlow(s, c, x, kShared, FALSE);
            if (v.Quiet(y))
                CopyFlow(s, y, x, kShared, TRUE);
        }
        break;
    }
    case 4:
        if (v.SameNet(a, b)) {
            const BOOL settle = v.LoadFlow(c) || v.MarkedSourcesOnly(c);
            CopyFlow(s, a, c, 0, settle);
            CopyFlow(s, b, c, 0, settle);
        }
        break;
    default:
        break;
    }
}

void CTeePipeHydronic::FlowRulesOfDivision(int s, int a, int b, int c)
{
    // Outlets a and b, inlet c. Splitting a flow by the loads beyond the
    // outlets needs their load records; where the rules call for such a
    // split the tee leaves the outlets as they are.
    SFlowView v{*this, GetHydronicData(s), s};
    const BYTE set = ChangedSet(v.q(), a, b, c);
    const bool subsetA = v.SubOnly(a, b), subsetB = v.SubOnly(b, a);
    const bool throughA = v.ThrOnly(a, b), throughB = v.ThrOnly(b, a);
    // Subtracting into y is skipped when x and y lead to different loads, y
    // to no source, while the inlet and x reach sources.
    const auto mayFill = [&](int y, int x) { return !(v.DifferentLoads(x, y) && !v.SR(y) && v.SR(c) && v.SR(x)); };
    switch (set) {
    case 1 | 2 | 4: {
        if (Equal(v.Q(c), v.Q(a) + v.Q(b)))
            break;
        // The inlet carries at least the outlets' flows, none of them derived.
        const bool room = v.Q(c) >= v.Q(a) + v.Q(b) && v.q().m_Changed[a] < 2 && v.q().m_Changed[b] < 2;
        if (subsetA || subsetB) {
            const int x = subsetA ? a : b, y = x == a ? b : a;
            if (v.Fixed(x) && v.Fixed(c)) {
                if (!v.Fixed(y))
                    SubtractFlow(s, y, c, x, FALSE);
            } else if (v.Fixed(x)) {
                MergeFlow(s, c, a, b, FALSE);
            } else if (v.Fixed(c) || v.Q(c) >= v.Q(a) + v.Q(b)) {
                SubtractFlow(s, x, c, y, FALSE);
            } else {
                MergeFlow(s, c, a, b, FALSE);
            }
        } else if (throughA || throughB) {
            const int x = throughA ? a : b, y = x == a ? b : a;
            if (v.SourceBranchUnset(y)) {
                if (!Equal(v.Q(x), v.Q(c))) {
                    if (v.Q(x) < v.Q(c))
                        CopyFlow(s, x, c, kShared, FALSE);
                    else
                        CopyFlow(s, c, x, kShared, FALSE);
                }
            } else if (!v.Fixed(x) && !v.Fixed(c)) {
                if (v.Q(c) >= v.Q(a) + v.Q(b))
                    SubtractFlow(s, x, c, y, FALSE);
                else
                    MergeFlow(s, c, a, b, FALSE);
            }
        } else if (v.LoadOnly(a) && v.LoadOnly(b)) {
            MergeFlow(s, c, a, b, TRUE);
        } else if (room && mayFill(a, b)) {
            SubtractFlow(s, a, c, b, FALSE);
        } else if (room && mayFill(b, a)) {
            SubtractFlow(s, b, c, a, FALSE);
        } else if (v.Q(c) >= v.Q(a) + v.Q(b) && v.SR(a) != v.SR(b)) {
            const int x = v.SR(a) ? a : b;
            SubtractFlow(s, x, c, x == a ? b : a, FALSE);
        } else {
            MergeFlow(s, c, a, b, FALSE);
        }
        break;
    }
    case 1 | 2:
        if (v.SameNet(a, b)) {
            const int big = v.Q(a) >= v.Q(b) ? a : b, small = big == a ? b : a;
            CopyFlow(s, small, big, 0, FALSE);
            CopyFlow(s, c, big, 0, FALSE);
        } else if (!v.LoadFlow(c)) {
            MergeFlow(s, c, a, b, v.LoadOnly(a) && v.LoadOnly(b));
        }
        break;
    case 1 | 4:
    case 2 | 4: {
        const int x = v.K(a) ? a : b, y = x == a ? b : a;
        if (v.SameNet(a, b)) {
            if (v.LoadFlow(x)) {
                CopyFlow(s, y, x, 0, TRUE);
                CopyFlow(s, c, x, 0, TRUE);
            } else if (v.LoadFlow(c)) {
                CopyFlow(s, a, c, 0, TRUE);
                CopyFlow(s, b, c, 0, TRUE);
            } else {
                if (v.Q(x) < v.Q(c))
                    CopyFlow(s, x, c, 0, TRUE);
                else if (v.Q(c) < v.Q(x))
                    CopyFlow(s, c, x, 0, TRUE);
                CopyFlow(s, y, c, 0, TRUE);
            }
        } else if (subsetA || subsetB) {
            if (!v.LoadFlow(c) && Less(v.Q(c), v.Q(x)))
                CopyFlow(s, c, x, kShared, FALSE);
            SubtractFlow(s, y, c, x, FALSE);
        } else if (v.ThrOnly(x, y)) {
            if (!v.LoadFlow(y))
                SubtractFlow(s, y, c, x, TRUE);
        } else if (v.ThrOnly(y, x)) {
            if (v.SourceBranchUnset(x))
                CopyFlow(s, y, c, kShared, FALSE);
            else
                SubtractFlow(s, y, c, x, FALSE);
        } else if (mayFill(y, x) && !(x == a && v.LoadFlow(c))) {
            SubtractFlow(s, y, c, x, FALSE);
        }
        break;
    }
    case 1:
    case 2: {
        const int x = set == 1 ? a : b, y = x == a ? b : a;
        if (v.SameNet(a, b)) {
            const BOOL settle = v.LoadFlow(x) || v.MarkedSourcesOnly(x);
            CopyFlow(s, y, x, 0, settle);
            CopyFlow(s, c, x, 0, settle);
        } else if (v.SubOnly(x, y) || v.ThrOnly(y, x) || v.LoadFlow(c)) {
            break;
        } else if (v.SubOnly(y, x) || v.ThrOnly(x, y)) {
            CopyFlow(s, c, x, kShared, FALSE);
        } else {
            CopyFlow(s, c, x, kShared, FALSE);
            if (v.Quiet(y))
                CopyFlow(s, y, x, kShared, TRUE);
        }
        break;
    }
    case 4:
        if (v.SameNet(a, b)) {
            const BOOL settle = v.LoadFlow(c) || v.MarkedSourcesOnly(c);
            CopyFlow(s, a, c, 0, settle);
            CopyFlow(s, b, c, 0, settle);
        } else if ((throughA || throughB) && !subsetA && !subsetB) {
            const int x = throughA ? a : b, y = x == a ? b : a;
            if (v.LR(c) && v.LR(x) && !v.SR(c) && !v.SR(x))
                Settle(v.q(), y);
        }
        break;
    default:
        break;
    }
}

// ---- calculation ---------------------------------------------------------------------

void CTeePipeHydronic::PrepareCalculation()
{
    CTee::PrepareCalculation();
    SyncHydronicRecords();
    CUpdateInfo fluid(UPD_Fluid, -1, this);
    fluid.AddResult(0, &m_Fluid, &m_FluidStatus);
    if (auto* updates = dynamic_cast<CUpdateServices*>(m_pProject))
        updates->ProcessUpdate(fluid);
    for (int i = 0; i < 3; ++i) {
        auto* size = new CUpdateInfo(UPD_PipeSize, -1, this, i);
        size->AddResult(0, &m_PipeSize[i], &m_PipeSizeStatus[i]);
        PostUpdateInfo(size);
    }
    for (int s = 0; s < GetHydronicDataCount(); ++s) {
        CScenarioData& d = m_HydronicDataArray[s];
        InitScenarioData(s, TRUE);
        auto* temperature = new CUpdateInfo(UPD_SystemTemperature, s, this);
        temperature->AddResult(0, &d.m_FluidTemperature, &d.m_FluidTemperatureStatus);
        PostUpdateInfo(temperature);
        auto* factor = new CUpdateInfo(UPD_HeatFactor, s, this);
        factor->AddResult(0, &d.m_HeatFactor, &d.m_HeatFactorStatus);
        factor->AddSource(&m_Fluid, &m_FluidStatus);
        factor->AddSource(&d.m_FluidTemperature, &d.m_FluidTemperatureStatus);
        PostUpdateInfo(factor);
        if (!d.m_PathsAnalyzed)
            AnalyzePaths(FALSE, s);
        for (int i = 0; i < 3; ++i) {
            CValue3* values[4] = {&d.m_FlowShare, &d.m_FlowFraction, &d.m_Temperature, &d.m_Flow};
            if (!IsFlowing(GetFlowState(s, i))) {
                // No water passes: nothing to ask.
                const double fixed[4] = {0.0, 1.0, kUnset, 0.0};
                for (int v = 0; v < 4; ++v) {
                    values[v]->m_Value[i] = fixed[v];
                    values[v]->m_Status[i] = kGiven;
                    values[v]->m_Changed[i] = 0;
                    values[v]->m_Settled[i] = 1;
                }
                d.m_TemperatureNoAnswer[i] = 1;
                UpdateFactoredFlow(s, i);
                continue;
            }
            d.m_TemperatureNoAnswer[i] = 0;
            const DWORD codes[4] = {UPD_FlowShare, UPD_FlowFraction, UPD_Temperature, UPD_Flow};
            for (int v = 0; v < 4; ++v) {
                values[v]->m_Changed[i] = values[v]->m_Settled[i] = 0;
                auto* info = new CUpdateInfo(codes[v], s, this, i);
                info->AddResult(0, &values[v]->m_Value[i], &values[v]->m_Status[i]);
                info->m_nFlags = UPDFLAG_OwnTarget;
                PostUpdateInfo(info);
                if (v == 0 || v == 3)
                    values[v]->m_Status[i] |= kRequested;
            }
        }
    }
}

BOOL CTeePipeHydronic::IsAnsweredByChangedHydronicTee(const CUpdateInfo& info, DWORD code)
{
    auto* net = GetNetworkPaths();
    if (!net || info.m_Answered.GetSize() != 1)
        return FALSE;
    const int ref = info.m_Answered[0];
    auto* tee = dynamic_cast<CTeePipeHydronic*>(net->GetConnectInfoObject(ref));
    const int at = net->GetConnectInfoOwnerIndex(ref);
    const int scenario = info.m_nScenario == -1 ? 0 : info.m_nScenario;
    return tee && tee != this && scenario < tee->GetHydronicDataCount()
           && tee->IsChangedInUpdate(code, scenario, at);
}

int CTeePipeHydronic::ApplyUpdateInfo(CUpdateInfo* info)
{
    if (!info || info->m_Points.GetSize() != 1)
        return 0;
    const int c = info->m_Points[0];
    if (c < 0 || c > 2)
        return 0;
    const int s = info->m_nScenario == -1 ? 0 : info->m_nScenario;
    CScenarioData& d = GetHydronicData(s);
    CValue3* v = nullptr;
    const DWORD code = info->m_nCode;
    switch (code) {
    case UPD_FlowShare: v = &d.m_FlowShare; break;
    case UPD_FlowFraction: v = &d.m_FlowFraction; break;
    case UPD_Temperature:
    case UPD_SystemTemperature:
    case UPD_ReturnTemperature: v = &d.m_Temperature; break;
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
    // A flow the tee derived itself is neither asked again nor dropped.
    if (code == UPD_Flow && v->m_Changed[c] > 1)
        return 0;
    const double old = v->m_Value[c];
    const DWORD oldStatus = v->m_Status[c];
    if (auto* updates = dynamic_cast<CUpdateServices*>(m_pProject))
        updates->ProcessUpdate(*info);
    const DWORD status = v->m_Status[c];
    const auto restore = [&] {
        v->m_Value[c] = old;
        v->m_Status[c] = oldStatus;
    };
    const bool moved = IsNotEqual(v->m_Value[c], old, kTolerance);
    int result = 0;
    switch (code) {
    case UPD_FlowShare:
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
        } else if (status & kRequested) {
            v->m_Changed[c] = 0;
            restore();
        } else if (IsAnsweredByChangedHydronicTee(*info, code)) {
            v->m_Changed[c] = 0;
            Settle(*v, c);
            restore();
        } else if (moved || status == kGiven) {
            v->m_Changed[c] = 1;
            result = 1;
            PropagateFlowShare(s);
            PropagateFlow(s);
            UpdateFactoredFlow(s, c);
        }
        break;
    case UPD_FlowFraction:
        UpdateFactoredFlow(s, c);
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
            UpdateFactoredFlow(s, c);
        } else if (moved || status == kGiven) {
            v->m_Changed[c] = 1;
            result = 1;
            PropagateFlowFraction(s);
        }
        break;
    case UPD_Temperature:
    case UPD_SystemTemperature:
    case UPD_ReturnTemperature:
        if (IsNoAnswer(status)) {
            d.m_TemperatureNoAnswer[c] = 1;
            Settle(*v, c);
            restore();
        } else if (v->m_Value[c] == kUnset && status != kGiven) {
            v->m_Changed[c] = 0;
            restore();
        } else if (moved || status == kGiven) {
            v->m_Changed[c] = 1;
            result = moved ? 1 : 0;
            PropagateTemperature(s);
            PropagateFlow(s);
        }
        break;
    case UPD_Flow:
        UpdateFactoredFlow(s, c);
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
            UpdateFactoredFlow(s, c);
        } else if ((status & kRequested) || IsAnsweredByChangedHydronicTee(*info, code)) {
            v->m_Changed[c] = 0;
            restore();
            UpdateFactoredFlow(s, c);
        } else if (moved || status == kGiven) {
            v->m_Changed[c] = 1;
            PropagateFlow(s);
            PropagateTemperature(s);
            // A given answer that only confirms an estimate changes nothing.
            if (!IsNotEqual(v->m_Value[c], old, kTolerance) && v->m_Status[c] == oldStatus && oldStatus != kGiven
                && status == kGiven)
                v->m_Changed[c] = 0;
            result = v->m_Changed[c] ? 1 : 0;
        }
        break;
    }
    if (v->m_Settled[c])
        info->m_nFlags = UPDFLAG_RunOnce;
    Invalidate();
    return result;
}

int CTeePipeHydronic::QueryValue(void* out, DWORD updateCode, int scenario, int position)
{
    int a, b, c;
    if (position < 0 || position > 2 || FindPassThrough(scenario, a, b, c))
        return CTee::QueryValue(out, updateCode, scenario, position);
    CScenarioData& d = GetHydronicData(scenario);
    const auto answer = [&](const CValue3& v) {
        *static_cast<double*>(out) = v.m_Value[position];
        return static_cast<int>(v.m_Status[position]);
    };
    switch (updateCode) {
    case UPD_FlowShare: return answer(d.m_FlowShare);
    case UPD_FlowFraction: return answer(d.m_FlowFraction);
    case UPD_Temperature:
    case UPD_SystemTemperature:
    case UPD_ReturnTemperature: {
        const int e = position == 0 ? 1 : 0, f = position == 2 ? 1 : 2;
        if (d.m_TemperatureNoAnswer[e] && d.m_TemperatureNoAnswer[f])
            return static_cast<int>(kNotApplicable);
        return answer(d.m_Temperature);
    }
    case UPD_Flow: return answer(d.m_Flow);
    case UPD_FactoredFlowIn:
    case UPD_FactoredFlowOut:
        *static_cast<double*>(out) = d.m_FactoredFlow[position];
        return static_cast<int>(d.m_FactoredFlowStatus[position]);
    case UPD_SourceOnlyBranch: {
        // An outlet that leads only to sources has no branch of its own.
        const bool outlet = (FindPortOrderPairAndOne(scenario, a, b, c) && position == c)
                            || (FindPortOrderOneAndPair(scenario, a, b, c) && position != a);
        if (outlet && d.m_SourceReachable[position] && !d.m_LoadReachable[position])
            return static_cast<int>(kNotApplicable);
        return CTee::QueryValue(out, updateCode, scenario, position);
    }
    default:
        return CTee::QueryValue(out, updateCode, scenario, position);
    }
}
