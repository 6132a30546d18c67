#include "model/connectors/CPipeHydronic.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/CArchive.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

IMPLEMENT_DYNAMIC(CPipeHydronic, CConnector)

namespace {

constexpr double kPi = std::numbers::pi;
// Gallons per cubic foot as the pipe calculations have always used it.
constexpr double kGallonsPerFt3 = 7.48;
// The project pass that recounts the couplings of floor-plan hydronic pipes.
constexpr DWORD kCouplingRecountPass = 0x1000;

constexpr DWORD kCodeFluid = 0x05000000;
constexpr DWORD kCodeTemperature = 0x05010000;
constexpr DWORD kCodeMinTemperature = 0x05030000;
constexpr DWORD kCodeDensity = 0x05060000;
constexpr DWORD kCodeViscosity = 0x05090000;
constexpr DWORD kCodeFlows = 0x06040000;
constexpr DWORD kCodeConnectedSize = 0x06050000;
constexpr DWORD kCodeSystemLabels = 0x06180000;
// K of one fitting per Darcy friction factor when no table gives its
// equivalent length: elbow 90, elbow 45, tee line, tee branch, coupling.

}  // namespace

CPipeHydronic::CPipeHydronic(CProjectServices* project) : CConnector(project)
{
    SetObjectType(ClassId);
    SetDocumentFlags(0x88);
    SetSupportedDocuments(0x8B);
    if (project) {
        m_bMaterial = project->GetDefaultPipeMaterial(Medium_Hydronic);
        // The two design-package options size to 4 ft per 100 ft.
        if (project->GetDesignOptions() & (0x40u | 0x80000000u))
            m_dMaxUnitHeadLoss = 4.0;
    }
    if (m_bMaterial >= kMaterialCount)
        m_bMaterial = 0;
    if (project)
        m_bConnectionType = project->GetDefaultConnectionType(Medium_Hydronic, m_bMaterial);
    CorrectConnectionType();
    m_bFittingMethod = IsOnFloorPlan() ? FittingMethod_Automatic : FittingMethod_Factor;
    SyncRecords();
}

CPipeHydronic::CPipeHydronic(const CPipeHydronic& other) : CConnector(other)
{
    CopyFrom(other);
}

void CPipeHydronic::CopyFrom(const CPipeHydronic& o)
{
    m_bFlags = o.m_bFlags;
    m_bMaterial = o.m_bMaterial;
    m_bConnectionType = o.m_bConnectionType;
    m_strLocation = o.m_strLocation;
    m_strSystemLabel = o.m_strSystemLabel;
    m_dFittingFactor = o.m_dFittingFactor;
    m_bFittingMethod = o.m_bFittingMethod;
    std::copy(std::begin(o.m_nFittingCount), std::end(o.m_nFittingCount), m_nFittingCount);
    m_dMaxUnitHeadLoss = o.m_dMaxUnitHeadLoss;
    m_dMaxVelocity = o.m_dMaxVelocity;
    m_dEnteredLength = o.m_dEnteredLength;
    m_dNominalSize = o.m_dNominalSize;
    m_dInsideDiameter = o.m_dInsideDiameter;
    m_bEndCapCount = o.m_bEndCapCount;
    m_EndCapCost = o.m_EndCapCost;
    m_bSealCount = o.m_bSealCount;
    m_SealCost = o.m_SealCost;
    for (int i = 0; i < PipeHydronicFittingCostData_Total; ++i)
        m_FittingCost[i] = o.m_FittingCost[i];
    m_Fluid = o.m_Fluid;
    m_nFluidStatus = o.m_nFluidStatus;
    m_dConnectedSize = o.m_dConnectedSize;
    m_dConnectedDiameter = o.m_dConnectedDiameter;
    m_nConnectedSizeStatus = o.m_nConnectedSizeStatus;
    m_nConnectedDiameterStatus = o.m_nConnectedDiameterStatus;
    std::copy(std::begin(o.m_nAutoFittingCount), std::end(o.m_nAutoFittingCount), m_nAutoFittingCount);
    std::copy(std::begin(o.m_nTotalFittingCount), std::end(o.m_nTotalFittingCount), m_nTotalFittingCount);
    m_dMeasuredLength = o.m_dMeasuredLength;
    m_dLength = o.m_dLength;
    m_dRequiredDiameter = o.m_dRequiredDiameter;
    m_nRequiredDiameterStatus = o.m_nRequiredDiameterStatus;
    m_dVolume = o.m_dVolume;
    m_nVolumeStatus = o.m_nVolumeStatus;
    m_nSizeStatus = o.m_nSizeStatus;
    m_nDiameterStatus = o.m_nDiameterStatus;
    m_bSizingResult = o.m_bSizingResult;
    m_ScenarioDataArray.SetSize(o.m_ScenarioDataArray.GetSize());
    for (INT_PTR i = 0; i < o.m_ScenarioDataArray.GetSize(); ++i) {
        m_ScenarioDataArray[i] = o.m_ScenarioDataArray[i];
        m_ScenarioDataArray[i].m_SystemLabels.Copy(o.m_ScenarioDataArray[i].m_SystemLabels);
    }
}

