#include "components/tees/CTeeRefrigerantFamily.h"

#include "components/tees/TeeKinds.h"
#include "components/tees/TeeValues.h"
#include "model/display/CProjectServices.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/paths/ConnectionGraphSearch.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTeeRefrigerantFamily, CTee)

namespace {

using namespace teevalue;

constexpr double kTolerance = 0.001;

using CData = CTeeRefrigerantFamily::CScenarioData;

bool IsFlowing(BYTE state) { return state == CTee::State_Inlet || state == CTee::State_Outlet; }

void Settle(CData& d, int x)
{
    if (!d.m_SourceShareSettled[x]) {
        d.m_SourceShareChanged[x] = 0;
        d.m_SourceShareSettled[x] = 1;
    }
}

// The rules' copies and sums settle their target.
void CopyShare(CData& d, int to, int from)
{
    d.m_SourceShare[to] = d.m_SourceShare[from];
    d.m_SourceShareStatus[to] = d.m_SourceShareStatus[from];
    Settle(d, to);
}

void SumShares(CData& d, int to, int x, int y)
{
    d.m_SourceShare[to] = std::min(1.0, d.m_SourceShare[x] + d.m_SourceShare[y]);
    d.m_SourceShareStatus[to] = d.m_SourceShareStatus[x] | d.m_SourceShareStatus[y];
    Settle(d, to);
}

}  // namespace

CTeeRefrigerantFamily::CTeeRefrigerantFamily(CProjectServices* project, const SRefrigerantCodes& codes)
    : CTee(project), m_Codes(codes)
{
}

CTeeRefrigerantFamily::CTeeRefrigerantFamily(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2,
                                             const SRefrigerantCodes& codes)
    : CTee(project, d0, d1, d2), m_Codes(codes)
{
}

CTeeRefrigerantFamily::CTeeRefrigerantFamily(const CTeeRefrigerantFamily& other)
    : CTee(other), m_Codes(other.m_Codes)
{
    CopyMembers(other);
}

CTeeRefrigerantFamily& CTeeRefrigerantFamily::operator=(const CTeeRefrigerantFamily& other)
{
    if (this != &other) {
        CTee::operator=(other);
        m_Codes = other.m_Codes;
        CopyMembers(other);
    }
    return *this;
}

void CTeeRefrigerantFamily::InitFamily(const STeeKind& kind)
{
    m_RefrigerantDataArray.SetSize(GetScenarioCount());
    for (int s = 0; s < GetRefrigerantDataCount(); ++s)
        ResetRefrigerantData(s);
    ApplyKind(kind);
}

void CTeeRefrigerantFamily::CopyMembers(const CTeeRefrigerantFamily& other)
{
    for (int i = 0; i < 3; ++i)
        m_PipeSize[i] = other.m_PipeSize[i], m_PipeSizeStatus[i] = other.m_PipeSizeStatus[i];
    m_RefrigerantDataArray.Copy(other.m_RefrigerantDataArray);
}

void CTeeRefrigerantFamily::CopyFrom(const CComponent& other)
{
    // Only a tee of the same kind: the other kind answers other codes.
    const auto* tee = dynamic_cast<const CTeeRefrigerantFamily*>(&other);
    if (tee && tee->GetRuntimeClass() == GetRuntimeClass())
        *this = *tee;
}

void CTeeRefrigerantFamily::ResetRefrigerantData(int scenario) { GetRefrigerantData(scenario) = CScenarioData(); }

void CTeeRefrigerantFamily::SyncRefrigerantRecords()
{
    SyncScenarioRecords(m_RefrigerantDataArray);
}

void CTeeRefrigerantFamily::ApplyScenarioEdits(const CArray<int>& edits)
{
    CTee::ApplyScenarioEdits(edits);
    EditScenarioRecords(m_RefrigerantDataArray, edits, [](CScenarioData& d, int) { d = CScenarioData(); });
}

