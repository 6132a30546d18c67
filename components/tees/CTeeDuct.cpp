#include "components/tees/CTeeDuct.h"

#include "components/tees/TeeKinds.h"
#include "model/display/CProjectServices.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/numeric/Numeric.h"

#include <utility>

IMPLEMENT_DYNAMIC(CTeeDuct, CTee)

namespace {

enum : DWORD {
    UPD_AirflowRequest = 0x02170000,  // asked: the largest first airflow beyond the connection
    UPD_Airflow = 0x02190000,         // answered
    UPD_AirType = 0x021B0000,
    UPD_AirTypeAlso = 0x021C0000,
    UPD_AirState = 0x02260000,
    UPD_AirStateAlso = 0x02270000,
};

constexpr DWORD kGiven = 2;
constexpr DWORD kEstimate = 4;
// An airflow answer that moves the value by less than this (cfm) changes nothing.
constexpr double kAirflowTolerance = 0.1;

bool IsFlowing(BYTE state) { return state == CTee::State_Inlet || state == CTee::State_Outlet; }

bool IsPair(BYTE g, BYTE h, BYTE x, BYTE y) { return (g == x && h == y) || (g == y && h == x); }

// The two other connections in ascending order.
void Others(int b, int& p, int& q)
{
    p = b == 0 ? 1 : 0;
    q = b == 2 ? 1 : 2;
}

}  // namespace