BOOL CPipeHydronic::DiffersFrom(const CPipeHydronic& o) const
{
    if (Compare(o))
        return TRUE;
    if (m_bFlags != o.m_bFlags || m_bMaterial != o.m_bMaterial || m_bConnectionType != o.m_bConnectionType ||
        m_strLocation != o.m_strLocation || m_strSystemLabel != o.m_strSystemLabel ||
        m_dFittingFactor != o.m_dFittingFactor || m_bFittingMethod != o.m_bFittingMethod ||
        m_dMaxUnitHeadLoss != o.m_dMaxUnitHeadLoss || m_dMaxVelocity != o.m_dMaxVelocity ||
        m_dEnteredLength != o.m_dEnteredLength || m_dNominalSize != o.m_dNominalSize ||
        m_dInsideDiameter != o.m_dInsideDiameter || m_bEndCapCount != o.m_bEndCapCount ||
        m_EndCapCost != o.m_EndCapCost || m_bSealCount != o.m_bSealCount || m_SealCost != o.m_SealCost)
        return TRUE;
    for (int i = 0; i < PipeHydronicFitting_Total; ++i)
        if (m_nFittingCount[i] != o.m_nFittingCount[i])
            return TRUE;
    for (int i = 0; i < PipeHydronicFittingCostData_Total; ++i)
        if (m_FittingCost[i] != o.m_FittingCost[i])
            return TRUE;
    if (m_ScenarioDataArray.GetSize() != o.m_ScenarioDataArray.GetSize())
        return TRUE;
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        const CScenarioData& a = m_ScenarioDataArray[s];
        const CScenarioData& b = o.m_ScenarioDataArray[s];
        if (a.m_bFlags != b.m_bFlags || a.m_dTemperature != b.m_dTemperature || a.m_dSizingPortion != b.m_dSizingPortion)
            return TRUE;
        for (int i = 0; i < PipeHydronicFitting_Total; ++i)
            if (a.m_dK[i] != b.m_dK[i] || a.m_dCv[i] != b.m_dCv[i] || a.m_dEquivalentLength[i] != b.m_dEquivalentLength[i] ||
                a.m_dFittingHeadLoss[i] != b.m_dFittingHeadLoss[i])
                return TRUE;
    }
    return FALSE;
}

void CPipeHydronic::SyncRecords()
{
    ResizeRecords(m_ScenarioDataArray, CConnector::m_ScenarioDataArray.GetSize());
}

void CPipeHydronic::ApplyScenarioEdits(const CArray<int>& ops)
{
    CConnector::ApplyScenarioEdits(ops);
    ApplyRecordEdits(m_ScenarioDataArray, ops);
}

// --- size lookups ----------------------------------------------------------------

double CPipeHydronic::GetInsideDiameter(double nominal) const
{
    return PipeInsideDiameter(nominal, GetPipeSizeTable(m_bMaterial));
}

double CPipeHydronic::GetNominalSize(double diameter) const
{
    return PipeNominalSize(diameter, GetPipeSizeTable(m_bMaterial));
}

double CPipeHydronic::FindDiameterAtLeast(double diameter) const
{
    return PipeDiameterAtLeast(diameter, GetPipeSizeTable(m_bMaterial), m_pProject, Medium_Hydronic, m_bMaterial);
}

BOOL CPipeHydronic::CorrectConnectionType()
{
    const BYTE* allowed = GetAllowedConnectionTypes(m_bMaterial);
    if (!allowed || allowed[0] == 0xFF)
        return FALSE;
    for (const BYTE* p = allowed; *p != 0xFF; ++p)
        if (*p == m_bConnectionType)
            return FALSE;
    m_bConnectionType = allowed[0];
    return TRUE;
}

int CPipeHydronic::GetDesignScenario() const
{
    int best = 0;
    for (INT_PTR i = 1; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_dSizingFlow > m_ScenarioDataArray[best].m_dSizingFlow)
            best = static_cast<int>(i);
    return best;
}

// --- calculation --------------------------------------------------------------------

void CPipeHydronic::SetNominalSize(double size)
{
    if (size == m_dNominalSize)
        return;
    m_dNominalSize = size;
    if (m_pProject && IsOnFloorPlan())
        m_pProject->RequestCalculationPass(kCouplingRecountPass);
}

void CPipeHydronic::FixNominalSize(double size)
{
    m_bFlags |= Flag_SizeFixed;
    m_bFlags &= static_cast<BYTE>(~Flag_DiameterFixed);
    SetNominalSize(size);
}

