// The steam pipe's calculation pass: its requests to the project, the flow and
// fluid of its service, sizing by velocity and unit pressure drop, fittings,
// leaving pressure, saturation temperatures and the condensate loads of
// supply mains, and its value queries.
#include "model/connectors/CPipeSteam.h"

#include "model/connectors/SaturatedSteam.h"
#include "model/connectors/SteamMainLoads.h"
#include "model/display/CProjectDispObj.h"
#include "model/display/CProjectServices.h"
#include "model/update/CUpdateInfo.h"
#include "model/update/CUpdateServices.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

constexpr DWORD kCodeSteamType = 0x07090000;
constexpr DWORD kCodeMinimumSize = 0x070A0000;
constexpr DWORD kCodeBlowdownSize = 0x070B0000;
constexpr DWORD kCodeEnteredPressure1 = 0x070D0000;
constexpr DWORD kCodeEnteredPressure2 = 0x070E0000;
constexpr DWORD kCodePressureUpstream = 0x07140000;
constexpr DWORD kCodeTerminatingPressure = 0x07150000;
constexpr DWORD kCodeLatentHeat = 0x07170000;
constexpr DWORD kCodeLiquidEnthalpy = 0x07190000;
constexpr DWORD kCodeLiquidDensity = 0x071B0000;
constexpr DWORD kCodeVaporDensity = 0x071C0000;
constexpr DWORD kCodeLiquidViscosity = 0x071F0000;
constexpr DWORD kCodeVaporViscosity = 0x07200000;
constexpr DWORD kCodeEnteredLatentHeat = 0x07210000;
constexpr DWORD kCodeFlow = 0x08020000;
constexpr DWORD kCodeConnectedSize = 0x08040000;
constexpr DWORD kCodePressureDrop = 0x080A0000;
constexpr DWORD kCodeBackPressurePath = 0x080B0000;
constexpr DWORD kCodeNominalSize = 0x080D0000;
constexpr DWORD kCodeInsideDiameter = 0x080E0000;
constexpr DWORD kCodeNextSmallerSize = 0x080F0000;
constexpr DWORD kCodeCondensateLoad = 0x08110000;
constexpr DWORD kCodeDripTrapFlows = 0x08120000;
constexpr DWORD kCodeVelocity = 0x08150000;

constexpr DWORD kNoAnswer = 1;
constexpr DWORD kNotForRequester = 8;

constexpr double kFrictionMultiples[PipeSteamFitting_Total] = {30.0, 16.0, 20.0, 60.0, 1.0};
// Water of the standard flow-coefficient test, lb/ft3, when no project says.
constexpr double kReferenceWaterDensity = 62.37;

BOOL IsSupplyMain(BYTE type)
{
    return type >= 1 && type <= 3;
}

// Gallons per minute of a mass flow (lb/h) at a density (lb/ft3).
double Gpm(double W, double rho)
{
    return rho > 0.0 ? GALLONS_PER_CUBIC_FOOT * W / (rho * 60.0) : 0.0;
}

// The Colebrook-White friction factor of a steam pipe: velocity in ft/min,
// diameter and roughness in ft, viscosity lb/(ft s).
double SteamFrictionFactor(double V, double D, double rho, double mu, double eps)
{
    const double Re = (D != 0.0 && V > 0.0 && rho != 0.0 && mu != 0.0) ? (V / 60.0) * D * rho / mu : 0.0;
    return (D != 0.0 && Re > 0.0) ? PipeFrictionFactor(eps, D, Re) : 0.0;
}

}  // namespace

void CPipeSteam::ClearScenario(int i)
{
    CScenarioData& r = m_ScenarioDataArray[i];
    r.m_dEnteringPressure = r.m_dLeavingPressure = VALUE_NOT_APPLICABLE;
    r.m_dFlow = 0.0;
    r.m_nFlowStatus = r.m_nEnteringPressureStatus = r.m_nLeavingPressureStatus = VALUE_CALCULATED;
    r.m_dEnteringTemperature = r.m_dLeavingTemperature = VALUE_UNSET;
    r.m_dTerminatingPressure = r.m_dEnteringLiquidEnthalpy = r.m_dTerminatingLiquidEnthalpy =
        r.m_dTerminatingLatentHeat = 0.0;
    r.m_nTerminatingPressureStatus = r.m_nEnteringLiquidEnthalpyStatus = r.m_nTerminatingLiquidEnthalpyStatus =
        r.m_nTerminatingLatentHeatStatus = VALUE_CALCULATED;
    r.m_dDensity = r.m_dViscosity = 0.0;
    r.m_nDensityStatus = r.m_nViscosityStatus = VALUE_CALCULATED;
}

