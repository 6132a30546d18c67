// The domestic water pipe's calculation: its requests to the project, the
// size from the design flow and the connected equipment, velocity, Colebrook
// friction and Darcy-Weisbach pressure drop, the fittings, the pressures at
// both ends, the water volume, and the values it answers other objects.
#include "model/connectors/CPipeDomestic.h"

#include "model/connectors/CPipeHydronic.h"
#include "model/display/CProjectServices.h"
#include "model/project/CDomesticFixtureUnitInfo.h"
#include "model/units/CUnitFormatter.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Gallons per cubic foot as the pipe calculations have always used it.
constexpr double kGallonsPerFt3 = 7.48;
// ft/s2 of the standard gravity, as in the Darcy-Weisbach pressure form.
constexpr double kGravity = 32.174;

constexpr DWORD kCodeService = 0x09060000;
constexpr DWORD kCodeCopper = 0x09070000;
constexpr DWORD kCodeFixtureUnits = 0x090D0000;
constexpr DWORD kCodeTemperature = 0x0A000000;
constexpr DWORD kCodeMinTemperature = 0x0A020000;
constexpr DWORD kCodeEnteringPressure = 0x0A030000;
constexpr DWORD kCodeRequiredPressure = 0x0A040000;
constexpr DWORD kCodeDensity = 0x0A070000;
constexpr DWORD kCodeSpecificGravity = 0x0A090000;
constexpr DWORD kCodeViscosity = 0x0A0A0000;
constexpr DWORD kCodePathFlow = 0x0B030000;
constexpr DWORD kCodeFlows = 0x0B060000;
constexpr DWORD kCodeEquipmentSize = 0x0B070000;
constexpr DWORD kCodeConnectedSize = 0x0B080000;
constexpr DWORD kCodePressureDrop = 0x0B0E0000;
constexpr DWORD kCodePressureDropItems = 0x0B0F0000;
constexpr DWORD kCodeVolume = 0x0B100000;
constexpr DWORD kCodeVolumeItems = 0x0B110000;
constexpr DWORD kCodeNominalSize = 0x0B140000;
constexpr DWORD kCodeInsideDiameter = 0x0B150000;
constexpr DWORD kCodeNextSmallerSize = 0x0B160000;
constexpr DWORD kCodeVelocity = 0x0B170000;
constexpr DWORD kCodeHardness = 0x0B190000;

constexpr DWORD kCouplingRecountPass = 0x4000;
constexpr int kNoAnswer = 1;
constexpr int kNotForRequester = 8;
// Fitting method: the pressure drop of one fitting is given.
constexpr BYTE kMethodPressureDrop = 5;
// Unit codes of an elevation: feet of water and psi.
constexpr int kUnitFeetOfWater = 1751;
constexpr int kUnitPsi = 1752;

}  // namespace

BOOL CPipeDomestic::HasScenarioFlow(int scenario) const
{
    const BYTE state = GetFlowState(scenario);
    return state == FlowState_Forward || state == FlowState_Backward;
}

BOOL CPipeDomestic::IsTemperatureEntered(int scenario) const
{
    return scenario >= 0 && scenario < m_ScenarioDataArray.GetSize() &&
           (m_ScenarioDataArray[scenario].m_bFlags & Record_TemperatureEntered) != 0;
}

int CPipeDomestic::GetDesignScenario() const
{
    int best = 0;
    for (INT_PTR i = 1; i < m_ScenarioDataArray.GetSize(); ++i)
        if (m_ScenarioDataArray[i].m_dFlow > m_ScenarioDataArray[best].m_dFlow)
            best = static_cast<int>(i);
    return best;
}

// --- preparing -------------------------------------------------------------------------