DWORD CPipeHydronic::CalcFrictionFactor(int scenario, double nominal, double& f) const
{
    f = 0.0;
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return VALUE_CALCULATED;
    const CScenarioData& r = m_ScenarioDataArray[scenario];
    const double D = GetInsideDiameter(nominal) / 12.0;
    const double area = D != 0.0 ? kPi * (D / 2.0) * (D / 2.0) : 0.0;
    const double V = (area != 0.0 && r.m_dSizingFlow > 0.0) ? r.m_dSizingFlow / (area * kGallonsPerFt3 * 60.0) : 0.0;
    const double Re = (D != 0.0 && V > 0.0 && r.m_dDensity != 0.0 && r.m_dViscosity != 0.0)
                          ? V * D * r.m_dDensity / r.m_dViscosity
                          : 0.0;
    f = (D != 0.0 && Re > 0.0) ? PipeFrictionFactor(GetRoughness(m_bMaterial), D, Re) : 0.0;
    return r.m_nViscosityStatus | r.m_nDensityStatus | r.m_nSizingFlowStatus | VALUE_CALCULATED;
}

void CPipeHydronic::PrepareCalculation()
{
    CConnector::PrepareCalculation();
    SyncScenarioRecords();
    SyncRecords();
    if (IsOnFloorPlan()) {
        if (m_pProject)
            m_pProject->RequestCalculationPass(kCouplingRecountPass);
        m_nAutoFittingCount[PipeHydronicFitting_TeeBranch] = 0;
    }
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    {
        // The loop's fluid, at once: every property below is asked of it.
        CUpdateInfo info(kCodeFluid, -1, this, TRUE, TRUE);
        info.AddResult(0, &m_Fluid, &m_nFluidStatus);
        if (updates)
            info.Process(updates);
    }
    auto post = [this](DWORD code, int scenario, BOOL atEnds) {
        return atEnds ? new CUpdateInfo(code, scenario, this, TRUE, TRUE) : new CUpdateInfo(code, scenario);
    };
    if (!(m_bFlags & (Flag_SizeFixed | Flag_DiameterFixed)) && (m_bFlags & Flag_ConnectedSize)) {
        CUpdateInfo* info = post(kCodeConnectedSize, -1, TRUE);
        info->AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
        info->AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
        PostUpdateInfo(info);
    }
    const INT_PTR scenarios = std::min<INT_PTR>(GetScenarioRecordCount(), m_ScenarioDataArray.GetSize());
    for (INT_PTR s = 0; s < scenarios; ++s) {
        const int i = static_cast<int>(s);
        CScenarioData& r = m_ScenarioDataArray[s];
        if (CarriesFlow(i)) {
            CUpdateInfo* info = post(kCodeFlows, i, TRUE);
            info->AddResult(0, &r.m_dSystemFlow, &r.m_nSystemFlowStatus);
            info->AddResult(1, &r.m_dPipeFlow, &r.m_nPipeFlowStatus);
            PostUpdateInfo(info);
        } else {
            r.m_dSystemFlow = r.m_dPipeFlow = r.m_dSizingFlow = 0.0;
            r.m_nSystemFlowStatus = r.m_nPipeFlowStatus = r.m_nSizingFlowStatus = VALUE_CALCULATED;
        }
        CUpdateInfo* info = post(kCodeMinTemperature, i, TRUE);
        info->AddResult(0, &r.m_dMinTemperature, &r.m_nMinTemperatureStatus);
        PostUpdateInfo(info);
        for (const auto& [code, value, status] : {std::tuple{kCodeDensity, &r.m_dDensity, &r.m_nDensityStatus},
                                                  std::tuple{kCodeViscosity, &r.m_dViscosity, &r.m_nViscosityStatus}}) {
            info = post(code, i, FALSE);
            info->AddResult(0, value, status);
            info->AddSource(&m_Fluid, &m_nFluidStatus);
            info->AddSource(&r.m_dMinTemperature, &r.m_nMinTemperatureStatus);
            PostUpdateInfo(info);
        }
    }
}

BOOL CPipeHydronic::CarriesFlow(int scenario) const
{
    const BYTE state = GetFlowState(scenario);
    return state != FlowState_Dual && state != FlowState_None;
}

void CPipeHydronic::FinishCalculation()
{
    CConnector::FinishCalculation();
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    if (!updates)
        return;
    {
        CUpdateInfo info(kCodeConnectedSize, -1, this, TRUE, TRUE);
        info.AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
        info.AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
        info.Process(updates);
    }
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        const int i = static_cast<int>(s);
        CScenarioData& r = m_ScenarioDataArray[s];
        r.m_dFlowPortion = r.m_dSystemFlow > 0.0 ? r.m_dPipeFlow / r.m_dSystemFlow : 1.0;
        if (!CarriesFlow(i)) {
            r.m_dTemperature = VALUE_UNSET;
            continue;
        }
        if (!(r.m_bFlags & 0x01)) {
            DWORD status = 0;
            CUpdateInfo info(kCodeTemperature, i, this, TRUE, TRUE);
            info.AddResult(0, &r.m_dTemperature, &status);
            info.Process(updates);
        }
        if ((m_bFlags & Flag_NoAnnotations) || !m_strSystemLabel.IsEmpty() || !(r.m_dPipeFlow > 0.0))
            continue;
        // The systems served, sought downstream first.
        const BYTE state = GetFlowState(i);
        if (state != FlowState_Forward && state != FlowState_Backward)
            continue;
        for (const BOOL atStart : {state == FlowState_Forward, state != FlowState_Forward}) {
            DWORD status = 0;
            CUpdateInfo info(kCodeSystemLabels, i, this, atStart, !atStart);
            info.AddResult(0, &r.m_SystemLabels, &status);
            info.Process(updates);
            if (r.m_SystemLabels.GetSize() > 0)
                break;
        }
    }
}

