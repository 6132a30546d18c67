#include "components/tees/CTeePipeDomestic.h"

#include "components/tees/TeeKinds.h"
#include "components/tees/TeeValues.h"
#include "model/display/CProjectServices.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/paths/ConnectionGraphSearch.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTeePipeDomestic, CTee)

namespace {

using namespace teevalue;

enum : DWORD {
    UPD_ServiceSettling = 0x09040000,  // the tee pass: answers may redirect flow
    UPD_Service = 0x09050000,
    UPD_ServiceAlso = 0x09060000,
    UPD_FixtureFlowFactor = 0x090B0000,
    UPD_FlowFraction = 0x090C0000,
    UPD_Temperature = 0x0A000000,
    UPD_MaxTemperature = 0x0A010000,
    UPD_Pressure = 0x0A030000,
    UPD_BranchMarked = 0x0A040000,
    UPD_HeatFactor = 0x0A050000,
    UPD_Flow = 0x0B010000,
    UPD_RecirculationFlow = 0x0B020000,
    UPD_FactoredFlow = 0x0B040000,
    UPD_FactoredFlowAlso = 0x0B050000,
    UPD_PipeSize = 0x0B140000,
};

constexpr double kTolerance = 0.001;
constexpr double kUnsetTemperature = CTeePipeDomestic::kUnsetTemperature;
constexpr double kNoPressure = CTeePipeDomestic::kNoPressure;
// The service rule repeats after each redirection; every repetition turns an
// undecided connection into an inlet or outlet, so a few suffice.
constexpr int kMaxRedirects = 6;

using CValue3 = CTeePipeDomestic::CValue3;

bool IsFlowing(BYTE state) { return state == CTee::State_Inlet || state == CTee::State_Outlet; }

}  // namespace

CTeePipeDomestic::CScenarioData::CScenarioData()
{
    for (int i = 0; i < 3; ++i) {
        m_Temperature.m_Value[i] = kUnsetTemperature;
        m_Pressure.m_Value[i] = kNoPressure;
    }
}

CTeePipeDomestic::CTeePipeDomestic(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeDomestic::CTeePipeDomestic(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

CTeePipeDomestic::CTeePipeDomestic(const CTeePipeDomestic& other)
    : CTee(other)
{
    CopyMembers(other);
}

CTeePipeDomestic& CTeePipeDomestic::operator=(const CTeePipeDomestic& other)
{
    if (this != &other) {
        CTee::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

void CTeePipeDomestic::InitDefaults()
{
    for (int i = 0; i < 3; ++i) {
        m_Service[i] = 0, m_ServiceStatus[i] = kNotAnswered;
        m_ServiceChanged[i] = m_ServiceSettled[i] = 0;
        m_PipeSize[i] = 0.0, m_PipeSizeStatus[i] = kNotAnswered;
    }
    m_DomesticDataArray.SetSize(GetScenarioCount());
    for (int s = 0; s < GetDomesticDataCount(); ++s)
        ResetDomesticData(s);
    ApplyKind(GetTeeKind(TeeKind::PipeDomestic));
}

void CTeePipeDomestic::CopyMembers(const CTeePipeDomestic& other)
{
    for (int i = 0; i < 3; ++i) {
        m_Service[i] = other.m_Service[i], m_ServiceStatus[i] = other.m_ServiceStatus[i];
        m_ServiceChanged[i] = other.m_ServiceChanged[i], m_ServiceSettled[i] = other.m_ServiceSettled[i];
        m_PipeSize[i] = other.m_PipeSize[i], m_PipeSizeStatus[i] = other.m_PipeSizeStatus[i];
    }
    m_DomesticDataArray.Copy(other.m_DomesticDataArray);
}

void CTeePipeDomestic::CopyFrom(const CComponent& other)
{
    if (const auto* tee = dynamic_cast<const CTeePipeDomestic*>(&other))
        *this = *tee;
}

void CTeePipeDomestic::ResetDomesticData(int scenario) { GetDomesticData(scenario) = CScenarioData(); }

void CTeePipeDomestic::SyncDomesticRecords()
{
    SyncScenarioRecords(m_DomesticDataArray);
}

void CTeePipeDomestic::ApplyScenarioEdits(const CArray<int>& edits)
{
    CTee::ApplyScenarioEdits(edits);
    EditScenarioRecords(m_DomesticDataArray, edits, [](CScenarioData& d, int) { d = CScenarioData(); });
}

void CTeePipeDomestic::UpdateFactoredFlow(int scenario, int connection)
{
    CScenarioData& d = GetDomesticData(scenario);
    d.m_FactoredFlow[connection] = d.m_Flow[connection] * d.m_FlowFraction.m_Value[connection];
    d.m_FactoredFlowStatus[connection] = d.m_FlowStatus[connection] | d.m_FlowFraction.m_Status[connection];
}

void CTeePipeDomestic::Calculate()
{
    CComponent::Calculate();
    for (int s = 0; s < GetDomesticDataCount(); ++s)
        for (int i = 0; i < 3; ++i)
            UpdateFactoredFlow(s, i);
}

void CTeePipeDomestic::UpdateCostData() { PriceAsPipeTee(EPipeService::Domestic, m_PipeSize); }

// ---- paths ---------------------------------------------------------------------------

void CTeePipeDomestic::AnalyzePaths(BOOL firstOnly, int scenario)
{
    CScenarioData& d = GetDomesticData(scenario);
    auto* net = GetNetworkPaths();
    // Hot consumers, hot sources, cold consumers, cold sources.
    CMyArray<int> lists[4][3];
    BYTE* reach[4] = {d.m_HotConsumerReachable, d.m_HotSourceReachable, d.m_ColdConsumerReachable,
                      d.m_ColdSourceReachable};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 4; ++k) {
            const BOOL consumer = k == 0 || k == 2, hot = k < 2;
            if (net)
                SearchPathFourKinds(*net, this, firstOnly, scenario, consumer, hot, i, lists[k][i]);
            reach[k][i] = lists[k][i].GetSize() > 0;
        }
    }
    d.m_PathsAnalyzed = firstOnly ? 0 : 1;
    if (firstOnly || !net)
        return;
    BYTE(*matrices[4])[3] = {d.m_SameHotConsumers, d.m_SameHotSources, d.m_SameColdConsumers, d.m_SameColdSources};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 3; ++i) {
            matrices[k][i][i] = 1;
            for (int j = i + 1; j < 3; ++j)
                matrices[k][i][j] = matrices[k][j][i] = HasSameObjects(*net, lists[k][i], lists[k][j]) ? 1 : 0;
        }
    }
}