void CPipeSteam::PrepareCalculation()
{
    CConnector::PrepareCalculation();
    SyncScenarioRecords();
    SyncRecords();
    auto post = [this](DWORD code, int scenario, BOOL atStart, BOOL atEnd) {
        auto* info = (atStart || atEnd) ? new CUpdateInfo(code, scenario, this, atStart, atEnd)
                                         : new CUpdateInfo(code, scenario);
        return info;
    };
    CUpdateInfo* info = post(kCodeSteamType, -1, TRUE, TRUE);
    info->AddResult(0, &m_bSteamType, &m_nSteamTypeStatus);
    PostUpdateInfo(info);
    if (!(m_bFlags & (Flag_SizeFixed | Flag_DiameterFixed)) && (m_bFlags & Flag_ConnectedSize)) {
        info = post(kCodeConnectedSize, -1, TRUE, TRUE);
        info->AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
        info->AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
        PostUpdateInfo(info);
    }
    for (DWORD code : {kCodeMinimumSize, kCodeBlowdownSize}) {
        info = post(code, -1, TRUE, TRUE);
        if (code == kCodeMinimumSize)
            info->AddResult(0, &m_dMinimumSize, &m_nMinimumSizeStatus);
        else
            info->AddResult(0, &m_dBlowdownSize, &m_nBlowdownSizeStatus);
        info->AddSource(&m_bSteamType, &m_nSteamTypeStatus);
        PostUpdateInfo(info);
    }
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        const int i = static_cast<int>(s);
        CScenarioData& r = m_ScenarioDataArray[s];
        const BYTE state = GetFlowState(i);
        if (state != FlowState_Forward && state != FlowState_Backward) {
            ClearScenario(i);
            continue;
        }
        const BOOL upstreamIsStart = state == FlowState_Forward;
        info = post(kCodeFlow, i, TRUE, TRUE);
        info->AddResult(0, &r.m_dFlow, &r.m_nFlowStatus);
        PostUpdateInfo(info);
        if (!IsEnteringPressureSet(i)) {
            info = post(kCodePressureUpstream, i, upstreamIsStart, !upstreamIsStart);
            info->AddResult(0, &r.m_dEnteringPressure, &r.m_nEnteringPressureStatus);
            PostUpdateInfo(info);
        } else {
            r.m_nEnteringPressureStatus = VALUE_CALCULATED;
        }
        info = post(kCodeTerminatingPressure, i, !upstreamIsStart, upstreamIsStart);
        info->AddResult(0, &r.m_dTerminatingPressure, &r.m_nTerminatingPressureStatus);
        PostUpdateInfo(info);
        struct Property {
            DWORD code;
            double* value;
            DWORD* status;
            const double* pressure;
            const DWORD* pressureStatus;
        };
        const double* pe = &r.m_dEnteringPressure;
        const DWORD* se = &r.m_nEnteringPressureStatus;
        const double* pt = &r.m_dTerminatingPressure;
        const DWORD* st = &r.m_nTerminatingPressureStatus;
        const Property properties[] = {
            {kCodeVaporDensity, &r.m_dVaporDensity, &r.m_nVaporDensityStatus, pe, se},
            {kCodeLiquidDensity, &r.m_dLiquidDensity, &r.m_nLiquidDensityStatus, pe, se},
            {kCodeVaporDensity, &r.m_dFlashVaporDensity, &r.m_nFlashVaporDensityStatus, pt, st},
            {kCodeVaporViscosity, &r.m_dVaporViscosity, &r.m_nVaporViscosityStatus, pe, se},
            {kCodeLiquidViscosity, &r.m_dLiquidViscosity, &r.m_nLiquidViscosityStatus, pe, se},
            {kCodeVaporViscosity, &r.m_dFlashVaporViscosity, &r.m_nFlashVaporViscosityStatus, pt, st},
            {kCodeLiquidEnthalpy, &r.m_dEnteringLiquidEnthalpy, &r.m_nEnteringLiquidEnthalpyStatus, pe, se},
            {kCodeLiquidEnthalpy, &r.m_dTerminatingLiquidEnthalpy, &r.m_nTerminatingLiquidEnthalpyStatus, pt, st},
            {kCodeLatentHeat, &r.m_dTerminatingLatentHeat, &r.m_nTerminatingLatentHeatStatus, pt, st},
        };
        for (const Property& p : properties) {
            info = post(p.code, i, FALSE, FALSE);
            info->AddResult(0, p.value, p.status);
            info->AddSource(p.pressure, p.pressureStatus);
            PostUpdateInfo(info);
        }
    }
}

void CPipeSteam::Calculate()
{
    CConnector::Calculate();
    SyncScenarioRecords();
    SyncRecords();
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s)
        UpdateDesignFlow(static_cast<int>(s));
    UpdateRequiredDiameter();
    SelectSize();
    CalculateHydraulics();
}