void CPipeHydronic::OnUpdateCode(DWORD code, int scenario)
{
    switch (code) {
    case kCodeFluid:
    case kCodeMinTemperature: return;
    case kCodeFlows:
        UpdateSizingFlows();
        UpdateRequiredDiameter();
        [[fallthrough]];
    case kCodeDensity:
    case kCodeConnectedSize:
        SelectSize();
        CalculateHydraulics();
        CalculateVolume();
        return;
    default: CConnector::OnUpdateCode(code, scenario); return;
    }
}

void CPipeHydronic::SetJointCount(int joints)
{
    const DWORD count = joints > 0 ? static_cast<DWORD>(joints) : 0u;
    if (m_nAutoFittingCount[PipeHydronicFitting_Coupling] == count)
        return;
    m_nAutoFittingCount[PipeHydronicFitting_Coupling] = count;
    // The couplings add their losses: the pipe works its results out again.
    Calculate();
}

void CPipeHydronic::Calculate()
{
    SyncRecords();
    if (!(m_bFlags & Flag_ConnectionTypeChosen)) {
        if (m_pProject)
            m_bConnectionType = m_pProject->GetDefaultConnectionType(Medium_Hydronic, m_bMaterial);
        CorrectConnectionType();
    }
    m_dMeasuredLength = IsOnFloorPlan() ? GetTotalLength() : 0.0;
    m_dLength = m_dEnteredLength + m_dMeasuredLength;
    const BOOL floorPlan = IsOnFloorPlan();
    m_nAutoFittingCount[PipeHydronicFitting_Elbow90] = floorPlan ? CountBends(kPi / 2.0) : 0;
    m_nAutoFittingCount[PipeHydronicFitting_Elbow45] = floorPlan ? CountBends(kPi / 4.0) : 0;
    m_nAutoFittingCount[PipeHydronicFitting_TeeLine] = 0;
    m_nAutoFittingCount[PipeHydronicFitting_TeeBranch] = 0;
    if (!floorPlan)
        m_nAutoFittingCount[PipeHydronicFitting_Coupling] = 0;
    for (int i = 0; i < PipeHydronicFitting_Total; ++i)
        m_nTotalFittingCount[i] = m_nAutoFittingCount[i] + m_nFittingCount[i];
    UpdateSizingFlows();
    UpdateRequiredDiameter();
    SelectSize();
    CalculateHydraulics();
    CalculateVolume();
}

void CPipeHydronic::UpdateSizingFlows()
{
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        CScenarioData& r = m_ScenarioDataArray[i];
        r.m_dSizingFlow = r.m_dPipeFlow * r.m_dSizingPortion;
        r.m_nSizingFlowStatus = r.m_nPipeFlowStatus | VALUE_CALCULATED;
    }
}

void CPipeHydronic::UpdateRequiredDiameter()
{
    m_dRequiredDiameter = 0.0;
    m_nRequiredDiameterStatus = VALUE_CALCULATED;
    // Only the velocity limit gives a diameter directly; a limit of 0 is no
    // limit (the unit-loss limit grows the size later).
    if (!(m_dMaxVelocity > 0.0) || m_ScenarioDataArray.IsEmpty())
        return;
    const double q = m_ScenarioDataArray[GetDesignScenario()].m_dSizingFlow;
    if (q > 0.0) {
        m_dRequiredDiameter = 2.0 * 12.0 * std::sqrt(q / (m_dMaxVelocity * kPi * kGallonsPerFt3 * 60.0));
        for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
            m_nRequiredDiameterStatus |= m_ScenarioDataArray[i].m_nSizingFlowStatus;
    }
}