BOOL CTeePipeDomestic::IsSameNetworkPart(int scenario, int x, int y)
{
    const CScenarioData& d = GetDomesticData(scenario);
    return d.m_SameHotConsumers[x][y] && d.m_SameHotSources[x][y] && d.m_SameColdConsumers[x][y]
           && d.m_SameColdSources[x][y];
}

// ---- branch marks --------------------------------------------------------------------

void CTeePipeDomestic::ResetFlowSplit()
{
    RefreshConnectionStates();
    SyncDomesticRecords();
    for (int s = 0; s < GetDomesticDataCount(); ++s)
        ResetBranchMarks(s);
}

void CTeePipeDomestic::ResetBranchMarks(int scenario)
{
    AnalyzePaths(TRUE, scenario);
    CScenarioData& d = GetDomesticData(scenario);
    for (int i = 0; i < 3; ++i)
        d.m_HotLoopMark[i] = d.m_ColdIntoHotMark[i] = 0;
    const BYTE* HS = d.m_HotSourceReachable;
    const BYTE* HC = d.m_HotConsumerReachable;
    const BYTE* CS = d.m_ColdSourceReachable;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        if (HS[c] && HS[a] && !HS[b])
            d.m_HotLoopMark[a] = 1;
        if (HS[c] && HS[b] && !HS[a])
            d.m_HotLoopMark[b] = 1;
        if (!HS[c] && HC[c] && HS[b] && !HS[a] && CS[a] && !CS[b])
            d.m_ColdIntoHotMark[a] = 1;
        if (!HS[c] && HC[c] && HS[a] && !HS[b] && CS[b] && !CS[a])
            d.m_ColdIntoHotMark[b] = 1;
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        if (HS[a] && HS[b] && !HS[c] && HC[c])
            d.m_HotLoopMark[b] = 1;
        if (HS[a] && HS[c] && !HS[b] && HC[b])
            d.m_HotLoopMark[c] = 1;
        if (!HS[a] && HS[c] && !HS[b] && HC[b] && CS[a])
            d.m_ColdIntoHotMark[b] = 1;
        if (!HS[a] && HS[b] && !HS[c] && HC[c] && CS[a])
            d.m_ColdIntoHotMark[c] = 1;
    }
}

BOOL CTeePipeDomestic::GetBranchMark(int scenario, int connection, int kind)
{
    if (connection < 0 || connection > 2)
        return FALSE;
    const CScenarioData& d = GetDomesticData(scenario);
    return (kind == 1 ? d.m_HotLoopMark[connection] : d.m_ColdIntoHotMark[connection]) != 0;
}

void CTeePipeDomestic::ConfirmBranchMark(int scenario, int connection, int kind)
{
    if (!GetBranchMark(scenario, connection, kind))
        return;
    const bool confirmed = WalkMeetsTee(scenario, connection, UPD_Flow, [&](CProjectDispObj* obj, int at) {
        auto* tee = dynamic_cast<CTeePipeDomestic*>(obj);
        return tee && tee != this && scenario < tee->GetDomesticDataCount() && tee->GetBranchMark(scenario, at, kind);
    });
    CScenarioData& d = GetDomesticData(scenario);
    // A cold feed into a hot loop is the loop's own branch.
    if (kind == 0 && d.m_HotLoopMark[connection])
        d.m_ColdIntoHotMark[connection] = 0;
    else if (!confirmed)
        (kind == 1 ? d.m_HotLoopMark : d.m_ColdIntoHotMark)[connection] = 0;
}