void CPipeDomestic::PrepareCalculation()
{
    CConnector::PrepareCalculation();
    SyncScenarioRecords();
    SyncRecords();
    if (m_pProject && IsOnFloorPlan())
        m_pProject->RequestCalculationPass(kCouplingRecountPass);
    auto post = [this](DWORD code, int scenario, BOOL atStart, BOOL atEnd) {
        return (atStart || atEnd) ? new CUpdateInfo(code, scenario, this, atStart, atEnd)
                                  : new CUpdateInfo(code, scenario);
    };
    CUpdateInfo* info = post(kCodeService, -1, TRUE, TRUE);
    info->AddResult(0, &m_bService, &m_nServiceStatus);
    PostUpdateInfo(info);

    if (!(m_bFlags & (Flag_SizeFixed | Flag_DiameterFixed))) {
        // The equipment downstream may ask for a smallest pipe.
        const BOOL forward = AllFlowStatesAre(FlowState_Forward);
        const BOOL backward = !forward && AllFlowStatesAre(FlowState_Backward);
        if (forward || backward) {
            info = post(kCodeEquipmentSize, -1, backward, forward);
            info->AddResult(0, &m_dConnectedEquipmentSize, &m_nConnectedEquipmentSizeStatus);
            PostUpdateInfo(info);
        } else {
            m_dConnectedEquipmentSize = 0.0;
            m_nConnectedEquipmentSizeStatus = VALUE_CALCULATED;
        }
        if (m_bFlags & Flag_ConnectedSize) {
            info = post(kCodeConnectedSize, -1, TRUE, TRUE);
            info->AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
            info->AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
            PostUpdateInfo(info);
        }
    }

    const INT_PTR scenarios = std::min<INT_PTR>(GetScenarioRecordCount(), m_ScenarioDataArray.GetSize());
    for (INT_PTR s = 0; s < scenarios; ++s) {
        const int i = static_cast<int>(s);
        CScenarioData& r = m_ScenarioDataArray[s];
        const BYTE state = GetFlowState(i);
        if (state != FlowState_Forward && state != FlowState_Backward) {
            r.m_dEnteringPressure = r.m_dLeavingPressure = r.m_dDownstreamPressure = r.m_dRequiredPressure =
                VALUE_NOT_APPLICABLE;
            r.m_nEnteringPressureStatus = r.m_nLeavingPressureStatus = r.m_nDownstreamPressureStatus =
                r.m_nRequiredPressureStatus = VALUE_CALCULATED;
            r.m_dFixtureUnits = 0.0;
            r.m_dPathFlow = r.m_dFlow = 0.0;
            r.m_nPathFlowStatus = r.m_nFlowStatus = VALUE_CALCULATED;
            continue;
        }
        const BOOL entersAtStart = state == FlowState_Forward;
        if (r.m_bFlags & Record_EnteringPressureEntered) {
            r.m_nEnteringPressureStatus = VALUE_CALCULATED;
        } else {
            info = post(kCodeEnteringPressure, i, entersAtStart, !entersAtStart);
            info->AddResult(0, &r.m_dEnteringPressure, &r.m_nEnteringPressureStatus);
            PostUpdateInfo(info);
            info = post(kCodeRequiredPressure, i, !entersAtStart, entersAtStart);
            info->AddResult(0, &r.m_dDownstreamPressure, &r.m_nDownstreamPressureStatus);
            PostUpdateInfo(info);
        }
        info = post(kCodeFlows, i, TRUE, TRUE);
        info->AddResult(0, &r.m_dPathFlow, &r.m_nPathFlowStatus);
        info->AddResult(1, &r.m_dFlow, &r.m_nFlowStatus);
        PostUpdateInfo(info);
        info = post(kCodeMinTemperature, i, TRUE, TRUE);
        info->AddResult(0, &r.m_dMinTemperature, &r.m_nMinTemperatureStatus);
        PostUpdateInfo(info);
        struct Property {
            DWORD code;
            double* value;
            DWORD* status;
            BOOL atEnds;
        };
        for (const Property& p : {Property{kCodeSpecificGravity, &r.m_dSpecificGravity, &r.m_nSpecificGravityStatus, TRUE},
                                  Property{kCodeDensity, &r.m_dDensity, &r.m_nDensityStatus, FALSE},
                                  Property{kCodeViscosity, &r.m_dViscosity, &r.m_nViscosityStatus, FALSE}}) {
            info = post(p.code, i, p.atEnds, p.atEnds);
            info->AddResult(0, p.value, p.status);
            info->AddSource(&r.m_dMinTemperature, &r.m_nMinTemperatureStatus);
            PostUpdateInfo(info);
        }
    }
}

// --- calculating ---------------------------------------------------------------------------