void CPipeHydronic::SelectSize()
{
    m_nSizeStatus = m_nDiameterStatus = VALUE_CALCULATED;
    m_bSizingResult = Sizing_Sized;
    if (m_bFlags & Flag_DiameterFixed) {
        if (!(m_bFlags & Flag_SizeFixed))
            SetNominalSize(GetNominalSize(m_dInsideDiameter));
        m_bSizingResult = Sizing_Fixed;
    } else if (m_bFlags & Flag_SizeFixed) {
        m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
        m_bSizingResult = Sizing_Fixed;
    } else if (m_bFlags & Flag_ConnectedSize) {
        m_dInsideDiameter = m_dConnectedDiameter;
        m_nDiameterStatus = m_nConnectedDiameterStatus;
        SetNominalSize(m_dConnectedSize);
        m_nSizeStatus = m_nConnectedSizeStatus;
        m_bSizingResult = Sizing_Fixed;
    } else {
        BOOL anyFlow = FALSE;
        for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
            anyFlow |= m_ScenarioDataArray[i].m_dSizingFlow > 0.0;
        if (!anyFlow) {
            // Nothing flows: no size to find.
            m_dInsideDiameter = 0.0;
            SetNominalSize(0.0);
            m_nDiameterStatus = m_nSizeStatus = m_nRequiredDiameterStatus;
            return;
        }
        // A required diameter of 0 (no velocity limit) starts from the
        // smallest available size rather than from no size at all.
        double d = m_dRequiredDiameter > 0.0 ? FindDiameterAtLeast(m_dRequiredDiameter) : FindDiameterAtLeast(1e-9);
        if (d == 0.0) {
            // Larger than every available size: keep the largest and say so.
            for (PipeSizeTable row = GetPipeSizeTable(m_bMaterial); row && row->nominal > 0.0; ++row)
                if (!(m_pProject && m_pProject->IsPipeSizeExcluded(Medium_Hydronic, m_bMaterial, row->nominal)))
                    d = row->inside;
            m_bSizingResult = Sizing_Undersized;
        }
        if (!(m_dMaxVelocity > 0.0) && !(m_dMaxUnitHeadLoss > 0.0))
            m_bSizingResult = Sizing_NoLimits;
        m_dInsideDiameter = d;
        m_nDiameterStatus = m_nRequiredDiameterStatus | (m_bSizingResult == Sizing_Undersized ? VALUE_UNDERSIZED : 0);
        SetNominalSize(GetNominalSize(d));
        m_nSizeStatus = m_nDiameterStatus;
    }
}

void CPipeHydronic::CalculateHydraulics()
{
    const double eps = GetRoughness(m_bMaterial);
    const BOOL mayGrow = !IsSizeFixedByUser();
    // Each restart grows the pipe by one table row, so the table bounds the passes.
    for (int pass = 0; pass < 1000; ++pass) {
        const double D = m_dInsideDiameter / 12.0;
        const double area = D != 0.0 ? kPi * (D / 2.0) * (D / 2.0) : 0.0;
        BOOL restart = FALSE;
        auto enlarge = [&]() {
            if (!mayGrow || m_bSizingResult == Sizing_Undersized)
                return FALSE;
            const double next = FindDiameterAtLeast(m_dInsideDiameter + 0.001);
            if (next == 0.0) {
                // No larger size: keep this one and report it undersized.
                m_bSizingResult = Sizing_Undersized;
                m_nDiameterStatus |= VALUE_UNDERSIZED;
                m_nSizeStatus |= VALUE_UNDERSIZED;
                return FALSE;
            }
            m_dInsideDiameter = next;
            SetNominalSize(GetNominalSize(next));
            return TRUE;
        };
        for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize() && !restart; ++s) {
            CScenarioData& r = m_ScenarioDataArray[s];
            r.m_dVelocity = (area != 0.0 && r.m_dSizingFlow > 0.0) ? r.m_dSizingFlow / (area * kGallonsPerFt3 * 60.0) : 0.0;
            r.m_nVelocityStatus = m_nDiameterStatus | r.m_nSizingFlowStatus | VALUE_CALCULATED;
            if (m_dMaxVelocity > 0.0 && r.m_dVelocity > m_dMaxVelocity && enlarge()) {
                restart = TRUE;
                break;
            }
            const double L = m_dLength != 0.0 ? m_dLength : 100.0;
            const double Re = (D != 0.0 && r.m_dVelocity > 0.0 && r.m_dDensity != 0.0 && r.m_dViscosity != 0.0)
                                  ? r.m_dVelocity * D * r.m_dDensity / r.m_dViscosity
                                  : 0.0;
            r.m_dFrictionFactor = (D != 0.0 && Re > 0.0) ? PipeFrictionFactor(eps, D, Re) : 0.0;
            r.m_nFrictionFactorStatus = r.m_nViscosityStatus | r.m_nDensityStatus | r.m_nVelocityStatus | m_nDiameterStatus;
            if (D != 0.0) {
                r.m_dPipeHeadLoss = DarcyWeisbachHeadLoss(r.m_dFrictionFactor, L, D, r.m_dVelocity);
                r.m_nPipeHeadLossStatus = r.m_nFrictionFactorStatus;
            } else {
                r.m_dPipeHeadLoss = 0.0;
                r.m_nPipeHeadLossStatus = m_nDiameterStatus;
            }
            r.m_dUnitHeadLoss = r.m_dPipeHeadLoss / (L / 100.0);
            r.m_nUnitHeadLossStatus = r.m_nPipeHeadLossStatus | VALUE_CALCULATED;
            if (m_dMaxUnitHeadLoss > 0.0 && r.m_dUnitHeadLoss > m_dMaxUnitHeadLoss && enlarge()) {
                restart = TRUE;
                break;
            }
            CalculateFittings(static_cast<int>(s));
        }
        if (!restart)
            return;
    }
}