void CTeePipeDomestic::ComputeFlowSplit()
{
    for (int s = 0; s < GetDomesticDataCount(); ++s) {
        int a, b, c;
        int pair[2];
        if (FindPortOrderPairAndOne(s, a, b, c))
            pair[0] = a, pair[1] = b;
        else if (FindPortOrderOneAndPair(s, a, b, c))
            pair[0] = b, pair[1] = c;
        else
            continue;
        const CScenarioData& d = m_DomesticDataArray[s];
        const bool hot[2] = {d.m_HotLoopMark[pair[0]] != 0, d.m_HotLoopMark[pair[1]] != 0};
        const bool cold[2] = {d.m_ColdIntoHotMark[pair[0]] != 0, d.m_ColdIntoHotMark[pair[1]] != 0};
        for (int k = 0; k < 2; ++k) {
            if (hot[k])
                ConfirmBranchMark(s, pair[k], 1);
            if (cold[k])
                ConfirmBranchMark(s, pair[k], 0);
        }
    }
}

// ---- service -------------------------------------------------------------------------

void CTeePipeDomestic::SettleService(int x)
{
    if (!m_ServiceSettled[x]) {
        m_ServiceChanged[x] = 0;
        m_ServiceSettled[x] = 1;
    }
}

void CTeePipeDomestic::CopyService(int to, int from, BOOL force, DWORD extra)
{
    m_Service[to] = m_Service[from];
    m_ServiceStatus[to] = m_ServiceStatus[from] | extra;
    if (force || m_ServiceStatus[to] == kGiven)
        SettleService(to);
}

void CTeePipeDomestic::SetService(int x, BYTE service, DWORD status, BOOL force)
{
    m_Service[x] = service;
    m_ServiceStatus[x] = status;
    if (force || status == kGiven)
        SettleService(x);
}

void CTeePipeDomestic::Redirect(int connection, BYTE state)
{
    if (m_RedirectDepth >= kMaxRedirects || SetConnectionFlowState(connection, state) != 0)
        return;
    ++m_RedirectDepth;
    PropagateService(TRUE);
    --m_RedirectDepth;
}

