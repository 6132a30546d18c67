// Sizing of drain-waste-vent pipes: the requests to the project, the largest
// drainage fixture units over the scenarios, the size by the plumbing-code
// tables of the pipe's service, and the pipe's value queries.
#include "model/connectors/CPipeDWV.h"

#include "model/display/CProjectServices.h"
#include "model/project/CProject.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"

#include <cmath>
#include <numbers>

namespace {

constexpr DWORD kCodeType = 0x0C020000;
constexpr DWORD kCodeFixtureUnits = 0x0C030000;
constexpr DWORD kCodeMinDrainSize = 0x0D000000;
constexpr DWORD kCodeMinVentSize = 0x0D010000;
constexpr DWORD kCodeConnectedSize = 0x0D020000;
constexpr DWORD kCodeDrainSize = 0x0D040000;
constexpr DWORD kCodeDevelopedLength = 0x0D050000;
constexpr DWORD kCodeNominalSize = 0x0D060000;
constexpr DWORD kCodeInsideDiameter = 0x0D070000;
constexpr DWORD kCodeNextSmallerSize = 0x0D080000;
constexpr DWORD kNoAnswer = 1;
// The project pass that recounts the couplings of floor-plan DWV pipes.
constexpr DWORD kCouplingRecountPass = 0x8000;

// A branch vent is at least 1 1/4 in, and one size larger beyond 40 ft of
// developed length.
constexpr double kSmallestBranchVent = 1.25;
constexpr double kLongBranchVent = 40.0;

BOOL IsDrainageType(BYTE type)
{
    return type == 3 || type == 5 || type == 6 || type == 7 || type == 9;
}

BOOL IsVentType(BYTE type)
{
    return type == 4 || type == 8;
}

}  // namespace

void CPipeDWV::SyncRecords()
{
    SyncScenarioRecords();
    const INT_PTR n = CConnector::m_ScenarioDataArray.GetSize();
    const INT_PTR old = m_ScenarioDataArray.GetSize();
    m_ScenarioDataArray.SetSize(n);
    for (INT_PTR i = old; i < n; ++i)
        m_ScenarioDataArray[i] = CScenarioData{};
}

double CPipeDWV::GetLength()
{
    return m_dEnteredLength + (IsOnFloorPlan() ? GetTotalLength() : 0.0);
}

double CPipeDWV::GetInsideDiameter(double nominal) const
{
    return PipeInsideDiameter(nominal, GetSizeTable(m_bMaterial));
}

double CPipeDWV::GetNominalSize(double diameter) const
{
    return PipeNominalSize(diameter, GetSizeTable(m_bMaterial));
}

void CPipeDWV::SetNominalSize(double size)
{
    if (size == m_dNominalSize)
        return;
    m_dNominalSize = size;
    if (m_pProject && IsOnFloorPlan())
        m_pProject->RequestCalculationPass(kCouplingRecountPass);
}

void CPipeDWV::CountFittings()
{
    const BOOL floorPlan = IsOnFloorPlan();
    m_nAutoFittingCount[0] = floorPlan ? CountBends(std::numbers::pi / 2.0) : 0;
    m_nAutoFittingCount[1] = floorPlan ? CountBends(std::numbers::pi / 4.0) : 0;
    m_nAutoFittingCount[2] = m_nAutoFittingCount[3] = 0;
    // The couplings are the project's count along the runs (kept as stored).
    if (!floorPlan)
        m_nAutoFittingCount[4] = 0;
    for (int i = 0; i < PipeDWVFitting_Total; ++i)
        m_nTotalFittingCount[i] = m_nAutoFittingCount[i] + m_nFittingCount[i];
}

void CPipeDWV::SetJointCount(int joints)
{
    const DWORD count = joints > 0 ? static_cast<DWORD>(joints) : 0u;
    if (m_nAutoFittingCount[4] == count)
        return;
    m_nAutoFittingCount[4] = count;
    CountFittings();
}

void CPipeDWV::GetSegmentLengths(CArray<double>& lengths)
{
    CConnector::GetSegmentLengths(lengths);
    if (m_dEnteredLength > 0.0)
        lengths.Add(m_dEnteredLength);
}

double CPipeDWV::GetNextSmallerSize(double nominal) const
{
    PipeSizeTable table = GetSizeTable(m_bMaterial);
    if (!table)
        return nominal;
    for (int k = 0; table[k].nominal > 0.0; ++k)
        if (std::fabs(table[k].nominal - nominal) <= 0.001)
            return k == 0 ? table[0].nominal : table[k - 1].nominal;
    return nominal;
}