void CPipeDomestic::Calculate()
{
    CConnector::Calculate();
    SyncScenarioRecords();
    SyncRecords();
    if (!(m_bFlags & Flag_ConnectionTypeChosen)) {
        if (m_pProject)
            m_bConnectionType = m_pProject->GetDefaultConnectionType(Medium_Domestic, m_bMaterial);
        CorrectConnectionType();
    }
    const BOOL floorPlan = IsOnFloorPlan();
    m_dMeasuredLength = floorPlan ? GetTotalLength() : 0.0;
    m_dLength = m_dEnteredLength + m_dMeasuredLength;
    m_nAutoFittingCount[0] = floorPlan ? CountBends(kPi / 2.0) : 0;
    m_nAutoFittingCount[1] = floorPlan ? CountBends(kPi / 4.0) : 0;
    m_nAutoFittingCount[2] = m_nAutoFittingCount[3] = 0;
    // The couplings are the project's count along the runs (kept as stored).
    if (!floorPlan)
        m_nAutoFittingCount[4] = 0;
    for (int i = 0; i < PipeDomesticFitting_Total; ++i)
        m_nTotalFittingCount[i] = m_nAutoFittingCount[i] + m_nFittingCount[i];
    UpdateRequiredDiameter();
    SelectSize();
    CalculateHydraulics();
    CalculateVolume();
}

void CPipeDomestic::UpdateRequiredDiameter()
{
    m_dRequiredDiameter = 0.0;
    m_nRequiredDiameterStatus = VALUE_CALCULATED;
    if (m_dMaxVelocity == 0.0 || m_dMaxUnitPressureDrop == 0.0 || m_ScenarioDataArray.IsEmpty())
        return;
    const double q = m_ScenarioDataArray[GetDesignScenario()].m_dFlow;
    if (q > 0.0 && m_dMaxVelocity > 0.0)
        m_dRequiredDiameter = 2.0 * 12.0 * std::sqrt(q / (m_dMaxVelocity * kPi * kGallonsPerFt3 * 60.0));
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        m_nRequiredDiameterStatus |= m_ScenarioDataArray[i].m_nFlowStatus;
}

void CPipeDomestic::SelectSize()
{
    m_nSizeStatus = m_nDiameterStatus = VALUE_CALCULATED;
    m_bSizingResult = Sizing_Sized;
    if (m_bFlags & Flag_DiameterFixed) {
        if (!(m_bFlags & Flag_SizeFixed))
            SetNominalSize(GetNominalSize(m_dInsideDiameter));
        m_bSizingResult = Sizing_Fixed;
        return;
    }
    if (m_bFlags & Flag_SizeFixed) {
        m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
        m_bSizingResult = Sizing_Fixed;
        return;
    }
    if (m_bFlags & Flag_ConnectedSize) {
        m_dInsideDiameter = m_dConnectedDiameter;
        m_nDiameterStatus = m_nConnectedDiameterStatus;
        SetNominalSize(m_dConnectedSize);
        m_nSizeStatus = m_nConnectedSizeStatus;
        m_bSizingResult = Sizing_Fixed;
        return;
    }
    double d = FindDiameterAtLeast(m_dRequiredDiameter);
    const BOOL flows = !m_ScenarioDataArray.IsEmpty() && m_ScenarioDataArray[GetDesignScenario()].m_dFlow > 0.0;
    if (flows && d == 0.0) {
        if (m_dRequiredDiameter > 0.0) {
            // Larger than every available size: keep the largest and say so
            // rather than leave a pipe that carries water without a size.
            for (PipeSizeTable row = GetSizeTable(m_bMaterial); row && row->nominal > 0.0; ++row)
                if (!(m_pProject && m_pProject->IsPipeSizeExcluded(Medium_Domestic, m_bMaterial, row->nominal)))
                    d = row->inside;
            m_bSizingResult = Sizing_Undersized;
        } else {
            // Nothing to size by yet: the smallest available size carries the
            // flow, and the limit that is set (if any) grows it.
            d = FindDiameterAtLeast(1e-9);
            if (!(m_dMaxVelocity > 0.0) && !(m_dMaxUnitPressureDrop > 0.0))
                m_bSizingResult = Sizing_NoLimits;
        }
    }
    const DWORD undersized = m_bSizingResult == Sizing_Undersized ? VALUE_UNDERSIZED : 0;
    m_dInsideDiameter = d;
    m_nDiameterStatus = m_nRequiredDiameterStatus | undersized;
    SetNominalSize(GetNominalSize(d));
    if (m_dConnectedEquipmentSize > m_dNominalSize) {
        // A fixture group may ask for a larger pipe than its flow needs.
        m_dNominalSize = m_dConnectedEquipmentSize;
        m_dInsideDiameter = GetInsideDiameter(m_dConnectedEquipmentSize);
    }
    m_nSizeStatus = m_nRequiredDiameterStatus | m_nConnectedEquipmentSizeStatus | undersized;
}