void CPipeHydronic::CalculateFittings(int scenario)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    const double Q = r.m_dSizingFlow;
    const int sQ = static_cast<int>(r.m_nSizingFlowStatus);
    const double d = m_dInsideDiameter;
    const int sd = static_cast<int>(m_nDiameterStatus);
    const double unit = r.m_dUnitHeadLoss;
    const int su = static_cast<int>(r.m_nUnitHeadLossStatus);
    auto fromHeadLoss = [&](int i, int sh) {
        r.m_nKStatus[i] = CalcKFromHeadLoss(r.m_dK[i], r.m_dFittingHeadLoss[i], sh, Q, sQ, d, sd);
        r.m_nCvStatus[i] = CalcCvFromK(r.m_dCv[i], r.m_dK[i], static_cast<int>(r.m_nKStatus[i]), d, sd);
    };
    auto lengthFromHeadLoss = [&](int i) {
        r.m_dEquivalentLength[i] = (r.m_dFittingHeadLoss[i] > 0.0 && unit > 0.0) ? r.m_dFittingHeadLoss[i] / (unit / 100.0) : 0.0;
        r.m_nEquivalentLengthStatus[i] = r.m_nFittingHeadLossStatus[i] | su;
    };
    double fittingSum = 0.0;
    DWORD fittingStatus = 0;
    for (int i = 0; i < PipeHydronicFitting_Total; ++i) {
        BYTE method = m_bFittingMethod;
        if (method == FittingMethod_Automatic || method == FittingMethod_Factor)
            method = GetAutomaticFittingData(scenario, i);
        switch (method) {
        case FittingMethod_HeadLoss:
            r.m_nFittingHeadLossStatus[i] = VALUE_CALCULATED;
            lengthFromHeadLoss(i);
            fromHeadLoss(i, VALUE_CALCULATED);
            break;
        case FittingMethod_K:
            r.m_nCvStatus[i] = CalcCvFromK(r.m_dCv[i], r.m_dK[i], static_cast<int>(r.m_nKStatus[i]), d, sd);
            r.m_nFittingHeadLossStatus[i] = CalcHeadLossFromK(r.m_dFittingHeadLoss[i], r.m_dK[i], static_cast<int>(r.m_nKStatus[i]), Q, sQ, d, sd);
            lengthFromHeadLoss(i);
            break;
        case FittingMethod_Cv:
            r.m_nKStatus[i] = CalcKFromCv(r.m_dK[i], r.m_dCv[i], VALUE_CALCULATED, d, sd);
            r.m_nFittingHeadLossStatus[i] = CalcHeadLossFromK(r.m_dFittingHeadLoss[i], r.m_dK[i], static_cast<int>(r.m_nKStatus[i]), Q, sQ, d, sd);
            lengthFromHeadLoss(i);
            break;
        case FittingMethod_EquivalentLength:
            r.m_dFittingHeadLoss[i] = r.m_dEquivalentLength[i] > 0.0 ? unit / 100.0 * r.m_dEquivalentLength[i] : 0.0;
            r.m_nFittingHeadLossStatus[i] = su | VALUE_CALCULATED;
            fromHeadLoss(i, static_cast<int>(r.m_nFittingHeadLossStatus[i]));
            break;
        default: break;
        }
        r.m_dFittingTotalHeadLoss[i] = m_nTotalFittingCount[i] * r.m_dFittingHeadLoss[i];
        fittingSum += r.m_dFittingTotalHeadLoss[i];
        fittingStatus |= r.m_nFittingHeadLossStatus[i];
    }
    if (m_dLength == 0.0) {
        r.m_dPipeHeadLoss = 0.0;
        r.m_nPipeHeadLossStatus = VALUE_CALCULATED;
        r.m_dFittingsHeadLoss = 0.0;
        r.m_dTotalHeadLoss = 0.0;
        r.m_nTotalHeadLossStatus = VALUE_CALCULATED;
        return;
    }
    const DWORD options = m_pProject ? m_pProject->GetDesignOptions() : 0;
    if (!(options & Option_UseActualHeadLoss)) {
        // Pipes are charged at least the design unit loss over their length.
        if (Q == 0.0) {
            r.m_dPipeHeadLoss = 0.0;
            r.m_nPipeHeadLossStatus = r.m_nSizingFlowStatus;
        } else {
            r.m_dPipeHeadLoss = std::max(r.m_dPipeHeadLoss, m_dLength / 100.0 * m_dMaxUnitHeadLoss);
            r.m_nPipeHeadLossStatus |= r.m_nSizingFlowStatus | VALUE_CALCULATED;
        }
    }
    if (m_bFittingMethod == FittingMethod_Factor) {
        r.m_dFittingsHeadLoss = (m_dFittingFactor - 1.0) * r.m_dPipeHeadLoss;
    } else {
        r.m_dFittingsHeadLoss = fittingSum;
    }
    r.m_dTotalHeadLoss = r.m_dPipeHeadLoss + r.m_dFittingsHeadLoss;
    r.m_nTotalHeadLossStatus = r.m_nPipeHeadLossStatus | fittingStatus | VALUE_CALCULATED;
}