void CPipeDWV::PrepareCalculation()
{
    CConnector::PrepareCalculation();
    SyncRecords();
    if (m_pProject && IsOnFloorPlan())
        m_pProject->RequestCalculationPass(kCouplingRecountPass);
    auto post = [this](DWORD code, int scenario, BOOL atStart, BOOL atEnd) {
        return new CUpdateInfo(code, scenario, this, atStart, atEnd);
    };
    if (!(m_bFlags & Flag_TypeFixed)) {
        CUpdateInfo* info = post(kCodeType, -1, TRUE, TRUE);
        info->AddResult(0, &m_bType, &m_nTypeStatus);
        PostUpdateInfo(info);
    }
    if (!(m_bFlags & (Flag_SizeFixed | Flag_DiameterFixed))) {
        const BOOL forward = AllFlowStatesAre(FlowState_Forward);
        const BOOL backward = !forward && AllFlowStatesAre(FlowState_Backward);
        if (forward || backward) {
            // Downstream: the end for flow from start to end.
            CUpdateInfo* info = post(kCodeDevelopedLength, -1, backward, forward);
            info->AddResult(0, &m_dDevelopedLength, &m_nDevelopedLengthStatus);
            PostUpdateInfo(info);
            struct Ask {
                DWORD code;
                double* value;
                DWORD* status;
            };
            for (const Ask& a : {Ask{kCodeDrainSize, &m_dDrainSize, &m_nDrainSizeStatus},
                                 Ask{kCodeMinDrainSize, &m_dMinDrainSize, &m_nMinDrainSizeStatus},
                                 Ask{kCodeMinVentSize, &m_dMinVentSize, &m_nMinVentSizeStatus}}) {
                info = post(a.code, -1, forward, backward);
                info->AddResult(0, a.value, a.status);
                PostUpdateInfo(info);
            }
        } else {
            m_dDevelopedLength = m_dDrainSize = m_dMinDrainSize = m_dMinVentSize = 0.0;
            m_nDevelopedLengthStatus = m_nDrainSizeStatus = m_nMinDrainSizeStatus = m_nMinVentSizeStatus =
                VALUE_CALCULATED;
        }
        if (m_bFlags & Flag_ConnectedSize) {
            CUpdateInfo* info = post(kCodeConnectedSize, -1, TRUE, TRUE);
            info->AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
            info->AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
            PostUpdateInfo(info);
        }
    }
    // The drainage fixture units reach the pipe only through these records.
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        CScenarioData& r = m_ScenarioDataArray[s];
        const BYTE state = GetFlowState(static_cast<int>(s));
        CUpdateInfo* info = nullptr;
        if (state != FlowState_Dual && state != FlowState_None) {
            info = post(kCodeFixtureUnits, static_cast<int>(s), TRUE, TRUE);
            info->AddResult(0, &r.m_FixtureUnitInfo, &r.m_nFixtureUnitInfoStatus);
        }
        // Gathered afresh for the scenario (after the record took its slot,
        // which empties it).
        r.m_FixtureUnitInfo.SetIndex(static_cast<int>(s), TRUE);
        r.m_nFixtureUnitInfoStatus = 0;
        if (info)
            PostUpdateInfo(info);
    }
}

void CPipeDWV::Calculate()
{
    CConnector::Calculate();
    SyncRecords();
    if (!(m_bFlags & Flag_ConnectionTypeChosen)) {
        if (m_pProject)
            m_bConnectionType = m_pProject->GetDefaultConnectionType(Medium_DrainWasteVent, m_bMaterial);
        CorrectConnectionType();
    }
    CountFittings();
    if (m_bFlags & Flag_TypeFixed)
        m_nTypeStatus = VALUE_CALCULATED;
    m_dFixtureUnits = 0.0;
    m_nFixtureUnitsStatus = 0;
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        CScenarioData& r = m_ScenarioDataArray[s];
        // A record the project gathered gives the scenario's total; one never
        // gathered keeps the total it has.
        if (r.m_FixtureUnitInfo.m_nScenario >= 0) {
            r.m_dFixtureUnits = r.m_FixtureUnitInfo.GetTotalFixtureUnits();
            r.m_nFixtureUnitsStatus = r.m_nFixtureUnitInfoStatus;
        }
        if (s == 0 || r.m_dFixtureUnits > m_dFixtureUnits)
            m_dFixtureUnits = r.m_dFixtureUnits;
        m_nFixtureUnitsStatus |= r.m_nFixtureUnitsStatus;
    }
    SelectSize();
}