void CTeePipeDomestic::PropagateService(BOOL redirect)
{
    if (redirect)
        RefreshConnectionStates();
    CScenarioData& d = GetDomesticData(0);
    const BYTE* HS = d.m_HotSourceReachable;
    const BYTE* HC = d.m_HotConsumerReachable;
    const BYTE* CS = d.m_ColdSourceReachable;
    const BYTE* CC = d.m_ColdConsumerReachable;
    const BYTE* S = m_Service;
    const BYTE* ch = m_ServiceChanged;
    // A hot outlet where the line leads to hot consumers; one that only
    // reaches cold consumers returns to the heater as recirculation.
    const auto hotFill = [&](int x, int y) {
        if (HC[x])
            CopyService(x, y, TRUE, 0);
        else if (CC[x])
            SetService(x, Service_Recirculation, kGiven, TRUE);
        else
            CopyService(x, y, FALSE, kEstimate);
    };
    int a, b, c;
    if (FindPortOrderPairAndOne(0, a, b, c)) {
        switch (ChangedSet(ch, a, b, c)) {
        case 1 | 2 | 4:
            if (S[a] == 2 && S[b] == 2 && S[c] == 3) {
                CopyService(a, c, FALSE, kEstimate);
                CopyService(b, c, FALSE, kEstimate);
            } else if (S[a] == 2 && S[b] == 3 && S[c] == 3) {
                CopyService(a, c, FALSE, kEstimate);
            } else if (S[a] == 3 && S[b] == 2 && S[c] == 3) {
                CopyService(b, c, FALSE, kEstimate);
            }
            break;
        case 1 | 2: {
            // Hot before cold before recirculation.
            static constexpr char kTake[3][3] = {{'A', 'B', 'A'}, {'A', 'A', 'A'}, {'B', 'B', 'B'}};
            if (S[a] >= 1 && S[a] <= 3 && S[b] >= 1 && S[b] <= 3)
                CopyService(c, kTake[S[a] - 1][S[b] - 1] == 'A' ? a : b, TRUE, 0);
            break;
        }
        case 4:
            if (S[c] == Service_Recirculation) {
                CopyService(a, c, FALSE, 0);
                CopyService(b, c, FALSE, 0);
            }
            break;
        case 1:
        case 2: {
            const int x = ch[a] ? a : b, y = x == a ? b : a;
            if (S[x] == Service_Cold) {
                CopyService(c, x, FALSE, kEstimate);
                if (CS[x] && CC[c])
                    SetService(y, Service_Recirculation, 5, FALSE);
            } else if (S[x] == Service_Hot) {
                CopyService(c, x, TRUE, 0);
            } else if (S[x] == Service_Recirculation && !HS[y] && CC[c]) {
                SetService(y, Service_Cold, 7, FALSE);
                SetService(c, Service_Cold, 7, FALSE);
            }
            break;
        }
        default:
            break;
        }
        return;
    }
    if (FindPortOrderOneAndPair(0, a, b, c)) {
        switch (ChangedSet(ch, a, b, c)) {
        case 1 | 2:
        case 1 | 4: {
            const int x = ch[b] ? b : c, y = x == b ? c : b;
            if (S[a] == Service_Cold) {
                if (S[x] == Service_Cold)
                    CopyService(y, a, TRUE, 0);
            } else if (S[a] == Service_Hot) {
                if (S[x] == Service_Hot)
                    hotFill(y, a);
                else if (S[x] == Service_Recirculation && HC[y])
                    CopyService(y, a, TRUE, 0);
            } else if (S[a] == Service_Recirculation) {
                CopyService(b, a, TRUE, 0);
                CopyService(c, a, TRUE, 0);
            }
            break;
        }
        case 1:
            if (S[a] == Service_Cold) {
                CopyService(b, a, TRUE, 0);
                CopyService(c, a, TRUE, 0);
            } else if (S[a] == Service_Hot) {
                hotFill(b, a);
                hotFill(c, a);
            } else if (S[a] == Service_Recirculation) {
                if (CC[b])
                    CopyService(b, a, TRUE, 0);
                if (CC[c])
                    CopyService(c, a, TRUE, 0);
            }
            break;
        case 2 | 4:
            if ((S[b] == 1 && S[c] == 1) || (S[b] == 2 && (S[c] == 2 || S[c] == 3)))
                CopyService(a, b, TRUE, 0);
            else if (S[b] == 3 && (S[c] == 2 || S[c] == 3))
                CopyService(a, c, TRUE, 0);
            break;
        case 2:
        case 4: {
            const int x = ch[b] ? b : c, y = x == b ? c : b;
            if (S[x] == Service_Cold) {
                CopyService(a, x, TRUE, 0);
                CopyService(y, x, TRUE, 0);
            } else if (S[x] == Service_Hot) {
                CopyService(a, x, TRUE, 0);
                hotFill(y, x);
            }
            break;
        }
        default:
            break;
        }
        return;
    }
    if (FindPassThrough(0, a, b, c)) {
        if (GetFlowState(0, c) != State_Undetermined) {
            if (ch[b] && !ch[a])
                CopyService(a, b, FALSE, kEstimate);
            else if (ch[a] && !ch[b])
                CopyService(b, a, FALSE, kEstimate);
            return;
        }
        // The third connection is still undecided: the services may tell
        // which way the water goes there.
        if (ch[b] && !ch[a]) {
            if (S[b] == Service_Cold || S[b] == Service_Hot) {
                CopyService(a, b, FALSE, kEstimate);
                const bool leads = S[b] == Service_Cold ? CS[a] && CC[b] : HS[a] && HC[b];
                if (redirect && leads)
                    Redirect(c, State_Outlet);
            }
        } else if (ch[a] && !ch[b]) {
            if (S[a] == Service_Cold || S[a] == Service_Hot) {
                CopyService(b, a, FALSE, kEstimate);
                const bool leads = S[a] == Service_Cold ? CS[a] && CC[b] : HS[a] && HC[b];
                if (redirect && leads)
                    Redirect(c, State_Outlet);
            } else if (S[a] == Service_Recirculation && redirect && HS[a] && CC[b]) {
                Redirect(c, State_Inlet);
            }
        } else if (ch[a] && ch[b] && redirect && S[a] == S[b]) {
            if ((S[a] == Service_Cold && CS[a] && CC[b]) || (S[a] == Service_Hot && HS[a] && HC[b]))
                Redirect(c, State_Outlet);
        }
        return;
    }
    // Two connections of one kind beside an undecided one.
    if (FindPortOrder(0, State_Inlet, State_Inlet, State_Undetermined, a, b, c)) {
        if (redirect)
            Redirect(c, State_Outlet);
    } else if (FindPortOrder(0, State_Outlet, State_Outlet, State_Undetermined, a, b, c)) {
        if (redirect)
            Redirect(c, State_Inlet);
    } else if (FindPortOrder(0, State_Outlet, State_Undetermined, State_Undetermined, a, b, c)) {
        if (ch[a] && S[a] == Service_Recirculation && redirect && CC[a]) {
            SetConnectionFlowState(b, State_Inlet);
            SetConnectionFlowState(c, State_Inlet);
            CopyService(b, a, FALSE, 0);
            CopyService(c, a, FALSE, 0);
            if (m_RedirectDepth < kMaxRedirects) {
                ++m_RedirectDepth;
                PropagateService(TRUE);
                --m_RedirectDepth;
            }
        }
    }
}

// ---- per-scenario rules --------------------------------------------------------------