void CPipeHydronic::CalculateVolume()
{
    if (m_dLength == 0.0) {
        m_dVolume = 0.0;
        m_nVolumeStatus = VALUE_CALCULATED;
        return;
    }
    const double r = m_dInsideDiameter / 12.0 * 0.5;
    m_dVolume = m_dInsideDiameter != 0.0 ? kPi * r * r * m_dLength * kGallonsPerFt3 : 0.0;
    m_nVolumeStatus = m_nDiameterStatus | VALUE_CALCULATED;
}

int CPipeHydronic::QueryValue(void* value, DWORD code, int scenario, CProjectDispObj* requester, int connection)
{
    if (scenario < 0)
        scenario = 0;
    const BOOL hasRecord = scenario < m_ScenarioDataArray.GetSize();
    auto put = [&](double v) {
        if (value)
            *static_cast<double*>(value) = v;
    };
    auto flag = [&](BOOL v) {
        if (value)
            *static_cast<BYTE*>(value) = v ? 1 : 0;
    };
    switch (code) {
    case 0: put(m_dLength); return VALUE_CALCULATED;
    case 0x3030000: flag(m_bMaterial >= 2 && m_bMaterial <= 4); return VALUE_CALCULATED;
    case 0x3040000: flag(m_bMaterial == 26); return VALUE_CALCULATED;
    case 0x3050000: flag(m_bMaterial == 27); return VALUE_CALCULATED;
    case 0x6010000:
        if (!hasRecord)
            return 1;
        put(m_ScenarioDataArray[scenario].m_dSystemFlow);
        return static_cast<int>(m_ScenarioDataArray[scenario].m_nSystemFlowStatus);
    case 0x60b0000: {
        if (!hasRecord)
            return 1;
        const CScenarioData& r = m_ScenarioDataArray[scenario];
        const BOOL none = r.m_dPipeFlow == 0.0 && GetFlowState(scenario) != FlowState_Dual;
        put(none ? 0.0 : r.m_dTotalHeadLoss);
        return static_cast<int>(r.m_nTotalHeadLossStatus | r.m_nPipeFlowStatus | VALUE_CALCULATED);
    }
    case kCodeTemperature:
    case 0x5020000:
    case kCodeMinTemperature: {
        if (!hasRecord)
            return 1;
        const BYTE state = GetFlowState(scenario);
        if ((state != FlowState_Forward && state != FlowState_Backward) || !(m_ScenarioDataArray[scenario].m_bFlags & 0x01))
            return 1;
        put(m_ScenarioDataArray[scenario].m_dTemperature);
        return VALUE_CALCULATED;
    }
    case 0x60c0000: {
        if (!hasRecord)
            return 1;
        const CScenarioData& r = m_ScenarioDataArray[scenario];
        if (value && (r.m_dPipeFlow != 0.0 || GetFlowState(scenario) == FlowState_Dual)) {
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = GetTypeName();
            item->m_value = r.m_dTotalHeadLoss;
            static_cast<CMyPtrArray<CQueryObjectItem>*>(value)->Add(item);
        }
        return static_cast<int>(r.m_nTotalHeadLossStatus | r.m_nPipeFlowStatus | VALUE_CALCULATED);
    }
    case 0x60d0000: put(m_dVolume); return static_cast<int>(m_nVolumeStatus);
    case 0x60e0000:
        if (value) {
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = GetTypeName();
            item->m_value = m_dVolume;
            static_cast<CMyPtrArray<CQueryObjectItem>*>(value)->Add(item);
        }
        return static_cast<int>(m_nVolumeStatus);
    case 0x6130000: {
        double smaller = m_dNominalSize;
        PipeSizeTable table = GetPipeSizeTable(m_bMaterial);
        for (int k = 0; table && table[k].nominal > 0.0; ++k)
            if (std::fabs(table[k].nominal - m_dNominalSize) <= 0.001) {
                smaller = k == 0 ? table[0].nominal : table[k - 1].nominal;
                break;
            }
        put(smaller);
        return static_cast<int>(m_nSizeStatus);
    }
    case kCodeSystemLabels: {
        if (m_strSystemLabel.IsEmpty())
            return 1;
        if (auto* labels = static_cast<CStringArray*>(value)) {
            BOOL present = FALSE;
            for (INT_PTR k = 0; k < labels->GetSize() && !present; ++k)
                present = labels->GetAt(k) == m_strSystemLabel;
            if (!present)
                labels->Add(m_strSystemLabel);
        }
        return VALUE_CALCULATED;
    }
    case 0x6110000: put(m_dNominalSize); return static_cast<int>(m_nSizeStatus);
    case 0x6120000: put(m_dInsideDiameter); return static_cast<int>(m_nDiameterStatus);
    case 0x6140000:
        if (!hasRecord)
            return 1;
        put(m_ScenarioDataArray[scenario].m_dVelocity);
        return static_cast<int>(m_ScenarioDataArray[scenario].m_nVelocityStatus);
    default: return 1;
    }
}