void CPipeSteam::OnUpdateCode(DWORD code, int scenario)
{
    switch (code) {
    case kCodePressureUpstream:
    case kCodeTerminatingPressure:
    case kCodeLatentHeat:
    case kCodeLiquidEnthalpy:
    case kCodeLiquidDensity:
    case kCodeVaporDensity:
    case kCodeLiquidViscosity:
    case kCodeVaporViscosity:
    case kCodeConnectedSize:
        if (scenario >= 0 && scenario < m_ScenarioDataArray.GetSize())
            UpdateDesignFlow(scenario);
        UpdateRequiredDiameter();
        SelectSize();
        CalculateHydraulics();
        return;
    default: CConnector::OnUpdateCode(code, scenario); return;
    }
}

void CPipeSteam::RequestConnectedSizes()
{
    auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
    if (!updates)
        return;
    CUpdateInfo info(kCodeConnectedSize, -1, this, TRUE, TRUE);
    info.AddResult(0, &m_dConnectedSize, &m_nConnectedSizeStatus);
    info.AddResult(1, &m_dConnectedDiameter, &m_nConnectedDiameterStatus);
    info.Process(updates);
}

void CPipeSteam::FinishCalculation()
{
    CConnector::FinishCalculation();
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s) {
        UpdateLeavingPressure(static_cast<int>(s));
        CScenarioData& r = m_ScenarioDataArray[s];
        auto temperature = [](double psig) {
            CSaturatedSteamState state;
            if (psig == VALUE_NOT_APPLICABLE || !LookupSaturatedSteam(psig, state))
                return VALUE_UNSET;
            return state.m_dTemperature;
        };
        r.m_dEnteringTemperature = temperature(r.m_dEnteringPressure);
        r.m_dLeavingTemperature = temperature(r.m_dLeavingPressure);
        r.m_dTemperatureChange = (r.m_dEnteringTemperature == VALUE_UNSET || r.m_dLeavingTemperature == VALUE_UNSET)
                                     ? 0.0
                                     : r.m_dLeavingTemperature - r.m_dEnteringTemperature;
    }
}

void CPipeSteam::UpdateDesignFlow(int i)
{
    CScenarioData& r = m_ScenarioDataArray[i];
    const BYTE type = m_bSteamType;
    const int g = GetStandardsGroup(type);
    m_dDesignMaxUnitPressureDrop = m_dMaxUnitPressureDrop[g];
    m_dDesignMaxVelocity = m_dMaxVelocity[g];
    const double safety = m_dSafetyFactor[g];
    switch (g) {
    case 1:
    case 3:
        r.m_dDensity = r.m_dLiquidDensity;
        r.m_nDensityStatus = r.m_nLiquidDensityStatus;
        r.m_dViscosity = r.m_dLiquidViscosity;
        r.m_nViscosityStatus = r.m_nLiquidViscosityStatus;
        break;
    case 2:
        r.m_dDensity = r.m_dFlashVaporDensity;
        r.m_nDensityStatus = r.m_nFlashVaporDensityStatus;
        r.m_dViscosity = r.m_dFlashVaporViscosity;
        r.m_nViscosityStatus = r.m_nFlashVaporViscosityStatus;
        break;
    case 4: {
        // An atmospheric vent carries steam at atmospheric pressure.
        CSaturatedSteamState atmosphere;
        LookupSaturatedSteam(0.0, atmosphere);
        r.m_dDensity = atmosphere.m_dVaporDensity;
        r.m_dViscosity = atmosphere.m_dVaporViscosity;
        r.m_nDensityStatus = r.m_nViscosityStatus = VALUE_CALCULATED;
        break;
    }
    default:
        r.m_dDensity = r.m_dVaporDensity;
        r.m_nDensityStatus = r.m_nVaporDensityStatus;
        r.m_dViscosity = r.m_dVaporViscosity;
        r.m_nViscosityStatus = r.m_nVaporViscosityStatus;
        break;
    }
    if (g == 2) {
        r.m_nFlashPortionStatus =
            CalcFlashPortion(r.m_dFlashPortion, r.m_dEnteringLiquidEnthalpy, r.m_nEnteringLiquidEnthalpyStatus,
                             r.m_dTerminatingLiquidEnthalpy, r.m_nTerminatingLiquidEnthalpyStatus,
                             r.m_dTerminatingLatentHeat, r.m_nTerminatingLatentHeatStatus);
        r.m_dDesignFlow = r.m_dFlow * r.m_dFlashPortion * safety;
        r.m_nDesignFlowStatus = r.m_nFlowStatus | r.m_nFlashPortionStatus;
        r.m_nFlashPortionStatus |= m_nSteamTypeStatus;
    } else {
        r.m_dFlashPortion = 1.0;
        r.m_nFlashPortionStatus = m_nSteamTypeStatus | VALUE_CALCULATED;
        r.m_dDesignFlow = safety * r.m_dFlow;
        r.m_nDesignFlowStatus = r.m_nFlowStatus;
    }
    r.m_nDensityStatus |= m_nSteamTypeStatus;
    r.m_nViscosityStatus |= m_nSteamTypeStatus;
    r.m_nDesignFlowStatus |= m_nSteamTypeStatus;
}