BOOL CPipeDomestic::Enlarge()
{
    if (IsSizeFixedByUser() || m_bSizingResult == Sizing_Undersized)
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
}

DWORD CPipeDomestic::CalcFrictionFactor(int scenario, double nominal, double& f) const
{
    f = 0.0;
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return VALUE_CALCULATED;
    const CScenarioData& r = m_ScenarioDataArray[scenario];
    const double D = GetInsideDiameter(nominal) / 12.0;
    const double area = D != 0.0 ? kPi * (D / 2.0) * (D / 2.0) : 0.0;
    const double V = (area != 0.0 && r.m_dFlow > 0.0) ? r.m_dFlow / (area * kGallonsPerFt3 * 60.0) : 0.0;
    const double Re = (D != 0.0 && V > 0.0 && r.m_dDensity != 0.0 && r.m_dViscosity != 0.0)
                          ? V * D * r.m_dDensity / r.m_dViscosity
                          : 0.0;
    f = (D != 0.0 && Re > 0.0) ? PipeFrictionFactor(GetRoughness(m_bMaterial), D, Re) : 0.0;
    return r.m_nViscosityStatus | r.m_nDensityStatus | r.m_nFlowStatus | VALUE_CALCULATED;
}

void CPipeDomestic::CalculateHydraulics()
{
    const double eps = GetRoughness(m_bMaterial);
    // Each restart grows the pipe by one table row, so the table bounds the passes.
    for (int pass = 0; pass < 1000; ++pass) {
        const double D = m_dInsideDiameter / 12.0;
        const double area = D != 0.0 ? kPi * (D / 2.0) * (D / 2.0) : 0.0;
        BOOL restart = FALSE;
        for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize() && !restart; ++s) {
            CScenarioData& r = m_ScenarioDataArray[s];
            r.m_dVelocity = (area != 0.0 && r.m_dFlow > 0.0) ? r.m_dFlow / (area * kGallonsPerFt3 * 60.0) : 0.0;
            r.m_nVelocityStatus = m_nDiameterStatus | r.m_nFlowStatus | VALUE_CALCULATED;
            // A limit of 0 is no limit: it never grows a pipe past every size.
            if (m_dMaxVelocity > 0.0 && r.m_dVelocity > m_dMaxVelocity && Enlarge()) {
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
                // Darcy-Weisbach: f (L/D) rho V^2 / 2 in lb/ft2, then psi.
                r.m_dPipePressureDrop =
                    r.m_dVelocity * r.m_dVelocity * 0.5 * (L / D * r.m_dFrictionFactor * r.m_dDensity / kGravity) / 144.0;
                r.m_nPipePressureDropStatus = r.m_nFrictionFactorStatus;
            } else {
                r.m_dPipePressureDrop = 0.0;
                r.m_nPipePressureDropStatus = m_nDiameterStatus;
            }
            r.m_dUnitPressureDrop = r.m_dPipePressureDrop / (L / 100.0);
            r.m_nUnitPressureDropStatus = r.m_nPipePressureDropStatus | VALUE_CALCULATED;
            if (m_dMaxUnitPressureDrop > 0.0 && r.m_dUnitPressureDrop > m_dMaxUnitPressureDrop && Enlarge()) {
                restart = TRUE;
                break;
            }
            CalculateFittings(static_cast<int>(s));
            CalculatePressures(static_cast<int>(s));
        }
        if (!restart)
            return;
    }
}