void CPipeDWV::FinishCalculation()
{
    CConnector::FinishCalculation();
    // The largest connected pipe, asked at once for the pipe's pages.
    if (auto* updates = dynamic_cast<CUpdateServices*>(m_pProject)) {
        CUpdateInfo info(kCodeConnectedSize, -1, this, TRUE, TRUE);
        info.AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
        info.AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
        info.Process(updates);
    }
}

double CPipeDWV::GetTableSize(DWORD& minimumStatus, double& minimum)
{
    const CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    const double dfu = m_dFixtureUnits;
    const double L = GetLength() + m_dDevelopedLength;
    minimum = 0.0;
    minimumStatus = 0;
    switch (m_bType) {
    case 3:
        minimum = m_dMinDrainSize;
        minimumStatus = m_nMinDrainSizeStatus;
        return project ? project->GetHorizontalBranchDrainSize(dfu) : 0.0;
    case 4: {
        if (!(m_dDrainSize > 0.0))
            return 0.0;
        minimum = m_dMinVentSize;
        minimumStatus = m_nMinVentSizeStatus;
        double c = FindSizeAtLeast(m_dDrainSize * 0.5);
        if (c <= kSmallestBranchVent)
            c = kSmallestBranchVent;
        if (L > kLongBranchVent)
            c = FindSizeAtLeast(c + 0.1);
        return c;
    }
    case 5: return project ? project->GetStackDrainSize(dfu, 1) : 0.0;
    case 6: return project ? project->GetStackDrainSize(dfu, 2) : 0.0;
    case 7: return project ? project->GetStackDrainSize(dfu, 4) : 0.0;
    case 8:
        minimum = m_dMinVentSize;
        minimumStatus = m_nMinVentSizeStatus;
        return project ? project->GetVentSize(dfu, m_dDrainSize, L) : 0.0;
    case 9:
        minimum = m_dMinDrainSize;
        minimumStatus = m_nMinDrainSizeStatus;
        return project ? project->GetBuildingDrainSize(dfu) : 0.0;
    default: return 0.0;
    }
}

void CPipeDWV::SelectSize()
{
    m_nSizeStatus = m_nDiameterStatus = VALUE_CALCULATED;
    if (m_bFlags & Flag_DiameterFixed) {
        if (!(m_bFlags & Flag_SizeFixed))
            SetNominalSize(GetNominalSize(m_dInsideDiameter));
        return;
    }
    if (m_bFlags & Flag_SizeFixed) {
        m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
        return;
    }
    if (m_bFlags & Flag_ConnectedSize) {
        m_dInsideDiameter = m_dConnectedDiameter;
        m_nDiameterStatus = m_nConnectedDiameterStatus;
        SetNominalSize(m_dConnectedSize);
        m_nSizeStatus = m_nConnectedSizeStatus;
        return;
    }
    m_dInsideDiameter = 0.0;
    m_nDiameterStatus = 0;
    SetNominalSize(0.0);
    DWORD a = 0;
    double b = 0.0;
    const double c = GetTableSize(a, b);
    DWORD status = m_nTypeStatus;
    if (c > m_dNominalSize) {
        m_dNominalSize = FindSizeAtLeast(c);
        m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
    }
    status |= m_nFixtureUnitsStatus;
    if (b > m_dNominalSize) {
        m_dNominalSize = FindSizeAtLeast(b);
        m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
    }
    m_nSizeStatus = a | status;
}

int CPipeDWV::QueryValue(void* value, DWORD code, int scenario, CProjectDispObj* requester, int connection)
{
    (void)scenario;
    (void)requester;
    (void)connection;
    auto put = [value](double v) {
        if (value)
            *static_cast<double*>(value) = v;
    };
    switch (code) {
    case 0: put(GetLength()); return VALUE_CALCULATED;
    case kCodeMinDrainSize:
    case kCodeDrainSize:
        if (!IsDrainageType(m_bType))
            return kNoAnswer;
        put(m_dNominalSize);
        return static_cast<int>(m_nSizeStatus);
    case kCodeMinVentSize:
        if (!IsVentType(m_bType))
            return kNoAnswer;
        put(m_dNominalSize);
        return static_cast<int>(m_nSizeStatus);
    case kCodeNominalSize: put(m_dNominalSize); return static_cast<int>(m_nSizeStatus);
    case kCodeInsideDiameter: put(m_dInsideDiameter); return static_cast<int>(m_nDiameterStatus);
    case kCodeNextSmallerSize: put(GetNextSmallerSize(m_dNominalSize)); return static_cast<int>(m_nSizeStatus);
    default: return kNoAnswer;
    }
}