void CPipeSteam::UpdateRequiredDiameter()
{
    m_dRequiredDiameter = 0.0;
    m_nRequiredDiameterStatus = VALUE_CALCULATED;
    if (m_dDesignMaxVelocity == 0.0 || m_dDesignMaxUnitPressureDrop == 0.0 || m_ScenarioDataArray.IsEmpty())
        return;
    const CScenarioData& d = m_ScenarioDataArray[GetDesignScenario()];
    const double W = d.m_dDesignFlow, rho = d.m_dDensity;
    if (W > 0.0 && rho > 0.0 && m_dDesignMaxVelocity > 0.0)
        m_dRequiredDiameter = 2.0 * 12.0 * std::sqrt(W / (m_dDesignMaxVelocity * kPi * rho * 60.0));
    m_nRequiredDiameterStatus = d.m_nDensityStatus | VALUE_CALCULATED;
    for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize(); ++s)
        m_nRequiredDiameterStatus |= m_ScenarioDataArray[s].m_nDesignFlowStatus;
}

void CPipeSteam::SelectSize()
{
    m_nSizeStatus = m_nDiameterStatus = VALUE_CALCULATED;
    m_bSizingResult = Sizing_Sized;
    if (m_bFlags & Flag_DiameterFixed) {
        if (!(m_bFlags & Flag_SizeFixed))
            m_dNominalSize = GetNominalSize(m_dInsideDiameter);
        m_bSizingResult = Sizing_Fixed;
        return;
    }
    if (m_bFlags & Flag_SizeFixed) {
        m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
        m_bSizingResult = Sizing_Fixed;
        return;
    }
    if (m_bFlags & Flag_ConnectedSize) {
        m_dNominalSize = m_dConnectedSize;
        m_dInsideDiameter = m_dConnectedDiameter;
        m_nSizeStatus = m_nConnectedSizeStatus | m_nSteamTypeStatus;
        m_nDiameterStatus = m_nConnectedDiameterStatus | m_nSteamTypeStatus;
        m_bSizingResult = Sizing_Fixed;
        return;
    }
    m_dInsideDiameter = FindDiameterAtLeast(m_dRequiredDiameter);
    m_nSizeStatus = m_nDiameterStatus = m_nRequiredDiameterStatus | m_nSteamTypeStatus;
    if (m_dInsideDiameter == 0.0 && m_dRequiredDiameter > 0.0) {
        // Larger than any available size: keep the largest and say so
        // rather than leave the pipe without a size.
        PipeSizeTable table = GetSizeTable(m_bMaterial);
        for (int k = 0; table && table[k].nominal > 0.0; ++k)
            if (FindDiameterAtLeast(table[k].inside) == table[k].inside)
                m_dInsideDiameter = table[k].inside;
        m_bSizingResult = Sizing_Undersized;
        m_nSizeStatus |= VALUE_UNDERSIZED;
        m_nDiameterStatus |= VALUE_UNDERSIZED;
    }
    m_dNominalSize = GetNominalSize(m_dInsideDiameter);
    if (m_bSteamType == 4 || m_bSteamType == 5) {
        m_nSizeStatus |= m_nMinimumSizeStatus;
        m_nDiameterStatus |= m_nMinimumSizeStatus;
        if (m_dNominalSize < m_dMinimumSize) {
            m_dNominalSize = m_dMinimumSize;
            m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
        }
    } else if (m_bSteamType == 11) {
        m_nSizeStatus |= m_nBlowdownSizeStatus;
        m_nDiameterStatus |= m_nBlowdownSizeStatus;
        m_dNominalSize = m_dBlowdownSize;
        m_dInsideDiameter = GetInsideDiameter(m_dNominalSize);
    }
}

