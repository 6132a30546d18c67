#include "components/tees/CTeePipeDWV.h"

#include "components/tees/TeeKinds.h"
#include "components/tees/TeeValues.h"
#include "model/connectors/CConnector.h"
#include "model/display/CProjectServices.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/paths/ConnectionGraphSearch.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CTeePipeDWV, CTee)

namespace {

using namespace teevalue;

enum : DWORD {
    UPD_KindSettling = 0x0C000000,  // the tee pass: answers may redirect flow
    UPD_Kind = 0x0C010000,
    UPD_KindAlso = 0x0C020000,
    UPD_PipeSize = 0x0D060000,
};

constexpr double kLevelTolerance = 0.001;
constexpr int kMaxRedirects = 6;

bool Branch(BYTE kind) { return kind >= 5 && kind <= 7; }

}  // namespace

CTeePipeDWV::CTeePipeDWV(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeDWV::CTeePipeDWV(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

CTeePipeDWV::CTeePipeDWV(const CTeePipeDWV& other)
    : CTee(other)
{
    CopyMembers(other);
}

CTeePipeDWV& CTeePipeDWV::operator=(const CTeePipeDWV& other)
{
    if (this != &other) {
        CTee::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

void CTeePipeDWV::InitDefaults()
{
    for (int i = 0; i < 3; ++i) {
        m_Service[i] = 0, m_ServiceStatus[i] = 0, m_ServiceChanged[i] = m_ServiceSettled[i] = 0;
        m_PipeSize[i] = 0.0, m_PipeSizeStatus[i] = 0;
    }
    m_DWVDataArray.SetSize(GetScenarioCount());
    for (CScenarioData& d : m_DWVDataArray)
        d = CScenarioData();
    ApplyKind(GetTeeKind(TeeKind::PipeDWV));
}

void CTeePipeDWV::CopyMembers(const CTeePipeDWV& other)
{
    for (int i = 0; i < 3; ++i) {
        m_Service[i] = other.m_Service[i], m_ServiceStatus[i] = other.m_ServiceStatus[i];
        m_ServiceChanged[i] = other.m_ServiceChanged[i], m_ServiceSettled[i] = other.m_ServiceSettled[i];
        m_PipeSize[i] = other.m_PipeSize[i], m_PipeSizeStatus[i] = other.m_PipeSizeStatus[i];
    }
    m_DWVDataArray.Copy(other.m_DWVDataArray);
}

void CTeePipeDWV::CopyFrom(const CComponent& other)
{
    if (const auto* tee = dynamic_cast<const CTeePipeDWV*>(&other))
        *this = *tee;
}

void CTeePipeDWV::SyncDWVRecords()
{
    SyncScenarioRecords(m_DWVDataArray);
}

void CTeePipeDWV::ApplyScenarioEdits(const CArray<int>& edits)
{
    CTee::ApplyScenarioEdits(edits);
    EditScenarioRecords(m_DWVDataArray, edits, [](CScenarioData& d, int) { d = CScenarioData(); });
}

void CTeePipeDWV::Calculate()
{
    CComponent::Calculate();
    // Drain-waste-vent tees price themselves at every calculation.
    PriceAsPipeTee(EPipeService::DWV, m_PipeSize);
}

// ---- paths and geometry --------------------------------------------------------------

void CTeePipeDWV::AnalyzePaths(int scenario, int branchFilter)
{
    CScenarioData& d = GetDWVData(scenario);
    auto* net = GetNetworkPaths();
    CMyArray<int> lists[3][3];  // fixtures, sewers, vents
    for (int i = 0; i < 3; ++i) {
        if (net) {
            CPathKindLists found;
            found.scenario = scenario;
            found.index = i;
            found.extra = branchFilter;
            ClassifyPathKinds(*net, this, found);
            lists[0][i].Copy(found.l1);
            lists[1][i].Copy(found.l2);
            lists[2][i].Copy(found.l3);
        }
        d.m_FixturesReachable[i] = lists[0][i].GetSize() > 0;
        d.m_SewerReachable[i] = lists[1][i].GetSize() > 0;
        d.m_VentsReachable[i] = lists[2][i].GetSize() > 0;
    }
    if (!net)
        return;
    BYTE(*matrices[3])[3] = {d.m_SameFixtures, d.m_SameSewers, d.m_SameVents};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 3; ++i) {
            matrices[k][i][i] = 1;
            for (int j = i + 1; j < 3; ++j)
                matrices[k][i][j] = matrices[k][j][i] = HasSameObjects(*net, lists[k][i], lists[k][j]) ? 1 : 0;
        }
    }
}

BOOL CTeePipeDWV::GetRise(int connection, double& rise) const
{
    const CConnector* line = GetCachedConnector(connection);
    if (!line || line->GetPoints().GetSize() < 2)
        return FALSE;
    const CPointDArray& points = line->GetPoints();
    const bool startHere = line->GetStartObject() == this && line->GetStartConnection() == connection;
    const CPointD& here = startHere ? points[0] : points[points.GetSize() - 1];
    const CPointD& far = startHere ? points[points.GetSize() - 1] : points[0];
    rise = far.y - here.y;
    return TRUE;
}

BOOL CTeePipeDWV::ConnectorGoesToSmallerY(int connection) const
{
    double rise = 0.0;
    return GetRise(connection, rise) && rise <= -kLevelTolerance;
}

BOOL CTeePipeDWV::ConnectorGoesToLargerY(int connection) const
{
    double rise = 0.0;
    return GetRise(connection, rise) && rise >= kLevelTolerance;
}

BOOL CTeePipeDWV::IsConnectorLevel(int connection) const
{
    double rise = 0.0;
    return GetRise(connection, rise) && std::fabs(rise) < kLevelTolerance;
}

// ---- kind rule -----------------------------------------------------------------------

void CTeePipeDWV::SettleService(int x)
{
    if (!m_ServiceSettled[x]) {
        m_ServiceChanged[x] = 0;
        m_ServiceSettled[x] = 1;
    }
}

void CTeePipeDWV::CopyService(int to, int from, BOOL force)
{
    m_Service[to] = m_Service[from];
    m_ServiceStatus[to] = m_ServiceStatus[from];
    if (force || m_ServiceStatus[to] == kGiven)
        SettleService(to);
}

void CTeePipeDWV::SetService(int x, BYTE kind, DWORD status, BOOL force)
{
    m_Service[x] = kind;
    m_ServiceStatus[x] = status;
    if (force || status == kGiven)
        SettleService(x);
}

void CTeePipeDWV::Redirect(std::initializer_list<std::pair<int, BYTE>> states, BOOL redirect)
{
    if (m_RedirectDepth >= kMaxRedirects)
        return;
    for (const auto& [connection, state] : states)
        if (SetConnectionFlowState(connection, state) != 0)
            return;
    ++m_RedirectDepth;
    PropagateService(redirect);
    --m_RedirectDepth;
}

void CTeePipeDWV::PropagateService(BOOL redirect)
{
    if (m_ServiceChanged[0] == 0 && m_ServiceChanged[1] == 0 && m_ServiceChanged[2] == 0)
        return;
    if (redirect) {
        RefreshConnectionStates();
        AnalyzePaths(0, 1);
    }
    CScenarioData& d = GetDWVData(0);
    const BYTE* S = m_Service;
    const DWORD* st = m_ServiceStatus;
    const BYTE* ch = m_ServiceChanged;
    const auto SY = [&](int x) { return ConnectorGoesToSmallerY(x) != FALSE; };
    const auto F = [&](int x) { return d.m_FixturesReachable[x] != 0; };
    const auto W = [&](int x) { return d.m_SewerReachable[x] != 0; };
    const auto V = [&](int x) { return d.m_VentsReachable[x] != 0; };
    const auto ventOnly = [&](int x) { return V(x) && !F(x) && !W(x); };
    // A drain from fixtures only, joining a level pipe to the sewer only.
    const auto fixtureToSewer = [&](int x, int y) {
        const CConnector* line = GetCachedConnector(x);
        return F(x) && !W(x) && !V(x) && W(y) && !F(y) && !V(y) && IsConnectorLevel(y) && line
               && !line->IsMostlyVertical();
    };
    int a, b, c;
    if (FindPortOrderPairAndOne(0, a, b, c)) {
        // A changed inlet x with the outlet; y the other inlet.
        const auto inletAndOutlet = [&](int x, int y) {
            const DWORD both = st[x] | st[c];
            switch (S[x]) {
            case 1:
                if (S[c] == 1)
                    CopyService(y, x, TRUE);
                break;
            case 3:
                if (S[c] == 3) {
                    if (SY(y))
                        SetService(y, 5, both, TRUE);
                    else
                        CopyService(y, x, FALSE);
                    if (SY(x))
                        SetService(x, 5, both, TRUE);
                } else if (Branch(S[c])) {
                    if (SY(y))
                        CopyService(y, c, TRUE);
                    else
                        CopyService(y, x, FALSE);
                    if (SY(x))
                        CopyService(x, c, TRUE);
                } else if (S[c] == 9) {
                    if (fixtureToSewer(y, c))
                        CopyService(y, c, TRUE);
                    else if (SY(y))
                        SetService(y, 5, both, TRUE);
                    else
                        CopyService(y, x, FALSE);
                    if (fixtureToSewer(x, c))
                        CopyService(x, c, TRUE);
                    else if (SY(x))
                        SetService(x, 5, both, TRUE);
                }
                break;
            case 8:
                if (S[c] == 4)
                    CopyService(c, x, TRUE);
                break;
            case 9:
                if (S[c] == 3)
                    CopyService(y, c, FALSE);
                break;
            default:
                break;
            }
        };
        switch (ChangedSet(ch, a, b, c)) {
        case 1 | 2 | 4:
            if (S[a] == 3 && S[b] == 3 && Branch(S[c])) {
                if (SY(a))
                    CopyService(a, c, TRUE);
                if (SY(b))
                    CopyService(b, c, TRUE);
            }
            break;
        case 1 | 2:
            if ((S[a] == 1 && S[b] == 1) || (S[a] == 2 && S[b] == 2) || (S[a] == 8 && (S[b] == 4 || S[b] == 8))
                || (S[a] == 9 && S[b] == 3))
                CopyService(c, a, TRUE);
            else if ((S[a] == 3 && S[b] == 3) || (S[a] == 4 && S[b] == 4))
                CopyService(c, a, FALSE);
            else if ((S[a] == 4 && S[b] == 8) || (S[a] == 3 && S[b] == 9))
                CopyService(c, b, TRUE);
            break;
        case 1 | 4:
            inletAndOutlet(a, b);
            break;
        case 2 | 4:
            inletAndOutlet(b, a);
            break;
        case 1:
        case 2: {
            const int x = ch[a] ? a : b, y = x == a ? b : a;
            switch (S[x]) {
            case 1:
            case 2:
                CopyService(y, x, TRUE);
                CopyService(c, x, TRUE);
                break;
            case 3:
                CopyService(y, x, FALSE);
                CopyService(c, x, FALSE);
                break;
            case 4:
                CopyService(y, x, FALSE);
                SetService(c, 8, st[x], TRUE);
                break;
            case 8:
            case 9:
                CopyService(c, x, TRUE);
                break;
            default:
                break;
            }
            break;
        }
        case 4:
            if (S[c] == 1 || S[c] == 2) {
                CopyService(a, c, TRUE);
                CopyService(b, c, TRUE);
            } else if (S[c] == 3 || S[c] == 4) {
                CopyService(a, c, FALSE);
                CopyService(b, c, FALSE);
            } else if (Branch(S[c])) {
                if (SY(a))
                    CopyService(a, c, TRUE);
                if (SY(b))
                    CopyService(b, c, TRUE);
            } else if (S[c] == 9) {
                for (int x : {a, b}) {
                    if (fixtureToSewer(x, c))
                        CopyService(x, c, TRUE);
                    else if (SY(x))
                        SetService(x, 5, st[c], TRUE);
                }
            }
            break;
        default:
            break;
        }
        return;
    }
    if (FindPortOrderOneAndPair(0, a, b, c)) {
        const DWORD outlets = st[b] | st[c];
        switch (ChangedSet(ch, a, b, c)) {
        case 1 | 2 | 4:
            if (S[a] == 3) {
                const DWORD all = st[a] | st[b] | st[c];
                if (S[b] == 4 && Branch(S[c]))
                    SetService(b, 8, all, TRUE);
                else if (Branch(S[b]) && S[c] == 4)
                    SetService(c, 8, all, TRUE);
            }
            break;
        case 1 | 2:
        case 1 | 4: {
            const int x = ch[b] ? b : c, y = x == b ? c : b;
            if (S[a] == 1) {
                if (S[x] == 2)
                    SetService(y, 1, st[a] | st[x], TRUE);
            } else if (S[a] == 3) {
                if (S[x] == 4) {
                    SetService(y, 3, 4, FALSE);
                } else if (Branch(S[x])) {
                    if (SY(a))
                        CopyService(a, x, TRUE);
                    if (ventOnly(y))
                        SetService(y, 8, st[a] | st[x], TRUE);
                }
            }
            break;
        }
        case 2 | 4: {
            const BYTE sb = S[b], sc = S[c];
            if ((sb == 1 && sc == 2) || (sb == 2 && sc == 1)) {
                SetService(a, 1, 2, TRUE);
            } else if ((sb == 3 && sc == 4) || (sb == 4 && sc == 3)) {
                SetService(a, 3, outlets, FALSE);
            } else if (sb == 4 && (Branch(sc) || sc == 9)) {
                if (sc == 9)
                    SetService(a, SY(a) ? 5 : 3, outlets, SY(a));
                else
                    SetService(a, 3, outlets, FALSE);
                SetService(b, 8, outlets, TRUE);
            } else if ((Branch(sb) || sb == 9) && sc == 4) {
                if (sb == 9)
                    SetService(a, SY(a) ? 5 : 3, outlets, SY(a));
                else
                    SetService(a, 3, outlets, FALSE);
                SetService(c, 8, outlets, TRUE);
            }
            break;
        }
        case 1:
            if (S[a] == 1) {
                // The outlet that rises is the vent; the other drains.
                const int x = SY(b) ? b : SY(c) ? c : -1;
                if (x >= 0) {
                    const int y = x == b ? c : b;
                    SetService(x, 2, kGiven, TRUE);
                    if (!SY(y))
                        SetService(y, 1, kGiven, TRUE);
                }
            } else if (S[a] == 2) {
                CopyService(b, a, TRUE);
                CopyService(c, a, TRUE);
            } else if (S[a] == 3) {
                const int x = ventOnly(b) ? b : ventOnly(c) ? c : -1;
                if (x >= 0) {
                    SetService(x, 4, 4, FALSE);
                    SetService(x == b ? c : b, 3, 4, FALSE);
                }
            }
            break;
        default:
            break;
        }
        return;
    }
    if (FindPassThrough(0, a, b, c)) {
        if (GetFlowState(0, c) != State_Undetermined) {
            if (ch[a] && !ch[b])
                CopyService(b, a, FALSE);
            else if (ch[b] && !ch[a])
                CopyService(a, b, FALSE);
            return;
        }
        if (!ch[a])
            return;
        if (!ch[b]) {
            if (S[a] == 2 || S[a] == 4)
                CopyService(b, a, TRUE);
            else if ((S[a] == 1 || S[a] == 3) && !SY(b) && SY(c))
                CopyService(b, a, redirect);
        } else if (S[a] == 1 && S[b] == 2) {
            // A drain running on into a vent: the third connection drains.
            Redirect({{c, State_Outlet}}, redirect);
        }
        return;
    }
    if (!redirect)
        return;
    if (FindPortOrder(0, State_Inlet, State_Inlet, State_Undetermined, a, b, c)) {
        Redirect({{c, State_Outlet}}, redirect);
    } else if (FindPortOrder(0, State_Outlet, State_Outlet, State_Undetermined, a, b, c)) {
        Redirect({{c, State_Inlet}}, redirect);
    } else if (FindPortOrder(0, State_Inlet, State_Undetermined, State_Undetermined, a, b, c)) {
        if (!ch[a] || S[a] != 1)
            return;
        if (!SY(b) && SY(c))
            Redirect({{b, State_Outlet}}, redirect);
        else if (SY(b) && !SY(c))
            Redirect({{c, State_Outlet}}, redirect);
        else if (SY(a) && IsConnectorLevel(b) && ConnectorGoesToLargerY(c))
            Redirect({{b, State_Inlet}, {c, State_Outlet}}, redirect);
        else if (SY(a) && ConnectorGoesToLargerY(b) && IsConnectorLevel(c))
            Redirect({{b, State_Outlet}, {c, State_Inlet}}, redirect);
    } else if (FindPortOrder(0, State_Outlet, State_Undetermined, State_Undetermined, a, b, c)) {
        if (!ch[a] || S[a] != 2)
            return;
        const bool ok = ventOnly(a) ? d.m_SameFixtures[b][c] && d.m_SameSewers[b][c]
                                    : d.m_SameFixtures[a][b] && d.m_SameFixtures[a][c] && d.m_SameFixtures[b][c];
        if (ok)
            Redirect({{b, State_Inlet}, {c, State_Inlet}}, redirect);
    }
}

// ---- calculation ---------------------------------------------------------------------

void CTeePipeDWV::QueueKindRequests(DWORD code)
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

void CTeePipeDWV::RequestConnectionUpdates() { QueueKindRequests(UPD_KindSettling); }

void CTeePipeDWV::PrepareCalculation()
{
    CTee::PrepareCalculation();
    SyncDWVRecords();
    QueueKindRequests(UPD_Kind);
    for (int i = 0; i < 3; ++i) {
        auto* size = new CUpdateInfo(UPD_PipeSize, -1, this, i);
        size->AddResult(0, &m_PipeSize[i], &m_PipeSizeStatus[i]);
        PostUpdateInfo(size);
    }
    for (int s = 0; s < static_cast<int>(m_DWVDataArray.GetSize()); ++s)
        AnalyzePaths(s, 0);
}

int CTeePipeDWV::ApplyUpdateInfo(CUpdateInfo* info)
{
    if (!info || info->m_Points.GetSize() != 1)
        return 0;
    const int c = info->m_Points[0];
    if (c < 0 || c > 2)
        return 0;
    CheckScenario(info->m_nScenario);
    if (info->m_nCode != UPD_Kind && info->m_nCode != UPD_KindSettling) {
        Invalidate();
        return 0;
    }
    if (m_ServiceSettled[c]) {
        info->m_nFlags = UPDFLAG_RunOnce;
        Invalidate();
        return 1;
    }
    const BYTE old = m_Service[c];
    const DWORD oldStatus = m_ServiceStatus[c];
    if (auto* updates = dynamic_cast<CUpdateServices*>(m_pProject))
        updates->ProcessUpdate(*info);
    const DWORD status = m_ServiceStatus[c];
    int result = 0;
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
        PropagateService(info->m_nCode == UPD_KindSettling);
    }
    if (m_ServiceSettled[c])
        info->m_nFlags = UPDFLAG_RunOnce;
    Invalidate();
    return result;
}

int CTeePipeDWV::QueryValue(void* out, DWORD updateCode, int scenario, int position)
{
    CheckScenario(scenario);
    if (position >= 0 && position <= 2
        && (updateCode == UPD_Kind || updateCode == UPD_KindSettling || updateCode == UPD_KindAlso)) {
        *static_cast<BYTE*>(out) = m_Service[position];
        return static_cast<int>(m_ServiceStatus[position]);
    }
    return CTee::QueryValue(out, updateCode, scenario, position);
}
