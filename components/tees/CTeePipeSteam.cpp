#include "components/tees/CTeePipeSteam.h"

#include "components/tees/TeeKinds.h"
#include "components/tees/TeeValues.h"
#include "model/display/CProjectServices.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/paths/ConnectionGraphSearch.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTeePipeSteam, CTee)

namespace {

using namespace teevalue;

enum : DWORD {
    UPD_SteamType = 0x07080000,
    UPD_SteamTypeAlso = 0x07090000,
    UPD_NetworkPressure = 0x070E0000,
    UPD_SourceShare = 0x070F0000,
    UPD_FlowFraction = 0x07100000,
    UPD_Pressure = 0x07140000,
    UPD_Flow = 0x08000000,
    UPD_FactoredFlow = 0x08010000,
    UPD_FactoredFlowAlso = 0x08020000,
    UPD_PipeSize = 0x080D0000,
};

constexpr double kTolerance = 0.001;
constexpr double kNoPressure = CTeePipeSteam::kNoPressure;

// Set while a merge asks beyond its other inlet for the network pressure, so
// that two merges facing each other do not ask each other forever.
BOOL g_bNetworkPressureAsked = FALSE;

using CValue3 = CTeePipeSteam::CValue3;

bool IsFlowing(BYTE state) { return state == CTee::State_Inlet || state == CTee::State_Outlet; }
bool In(BYTE v, BYTE lo, BYTE hi) { return v >= lo && v <= hi; }

}  // namespace

CTeePipeSteam::CScenarioData::CScenarioData()
{
    for (double& p : m_Pressure.m_Value)
        p = kNoPressure;
}