BOOL CPipeSteam::Enlarge()
{
    const double next = FindDiameterAtLeast(m_dInsideDiameter + 0.001);
    m_nSizeStatus |= m_nSteamTypeStatus;
    m_nDiameterStatus |= m_nSteamTypeStatus;
    if (next == 0.0) {
        // No larger size: keep the largest rather than ending with no pipe,
        // and say that it is undersized.
        m_bSizingResult = Sizing_Undersized;
        m_nSizeStatus |= VALUE_UNDERSIZED;
        m_nDiameterStatus |= VALUE_UNDERSIZED;
        return FALSE;
    }
    m_dInsideDiameter = next;
    m_dNominalSize = GetNominalSize(next);
    if (m_bSteamType == 4 || m_bSteamType == 5) {
        m_nSizeStatus |= m_nMinimumSizeStatus;
        m_nDiameterStatus |= m_nMinimumSizeStatus;
        if (m_dNominalSize < m_dMinimumSize) {
            const double d = GetInsideDiameter(m_dMinimumSize);
            if (d > m_dInsideDiameter) {
                m_dNominalSize = m_dMinimumSize;
                m_dInsideDiameter = d;
            }
        }
    }
    return TRUE;
}

void CPipeSteam::CalculateHydraulics()
{
    const double eps = GetRoughness(m_bMaterial);
    const BOOL mayGrow = m_bSteamType != 11 && !(m_bFlags & (Flag_SizeFixed | Flag_DiameterFixed | Flag_ConnectedSize));
    // Every pass either grows the pipe to a larger table size or ends, so the
    // loop ends within the table's length; the bound guards a damaged table.
    for (int pass = 0; pass < 1000; ++pass) {
        const double D = m_dInsideDiameter / 12.0;
        const double A = D > 0.0 ? kPi * (D / 2.0) * (D / 2.0) : 0.0;
        BOOL restart = FALSE;
        for (INT_PTR s = 0; s < m_ScenarioDataArray.GetSize() && !restart; ++s) {
            CScenarioData& r = m_ScenarioDataArray[s];
            const double W = r.m_dDesignFlow, rho = r.m_dDensity;
            r.m_dVelocity = (A != 0.0 && W > 0.0 && rho > 0.0) ? W / (rho * A * 60.0) : 0.0;
            r.m_nVelocityStatus = r.m_nDesignFlowStatus | r.m_nDensityStatus | m_nDiameterStatus | VALUE_CALCULATED;
            if (mayGrow && r.m_dVelocity > m_dDesignMaxVelocity && m_dDesignMaxVelocity > 0.0 && Enlarge()) {
                restart = TRUE;
                break;
            }
            const double L = m_dLength != 0.0 ? m_dLength : 100.0;
            r.m_dFrictionFactor = SteamFrictionFactor(r.m_dVelocity, D, rho, r.m_dViscosity, eps);
            r.m_nFrictionFactorStatus = r.m_nViscosityStatus | r.m_nVelocityStatus | m_nDiameterStatus;
            if (D != 0.0) {
                const double v = r.m_dVelocity / 60.0;
                r.m_dPipePressureDrop = v * v * 0.5 * (L / D) * r.m_dFrictionFactor * (rho / 32.174) / 144.0;
            } else {
                r.m_dPipePressureDrop = 0.0;
            }
            r.m_nPipePressureDropStatus = r.m_nFrictionFactorStatus | r.m_nVelocityStatus | m_nDiameterStatus;
            r.m_dUnitPressureDrop = r.m_dPipePressureDrop / (L / 100.0);
            r.m_nUnitPressureDropStatus = r.m_nPipePressureDropStatus | VALUE_CALCULATED;
            if (mayGrow && r.m_dUnitPressureDrop > m_dDesignMaxUnitPressureDrop && m_dDesignMaxUnitPressureDrop > 0.0 &&
                Enlarge()) {
                restart = TRUE;
                break;
            }
            const int i = static_cast<int>(s);
            CalculateFittings(i);
            UpdateLeavingPressure(i);
            CalculateCondensateLoads(i);
        }
        if (!restart)
            return;
    }
}