void CTeeRefrigerantFamily::AnalyzePaths(BOOL firstOnly, int scenario)
{
    CScenarioData& d = GetRefrigerantData(scenario);
    auto* net = GetNetworkPaths();
    CMyArray<int> loads[3], sources[3];
    for (int i = 0; i < 3; ++i) {
        if (net) {
            SearchPathForKindsNoMark(*net, this, m_Codes.group, firstOnly, scenario, TRUE, i, loads[i]);
            SearchPathForKindsNoMark(*net, this, m_Codes.group, firstOnly, scenario, FALSE, i, sources[i]);
        }
        d.m_LoadReachable[i] = loads[i].GetSize() > 0;
        d.m_SourceReachable[i] = sources[i].GetSize() > 0;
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

BYTE CTeeRefrigerantFamily::InferPhase(BYTE stateC, BYTE stateP, BYTE stateS, BYTE phaseP, BYTE phaseS)
{
    if (phaseP == phaseS)
        return phaseP;
    const bool outP = stateP == State_Outlet, outS = stateS == State_Outlet;
    const bool inP = stateP == State_Inlet, inS = stateS == State_Inlet;
    if (stateC == State_Inlet && outP != outS)
        return outP ? phaseP : phaseS;
    if (stateC == State_Outlet && inP != inS)
        return inP ? phaseP : phaseS;
    return 0;
}

void CTeeRefrigerantFamily::PropagateSourceShare(int scenario)
{
    CScenarioData& d = GetRefrigerantData(scenario);
    const BYTE* ch = d.m_SourceShareChanged;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        const bool same = d.m_SameSources[a][b] != 0;
        if (ch[a] && ch[b] && !ch[c]) {
            if (same)
                CopyShare(d, c, a);
            else
                SumShares(d, c, a, b);
        } else if (ch[a] != ch[b] && !ch[c]) {
            if (same)
                CopyShare(d, c, ch[a] ? a : b);
        } else if (ch[c] && !ch[a] && !ch[b]) {
            if (d.m_SameLoads[a][b]) {
                CopyShare(d, a, c);
                CopyShare(d, b, c);
            } else {
                Settle(d, a);
                Settle(d, b);
            }
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        const bool same = d.m_SameSources[b][c] != 0;
        if (ch[b] && ch[c] && !ch[a]) {
            if (same)
                CopyShare(d, a, c);
            else
                SumShares(d, a, b, c);
        } else if (ch[b] != ch[c] && !ch[a]) {
            if (same)
                CopyShare(d, a, ch[b] ? b : c);
        } else if (ch[a] && !ch[b] && !ch[c]) {
            if (d.m_SameLoads[b][c]) {
                CopyShare(d, c, a);
                CopyShare(d, b, a);
            } else {
                Settle(d, c);
                Settle(d, b);
            }
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (ch[a] && !ch[b])
            CopyShare(d, b, a);
        else if (ch[b] && !ch[a])
            CopyShare(d, a, b);
    }
}

BOOL CTeeRefrigerantFamily::IsChangedInUpdate(DWORD code, int scenario, int connection)
{
    if (connection < 0 || connection > 2 || code != m_Codes.sourceShare)
        return FALSE;
    return GetRefrigerantData(scenario).m_SourceShareChanged[connection] != 0;
}

BOOL CTeeRefrigerantFamily::IsAnsweredByChangedTeeOfSameKind(const CUpdateInfo& info)
{
    auto* net = GetNetworkPaths();
    if (!net || info.m_Answered.GetSize() != 1)
        return FALSE;
    const int ref = info.m_Answered[0];
    auto* tee = dynamic_cast<CTeeRefrigerantFamily*>(net->GetConnectInfoObject(ref));
    if (!tee || tee == this || tee->GetRuntimeClass() != GetRuntimeClass())
        return FALSE;
    const int scenario = info.m_nScenario == -1 ? 0 : info.m_nScenario;
    return scenario < tee->GetRefrigerantDataCount()
           && tee->IsChangedInUpdate(info.m_nCode, scenario, net->GetConnectInfoOwnerIndex(ref));
}

void CTeeRefrigerantFamily::Calculate()
{
    CTee::Calculate();
    if (m_Codes.pricedInCalculate)
        PriceAsPipeTee(m_Codes.service, m_PipeSize);
}

void CTeeRefrigerantFamily::UpdateCostData()
{
    if (m_Codes.pricedInCalculate)
        CTee::UpdateCostData();
    else
        PriceAsPipeTee(m_Codes.service, m_PipeSize);
}

void CTeeRefrigerantFamily::PrepareCalculation()
{
    CTee::PrepareCalculation();
    SyncRefrigerantRecords();
    for (int i = 0; i < 3; ++i) {
        auto* size = new CUpdateInfo(m_Codes.pipeSize, -1, this, i);
        size->AddResult(0, &m_PipeSize[i], &m_PipeSizeStatus[i]);
        PostUpdateInfo(size);
    }
    for (int s = 0; s < GetRefrigerantDataCount(); ++s) {
        CScenarioData& d = m_RefrigerantDataArray[s];
        // A scenario keeps its analysis until its record is reset.
        if (!d.m_PathsAnalyzed)
            AnalyzePaths(FALSE, s);
        for (int k = 0; k < 3; ++k) {
            auto* phase = new CUpdateInfo(m_Codes.phase, s, this, k);
            phase->AddResult(0, &d.m_Phase[k], &d.m_PhaseStatus[k]);
            phase->m_nFlags = UPDFLAG_OwnTarget;
            PostUpdateInfo(phase);
            if (!IsFlowing(GetFlowState(s, k))) {
                d.m_SourceShare[k] = 0.0;
                d.m_SourceShareStatus[k] = kGiven;
                d.m_SourceShareChanged[k] = 0;
                d.m_SourceShareSettled[k] = 1;
                continue;
            }
            d.m_SourceShareChanged[k] = d.m_SourceShareSettled[k] = 0;
            auto* share = new CUpdateInfo(m_Codes.sourceShare, s, this, k);
            share->AddResult(0, &d.m_SourceShare[k], &d.m_SourceShareStatus[k]);
            share->m_nFlags = UPDFLAG_OwnTarget;
            PostUpdateInfo(share);
            d.m_SourceShareStatus[k] |= kRequested;
        }
    }
}

int CTeeRefrigerantFamily::ApplyUpdateInfo(CUpdateInfo* info)
{
    if (!info || info->m_Points.GetSize() != 1)
        return 0;
    const int c = info->m_Points[0];
    if (c < 0 || c > 2)
        return 0;
    const int s = info->m_nScenario == -1 ? 0 : info->m_nScenario;
    CScenarioData& d = GetRefrigerantData(s);
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    int result = 0;
    if (info->m_nCode == m_Codes.phase) {
        const BYTE old = d.m_Phase[c];
        if (updates)
            updates->ProcessUpdate(*info);
        if (d.m_Phase[c] == 0) {
            int p, q;
            Others(c, p, q);
            const BYTE phase = InferPhase(GetFlowState(s, c), GetFlowState(s, p), GetFlowState(s, q), d.m_Phase[p],
                                          d.m_Phase[q]);
            if (phase) {
                d.m_Phase[c] = phase;
                d.m_PhaseStatus[c] = d.m_PhaseStatus[p] | d.m_PhaseStatus[q];
            }
        }
        result = d.m_Phase[c] != old ? 1 : 0;
    } else if (info->m_nCode == m_Codes.sourceShare) {
        if (d.m_SourceShareSettled[c]) {
            info->m_nFlags = UPDFLAG_RunOnce;
            Invalidate();
            return 1;
        }
        const double old = d.m_SourceShare[c];
        const DWORD oldStatus = d.m_SourceShareStatus[c];
        if (updates)
            updates->ProcessUpdate(*info);
        const DWORD status = d.m_SourceShareStatus[c];
        const auto restore = [&] {
            d.m_SourceShare[c] = old;
            d.m_SourceShareStatus[c] = oldStatus;
        };
        if (IsNoAnswer(status)) {
            Settle(d, c);
            restore();
        } else if (status & kRequested) {
            d.m_SourceShareChanged[c] = 0;
            restore();
        } else if (IsAnsweredByChangedTeeOfSameKind(*info)) {
            d.m_SourceShareChanged[c] = 0;
            d.m_SourceShareSettled[c] = 1;
            restore();
        } else if (IsNotEqual(d.m_SourceShare[c], old, kTolerance) || status == kGiven) {
            d.m_SourceShareChanged[c] = 1;
            result = 1;
            PropagateSourceShare(s);
        }
        if (d.m_SourceShareSettled[c])
            info->m_nFlags = UPDFLAG_RunOnce;
    }
    Invalidate();
    return result;
}

int CTeeRefrigerantFamily::QueryValue(void* out, DWORD updateCode, int scenario, int position)
{
    int a, b, c;
    // A pass-through lets the neighbours' walks go through it.
    if (position < 0 || position > 2 || FindPassThrough(scenario, a, b, c))
        return CTee::QueryValue(out, updateCode, scenario, position);
    CScenarioData& d = GetRefrigerantData(scenario);
    if (updateCode == m_Codes.phase || updateCode == m_Codes.phaseAlso) {
        *static_cast<BYTE*>(out) = d.m_Phase[position];
        return static_cast<int>(d.m_PhaseStatus[position]);
    }
    if (updateCode == m_Codes.sourceShare) {
        *static_cast<double*>(out) = d.m_SourceShare[position];
        return static_cast<int>(d.m_SourceShareStatus[position]);
    }
    return CTee::QueryValue(out, updateCode, scenario, position);
}