void CPipeDomestic::CalculateFittings(int scenario)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    const double Q = r.m_dFlow;
    const int sQ = static_cast<int>(r.m_nFlowStatus);
    const double d = m_dInsideDiameter;
    const int sd = static_cast<int>(m_nDiameterStatus);
    const double sg = r.m_dSpecificGravity;
    const int ssg = static_cast<int>(r.m_nSpecificGravityStatus);
    const double unit = r.m_dUnitPressureDrop;
    const int su = static_cast<int>(r.m_nUnitPressureDropStatus);
    for (int i = 0; i < PipeDomesticFitting_Total; ++i) {
        BYTE method = m_bFittingMethod;
        if (method == FittingMethod_Automatic || method == FittingMethod_Factor)
            method = GetAutomaticFittingData(scenario, i);
        double& K = r.m_dK[i];
        double& Cv = r.m_dCv[i];
        double& length = r.m_dEquivalentLength[i];
        double& head = r.m_dFittingHeadLoss[i];
        double& drop = r.m_dFittingPressureDrop[i];
        DWORD& sK = r.m_nKStatus[i];
        DWORD& sCv = r.m_nCvStatus[i];
        DWORD& sL = r.m_nEquivalentLengthStatus[i];
        DWORD& sH = r.m_nFittingHeadLossStatus[i];
        DWORD& sP = r.m_nFittingPressureDropStatus[i];
        auto lengthFromDrop = [&]() {
            length = (drop > 0.0 && unit > 0.0) ? drop / (unit / 100.0) : 0.0;
            sL = sP | su;
        };
        auto fromHead = [&]() {
            sK = CalcKFromHeadLoss(K, head, static_cast<int>(sH), Q, sQ, d, sd);
            sCv = CalcCvFromK(Cv, K, static_cast<int>(sK), d, sd);
        };
        switch (method) {
        case FittingMethod_HeadLoss:
            sH = VALUE_CALCULATED;
            sP = CalcPressureFromHead(drop, sg, ssg, head, static_cast<int>(sH));
            lengthFromDrop();
            fromHead();
            break;
        case FittingMethod_Cv:
            sCv = VALUE_CALCULATED;
            sK = CalcKFromCv(K, Cv, static_cast<int>(sCv), d, sd);
            sH = CalcHeadLossFromK(head, K, static_cast<int>(sK), Q, sQ, d, sd);
            sP = CalcPressureFromHead(drop, sg, ssg, head, static_cast<int>(sH));
            lengthFromDrop();
            break;
        case FittingMethod_K:
            if (m_bFittingMethod == FittingMethod_K)
                sK = VALUE_CALCULATED;
            sCv = CalcCvFromK(Cv, K, static_cast<int>(sK), d, sd);
            sH = CalcHeadLossFromK(head, K, static_cast<int>(sK), Q, sQ, d, sd);
            sP = CalcPressureFromHead(drop, sg, ssg, head, static_cast<int>(sH));
            lengthFromDrop();
            break;
        case kMethodPressureDrop:
            sP = VALUE_CALCULATED;
            sH = CalcHeadFromPressure(head, drop, static_cast<int>(sP), sg, ssg);
            lengthFromDrop();
            fromHead();
            break;
        case FittingMethod_EquivalentLength:
            if (m_bFittingMethod == FittingMethod_EquivalentLength)
                sL = VALUE_CALCULATED;
            drop = length > 0.0 ? unit / 100.0 * length : 0.0;
            sP = sL | su | VALUE_CALCULATED;
            sH = CalcHeadFromPressure(head, drop, static_cast<int>(sP), sg, ssg);
            fromHead();
            break;
        default: break;
        }
        r.m_dFittingTotalPressureDrop[i] = m_nTotalFittingCount[i] * drop;
    }

    DWORD fittingsStatus = VALUE_CALCULATED;
    if (m_dLength == 0.0) {
        r.m_dPipePressureDrop = 0.0;
        r.m_nPipePressureDropStatus = VALUE_CALCULATED;
        r.m_dFittingsPressureDrop = 0.0;
    } else {
        if (!(m_pProject && m_pProject->UsesActualPipePressureDrop(Medium_Domestic))) {
            // Pipes are charged at least the design unit drop over their length.
            if (Q == 0.0) {
                r.m_dPipePressureDrop = 0.0;
                r.m_nPipePressureDropStatus = r.m_nFlowStatus;
            } else {
                r.m_dPipePressureDrop = std::max(r.m_dPipePressureDrop, m_dLength / 100.0 * m_dMaxUnitPressureDrop);
                r.m_nPipePressureDropStatus |= r.m_nFlowStatus | VALUE_CALCULATED;
            }
        }
        if (m_bFittingMethod == FittingMethod_Factor) {
            r.m_dFittingsPressureDrop = (m_dFittingFactor - 1.0) * r.m_dPipePressureDrop;
            fittingsStatus = r.m_nPipePressureDropStatus | VALUE_CALCULATED;
        } else {
            r.m_dFittingsPressureDrop = 0.0;
            for (int i = 0; i < PipeDomesticFitting_Total; ++i) {
                r.m_dFittingsPressureDrop += r.m_dFittingTotalPressureDrop[i];
                fittingsStatus |= r.m_nFittingPressureDropStatus[i];
            }
        }
    }
    r.m_dTotalPressureDrop = ConvertUnitValue(m_dElevationChange, kUnitFeetOfWater, kUnitPsi) + r.m_dPipePressureDrop +
                             r.m_dFittingsPressureDrop;
    r.m_nTotalPressureDropStatus = fittingsStatus | r.m_nPipePressureDropStatus;
}