void CPipeSteam::CalculateFittings(int i)
{
    CScenarioData& r = m_ScenarioDataArray[i];
    const double d = m_dInsideDiameter;
    const int sd = static_cast<int>(m_nDiameterStatus);
    const double W = r.m_dDesignFlow, rho = r.m_dDensity, u = r.m_dUnitPressureDrop;
    const DWORD flowStatus = r.m_nDesignFlowStatus | r.m_nDensityStatus;
    const double rhoW = m_pProject ? m_pProject->GetWaterDensity() : kReferenceWaterDensity;
    const double q = Gpm(W, rho);
    auto dropFromCv = [&](int k) {
        const double cv = r.m_dCv[k];
        r.m_dFittingPressureDrop[k] = (cv > 0.0 && rhoW > 0.0) ? (q / cv) * (q / cv) * rho / rhoW : 0.0;
        r.m_nFittingPressureDropStatus[k] = r.m_nCvStatus[k] | flowStatus | VALUE_CALCULATED;
    };
    auto cvFromDrop = [&](int k) {
        const double dp = r.m_dFittingPressureDrop[k];
        r.m_dCv[k] = (dp > 0.0 && rho > 0.0) ? q / std::sqrt(dp * rhoW / rho) : 0.0;
        r.m_nCvStatus[k] = r.m_nFittingPressureDropStatus[k] | flowStatus | VALUE_CALCULATED;
    };
    auto lengthFromDrop = [&](int k) {
        const double dp = r.m_dFittingPressureDrop[k];
        r.m_dEquivalentLength[k] = (dp > 0.0 && u > 0.0) ? dp / (u / 100.0) : 0.0;
        r.m_nEquivalentLengthStatus[k] = r.m_nFittingPressureDropStatus[k] | r.m_nUnitPressureDropStatus;
    };
    DWORD dropStatus = 0;
    for (int k = 0; k < PipeSteamFitting_Total; ++k) {
        BYTE method = m_bFittingMethod;
        if (method == FittingMethod_Automatic || method == FittingMethod_Factor) {
            r.m_dK[k] = r.m_dFrictionFactor * kFrictionMultiples[k];
            r.m_nKStatus[k] = r.m_nFrictionFactorStatus | VALUE_CALCULATED;
            method = FittingMethod_K;
        }
        switch (method) {
        case FittingMethod_K:
            r.m_nCvStatus[k] = CalcCvFromK(r.m_dCv[k], r.m_dK[k], static_cast<int>(r.m_nKStatus[k]), d, sd);
            dropFromCv(k);
            lengthFromDrop(k);
            break;
        case FittingMethod_Cv:
            r.m_nCvStatus[k] = VALUE_CALCULATED;
            r.m_nKStatus[k] = CalcKFromCv(r.m_dK[k], r.m_dCv[k], VALUE_CALCULATED, d, sd);
            dropFromCv(k);
            lengthFromDrop(k);
            break;
        case FittingMethod_PressureDrop:
            r.m_nFittingPressureDropStatus[k] = VALUE_CALCULATED;
            lengthFromDrop(k);
            cvFromDrop(k);
            r.m_nKStatus[k] = CalcKFromCv(r.m_dK[k], r.m_dCv[k], static_cast<int>(r.m_nCvStatus[k]), d, sd);
            break;
        case FittingMethod_EquivalentLength:
            r.m_nEquivalentLengthStatus[k] = VALUE_CALCULATED;
            r.m_dFittingPressureDrop[k] = u / 100.0 * r.m_dEquivalentLength[k];
            r.m_nFittingPressureDropStatus[k] = r.m_nUnitPressureDropStatus | VALUE_CALCULATED;
            cvFromDrop(k);
            r.m_nKStatus[k] = CalcKFromCv(r.m_dK[k], r.m_dCv[k], static_cast<int>(r.m_nCvStatus[k]), d, sd);
            break;
        default: break;
        }
        r.m_dFittingTotalPressureDrop[k] = static_cast<double>(m_nFittingCount[k]) * r.m_dFittingPressureDrop[k];
        dropStatus |= r.m_nFittingPressureDropStatus[k];
    }

    DWORD fittingsStatus = VALUE_CALCULATED;
    if (m_dLength != 0.0) {
        const DWORD options = m_pProject ? m_pProject->GetDesignOptions() : 0;
        if (!(options & Option_UseActualPressureDrop)) {
            // A pipe is charged at least the design drop of its length.
            if (r.m_dFlow == 0.0) {
                r.m_dPipePressureDrop = 0.0;
                r.m_nPipePressureDropStatus = r.m_nFlowStatus;
            } else {
                r.m_dPipePressureDrop =
                    std::max(r.m_dPipePressureDrop, m_dLength / 100.0 * m_dDesignMaxUnitPressureDrop);
                r.m_nPipePressureDropStatus |= r.m_nFlowStatus | VALUE_CALCULATED;
            }
        }
        if (m_bFittingMethod == FittingMethod_Factor) {
            r.m_dFittingsPressureDrop = (m_dFittingFactor - 1.0) * r.m_dPipePressureDrop;
            fittingsStatus = r.m_nPipePressureDropStatus | VALUE_CALCULATED;
        } else {
            r.m_dFittingsPressureDrop = 0.0;
            for (int k = 0; k < PipeSteamFitting_Total; ++k)
                r.m_dFittingsPressureDrop += r.m_dFittingTotalPressureDrop[k];
            fittingsStatus = dropStatus | VALUE_CALCULATED;
        }
    } else {
        r.m_dPipePressureDrop = 0.0;
        r.m_nPipePressureDropStatus = VALUE_CALCULATED;
        r.m_dFittingsPressureDrop = 0.0;
    }

    if (IsLeavingPressureSet(i)) {
        const double drop = r.m_dEnteringPressure - r.m_dLeavingPressure;
        const BOOL unset = r.m_dEnteringPressure == VALUE_UNSET || r.m_dLeavingPressure == VALUE_UNSET;
        r.m_dTotalPressureDrop = (unset || drop < 0.0) ? 0.0 : drop;
        r.m_nTotalPressureDropStatus = r.m_nLeavingPressureStatus | r.m_nEnteringPressureStatus;
    } else {
        r.m_dTotalPressureDrop = r.m_dPipePressureDrop + r.m_dFittingsPressureDrop;
        r.m_nTotalPressureDropStatus = fittingsStatus | r.m_nPipePressureDropStatus;
    }
}