// --- stored form --------------------------------------------------------------------------

void CPipeHydronic::Serialize(CArchive& ar, COrvaneFile* file)
{
    CConnector::Serialize(ar, file);
    const INT_PTR scenarios = CConnector::m_ScenarioDataArray.GetSize();
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_bFlags << m_bMaterial << m_bConnectionType << m_strLocation << m_strSystemLabel << m_dFittingFactor
           << m_bFittingMethod << m_dMaxUnitHeadLoss << m_dMaxVelocity << m_dEnteredLength << m_dNominalSize
           << m_dInsideDiameter;
        ar << m_bEndCapCount;
        m_EndCapCost.Serialize(ar, file);
        ar << m_bSealCount;
        m_SealCost.Serialize(ar, file);
        ar << static_cast<BYTE>(PipeHydronicFitting_Total);
        for (DWORD c : m_nFittingCount)
            ar << c;
        ar << static_cast<BYTE>(PipeHydronicFittingCostData_Total);
        for (CCostData& c : m_FittingCost)
            c.Serialize(ar, file);
        // One record per connector scenario record (the project's count).
        const CScenarioData blank;
        for (INT_PTR s = 0; s < scenarios; ++s) {
            const CScenarioData& r = s < m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[s] : blank;
            ar << r.m_bFlags;
            for (int i = 0; i < PipeHydronicFitting_Total; ++i)
                ar << r.m_dK[i] << r.m_dCv[i] << r.m_dEquivalentLength[i] << r.m_dFittingHeadLoss[i];
            ar << r.m_dTemperature << r.m_dSizingPortion;
        }
        return;
    }

    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPipeHydronic");
    m_ScenarioDataArray.SetSize(scenarios);
    for (INT_PTR s = 0; s < scenarios; ++s)
        m_ScenarioDataArray[s] = CScenarioData{};
    CProjectServices* project = GetFileProject(file);
    if (!project)
        project = m_pProject;
    auto snap = [&](double size) { return project ? project->SnapPipeSizeToStandard(size) : size; };
    if (v == 0) {
        double dropped = 0.0;
        ar >> m_bFlags >> m_dEnteredLength >> dropped >> m_dFittingFactor >> m_dNominalSize;
        m_dNominalSize = snap(m_dNominalSize);
        SetDocumentFlags(GetDocumentFlags() & ~DWORD(0x1));
        return;
    }
    ar >> m_bFlags >> m_bMaterial;
    if (v >= 6)
        ar >> m_bConnectionType;
    ar >> m_strLocation;
    if (v >= 7)
        ar >> m_strSystemLabel;
    ar >> m_dFittingFactor;
    if (v >= 2)
        ar >> m_bFittingMethod;
    ar >> m_dMaxUnitHeadLoss >> m_dMaxVelocity >> m_dEnteredLength >> m_dNominalSize >> m_dInsideDiameter;
    m_dNominalSize = snap(m_dNominalSize);
    if (v <= 2) {
        // Old files kept the user-temperature flag once for the whole pipe.
        if (m_bFlags & Flag_LegacyUserTemperature)
            for (INT_PTR s = 0; s < scenarios; ++s)
                m_ScenarioDataArray[s].m_bFlags |= 0x01;
        m_bFlags &= static_cast<BYTE>(~Flag_LegacyUserTemperature);
    }
    if (v == 1)
        return;
    if (v >= 9) {
        ar >> m_bEndCapCount;
        m_EndCapCost.Serialize(ar, file);
        ar >> m_bSealCount;
        m_SealCost.Serialize(ar, file);
    }
    int fittings = 4;
    if (v >= 4)
        fittings = ReadEnumerationCount(ar, file, "CPipeHydronic", "bFittingCount", "PipeHydronicFitting_Total",
                                        PipeHydronicFitting_Total);
    for (int i = 0; i < fittings; ++i)
        ar >> m_nFittingCount[i];
    if (v >= 5) {
        const int costs = ReadEnumerationCount(ar, file, "CPipeHydronic", "bFittingUnitCostCount",
                                               "PipeHydronicFittingCostData_Total", PipeHydronicFittingCostData_Total);
        for (int i = 0; i < costs; ++i)
            m_FittingCost[i].Serialize(ar, file);
    }
    for (INT_PTR s = 0; s < scenarios; ++s) {
        CScenarioData& r = m_ScenarioDataArray[s];
        if (v >= 3)
            ar >> r.m_bFlags;
        for (int i = 0; i < fittings; ++i) {
            ar >> r.m_dK[i] >> r.m_dCv[i];
            if (v >= 6)
                ar >> r.m_dEquivalentLength[i];
            ar >> r.m_dFittingHeadLoss[i];
        }
        ar >> r.m_dTemperature;
        if (v >= 8)
            ar >> r.m_dSizingPortion;
    }
}