void CPipeDomestic::CalculatePressures(int scenario)
{
    CScenarioData& r = m_ScenarioDataArray[scenario];
    if (r.m_bFlags & Record_EnteringPressureEntered)
        r.m_nEnteringPressureStatus = VALUE_CALCULATED;
    if (r.m_bFlags & Record_LeavingPressureEntered) {
        r.m_nLeavingPressureStatus = VALUE_CALCULATED;
    } else if (r.m_dEnteringPressure == VALUE_NOT_APPLICABLE) {
        r.m_dLeavingPressure = VALUE_NOT_APPLICABLE;
        r.m_nLeavingPressureStatus = r.m_nEnteringPressureStatus;
    } else {
        r.m_dLeavingPressure = r.m_dEnteringPressure - r.m_dTotalPressureDrop;
        r.m_nLeavingPressureStatus = r.m_nEnteringPressureStatus | r.m_nTotalPressureDropStatus;
    }
    if (r.m_dDownstreamPressure == VALUE_NOT_APPLICABLE) {
        r.m_dRequiredPressure = VALUE_NOT_APPLICABLE;
        r.m_nRequiredPressureStatus = r.m_nDownstreamPressureStatus;
    } else {
        r.m_dRequiredPressure = r.m_dDownstreamPressure + r.m_dTotalPressureDrop;
        r.m_nRequiredPressureStatus = r.m_nDownstreamPressureStatus | r.m_nTotalPressureDropStatus;
    }
}

void CPipeDomestic::CalculateVolume()
{
    if (m_dLength == 0.0) {
        m_dVolume = 0.0;
        m_nVolumeStatus = VALUE_CALCULATED;
        return;
    }
    const double radius = m_dInsideDiameter / 12.0 * 0.5;
    m_dVolume = m_dInsideDiameter != 0.0 ? kPi * radius * radius * m_dLength * kGallonsPerFt3 : 0.0;
    m_nVolumeStatus = m_nDiameterStatus | VALUE_CALCULATED;
}

// --- finishing -------------------------------------------------------------------------------

void CPipeDomestic::FinishCalculation()
{
    CConnector::FinishCalculation();
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    auto askNow = [&](CUpdateInfo& info) {
        if (updates)
            info.Process(updates);
    };
    {
        CUpdateInfo info(kCodeConnectedSize, -1, this, TRUE, TRUE);
        info.AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
        info.AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
        askNow(info);
    }
    {
        DWORD status = 0;
        CUpdateInfo info(kCodeHardness, -1, this, TRUE, TRUE);
        info.AddResult(0, &m_bWaterHardness, &status);
        askNow(info);
    }
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        const int i = static_cast<int>(s);
        CScenarioData& r = m_ScenarioDataArray[s];
        const BYTE state = GetFlowState(i);
        if (state == FlowState_Dual || state == FlowState_None) {
            r.m_dTemperature = VALUE_UNSET;
            continue;
        }
        if (!(r.m_bFlags & Record_TemperatureEntered)) {
            DWORD status = 0;
            CUpdateInfo info(kCodeTemperature, i, this, TRUE, TRUE);
            info.AddResult(0, &r.m_dTemperature, &status);
            askNow(info);
        }
        CDomesticFixtureUnitInfo units;
        DWORD status = 0;
        CUpdateInfo info(kCodeFixtureUnits, i, this, TRUE, TRUE);
        info.AddResult(0, &units, &status);
        askNow(info);
        r.m_dFixtureUnits = units.GetTotalFixtureUnits();
    }
}