CTeePipeSteam::CTeePipeSteam(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeSteam::CTeePipeSteam(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

CTeePipeSteam::CTeePipeSteam(const CTeePipeSteam& other)
    : CTee(other)
{
    CopyMembers(other);
}

CTeePipeSteam& CTeePipeSteam::operator=(const CTeePipeSteam& other)
{
    if (this != &other) {
        CTee::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

void CTeePipeSteam::InitDefaults()
{
    for (int i = 0; i < 3; ++i) {
        m_SteamType[i] = 0, m_SteamTypeStatus[i] = 0;
        m_PipeSize[i] = 0.0, m_PipeSizeStatus[i] = 0;
    }
    m_SteamDataArray.SetSize(GetScenarioCount());
    for (int s = 0; s < GetSteamDataCount(); ++s)
        ResetSteamData(s);
    ApplyKind(GetTeeKind(TeeKind::PipeSteam));
}

void CTeePipeSteam::CopyMembers(const CTeePipeSteam& other)
{
    for (int i = 0; i < 3; ++i) {
        m_SteamType[i] = other.m_SteamType[i], m_SteamTypeStatus[i] = other.m_SteamTypeStatus[i];
        m_PipeSize[i] = other.m_PipeSize[i], m_PipeSizeStatus[i] = other.m_PipeSizeStatus[i];
    }
    m_SteamDataArray.Copy(other.m_SteamDataArray);
}

void CTeePipeSteam::CopyFrom(const CComponent& other)
{
    if (const auto* tee = dynamic_cast<const CTeePipeSteam*>(&other))
        *this = *tee;
}

void CTeePipeSteam::ResetSteamData(int scenario) { GetSteamData(scenario) = CScenarioData(); }

void CTeePipeSteam::SyncSteamRecords()
{
    SyncScenarioRecords(m_SteamDataArray);
}

void CTeePipeSteam::ApplyScenarioEdits(const CArray<int>& edits)
{
    CTee::ApplyScenarioEdits(edits);
    EditScenarioRecords(m_SteamDataArray, edits, [](CScenarioData& d, int) { d = CScenarioData(); });
}

void CTeePipeSteam::UpdateFactoredFlow(int scenario, int connection)
{
    teevalue::ScaleFlowByFraction(GetSteamData(scenario), connection);
}

void CTeePipeSteam::UpdateCostData() { PriceAsPipeTee(EPipeService::Steam, m_PipeSize); }

void CTeePipeSteam::Calculate()
{
    CComponent::Calculate();
    for (int s = 0; s < GetSteamDataCount(); ++s)
        for (int i = 0; i < 3; ++i)
            UpdateFactoredFlow(s, i);
}

// ---- paths ---------------------------------------------------------------------------

void CTeePipeSteam::AnalyzePaths(int scenario)
{
    CScenarioData& d = GetSteamData(scenario);
    auto* net = GetNetworkPaths();
    CMyArray<int> lists[4][3];  // loads, sources, other endpoints, traps
    for (int i = 0; i < 3; ++i) {
        if (net)
            ClassifyPathEnds(*net, this, scenario, i, lists[0][i], lists[1][i], lists[2][i], lists[3][i]);
        d.m_LoadReachable[i] = lists[0][i].GetSize() > 0;
        d.m_SourceReachable[i] = lists[1][i].GetSize() > 0;
        d.m_OtherEndpointReachable[i] = lists[2][i].GetSize() > 0;
        d.m_TrapReachable[i] = lists[3][i].GetSize() > 0;
    }
    if (!net)
        return;
    BYTE(*matrices[4])[3] = {d.m_SameLoads, d.m_SameSources, d.m_SameOtherEndpoints, d.m_SameTraps};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 3; ++i) {
            matrices[k][i][i] = 1;
            for (int j = i + 1; j < 3; ++j) {
                // Two empty lists count as the same.
                const bool same = (lists[k][i].GetSize() == 0 && lists[k][j].GetSize() == 0)
                                  || HasSameObjects(*net, lists[k][i], lists[k][j]);
                matrices[k][i][j] = matrices[k][j][i] = same ? 1 : 0;
            }
        }
    }
}

BOOL CTeePipeSteam::IsSameNetworkPart(int scenario, int a, int b)
{
    const CScenarioData& d = GetSteamData(scenario);
    if (!d.m_SameLoads[a][b] || !d.m_SameSources[a][b])
        return FALSE;
    return d.m_LoadReachable[a] || d.m_LoadReachable[b] || (d.m_SameOtherEndpoints[a][b] && d.m_SameTraps[a][b]);
}

BOOL CTeePipeSteam::IsChangedInUpdate(DWORD code, int scenario, int connection)
{
    if (connection < 0 || connection > 2)
        return FALSE;
    CScenarioData& d = GetSteamData(scenario);
    switch (code) {
    case UPD_SourceShare: return d.m_SourceShare.m_Changed[connection] != 0;
    case UPD_FlowFraction: return d.m_FlowFraction.m_Changed[connection] != 0;
    case UPD_Pressure: return d.m_Pressure.m_Changed[connection] != 0;
    case UPD_Flow: return d.m_Flow.m_Changed[connection] != 0;
    default: return FALSE;
    }
}

// ---- steam type ----------------------------------------------------------------------

BYTE CTeePipeSteam::InferSteamType(const BYTE t[3], const BYTE types[3], BOOL sameAsP, BOOL sameAsS)
{
    const BYTE tc = t[0], tp = t[1], ts = t[2];
    const BYTE c = types[0], p = types[1], s = types[2];
    const auto neither = [](BYTE state) { return !IsFlowing(state); };
    if (c != 0) {
        // A supply inlet divided into two secondary or two flash outlets is one too.
        if (tc == State_Inlet && tp == State_Outlet && ts == State_Outlet && c == 1 && p == s && (p == 2 || p == 3))
            return p;
        return c;
    }
    if (p == s)
        return p;
    const auto pair = [&](BYTE x, BYTE lo, BYTE hi) { return (p == x && In(s, lo, hi)) || (s == x && In(p, lo, hi)); };
    if (tc == State_Inlet) {
        if (tp == State_Inlet && ts == State_Outlet)
            return sameAsP ? s : (In(p, 2, 3) && s == 1 ? BYTE(1) : BYTE(0));
        if (tp == State_Outlet && ts == State_Inlet)
            return sameAsS ? p : (p == 1 && In(s, 2, 3) ? BYTE(1) : BYTE(0));
        if (tp == State_Outlet && ts == State_Outlet) {
            if (pair(1, 2, 4))
                return 1;
            if (pair(4, 2, 3))
                return p == 4 ? s : p;
            return 0;
        }
        if (tp == State_Outlet && neither(ts))
            return p;
        if (neither(tp) && ts == State_Outlet)
            return s;
        return 0;
    }
    if (tc == State_Outlet) {
        if (tp == State_Inlet && ts == State_Inlet) {
            if (pair(1, 2, 3))
                return 1;
            if (In(p, 4, 10) && In(s, 4, 10) && !(In(p, 8, 10) && In(s, 8, 10)))
                return (p == 5 && s == 6) || (p == 6 && s == 5) ? BYTE(4) : std::min(p, s);
            return 0;
        }
        if (tp == State_Inlet && ts == State_Outlet)
            return sameAsS ? p : (p == 1 && In(s, 2, 4) ? BYTE(1) : BYTE(0));
        if (tp == State_Inlet && neither(ts))
            return p;
        if (tp == State_Outlet && ts == State_Inlet)
            return sameAsP ? s : (In(p, 2, 4) && s == 1 ? BYTE(1) : BYTE(0));
        if (neither(tp) && ts == State_Inlet)
            return s;
    }
    return 0;
}

// ---- value operations ----------------------------------------------------------------

void CTeePipeSteam::CopyPressure(int scenario, int to, int from)
{
    CScenarioData& d = GetSteamData(scenario);
    CopyValue(d.m_Pressure, to, from, FALSE);
    d.m_PressureNoAnswer[to] = 0;
}

void CTeePipeSteam::CombinePressure(int scenario, int to, int x, int y)
{
    CScenarioData& d = GetSteamData(scenario);
    CValue3& p = d.m_Pressure;
    const CValue3& q = d.m_Flow;
    const double px = p.m_Value[x], py = p.m_Value[y];
    p.m_Status[to] = p.m_Status[x] | p.m_Status[y];
    if (px == py || py == kNoPressure) {
        p.m_Value[to] = px;
    } else if (px == kNoPressure) {
        p.m_Value[to] = py;
    } else {
        p.m_Status[to] |= q.m_Status[x] | q.m_Status[y];
        const bool fx = q.m_Value[x] != 0.0, fy = q.m_Value[y] != 0.0;
        // The branch that flows sets the pressure; with both or neither the higher one.
        if (fx == fy)
            p.m_Value[to] = std::max(px, py);
        else
            p.m_Value[to] = fx ? px : py;
    }
    d.m_PressureNoAnswer[to] = 0;
    SettleIf(p, to, FALSE);
}

void CTeePipeSteam::CopyFlow(int scenario, int to, int from, BOOL force, DWORD extra)
{
    CValue3& q = GetSteamData(scenario).m_Flow;
    q.m_Value[to] = q.m_Value[from];
    q.m_Status[to] = q.m_Status[from] | extra;
    UpdateFactoredFlow(scenario, to);
    q.m_Changed[to] = 0;
    SettleIf(q, to, force);
}

void CTeePipeSteam::SumFlow(int scenario, int to, int x, int y, BOOL force)
{
    CScenarioData& d = GetSteamData(scenario);
    CValue3& q = d.m_Flow;
    const CValue3& h = d.m_SourceShare;
    q.m_Value[to] = q.m_Value[x] + q.m_Value[y];
    q.m_Status[to] = q.m_Status[x] | q.m_Status[y];
    // Both branches carrying one source's steam: not counted twice.
    const double shares = h.m_Value[x] + h.m_Value[y];
    if (d.m_SourceReachable[x] && d.m_SourceReachable[y] && q.m_Value[x] > 0.0 && q.m_Value[y] > 0.0
        && shares > 1.0) {
        q.m_Value[to] /= shares;
        q.m_Status[to] |= h.m_Status[x] | h.m_Status[y];
    }
    UpdateFactoredFlow(scenario, to);
    q.m_Changed[to] = 0;
    SettleIf(q, to, force);
}

void CTeePipeSteam::ZeroFlow(int scenario, int x)
{
    CValue3& q = GetSteamData(scenario).m_Flow;
    Settle(q, x);
    q.m_Value[x] = 0.0;
    q.m_Changed[x] = 0;
}

// ---- rules ---------------------------------------------------------------------------

void CTeePipeSteam::PropagateSourceShare(int scenario)
{
    CScenarioData& d = GetSteamData(scenario);
    CValue3& h = d.m_SourceShare;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        const bool same = d.m_SameSources[a][b] != 0;
        switch (ChangedSet(h, a, b, c)) {
        case 1 | 2:
            if (same)
                CopyValue(h, c, a, TRUE);
            else
                SumValues(h, c, a, b);
            break;
        case 1:
        case 2:
            if (same)
                CopyValue(h, c, h.m_Changed[a] ? a : b, TRUE);
            break;
        case 4:
            if (d.m_SameLoads[a][b]) {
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
        const bool same = d.m_SameSources[b][c] != 0;
        switch (ChangedSet(h, a, b, c)) {
        case 2 | 4:
            if (same)
                CopyValue(h, a, c, TRUE);
            else
                SumValues(h, a, b, c);
            break;
        case 2:
        case 4:
            if (same)
                CopyValue(h, a, h.m_Changed[b] ? b : c, TRUE);
            break;
        case 1:
            if (d.m_SameLoads[b][c]) {
                CopyValue(h, c, a, TRUE);
                CopyValue(h, b, a, TRUE);
            } else {
                Settle(h, c);
                Settle(h, b);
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

void CTeePipeSteam::PropagateFlowFraction(int scenario)
{
    CValue3& f = GetSteamData(scenario).m_FlowFraction;
    int a, b, c;
    int to = -1;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        if (ChangedSet(f, a, b, c) == (1 | 2))
            SumValues(f, to = c, a, b);
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        if (ChangedSet(f, a, b, c) == (2 | 4))
            SumValues(f, to = a, b, c);
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (f.m_Changed[a] && !f.m_Changed[b])
            CopyValue(f, to = b, a, FALSE);
        else if (f.m_Changed[b] && !f.m_Changed[a])
            CopyValue(f, to = a, b, FALSE);
    }
    if (to >= 0)
        UpdateFactoredFlow(scenario, to);
}

void CTeePipeSteam::PropagatePressure(int scenario)
{
    CScenarioData& d = GetSteamData(scenario);
    const CValue3& p = d.m_Pressure;
    const auto unset = [&](int x) { return p.m_Value[x] == kNoPressure && p.m_Status[x] == kGiven; };
    const auto given = [&](int x) { return p.m_Status[x] == kGiven; };
    const int s = scenario;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        switch (ChangedSet(p, a, b, c)) {
        case 1 | 2 | 4:
            if (!given(c))
                CombinePressure(s, c, a, b);
            break;
        case 1 | 2:
            CombinePressure(s, c, a, b);
            break;
        case 1 | 4:
            if (unset(a))
                CopyPressure(s, b, c);
            break;
        case 2 | 4:
            if (unset(b))
                CopyPressure(s, a, c);
            break;
        case 1:
        case 2:
            CopyPressure(s, c, p.m_Changed[a] ? a : b);
            break;
        case 4:
            if (IsSameNetworkPart(s, a, b)) {
                CopyPressure(s, a, c);
                CopyPressure(s, b, c);
            }
            break;
        default:
            break;
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        switch (ChangedSet(p, a, b, c)) {
        case 1 | 2:
        case 1 | 4: {
            const int x = p.m_Changed[b] ? b : c, y = x == b ? c : b;
            if (unset(x)) {
                CopyPressure(s, y, a);
            } else if (!given(a) && given(x)) {
                CopyPressure(s, a, x);
            } else {
                CopyPressure(s, b, a);
                CopyPressure(s, c, a);
            }
            break;
        }
        case 2 | 4:
            if (unset(b))
                CopyPressure(s, a, c);
            else if (unset(c))
                CopyPressure(s, a, b);
            break;
        case 1:
            CopyPressure(s, b, a);
            CopyPressure(s, c, a);
            break;
        case 2:
        case 4: {
            const int x = p.m_Changed[b] ? b : c, y = x == b ? c : b;
            if (p.m_Value[x] != kNoPressure) {
                CopyPressure(s, a, x);
                CopyPressure(s, y, x);
            }
            break;
        }
        default:
            break;
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (p.m_Changed[a] && !p.m_Changed[b])
            CopyPressure(s, b, a);
        else if (p.m_Changed[b] && !p.m_Changed[a])
            CopyPressure(s, a, b);
    }
}

void CTeePipeSteam::PropagateFlow(int scenario)
{
    CScenarioData& d = GetSteamData(scenario);
    CValue3& q = d.m_Flow;
    const auto ld = [&](int x) { return d.m_LoadReachable[x] != 0; };
    const auto src = [&](int x) { return d.m_SourceReachable[x] != 0; };
    const auto other = [&](int x) { return d.m_OtherEndpointReachable[x] != 0; };
    const int s = scenario;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        const bool same = IsSameNetworkPart(s, a, b) != FALSE;
        switch (ChangedSet(q, a, b, c)) {
        case 1 | 2 | 4:
            if (!ld(a) && !ld(b) && !ld(c) && other(a) && other(b) && !other(c))
                SumFlow(s, c, a, b, TRUE);
            break;
        case 1 | 2:
            if (ld(a) && !ld(b))
                CopyFlow(s, c, a, TRUE, 0);
            else if (ld(b) && !ld(a))
                CopyFlow(s, c, b, TRUE, 0);
            else
                SumFlow(s, c, a, b, ld(a) && ld(b));
            break;
        case 1 | 4:
            if (!same && !ld(a) && !ld(b) && ld(c))
                CopyFlow(s, b, c, TRUE, 0);
            break;
        case 2 | 4:
            if (!same && !ld(a) && !ld(b) && ld(c))
                CopyFlow(s, a, c, FALSE, 0);
            break;
        case 1:
        case 2: {
            const int x = q.m_Changed[a] ? a : b, y = x == a ? b : a;
            if (same) {
                CopyFlow(s, y, x, TRUE, 0);
                CopyFlow(s, c, x, FALSE, 0);
            } else if (ld(x) && ld(y)) {
                CopyFlow(s, c, x, FALSE, kEstimate);
            } else if (ld(x)) {
                CopyFlow(s, c, x, FALSE, 0);
            } else if (ld(y)) {
                ZeroFlow(s, x);
            } else {
                CopyFlow(s, c, x, FALSE, kEstimate);
            }
            break;
        }
        case 4:
            if (same) {
                CopyFlow(s, a, c, FALSE, 0);
                CopyFlow(s, b, c, TRUE, 0);
            } else if (ld(c) && src(a) != src(b)) {
                CopyFlow(s, src(a) ? a : b, c, FALSE, 0);
            }
            break;
        default:
            break;
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        const bool same = IsSameNetworkPart(s, b, c) != FALSE;
        switch (ChangedSet(q, a, b, c)) {
        case 1 | 2:
            if (!same && ld(b))
                CopyFlow(s, a, b, TRUE, 0);
            break;
        case 1 | 4:
            if (!same && ld(c))
                CopyFlow(s, a, c, TRUE, 0);
            break;
        case 2 | 4:
            if (same)
                break;
            if (ld(b) && !ld(c))
                CopyFlow(s, a, b, TRUE, 0);
            else if (ld(c) && !ld(b))
                CopyFlow(s, a, c, TRUE, 0);
            else
                SumFlow(s, a, b, c, TRUE);
            break;
        case 1:
            if (same) {
                CopyFlow(s, b, a, FALSE, 0);
                CopyFlow(s, c, a, TRUE, 0);
            } else if (ld(a) && src(b) != src(c)) {
                CopyFlow(s, src(b) ? b : c, a, FALSE, 0);
            }
            break;
        case 2:
        case 4: {
            const int x = q.m_Changed[b] ? b : c, y = x == b ? c : b;
            if (same) {
                CopyFlow(s, a, x, FALSE, 0);
                CopyFlow(s, y, x, TRUE, 0);
            } else if (ld(x) && ld(y)) {
                CopyFlow(s, a, x, TRUE, kEstimate);
            } else if (ld(x)) {
                CopyFlow(s, a, x, FALSE, 0);
            } else if (ld(y)) {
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
            if (q.m_Value[a] < q.m_Value[b])
                CopyFlow(s, a, b, FALSE, kEstimate);
            else
                CopyFlow(s, b, a, FALSE, kEstimate);
        }
    }
}

// ---- calculation ---------------------------------------------------------------------

void CTeePipeSteam::PrepareCalculation()
{
    CTee::PrepareCalculation();
    SyncSteamRecords();
    for (int i = 0; i < 3; ++i) {
        auto* type = new CUpdateInfo(UPD_SteamType, -1, this, i);
        type->AddResult(0, &m_SteamType[i], &m_SteamTypeStatus[i]);
        type->m_nFlags = UPDFLAG_OwnTarget;
        PostUpdateInfo(type);
        auto* size = new CUpdateInfo(UPD_PipeSize, -1, this, i);
        size->AddResult(0, &m_PipeSize[i], &m_PipeSizeStatus[i]);
        PostUpdateInfo(size);
    }
    for (int s = 0; s < GetSteamDataCount(); ++s) {
        AnalyzePaths(s);
        CScenarioData& d = m_SteamDataArray[s];
        CValue3* values[4] = {&d.m_SourceShare, &d.m_FlowFraction, &d.m_Pressure, &d.m_Flow};
        for (int i = 0; i < 3; ++i) {
            if (!IsFlowing(GetFlowState(s, i))) {
                const double fixed[4] = {0.0, 1.0, kNoPressure, 0.0};
                for (int v = 0; v < 4; ++v) {
                    values[v]->m_Value[i] = fixed[v];
                    values[v]->m_Status[i] = kGiven;
                    values[v]->m_Changed[i] = 0;
                    values[v]->m_Settled[i] = 1;
                }
                d.m_PressureNoAnswer[i] = 1;
                UpdateFactoredFlow(s, i);
                continue;
            }
            d.m_PressureNoAnswer[i] = 0;
            const DWORD codes[4] = {UPD_SourceShare, UPD_FlowFraction, UPD_Pressure, UPD_Flow};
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

BOOL CTeePipeSteam::IsAnsweredByChangedSteamTee(const CUpdateInfo& info)
{
    auto* net = GetNetworkPaths();
    if (!net || info.m_Answered.GetSize() != 1)
        return FALSE;
    const int ref = info.m_Answered[0];
    auto* tee = dynamic_cast<CTeePipeSteam*>(net->GetConnectInfoObject(ref));
    const int scenario = info.m_nScenario == -1 ? 0 : info.m_nScenario;
    return tee && tee != this && scenario < tee->GetSteamDataCount()
           && tee->IsChangedInUpdate(info.m_nCode, scenario, net->GetConnectInfoOwnerIndex(ref));
}

int CTeePipeSteam::ApplyUpdateInfo(CUpdateInfo* info)
{
    if (!info || info->m_Points.GetSize() != 1)
        return 0;
    const int c = info->m_Points[0];
    if (c < 0 || c > 2)
        return 0;
    const int s = info->m_nScenario == -1 ? 0 : info->m_nScenario;
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    const auto fetch = [&] {
        if (updates)
            updates->ProcessUpdate(*info);
    };
    if (info->m_nCode == UPD_SteamType) {
        const BYTE old = m_SteamType[c];
        fetch();
        if (GetScenarioRecordCount() > 0) {
            int p, q;
            Others(c, p, q);
            const BYTE t[3] = {GetFlowState(s, c), GetFlowState(s, p), GetFlowState(s, q)};
            const BYTE types[3] = {m_SteamType[c], m_SteamType[p], m_SteamType[q]};
            const BYTE type = InferSteamType(t, types, IsSameNetworkPart(0, c, p), IsSameNetworkPart(0, c, q));
            if (m_SteamType[c] == 0 && type != 0)
                m_SteamTypeStatus[c] = m_SteamTypeStatus[p] | m_SteamTypeStatus[q];
            m_SteamType[c] = type;
        }
        Invalidate();
        return m_SteamType[c] != old ? 1 : 0;
    }
    CScenarioData& d = GetSteamData(s);
    CValue3* v = nullptr;
    switch (info->m_nCode) {
    case UPD_SourceShare: v = &d.m_SourceShare; break;
    case UPD_FlowFraction: v = &d.m_FlowFraction; break;
    case UPD_Pressure: v = &d.m_Pressure; break;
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
    fetch();
    const DWORD status = v->m_Status[c];
    const auto restore = [&] {
        v->m_Value[c] = old;
        v->m_Status[c] = oldStatus;
    };
    const bool moved = IsNotEqual(v->m_Value[c], old, kTolerance);
    int result = 0;
    switch (info->m_nCode) {
    case UPD_SourceShare:
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
        } else if (status & kRequested) {
            v->m_Changed[c] = 0;
            restore();
        } else if (moved || status == kGiven) {
            v->m_Changed[c] = 1;
            result = 1;
            PropagateSourceShare(s);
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
    case UPD_Pressure:
        if (IsNoAnswer(status)) {
            d.m_PressureNoAnswer[c] = 1;
            Settle(*v, c);
            restore();
        } else if (v->m_Value[c] != kNoPressure || status == kGiven) {
            if (moved || status == kGiven) {
                v->m_Changed[c] = 1;
                result = moved ? 1 : 0;
                PropagatePressure(s);
            }
        } else {
            v->m_Changed[c] = 0;
            restore();
        }
        break;
    case UPD_Flow:
        UpdateFactoredFlow(s, c);
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
            UpdateFactoredFlow(s, c);
        } else if ((status & kRequested) || IsAnsweredByChangedSteamTee(*info)) {
            v->m_Changed[c] = 0;
            restore();
            UpdateFactoredFlow(s, c);
        } else if (moved || status == kGiven) {
            v->m_Changed[c] = 1;
            PropagateFlow(s);
            PropagatePressure(s);
            result = v->m_Changed[c] ? 1 : 0;
        }
        break;
    }
    if (v->m_Settled[c])
        info->m_nFlags = UPDFLAG_RunOnce;
    Invalidate();
    return result;
}

int CTeePipeSteam::QueryValue(void* out, DWORD updateCode, int scenario, int position)
{
    CScenarioData& d = GetSteamData(scenario);
    if (position < 0 || position > 2)
        return CTee::QueryValue(out, updateCode, scenario, position);
    const auto answer = [&](const CValue3& v) {
        *static_cast<double*>(out) = v.m_Value[position];
        return static_cast<int>(v.m_Status[position]);
    };
    switch (updateCode) {
    case UPD_SteamType:
    case UPD_SteamTypeAlso:
        *static_cast<BYTE*>(out) = m_SteamType[position];
        return static_cast<int>(m_SteamTypeStatus[position]);
    case UPD_NetworkPressure: {
        // A merge lets a request from one inlet see beyond the other inlet.
        int a, b, c;
        if (!FindPortOrderPairAndOne(scenario, a, b, c) || position == c || g_bNetworkPressureAsked)
            break;
        g_bNetworkPressureAsked = TRUE;
        double pressure = kNoPressure;
        DWORD status = 0;
        CUpdateInfo beyond(UPD_NetworkPressure, scenario == -1 ? 0 : scenario, this, position == a ? b : a);
        beyond.AddResult(0, &pressure, &status);
        if (auto* updates = dynamic_cast<CUpdateServices*>(m_pProject))
            updates->ProcessUpdate(beyond);
        g_bNetworkPressureAsked = FALSE;
        if (pressure == kNoPressure)
            break;
        *static_cast<double*>(out) = pressure;
        return static_cast<int>(status);
    }
    case UPD_SourceShare: return answer(d.m_SourceShare);
    case UPD_FlowFraction: return answer(d.m_FlowFraction);
    case UPD_Pressure: {
        const int e = position == 0 ? 1 : 0, f = position == 2 ? 1 : 2;
        if (d.m_PressureNoAnswer[e] && d.m_PressureNoAnswer[f])
            return static_cast<int>(kNotApplicable);
        return answer(d.m_Pressure);
    }
    case UPD_Flow: return answer(d.m_Flow);
    case UPD_FactoredFlow:
    case UPD_FactoredFlowAlso:
        *static_cast<double*>(out) = d.m_FactoredFlow[position];
        return static_cast<int>(d.m_FactoredFlowStatus[position]);
    default:
        break;
    }
    return CTee::QueryValue(out, updateCode, scenario, position);
}