CTeeDuct::CTeeDuct(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeeDuct::CTeeDuct(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

CTeeDuct::CTeeDuct(const CTeeDuct& other)
    : CTee(other)
{
    CopyMembers(other);
}

CTeeDuct& CTeeDuct::operator=(const CTeeDuct& other)
{
    if (this != &other) {
        CTee::operator=(other);
        CopyMembers(other);
    }
    return *this;
}

void CTeeDuct::InitDefaults()
{
    for (int i = 0; i < 3; ++i)
        m_AirType[i] = 0, m_AirTypeStatus[i] = 0;
    m_AirDataArray.SetSize(GetScenarioCount());
    for (int s = 0; s < GetAirDataCount(); ++s)
        ResetAirData(s);
    ApplyKind(GetTeeKind(TeeKind::Duct));
}

void CTeeDuct::CopyMembers(const CTeeDuct& other)
{
    for (int i = 0; i < 3; ++i)
        m_AirType[i] = other.m_AirType[i], m_AirTypeStatus[i] = other.m_AirTypeStatus[i];
    m_AirDataArray.Copy(other.m_AirDataArray);
}

void CTeeDuct::CopyFrom(const CComponent& other)
{
    if (const auto* tee = dynamic_cast<const CTeeDuct*>(&other))
        *this = *tee;
}

void CTeeDuct::ResetAirData(int scenario)
{
    CScenarioData& d = m_AirDataArray[CheckScenario(scenario)];
    for (int i = 0; i < 3; ++i) {
        d.m_Airflow[i] = 0.0;
        d.m_AirflowStatus[i] = d.m_AirStateStatus[i] = 0;
        d.m_AirflowChanged[i] = d.m_AirflowSettled[i] = 0;
        d.m_AirStateChanged[i] = d.m_AirStateSettled[i] = 0;
    }
}

void CTeeDuct::ApplyScenarioEdits(const CArray<int>& edits)
{
    CTee::ApplyScenarioEdits(edits);
    EditScenarioRecords(m_AirDataArray, edits, [](CScenarioData& d, int) { d = CScenarioData(); });
}

void CTeeDuct::SolveAtAltitude(CPsychrometricData& state) { state.Calculate(GetAltitude()); }

void CTeeDuct::Fetch(CUpdateInfo& info)
{
    if (auto* updates = dynamic_cast<CUpdateServices*>(m_pProject))
        updates->ProcessUpdate(info);
}

// ---- value operations ----------------------------------------------------------------

void CTeeDuct::AddAirflows(int scenario, int to, int a, int b)
{
    CScenarioData& d = GetAirData(scenario);
    d.m_Airflow[to] = d.m_Airflow[a] + d.m_Airflow[b];
    d.m_AirflowStatus[to] = d.m_AirflowStatus[a] | d.m_AirflowStatus[b];
    d.m_AirflowSettled[to] = 1;
}

void CTeeDuct::SubtractAirflow(int scenario, int to, int a, int b)
{
    CScenarioData& d = GetAirData(scenario);
    d.m_Airflow[to] = d.m_Airflow[a] - d.m_Airflow[b];
    d.m_AirflowStatus[to] = d.m_AirflowStatus[a] | d.m_AirflowStatus[b];
    d.m_AirflowSettled[to] = 1;
}

void CTeeDuct::CopyAirflow(int scenario, int to, int from)
{
    CScenarioData& d = GetAirData(scenario);
    d.m_Airflow[to] = d.m_Airflow[from];
    d.m_AirflowStatus[to] = d.m_AirflowStatus[from];
    d.m_AirflowSettled[to] = 1;
}

void CTeeDuct::MixAirStates(int scenario, int to, int a, int b)
{
    CScenarioData& d = GetAirData(scenario);
    const double sum = d.m_Airflow[a] + d.m_Airflow[b];
    const double x = sum > 0.0 ? d.m_Airflow[a] / sum : 0.5;
    const CPsychrometricData& sa = d.m_AirState[a];
    const CPsychrometricData& sb = d.m_AirState[b];
    if (!sa.NeedsRecalculation() && !sb.NeedsRecalculation()) {
        CPsychrometricData mixed;
        mixed.Reset(0);
        mixed.SetDryBulb(x * sa.GetDryBulb() + (1.0 - x) * sb.GetDryBulb());
        mixed.SetEnthalpy(x * sa.GetEnthalpy() + (1.0 - x) * sb.GetEnthalpy());
        SolveAtAltitude(mixed);
        d.m_AirState[to] = mixed;
        d.m_AirStateStatus[to] = d.m_AirStateStatus[a] | d.m_AirStateStatus[b] | d.m_AirflowStatus[a]
                                 | d.m_AirflowStatus[b];
    } else {
        d.m_AirStateStatus[to] = kEstimate;
    }
    d.m_AirStateSettled[to] = 1;
}

void CTeeDuct::CopyAirState(int scenario, int to, int from, DWORD extra)
{
    CScenarioData& d = GetAirData(scenario);
    d.m_AirState[to] = d.m_AirState[from];
    SolveAtAltitude(d.m_AirState[to]);
    d.m_AirStateStatus[to] = d.m_AirStateStatus[from] | extra;
    d.m_AirStateSettled[to] = 1;
}

// ---- derivation rules ----------------------------------------------------------------

void CTeeDuct::PropagateAirflow(int scenario)
{
    CScenarioData& d = GetAirData(scenario);
    const BYTE* ch = d.m_AirflowChanged;
    const double* q = d.m_Airflow;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        if (ch[a] && ch[b] && !ch[c])
            AddAirflows(scenario, c, a, b);
        else if (ch[a] && !ch[b] && ch[c]) {
            if (q[c] >= q[a])
                SubtractAirflow(scenario, b, c, a);
        } else if (!ch[a] && ch[b] && ch[c]) {
            if (q[c] >= q[b])
                SubtractAirflow(scenario, a, c, b);
        }
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        if (ch[a] && ch[b] && ch[c])
            return;
        if (!ch[a] && ch[b] && ch[c])
            AddAirflows(scenario, a, b, c);
        else if (ch[a] && ch[b] && !ch[c]) {
            if (q[a] >= q[b])
                SubtractAirflow(scenario, c, a, b);
        } else if (ch[a] && !ch[b] && ch[c]) {
            if (q[a] >= q[c])
                SubtractAirflow(scenario, b, a, c);
        }
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (ch[a] && !ch[b])
            CopyAirflow(scenario, b, a);
        else if (ch[b] && !ch[a])
            CopyAirflow(scenario, a, b);
    }
}

void CTeeDuct::PropagateAirState(int scenario)
{
    CScenarioData& d = GetAirData(scenario);
    const BYTE* ch = d.m_AirStateChanged;
    int a, b, c;
    if (FindPortOrderPairAndOne(scenario, a, b, c)) {
        if (ch[c]) {
            // An outlet answered with an inlet leaves nothing to derive.
            if (!ch[a] && !ch[b]) {
                CopyAirState(scenario, a, c, 0);
                CopyAirState(scenario, b, c, 0);
            }
        } else if (ch[a] && ch[b])
            MixAirStates(scenario, c, a, b);
        else if (ch[a])
            CopyAirState(scenario, c, a, kEstimate);  // the outlet is only an estimate
        else if (ch[b])
            CopyAirState(scenario, c, b, kEstimate);
    } else if (FindPortOrderOneAndPair(scenario, a, b, c)) {
        const int count = ch[a] + ch[b] + ch[c];
        if (count != 1)
            return;
        const int from = ch[a] ? a : ch[b] ? b : c;
        for (int to : {a, b, c})
            if (to != from)
                CopyAirState(scenario, to, from, 0);
    } else if (FindPassThrough(scenario, a, b, c)) {
        if (ch[a] && !ch[b])
            CopyAirState(scenario, b, a, 0);
        else if (ch[b] && !ch[a])
            CopyAirState(scenario, a, b, 0);
    }
}

BYTE CTeeDuct::InferAirType(BYTE m, BYTE o, BYTE t, BYTE g, BYTE h)
{
    const bool oIn = o == State_Inlet, oOut = o == State_Outlet, tIn = t == State_Inlet, tOut = t == State_Outlet;
    const bool oNeither = !IsFlowing(o), tNeither = !IsFlowing(t);
    if (m == State_Outlet) {
        if (oIn && tIn) {
            if (IsPair(g, h, Air_Outside, Air_Return))
                return Air_Supply;
            if (IsPair(g, h, Air_Return, Air_ReturnRelief) || IsPair(g, h, Air_Return, Air_Relief)
                || IsPair(g, h, Air_ReturnRelief, Air_Relief))
                return Air_ReturnRelief;
            return 0;
        }
        if (oIn && tNeither)
            return g;
        if (oNeither && tIn)
            return h;
        return 0;
    }
    if (m == State_Inlet) {
        if (oOut && tOut)
            return IsPair(g, h, Air_Return, Air_Relief) ? BYTE(Air_ReturnRelief) : BYTE(0);
        if (oOut && tIn)
            return g == Air_Relief && h == Air_ReturnRelief ? BYTE(Air_Return) : BYTE(0);
        if (oIn && tOut)
            return g == Air_ReturnRelief && h == Air_Relief ? BYTE(Air_Return) : BYTE(0);
        if (oOut && tNeither)
            return g;
        if (oNeither && tOut)
            return h;
    }
    return 0;
}

// ---- calculation ---------------------------------------------------------------------

void CTeeDuct::PrepareCalculation()
{
    CTee::PrepareCalculation();
    if (m_AirDataArray.GetSize() != m_ScenarioDataArray.GetSize()) {
        m_AirDataArray.SetSize(m_ScenarioDataArray.GetSize());
        for (int s = 0; s < GetAirDataCount(); ++s)
            ResetAirData(s);
    }
    for (int i = 0; i < 3; ++i) {
        auto* info = new CUpdateInfo(UPD_AirType, -1, this, i);
        info->AddResult(0, &m_AirType[i], &m_AirTypeStatus[i]);
        info->m_nFlags = UPDFLAG_OwnTarget;
        PostUpdateInfo(info);
    }
    for (int s = 0; s < GetAirDataCount(); ++s) {
        CScenarioData& d = m_AirDataArray[s];
        for (int i = 0; i < 3; ++i) {
            if (!IsFlowing(GetFlowState(s, i))) {
                d.m_Airflow[i] = 0.0;
                d.m_AirflowStatus[i] = kGiven;
                d.m_AirState[i].Reset(0);
                d.m_AirStateStatus[i] = kGiven;
                d.m_AirflowChanged[i] = d.m_AirflowSettled[i] = 1;
                d.m_AirStateChanged[i] = d.m_AirStateSettled[i] = 1;
                continue;
            }
            d.m_AirflowChanged[i] = d.m_AirflowSettled[i] = 0;
            d.m_AirStateChanged[i] = d.m_AirStateSettled[i] = 0;
            auto* flow = new CUpdateInfo(UPD_AirflowRequest, s, this, i);
            flow->AddResult(0, &d.m_Airflow[i], &d.m_AirflowStatus[i]);
            flow->m_nFlags = UPDFLAG_OwnTarget;
            PostUpdateInfo(flow);
            auto* state = new CUpdateInfo(UPD_AirState, s, this, i);
            state->AddResult(0, &d.m_AirState[i], &d.m_AirStateStatus[i]);
            state->m_nFlags = UPDFLAG_OwnTarget;
            PostUpdateInfo(state);
        }
    }
}

int CTeeDuct::ApplyUpdateInfo(CUpdateInfo* info)
{
    if (!info || info->m_Points.GetSize() != 1)
        return 0;
    const int b = info->m_Points[0];
    if (b < 0 || b > 2)
        return 0;
    const int scenario = info->m_nScenario == -1 ? 0 : info->m_nScenario;
    int result = 0;
    switch (info->m_nCode) {
    case UPD_AirflowRequest: {
        CScenarioData& d = GetAirData(scenario);
        if (d.m_AirflowSettled[b]) {
            info->m_nFlags = UPDFLAG_RunOnce;
            result = 1;
            break;
        }
        const double old = d.m_Airflow[b];
        const DWORD oldStatus = d.m_AirflowStatus[b];
        Fetch(*info);
        if (d.m_Airflow[b] == 0.0 && d.m_AirflowStatus[b] != kGiven) {
            // A zero that nobody gave is no answer.
            d.m_AirflowChanged[b] = 0;
            d.m_Airflow[b] = old;
            d.m_AirflowStatus[b] = oldStatus;
        } else if (IsNotEqual(d.m_Airflow[b], old, kAirflowTolerance) || d.m_AirflowStatus[b] == kGiven) {
            d.m_AirflowChanged[b] = 1;
            result = 1;
        }
        PropagateAirflow(scenario);
        PropagateAirState(scenario);
        break;
    }
    case UPD_AirType: {
        const BYTE old = m_AirType[b];
        Fetch(*info);
        if (m_AirType[b] == Air_Undetermined && GetScenarioRecordCount() > 0) {
            int p, q;
            Others(b, p, q);
            const BYTE g = m_AirType[p], h = m_AirType[q];
            if (g == h) {
                m_AirType[b] = g;
                m_AirTypeStatus[b] = m_AirTypeStatus[p];
            } else if (const BYTE k = InferAirType(GetFlowState(scenario, b), GetFlowState(scenario, p),
                                                   GetFlowState(scenario, q), g, h)) {
                m_AirType[b] = k;
                m_AirTypeStatus[b] = m_AirTypeStatus[p] | m_AirTypeStatus[q];
            }
        }
        result = m_AirType[b] != old ? 1 : 0;
        break;
    }
    case UPD_AirState: {
        CScenarioData& d = GetAirData(scenario);
        if (d.m_AirStateSettled[b]) {
            info->m_nFlags = UPDFLAG_RunOnce;
            result = 1;
            break;
        }
        const CPsychrometricData old = d.m_AirState[b];
        const DWORD oldStatus = d.m_AirStateStatus[b];
        Fetch(*info);
        if (d.m_AirState[b].NeedsRecalculation() && d.m_AirStateStatus[b] != kGiven) {
            d.m_AirStateChanged[b] = 0;
            d.m_AirState[b] = old;
            d.m_AirStateStatus[b] = oldStatus;
        } else if (d.m_AirState[b].IsDifferent(old) || d.m_AirStateStatus[b] == kGiven) {
            d.m_AirStateChanged[b] = 1;
            result = 1;
        }
        PropagateAirState(scenario);
        break;
    }
    default:
        return 0;
    }
    Invalidate();
    return result;
}

int CTeeDuct::QueryValue(void* out, DWORD updateCode, int scenario, int position)
{
    if (position < 0 || position > 2)
        return CTee::QueryValue(out, updateCode, scenario, position);
    switch (updateCode) {
    case UPD_Airflow: {
        const CScenarioData& d = GetAirData(scenario);
        *static_cast<double*>(out) = d.m_Airflow[position];
        return static_cast<int>(d.m_AirflowStatus[position]);
    }
    case UPD_AirType:
    case UPD_AirTypeAlso:
        *static_cast<BYTE*>(out) = m_AirType[position];
        return static_cast<int>(m_AirTypeStatus[position]);
    case UPD_AirState:
    case UPD_AirStateAlso: {
        const CScenarioData& d = GetAirData(scenario);
        *static_cast<CPsychrometricData*>(out) = d.m_AirState[position];
        return static_cast<int>(d.m_AirStateStatus[position]);
    }
    default:
        return CTee::QueryValue(out, updateCode, scenario, position);
    }
}