void CPipeSteam::UpdateLeavingPressure(int i)
{
    CScenarioData& r = m_ScenarioDataArray[i];
    if (IsEnteringPressureSet(i))
        r.m_nEnteringPressureStatus = VALUE_CALCULATED;
    if (IsLeavingPressureSet(i)) {
        r.m_nLeavingPressureStatus = VALUE_CALCULATED;
        return;
    }
    if (r.m_dEnteringPressure == VALUE_NOT_APPLICABLE) {
        r.m_dLeavingPressure = VALUE_NOT_APPLICABLE;
        r.m_nLeavingPressureStatus = r.m_nEnteringPressureStatus;
        return;
    }
    r.m_dLeavingPressure = r.m_dEnteringPressure - r.m_dTotalPressureDrop;
    r.m_nLeavingPressureStatus = r.m_nEnteringPressureStatus | r.m_nTotalPressureDropStatus;
}

void CPipeSteam::CalculateCondensateLoads(int i)
{
    CScenarioData& r = m_ScenarioDataArray[i];
    r.m_dWarmupLoad = r.m_dRunningLoad = 0.0;
    if (!IsSupplyMain(m_bSteamType)) {
        r.m_nWarmupLoadStatus = r.m_nRunningLoadStatus = m_nSteamTypeStatus;
        return;
    }
    const double P = r.m_dEnteringPressure, s = m_dNominalSize, L = m_dLength;
    const BOOL zeroF = (m_bFlags & Flag_ZeroFCorrection) != 0;
    const double minutes = m_pProject ? m_pProject->GetSteamWarmUpTime() : 60.0;
    const BOOL usable = P != VALUE_NOT_APPLICABLE && s > 0.0 && L > 0.0;
    if ((m_bFlags & Flag_WarmupLoad) && usable && minutes > 0.0)
        r.m_dWarmupLoad = L / 100.0 * WarmupLoadPer100Ft(P, s, zeroF, minutes);
    if ((m_bFlags & Flag_RunningLoad) && usable)
        r.m_dRunningLoad = L / 100.0 * RunningLoadPer100Ft(P, s, zeroF);
    r.m_nWarmupLoadStatus = r.m_nRunningLoadStatus = m_nSteamTypeStatus | r.m_nEnteringPressureStatus | m_nSizeStatus;
}

DWORD CPipeSteam::CalcFrictionFactor(int i, double nominal, double& f) const
{
    const CScenarioData& r = m_ScenarioDataArray[i];
    const double D = GetInsideDiameter(nominal) / 12.0;
    const double A = D > 0.0 ? kPi * (D / 2.0) * (D / 2.0) : 0.0;
    const double V = (A != 0.0 && r.m_dDesignFlow > 0.0 && r.m_dDensity > 0.0)
                         ? r.m_dDesignFlow / (r.m_dDensity * A * 60.0)
                         : 0.0;
    f = SteamFrictionFactor(V, D, r.m_dDensity, r.m_dViscosity, GetRoughness(m_bMaterial));
    return r.m_nViscosityStatus | r.m_nDesignFlowStatus | r.m_nDensityStatus | VALUE_CALCULATED;
}

DWORD CPipeSteam::CalcSizeAtVelocity(int i, double v, double& nominal) const
{
    const CScenarioData& r = m_ScenarioDataArray[i];
    double d = 0.0;
    DWORD status = VALUE_CALCULATED;
    if (v > 0.0) {
        if (r.m_dDesignFlow > 0.0 && r.m_dDensity > 0.0)
            d = 2.0 * 12.0 * std::sqrt(r.m_dDesignFlow / (v * kPi * r.m_dDensity * 60.0));
        status |= r.m_nDensityStatus | r.m_nDesignFlowStatus;
    }
    nominal = GetNominalSize(FindDiameterAtLeast(d));
    return status;
}