// --- answers ----------------------------------------------------------------------------------

int CPipeDomestic::QueryValue(void* value, DWORD code, int scenario, CProjectDispObj* requester, int connection)
{
    auto put = [value](double v) {
        if (value)
            *static_cast<double*>(value) = v;
    };
    switch (code) {
    case 0: put(m_dLength); return VALUE_CALCULATED;
    case kCodeCopper:
        if (value)
            *static_cast<BYTE*>(value) = m_bMaterial <= 2 ? 1 : 0;
        return VALUE_CALCULATED;
    case kCodeVolume: put(m_dVolume); return static_cast<int>(m_nVolumeStatus);
    case kCodeNominalSize: put(m_dNominalSize); return static_cast<int>(m_nSizeStatus);
    case kCodeInsideDiameter: put(m_dInsideDiameter); return static_cast<int>(m_nDiameterStatus);
    case kCodeNextSmallerSize: put(GetNextSmallerSize(m_dNominalSize)); return static_cast<int>(m_nSizeStatus);
    case kCodeVolumeItems:
        if (value) {
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = GetTypeName();
            item->m_value = m_dVolume;
            static_cast<CMyPtrArray<CQueryObjectItem>*>(value)->Add(item);
        }
        return static_cast<int>(m_nVolumeStatus);
    default: break;
    }
    if (scenario < 0)
        scenario = 0;
    // Everything else reads a scenario record: a project without scenarios,
    // or a scenario the pipe has no record of, gets no answer.
    if (scenario >= m_ScenarioDataArray.GetSize())
        return kNoAnswer;
    const CScenarioData& r = m_ScenarioDataArray[scenario];
    const BYTE state = GetFlowState(scenario);
    const BOOL atStart = requester && requester == GetStartObject() && connection == GetStartConnection();
    const BOOL atEnd = requester && requester == GetEndObject() && connection == GetEndConnection();
    const BOOL downstreamAsker = (atStart && state == FlowState_Backward) || (atEnd && state == FlowState_Forward);
    const BOOL upstreamAsker = (atStart && state == FlowState_Forward) || (atEnd && state == FlowState_Backward);
    const BOOL noDrop = r.m_dFlow == 0.0 && state != FlowState_Dual;
    switch (code) {
    case kCodeTemperature:
        if (!HasScenarioFlow(scenario) || !(r.m_bFlags & Record_TemperatureEntered))
            return kNoAnswer;
        put(r.m_dTemperature);
        return VALUE_CALCULATED;
    case kCodeEnteringPressure:
        if (!downstreamAsker)
            return kNotForRequester;
        put(r.m_dLeavingPressure);
        return static_cast<int>(r.m_nLeavingPressureStatus);
    case kCodeRequiredPressure:
        if (!upstreamAsker || (m_bService != 1 && m_bService != 2))
            return kNotForRequester;
        put(r.m_dRequiredPressure);
        return static_cast<int>(r.m_nRequiredPressureStatus);
    case kCodePathFlow: put(r.m_dPathFlow); return static_cast<int>(r.m_nPathFlowStatus);
    case kCodePressureDrop:
        put(noDrop ? 0.0 : r.m_dTotalPressureDrop);
        return static_cast<int>(r.m_nTotalPressureDropStatus | r.m_nFlowStatus | VALUE_CALCULATED);
    case kCodePressureDropItems:
        if (value && !noDrop) {
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = GetTypeName();
            item->m_value = r.m_dTotalPressureDrop;
            static_cast<CMyPtrArray<CQueryObjectItem>*>(value)->Add(item);
        }
        return static_cast<int>(r.m_nTotalPressureDropStatus | r.m_nFlowStatus | VALUE_CALCULATED);
    case kCodeVelocity: put(r.m_dVelocity); return static_cast<int>(r.m_nVelocityStatus);
    default: return kNoAnswer;
    }
}