void CTeePipeDomestic::PropagateFixtureFlowFactor(int scenario)
{
    CValue3& v = GetDomesticData(scenario).m_FixtureFlowFactor;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        const bool same = IsSameNetworkPart(scenario, a, b) != FALSE;
        switch (ChangedSet(v.m_Changed, a, b, c)) {
        case 1 | 2:
            if (same)
                CopyValue(v, c, a, TRUE);
            else
                SumValues(v, c, a, b);
            break;
        case 1:
        case 2:
            if (same)
                CopyValue(v, c, v.m_Changed[a] ? a : b, TRUE);
            break;
        case 4:
            if (same) {
                CopyValue(v, a, c, TRUE);
                CopyValue(v, b, c, TRUE);
            } else {
                Settle(v, a);
                Settle(v, b);
            }
            break;
        default:
            break;
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        const bool same = IsSameNetworkPart(scenario, b, c) != FALSE;
        switch (ChangedSet(v.m_Changed, a, b, c)) {
        case 2 | 4:
            if (same)
                CopyValue(v, a, b, TRUE);
            else
                SumValues(v, a, b, c);
            break;
        case 2:
        case 4:
            if (same)
                CopyValue(v, a, v.m_Changed[b] ? b : c, TRUE);
            break;
        case 1:
            if (same) {
                CopyValue(v, b, a, TRUE);
                CopyValue(v, c, a, TRUE);
            } else {
                Settle(v, b);
                Settle(v, c);
            }
            break;
        default:
            break;
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (v.m_Changed[b] && !v.m_Changed[a])
            CopyValue(v, a, b, TRUE);
        else if (v.m_Changed[a] && !v.m_Changed[b])
            CopyValue(v, b, a, TRUE);
    }
}

void CTeePipeDomestic::PropagateFlowFraction(int scenario)
{
    CValue3& f = GetDomesticData(scenario).m_FlowFraction;
    int a, b, c;
    int to = -1;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        if (ChangedSet(f.m_Changed, a, b, c) == (1 | 2))
            SumValues(f, to = c, a, b);
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        if (ChangedSet(f.m_Changed, a, b, c) == (2 | 4))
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

void CTeePipeDomestic::MixTemperature(int scenario, int to, int x, int y)
{
    CScenarioData& d = GetDomesticData(scenario);
    CValue3& t = d.m_Temperature;
    const double tx = t.m_Value[x], ty = t.m_Value[y];
    if (tx == ty || tx == kUnsetTemperature || ty == kUnsetTemperature) {
        t.m_Value[to] = tx == kUnsetTemperature ? ty : tx;
        t.m_Status[to] = t.m_Status[x] | t.m_Status[y];
    } else {
        const double fx = d.m_Flow[x], fy = d.m_Flow[y];
        if (fx != 0.0 || fy != 0.0) {
            const double w = fx < 0.0 ? 0.0 : fy < 0.0 ? 1.0 : fx / (fx + fy);
            t.m_Value[to] = (1.0 - w) * ty + w * tx;
            t.m_Status[to] = t.m_Status[x] | t.m_Status[y];
        }
        t.m_Status[to] |= (d.m_FlowStatus[x] | d.m_FlowStatus[y]) & ~kRequested;
    }
    d.m_TemperatureNoAnswer[to] = 0;
    if (t.m_Status[to] == kGiven)
        Settle(t, to);
}

void CTeePipeDomestic::CombinePressure(int scenario, int to, int x, int y)
{
    CScenarioData& d = GetDomesticData(scenario);
    CValue3& p = d.m_Pressure;
    const double px = p.m_Value[x], py = p.m_Value[y];
    p.m_Status[to] = p.m_Status[x] | p.m_Status[y];
    if (px == py || py == kNoPressure) {
        p.m_Value[to] = px;
    } else if (px == kNoPressure) {
        p.m_Value[to] = py;
    } else {
        p.m_Status[to] |= d.m_FlowStatus[x] | d.m_FlowStatus[y];
        const bool fx = d.m_Flow[x] != 0.0, fy = d.m_Flow[y] != 0.0;
        p.m_Value[to] = fx == fy ? std::max(px, py) : (fx ? px : py);
    }
    d.m_PressureNoAnswer[to] = 0;
    if (p.m_Status[to] == kGiven)
        Settle(p, to);
}

void CTeePipeDomestic::PropagateTemperature(int scenario)
{
    CScenarioData& d = GetDomesticData(scenario);
    CValue3& t = d.m_Temperature;
    const auto unset = [&](int x) { return t.m_Value[x] == kUnsetTemperature && t.m_Status[x] == kGiven; };
    const auto given = [&](int x) { return t.m_Status[x] == kGiven; };
    const auto copy = [&](int to, int from, DWORD extra) {
        CopyValue(t, to, from, FALSE, extra);
        d.m_TemperatureNoAnswer[to] = 0;
    };
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        switch (ChangedSet(t.m_Changed, a, b, c)) {
        case 1 | 2:
            MixTemperature(scenario, c, a, b);
            break;
        case 1 | 4:
            if (unset(a))
                copy(b, c, 0);
            break;
        case 2 | 4:
            if (unset(b))
                copy(a, c, 0);
            break;
        case 4:
            if (IsSameNetworkPart(scenario, a, b)) {
                copy(a, c, 0);
                copy(b, c, 0);
            }
            break;
        case 1:
        case 2: {
            const int x = t.m_Changed[a] ? a : b, y = x == a ? b : a;
            // Cold water fed into a hot line does not set the hot outlet.
            const bool coldIntoHot = !(d.m_HotLoopMark[y] && !d.m_HotLoopMark[x]) && d.m_ColdIntoHotMark[y]
                                     && !d.m_ColdIntoHotMark[x]
                                     && (d.m_HotSourceReachable[y] || d.m_HotSourceReachable[c]);
            if (!coldIntoHot)
                copy(c, x, kEstimate);
            break;
        }
        default:
            break;
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        switch (ChangedSet(t.m_Changed, a, b, c)) {
        case 1 | 2 | 4:
        case 1:
            copy(b, a, 0);
            copy(c, a, 0);
            break;
        case 1 | 2:
        case 1 | 4: {
            const int x = t.m_Changed[b] ? b : c, y = x == b ? c : b;
            if (unset(x)) {
                copy(y, a, 0);
            } else if (!given(a) && given(x)) {
                copy(a, x, 0);
            } else {
                copy(b, a, 0);
                copy(c, a, 0);
            }
            break;
        }
        case 2 | 4:
            if (unset(b))
                copy(a, c, 0);
            else if (unset(c))
                copy(a, b, 0);
            break;
        case 2:
        case 4: {
            const int x = t.m_Changed[b] ? b : c, y = x == b ? c : b;
            if (t.m_Value[x] != kUnsetTemperature) {
                copy(a, x, 0);
                copy(y, x, 0);
            }
            break;
        }
        default:
            break;
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (t.m_Changed[a] && t.m_Changed[b]) {
            if (given(b) && !given(a))
                copy(a, b, 0);
            else
                copy(b, a, 0);
        } else if (t.m_Changed[b]) {
            copy(a, b, 0);
        } else if (t.m_Changed[a]) {
            copy(b, a, 0);
        }
    }
}

void CTeePipeDomestic::PropagatePressure(int scenario)
{
    CScenarioData& d = GetDomesticData(scenario);
    CValue3& p = d.m_Pressure;
    const auto unset = [&](int x) { return p.m_Value[x] == kNoPressure && p.m_Status[x] == kGiven; };
    const auto given = [&](int x) { return p.m_Status[x] == kGiven; };
    const auto copy = [&](int to, int from) {
        CopyValue(p, to, from, FALSE);
        d.m_PressureNoAnswer[to] = 0;
    };
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        switch (ChangedSet(p.m_Changed, a, b, c)) {
        case 1 | 2 | 4:
            if (!given(c))
                CombinePressure(scenario, c, a, b);
            break;
        case 1 | 2:
            CombinePressure(scenario, c, a, b);
            break;
        case 1 | 4:
            if (unset(a))
                copy(b, c);
            break;
        case 2 | 4:
            if (unset(b))
                copy(a, c);
            break;
        case 1:
        case 2:
            copy(c, p.m_Changed[a] ? a : b);
            break;
        case 4:
            if (IsSameNetworkPart(scenario, a, b)) {
                copy(a, c);
                copy(b, c);
            }
            break;
        default:
            break;
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        switch (ChangedSet(p.m_Changed, a, b, c)) {
        case 1 | 2:
        case 1 | 4: {
            const int x = p.m_Changed[b] ? b : c, y = x == b ? c : b;
            if (unset(x)) {
                copy(y, a);
            } else if (!given(a) && given(x)) {
                copy(a, x);
            } else {
                copy(b, a);
                copy(c, a);
            }
            break;
        }
        case 1:
            copy(b, a);
            copy(c, a);
            break;
        case 2 | 4:
            if (unset(b))
                copy(a, c);
            else if (unset(c))
                copy(a, b);
            break;
        case 2:
        case 4: {
            const int x = p.m_Changed[b] ? b : c, y = x == b ? c : b;
            if (p.m_Value[x] != kNoPressure) {
                copy(a, x);
                copy(y, x);
            }
            break;
        }
        default:
            break;
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (p.m_Changed[b] && !p.m_Changed[a])
            copy(a, b);
        else if (p.m_Changed[a] && !p.m_Changed[b])
            copy(b, a);
    }
}

// ---- calculation ---------------------------------------------------------------------

void CTeePipeDomestic::QueueServiceRequests(DWORD code)
{
    for (int i = 0; i < 3; ++i) {
        m_ServiceChanged[i] = m_ServiceSettled[i] = 0;
        auto* info = new CUpdateInfo(code, -1, this, i);
        info->AddResult(0, &m_Service[i], &m_ServiceStatus[i]);
        info->m_nFlags = UPDFLAG_OwnTarget;
        PostUpdateInfo(info);
        m_ServiceStatus[i] |= kRequested;
    }
}

void CTeePipeDomestic::RequestConnectionUpdates() { QueueServiceRequests(UPD_ServiceSettling); }

void CTeePipeDomestic::PrepareCalculation()
{
    CTee::PrepareCalculation();
    SyncDomesticRecords();
    QueueServiceRequests(UPD_Service);
    for (int i = 0; i < 3; ++i) {
        auto* size = new CUpdateInfo(UPD_PipeSize, -1, this, i);
        size->AddResult(0, &m_PipeSize[i], &m_PipeSizeStatus[i]);
        PostUpdateInfo(size);
    }
    for (int s = 0; s < GetDomesticDataCount(); ++s) {
        CScenarioData& d = m_DomesticDataArray[s];
        auto* top = new CUpdateInfo(UPD_MaxTemperature, s, this, 0);
        top->AddResult(0, &d.m_MaxTemperature, &d.m_MaxTemperatureStatus);
        PostUpdateInfo(top);
        auto* factor = new CUpdateInfo(UPD_HeatFactor, s, this);
        factor->AddResult(0, &d.m_HeatFactor, &d.m_HeatFactorStatus);
        factor->AddSource(&d.m_MaxTemperature, &d.m_MaxTemperatureStatus);
        PostUpdateInfo(factor);
        if (!d.m_PathsAnalyzed)
            AnalyzePaths(FALSE, s);
        CValue3* values[4] = {&d.m_FixtureFlowFactor, &d.m_FlowFraction, &d.m_Temperature, &d.m_Pressure};
        for (int k = 0; k < 3; ++k) {
            if (!IsFlowing(GetFlowState(s, k))) {
                const double fixed[4] = {0.0, 1.0, kUnsetTemperature, kNoPressure};
                for (int v = 0; v < 4; ++v) {
                    values[v]->m_Value[k] = fixed[v];
                    values[v]->m_Status[k] = kGiven;
                    values[v]->m_Changed[k] = 0;
                    values[v]->m_Settled[k] = 1;
                }
                d.m_Flow[k] = d.m_FactoredFlow[k] = 0.0;
                d.m_FlowStatus[k] = d.m_FactoredFlowStatus[k] = kGiven;
                d.m_TemperatureNoAnswer[k] = d.m_PressureNoAnswer[k] = 1;
                continue;
            }
            d.m_TemperatureNoAnswer[k] = d.m_PressureNoAnswer[k] = 0;
            const DWORD codes[4] = {UPD_FixtureFlowFactor, UPD_FlowFraction, UPD_Temperature, UPD_Pressure};
            for (int v = 0; v < 4; ++v) {
                values[v]->m_Changed[k] = values[v]->m_Settled[k] = 0;
                auto* info = new CUpdateInfo(codes[v], s, this, k);
                info->AddResult(0, &values[v]->m_Value[k], &values[v]->m_Status[k]);
                info->m_nFlags = UPDFLAG_OwnTarget;
                PostUpdateInfo(info);
                if (v == 0)
                    values[v]->m_Status[k] |= kRequested;
            }
        }
    }
}

BOOL CTeePipeDomestic::IsAnsweredByChangedDomesticTee(const CUpdateInfo& info)
{
    auto* net = GetNetworkPaths();
    if (!net || info.m_Answered.GetSize() != 1)
        return FALSE;
    const int ref = info.m_Answered[0];
    auto* tee = dynamic_cast<CTeePipeDomestic*>(net->GetConnectInfoObject(ref));
    const int at = net->GetConnectInfoOwnerIndex(ref);
    const int scenario = info.m_nScenario == -1 ? 0 : info.m_nScenario;
    if (!tee || tee == this || at < 0 || at > 2 || scenario >= tee->GetDomesticDataCount())
        return FALSE;
    return info.m_nCode == UPD_FixtureFlowFactor
           && tee->m_DomesticDataArray[scenario].m_FixtureFlowFactor.m_Changed[at] != 0;
}

int CTeePipeDomestic::ApplyUpdateInfo(CUpdateInfo* info)
{
    if (!info || info->m_Points.GetSize() != 1)
        return 0;
    const int c = info->m_Points[0];
    if (c < 0 || c > 2)
        return 0;
    const int s = info->m_nScenario == -1 ? 0 : info->m_nScenario;
    CScenarioData& d = GetDomesticData(s);
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    const auto fetch = [&] {
        if (updates)
            updates->ProcessUpdate(*info);
    };
    int result = 0;
    if (info->m_nCode == UPD_Service || info->m_nCode == UPD_ServiceSettling) {
        if (m_ServiceSettled[c]) {
            info->m_nFlags = UPDFLAG_RunOnce;
            Invalidate();
            return 1;
        }
        const BYTE old = m_Service[c];
        const DWORD oldStatus = m_ServiceStatus[c];
        fetch();
        const DWORD status = m_ServiceStatus[c];
        if (IsNoAnswer(status) || (status & kRequested)) {
            if (IsNoAnswer(status))
                SettleService(c);
            else
                m_ServiceChanged[c] = 0;
            m_Service[c] = old;
            m_ServiceStatus[c] = oldStatus;
        } else if (m_Service[c] != old || status == kGiven) {
            m_ServiceChanged[c] = 1;
            result = 1;
            PropagateService(info->m_nCode == UPD_ServiceSettling);
        }
        if (m_ServiceSettled[c])
            info->m_nFlags = UPDFLAG_RunOnce;
        Invalidate();
        return result;
    }
    CValue3* v = nullptr;
    switch (info->m_nCode) {
    case UPD_FixtureFlowFactor: v = &d.m_FixtureFlowFactor; break;
    case UPD_FlowFraction: v = &d.m_FlowFraction; break;
    case UPD_Temperature: v = &d.m_Temperature; break;
    case UPD_Pressure: v = &d.m_Pressure; break;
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
    switch (info->m_nCode) {
    case UPD_FixtureFlowFactor:
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
        } else if (status & kRequested) {
            v->m_Changed[c] = 0;
            restore();
        } else if (IsAnsweredByChangedDomesticTee(*info)) {
            v->m_Changed[c] = 0;
            v->m_Settled[c] = 1;
            restore();
        } else if (moved || status == kGiven) {
            v->m_Changed[c] = 1;
            result = 1;
            PropagateFixtureFlowFactor(s);
        }
        break;
    case UPD_FlowFraction:
        if (IsNoAnswer(status)) {
            Settle(*v, c);
            restore();
            UpdateFactoredFlow(s, c);
        } else {
            UpdateFactoredFlow(s, c);
            if (moved || status == kGiven) {
                v->m_Changed[c] = 1;
                result = 1;
                PropagateFlowFraction(s);
            }
        }
        break;
    case UPD_Temperature:
    case UPD_Pressure: {
        const bool temperature = info->m_nCode == UPD_Temperature;
        const double none = temperature ? kUnsetTemperature : kNoPressure;
        if (IsNoAnswer(status)) {
            (temperature ? d.m_TemperatureNoAnswer : d.m_PressureNoAnswer)[c] = 1;
            Settle(*v, c);
            restore();
        } else if (v->m_Value[c] == none && status != kGiven) {
            v->m_Changed[c] = 0;
            restore();
        } else if (moved || status == kGiven) {
            v->m_Changed[c] = 1;
            result = moved ? 1 : 0;
            if (temperature)
                PropagateTemperature(s);
            else
                PropagatePressure(s);
        }
        break;
    }
    }
    if (v->m_Settled[c])
        info->m_nFlags = UPDFLAG_RunOnce;
    Invalidate();
    return result;
}

int CTeePipeDomestic::QueryValue(void* out, DWORD updateCode, int scenario, int position)
{
    CScenarioData& d = GetDomesticData(scenario);
    if (position < 0 || position > 2)
        return CTee::QueryValue(out, updateCode, scenario, position);
    if (updateCode == UPD_Service || updateCode == UPD_ServiceSettling || updateCode == UPD_ServiceAlso) {
        *static_cast<BYTE*>(out) = m_Service[position];
        return static_cast<int>(m_ServiceStatus[position]);
    }
    int a, b, c;
    // A pass-through lets the neighbours' walks go on through it.
    if (FindPassThrough(scenario, a, b, c))
        return CTee::QueryValue(out, updateCode, scenario, position);
    const int e = position == 0 ? 1 : 0, f = position == 2 ? 1 : 2;
    const auto answer = [&](const CValue3& v) {
        *static_cast<double*>(out) = v.m_Value[position];
        return static_cast<int>(v.m_Status[position]);
    };
    const auto flow = [&](const double* values, const DWORD* statuses) {
        *static_cast<double*>(out) = values[position];
        return static_cast<int>(statuses[position]);
    };
    switch (updateCode) {
    case UPD_FixtureFlowFactor: return answer(d.m_FixtureFlowFactor);
    case UPD_FlowFraction: return answer(d.m_FlowFraction);
    case UPD_Temperature:
        if (d.m_TemperatureNoAnswer[e] && d.m_TemperatureNoAnswer[f])
            return static_cast<int>(kNotApplicable);
        return answer(d.m_Temperature);
    case UPD_Pressure:
        if (d.m_PressureNoAnswer[e] && d.m_PressureNoAnswer[f])
            return static_cast<int>(kNotApplicable);
        return answer(d.m_Pressure);
    case UPD_BranchMarked:
        if (d.m_HotLoopMark[position] || d.m_ColdIntoHotMark[position])
            return static_cast<int>(kNotApplicable);
        break;
    case UPD_Flow: return flow(d.m_Flow, d.m_FlowStatus);
    case UPD_RecirculationFlow:
        if (m_Service[position] != Service_Recirculation)
            return static_cast<int>(kNotApplicable);
        return flow(d.m_Flow, d.m_FlowStatus);
    case UPD_FactoredFlow:
    case UPD_FactoredFlowAlso: return flow(d.m_FactoredFlow, d.m_FactoredFlowStatus);
    default: break;
    }
    return CTee::QueryValue(out, updateCode, scenario, position);
}