double CPipeSteam::GetNextSmallerSize(double nominal) const
{
    PipeSizeTable table = GetSizeTable(m_bMaterial);
    if (!table)
        return nominal;
    for (int k = 0; table[k].nominal > 0.0; ++k)
        if (std::fabs(table[k].nominal - nominal) <= 0.001)
            return k == 0 ? table[0].nominal : table[k - 1].nominal;
    return nominal;
}

int CPipeSteam::QueryValue(void* value, DWORD code, int scenario, CProjectDispObj* requester, int connection)
{
    const BOOL firstScenario = scenario < 0;
    if (firstScenario)
        scenario = 0;
    auto put = [value](double v) {
        if (value)
            *static_cast<double*>(value) = v;
    };
    switch (code) {
    case 0: put(m_dLength); return VALUE_CALCULATED;
    case kCodeNominalSize: put(m_dNominalSize); return static_cast<int>(m_nSizeStatus);
    case kCodeInsideDiameter: put(m_dInsideDiameter); return static_cast<int>(m_nDiameterStatus);
    case kCodeNextSmallerSize: put(GetNextSmallerSize(m_dNominalSize)); return static_cast<int>(m_nSizeStatus);
    default: break;
    }
    // Everything else reads a scenario record; a project without scenarios,
    // or a scenario the pipe has no record of, gets no answer.
    if (scenario >= m_ScenarioDataArray.GetSize())
        return kNoAnswer;
    const CScenarioData& r = m_ScenarioDataArray[scenario];
    const BOOL supply = IsSupplyMain(m_bSteamType);
    auto pressureDrop = [&](double& v) -> DWORD {
        if (IsEnteringPressureSet(scenario)) {
            v = r.m_dEnteringPressure;
            return r.m_nEnteringPressureStatus;
        }
        v = r.m_dTotalPressureDrop;
        return r.m_nTotalPressureDropStatus;
    };
    switch (code) {
    case kCodeEnteredLatentHeat: {
        // The latent heat at the pressure the user entered, worked out at once.
        auto* updates = dynamic_cast<CUpdateServices*>(m_pProject);
        if (firstScenario || !IsEnteringPressureSet(scenario) || !updates)
            return kNoAnswer;
        double latent = 0.0;
        DWORD status = 0;
        CUpdateInfo info(kCodeLatentHeat, scenario, this, TRUE, TRUE);
        info.AddResult(0, &latent, &status);
        info.AddSource(&r.m_dEnteringPressure, &r.m_nEnteringPressureStatus);
        info.Process(updates);
        put(latent);
        return static_cast<int>(status);
    }
    case kCodeEnteredPressure1:
    case kCodeEnteredPressure2:
        if (firstScenario || !IsEnteringPressureSet(scenario))
            return kNoAnswer;
        put(r.m_dEnteringPressure);
        return static_cast<int>(r.m_nEnteringPressureStatus);
    case kCodePressureUpstream: {
        const BYTE state = GetFlowState(scenario);
        const BOOL fromStart = requester && requester == GetStartObject() && connection == GetStartConnection() &&
                               state == FlowState_Backward;
        const BOOL fromEnd =
            requester && requester == GetEndObject() && connection == GetEndConnection() && state == FlowState_Forward;
        if (!fromStart && !fromEnd)
            return kNotForRequester;
        put(r.m_dLeavingPressure);
        return static_cast<int>(r.m_nLeavingPressureStatus);
    }
    case kCodePressureDrop: {
        double v = 0.0;
        const DWORD s = pressureDrop(v);
        put(v);
        return static_cast<int>(s);
    }
    case kCodeBackPressurePath: {
        double v = 0.0;
        const DWORD s = pressureDrop(v);
        if (value) {
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = GetTypeName();
            item->m_value = v;
            static_cast<CMyPtrArray<CQueryObjectItem>*>(value)->Add(item);
        }
        return static_cast<int>(s);
    }
    case kCodeCondensateLoad:
        if (!supply)
            return kNoAnswer;
        put(std::max(r.m_dWarmupLoad, r.m_dRunningLoad));
        return static_cast<int>(r.m_nRunningLoadStatus | r.m_nWarmupLoadStatus);
    case kCodeDripTrapFlows:
        if (!supply)
            return kNoAnswer;
        if (value) {
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = GetTypeName();
            item->m_value = std::max(r.m_dWarmupLoad, r.m_dRunningLoad);
            static_cast<CMyPtrArray<CQueryObjectItem>*>(value)->Add(item);
        }
        return static_cast<int>(r.m_nRunningLoadStatus | r.m_nWarmupLoadStatus);
    case kCodeVelocity: put(r.m_dVelocity); return static_cast<int>(r.m_nVelocityStatus);
    default: return kNoAnswer;
    }
}
