// The mechanical condensate pump's part of the project calculation: flows
// through its four connections, motive steam use, back pressure, pressures
// and temperatures, and its answers to the steam network.
#include "components/pumps/CPumpCondensateMechanical.h"

#include "components/pumps/PumpFamily.h"
#include "model/connectors/SaturatedSteam.h"
#include "model/equipment/EquipmentCalc.h"
#include "model/update/CUpdateInfo.h"

#include <algorithm>

namespace {

enum : DWORD {
    UPD_InletMedium = 0x07080000,
    UPD_OutletMedium = 0x07090000,
    UPD_MaxSystemPressure = 0x070D0000,
    UPD_MaxOperatingPressure = 0x070E0000,
    UPD_SteamPressure = 0x07140000,
    UPD_SaturationTemperature = 0x07160000,
    UPD_SystemFlow = 0x08000000,
    UPD_ComponentFlowIn = 0x08010000,
    UPD_ComponentFlowOut = 0x08020000,
    UPD_PipeSize = 0x08050000,
    UPD_BackPressurePath = 0x08090000,
    UPD_CycleVolume = 0x080C0000,
    UPD_BackPressureInfo = 0x08170000,
};

constexpr double kNotApplicable = -998.0;
constexpr double kNotSet = -999.0;
constexpr double kFeetPerPsi = 2.3067;
constexpr double kGallonsPerCubicFoot = 7.48051948051948;
// Motive steam a pressure-powered pump uses per pound of condensate it moves.
constexpr double kMotiveSteamPerPound = 0.004;
// Without a rated discharge the pump empties at three times its filling rate.
constexpr double kDischargeToFillRatio = 3.0;
// What the pump adds over the return line's back pressure to empty.
constexpr double kDischargeMargin = 4.0;

DWORD* StatusOf(int& status)
{
    return reinterpret_cast<DWORD*>(&status);
}

// Saturated condensate at the standard atmosphere (0 psig).
CSaturatedSteamState AtmosphericState()
{
    CSaturatedSteamState state;
    if (!LookupSaturatedSteam(0.0, state)) {
        state.m_dTemperature = 212.0;
        state.m_dLiquidDensity = 59.8;
    }
    return state;
}

bool IsPressurisedReturn(BYTE medium)
{
    return medium == 6 || medium == 7;
}

}  // namespace

BOOL CPumpCondensateMechanical::HasInletFlow(int scenario) const
{
    return scenario >= 0 && scenario < m_ScenarioDataArray.GetSize() &&
           m_ScenarioDataArray[scenario].m_ComponentInletFlow > 0.0;
}

int CPumpCondensateMechanical::GetDesignScenario() const
{
    int design = 0;
    for (int i = 1; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        if (m_ScenarioDataArray[i].m_ComponentInletFlow > m_ScenarioDataArray[design].m_ComponentInletFlow)
            design = i;
    return design;
}

double CPumpCondensateMechanical::GetMaxOperatingPressure(int scenario) const
{
    const CScenarioData& s = m_ScenarioDataArray[scenario];
    if (s.m_MaxOperatingPressure != kNotApplicable && s.m_MaxOperatingPressure > s.m_EnteringPressure)
        return s.m_MaxOperatingPressure;
    return s.m_MotivePressure;
}

// --- passes ------------------------------------------------------------------------------------

void CPumpCondensateMechanical::PrepareNetworkTrace()
{
    m_InletFlowFromNetwork = m_MotivePressureFromNetwork = m_BackPressurePathPresent = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        InitScenarioData(i, TRUE);
        CScenarioData& s = m_ScenarioDataArray[i];
        if (!m_InletFlowFromNetwork) {
            CUpdateInfo info(UPD_SystemFlow, i, this, 0, 1);
            info.AddResult(0, &s.m_SystemInletFlow, StatusOf(s.m_SystemInletFlowStatus));
            pumpfamily::ProcessNow(m_pProject, info);
            m_InletFlowFromNetwork = (info.GetStatus(0) & UPDSTAT_Answered) ? 1 : 0;
        }
        if (!m_MotivePressureFromNetwork) {
            CUpdateInfo info(UPD_SteamPressure, i, this, 2);
            double pressure = s.m_MotivePressure;
            DWORD status = 0;
            info.AddResult(0, &pressure, &status);
            pumpfamily::ProcessNow(m_pProject, info);
            m_MotivePressureFromNetwork = (status & UPDSTAT_Answered) ? 1 : 0;
        }
        if (!m_BackPressurePathPresent) {
            CUpdateInfo info(UPD_BackPressurePath, i, this, 1);
            DWORD status = 0;
            info.AddResult(0, &s.m_BackPressureInfo, &status);
            pumpfamily::ProcessNow(m_pProject, info);
            m_BackPressurePathPresent = (status & UPDSTAT_Answered) ? 1 : 0;
        }
    }
}

void CPumpCondensateMechanical::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    auto* medium = new CUpdateInfo(UPD_InletMedium, -1, this, 0);
    medium->AddResult(0, &m_InletMedium, StatusOf(m_InletMediumStatus));
    PostUpdateInfo(medium);
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        InitScenarioData(i, TRUE);
        CScenarioData& s = m_ScenarioDataArray[i];
        if (m_BackPressurePathPresent) {
            auto* path = new CUpdateInfo(UPD_BackPressurePath, i, this, 1);
            path->AddResult(0, &s.m_BackPressureInfo, nullptr);
            PostUpdateInfo(path);
        }
        if (m_InletFlowFromNetwork) {
            auto* flow = new CUpdateInfo(UPD_SystemFlow, i, this, 0);
            flow->AddResult(0, &s.m_SystemInletFlow, StatusOf(s.m_SystemInletFlowStatus));
            PostUpdateInfo(flow);
        }
        auto* pressure = new CUpdateInfo(UPD_SteamPressure, i, this, 0);
        pressure->AddResult(0, &s.m_EnteringPressure, StatusOf(s.m_EnteringPressureStatus));
        PostUpdateInfo(pressure);
    }
}

void CPumpCondensateMechanical::CalcFlows(int scenario)
{
    CScenarioData& s = m_ScenarioDataArray[scenario];
    if (!m_InletFlowFromNetwork)
        s.m_SystemInletFlowStatus = 2;
    const int status = s.m_SystemInletFlowStatus;
    s.m_ComponentInletFlow = s.m_FlowPortion * s.m_SystemInletFlow;
    s.m_ComponentInletFlowStatus = status | 2;
    const double density = AtmosphericState().m_dLiquidDensity;
    CalcGpmFromMassFlow(s.m_ComponentInletFlowVolume, s.m_ComponentInletFlow, density);
    if (m_AverageDischargeFlowMass > 0.0) {
        if (s.m_ComponentInletFlow <= 0.0) {
            s.m_SystemOutletFlow = s.m_ComponentOutletFlow = s.m_ComponentOutletFlowVolume = 0.0;
        } else {
            s.m_SystemOutletFlow = s.m_ComponentOutletFlow = m_AverageDischargeFlowMass;
            s.m_ComponentOutletFlowVolume = m_AverageDischargeFlow;
        }
        s.m_SystemOutletFlowStatus = s.m_ComponentOutletFlowStatus = s.m_ComponentInletFlowStatus | 2;
    } else {
        s.m_SystemOutletFlow = kDischargeToFillRatio * s.m_SystemInletFlow;
        s.m_SystemOutletFlowStatus = status;
        s.m_ComponentOutletFlow = kDischargeToFillRatio * s.m_ComponentInletFlow;
        s.m_ComponentOutletFlowStatus = s.m_ComponentInletFlowStatus;
        s.m_ComponentOutletFlowVolume = kDischargeToFillRatio * s.m_ComponentInletFlowVolume;
    }
    s.m_SystemMotiveFlow = kMotiveSteamPerPound * s.m_SystemInletFlow;
    s.m_ComponentMotiveFlow = kMotiveSteamPerPound * s.m_SystemInletFlow * s.m_FlowPortion;
    s.m_SystemMotiveFlowStatus = s.m_ComponentMotiveFlowStatus = status | 2;
}

void CPumpCondensateMechanical::CalcPressures(int scenario)
{
    CScenarioData& s = m_ScenarioDataArray[scenario];
    int b = 2;
    if (m_BackPressurePathPresent) {
        s.m_SystemBackPressure = s.m_BackPressureInfo.GetBackPressure();
        b = s.m_BackPressureInfo.GetStatus();
    }
    int u;
    if (s.m_ComponentInletFlow > 0.0) {
        s.m_TotalBackPressure = s.m_SystemBackPressure + m_VerticalLiftPressure;
        u = b | 2 | s.m_ComponentInletFlowStatus;
    } else {
        s.m_TotalBackPressure = 0.0;
        u = s.m_ComponentInletFlowStatus;
    }
    if (!IsPressurisedReturn(m_InletMedium) && m_BackPressurePathPresent) {
        if (s.m_EnteringPressure == kNotApplicable) {
            s.m_LeavingPressure = kNotApplicable;
            s.m_LeavingPressureStatus = s.m_EnteringPressureStatus | m_InletMediumStatus;
        } else {
            s.m_LeavingPressure = s.m_EnteringPressure - s.m_ComponentTotalPressureDrop;
            s.m_LeavingPressureStatus = s.m_EnteringPressureStatus | m_InletMediumStatus | 2;
        }
    } else {
        s.m_LeavingPressure = s.m_TotalBackPressure + kDischargeMargin;
        s.m_LeavingPressureStatus = m_InletMediumStatus | u | 2;
    }
}

void CPumpCondensateMechanical::Calculate()
{
    CComponent::Calculate();
    m_VerticalLiftPressure = m_VerticalLift / kFeetPerPsi;
    const double density = AtmosphericState().m_dLiquidDensity;
    // gpm to lb/h: ft3/min x lb/ft3 x 60 min/h.
    m_AverageDischargeFlowMass = density * 60.0 * m_AverageDischargeFlow / 7.48;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CalcFlows(i);
        CScenarioData& s = m_ScenarioDataArray[i];
        s.m_ComponentTotalPressureDrop = s.m_ComponentPressureDrop + s.m_OtherPressureDrop;
        CalcPressures(i);
        s.m_TotalBackPressure =
            s.m_ComponentInletFlow != 0.0 ? s.m_BackPressureInfo.GetBackPressure() + m_VerticalLiftPressure : 0.0;
    }
    if (m_AverageDischargeFlow <= 0.0 || m_ScenarioDataArray.GetSize() == 0) {
        m_CycleVolume = 0.0;
        m_CycleVolumeStatus = 2;
    } else {
        const CScenarioData& d = m_ScenarioDataArray[GetDesignScenario()];
        m_CycleVolume = m_DischargePerCycle / m_AverageDischargeFlow * d.m_ComponentInletFlowVolume;
        m_CycleVolumeStatus = 2;
        for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
            m_CycleVolumeStatus |= m_ScenarioDataArray[i].m_ComponentInletFlowStatus;
    }
}

void CPumpCondensateMechanical::FinishCalculation()
{
    CComponent::FinishCalculation();
    const double atmosphericSaturation = AtmosphericState().m_dTemperature;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CalcPressures(i);
        CScenarioData& s = m_ScenarioDataArray[i];
        CUpdateInfo maxPressure(UPD_MaxOperatingPressure, i, this, 0);
        maxPressure.AddResult(0, &s.m_MaxOperatingPressure, nullptr);
        pumpfamily::ProcessNow(m_pProject, maxPressure);
        if (m_MotivePressureFromNetwork) {
            CUpdateInfo motive(UPD_SteamPressure, i, this, 2);
            motive.AddResult(0, &s.m_MotivePressure, nullptr);
            pumpfamily::ProcessNow(m_pProject, motive);
        }
        CUpdateInfo entering(UPD_SaturationTemperature, i, this);
        entering.AddSource(&s.m_EnteringPressure, nullptr);
        entering.AddResult(0, &s.m_EnteringTemperature, nullptr);
        pumpfamily::ProcessNow(m_pProject, entering);
        if (!IsPressurisedReturn(m_InletMedium) && m_BackPressurePathPresent) {
            CUpdateInfo leaving(UPD_SaturationTemperature, i, this);
            leaving.AddSource(&s.m_LeavingPressure, nullptr);
            leaving.AddResult(0, &s.m_LeavingTemperature, StatusOf(s.m_LeavingTemperatureStatus));
            pumpfamily::ProcessNow(m_pProject, leaving);
        } else {
            s.m_LeavingTemperature = atmosphericSaturation;
        }
        s.m_TemperatureChange = (s.m_LeavingTemperature != kNotSet && s.m_EnteringTemperature != kNotSet)
                                    ? s.m_LeavingTemperature - s.m_EnteringTemperature
                                    : 0.0;
    }
    double* sizes[] = {&m_PipeSizeCondensateIn, &m_PipeSizeCondensateOut, &m_PipeSizeMotive, &m_PipeSizeExhaust};
    for (int k = 0; k < 4; ++k) {
        CUpdateInfo size(UPD_PipeSize, -1, this, k);
        size.AddResult(0, sizes[k], nullptr);
        pumpfamily::ProcessNow(m_pProject, size);
    }
    CUpdateInfo system(UPD_MaxSystemPressure, -1, this, 0, 1);
    system.AddResult(0, &m_MaxSystemPressure, nullptr);
    pumpfamily::ProcessNow(m_pProject, system);
}

void CPumpCondensateMechanical::OnUpdateCode(DWORD code, int scenario)
{
    const bool one = scenario >= 0 && scenario < m_ScenarioDataArray.GetSize();
    if (one && (code == UPD_SteamPressure || code == UPD_BackPressurePath))
        CalcPressures(scenario);
    else if (one && code == UPD_ComponentFlowOut)
        CalcFlows(scenario);
    else
        CComponent::OnUpdateCode(code, scenario);
}

// --- answers -----------------------------------------------------------------------------------

int CPumpCondensateMechanical::QueryValue(void* out, DWORD code, int scenario, int position)
{
    const int index = scenario < 0 ? 0 : scenario;
    if (index >= m_ScenarioDataArray.GetSize())
        return CComponent::QueryValue(out, code, scenario, position);
    CScenarioData& s = m_ScenarioDataArray[index];
    auto setDouble = [out](double v) {
        if (out)
            *static_cast<double*>(out) = v;
    };
    switch (code) {
    case UPD_InletMedium:
    case UPD_OutletMedium: {
        static constexpr BYTE kMedia[] = {0, 5, 2, 4};
        if (position < 0 || position > 3 || position == 0)
            return 8;
        BYTE medium = kMedia[position];
        if (position == 1 && m_InletMedium >= 6 && m_InletMedium <= 10)
            medium = 9;
        if (out)
            *static_cast<BYTE*>(out) = medium;
        return position == 1 ? m_InletMediumStatus : 2;
    }
    case UPD_MaxOperatingPressure:
        if (position == 0 || position == 2)
            return 8;
        break;
    case UPD_SteamPressure:
        if (position == 0)
            return 8;
        if (position == 1) {
            setDouble(s.m_LeavingPressure);
            return s.m_LeavingPressureStatus;
        }
        if (position == 3) {
            if (s.m_EnteringPressure == kNotApplicable) {
                setDouble(kNotApplicable);
                return s.m_EnteringPressureStatus;
            }
            setDouble(s.m_EnteringPressure - s.m_ComponentTotalPressureDrop);
            return s.m_EnteringPressureStatus | 2;
        }
        break;
    case UPD_SystemFlow:
        if (position == 1) {
            setDouble(s.m_SystemInletFlow);
            return s.m_SystemInletFlowStatus;
        }
        if (position == 2) {
            setDouble(s.m_SystemMotiveFlow);
            return s.m_SystemMotiveFlowStatus;
        }
        return 8;
    case UPD_ComponentFlowIn:
    case UPD_ComponentFlowOut:
        if (position == 1) {
            setDouble(s.m_ComponentOutletFlow);
            return s.m_ComponentOutletFlowStatus;
        }
        if (position == 2) {
            setDouble(s.m_ComponentMotiveFlow);
            return s.m_ComponentMotiveFlowStatus;
        }
        return 8;
    case UPD_CycleVolume:
        setDouble(m_CycleVolume);
        return m_CycleVolumeStatus;
    case UPD_BackPressureInfo:
        if (!m_BackPressurePathPresent)
            return 8;
        if (out)
            *static_cast<CSteamBackPressureInfo**>(out) = &s.m_BackPressureInfo;
        return 2;
    default:
        break;
    }
    return CComponent::QueryValue(out, code, scenario, position);
}

// --- input check ---------------------------------------------------------------------------

void CPumpCondensateMechanical::CheckSelectionInput()
{
    m_SelectionStatus = Selection_None;
    if ((m_UseMaxFillingHead & 0x01) && m_MaxFillingHead <= 0.0) {
        m_SelectionStatus = static_cast<int>(0x80000010u);
        return;
    }
    bool anyFlow = false;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        anyFlow = anyFlow || HasInletFlow(i);
    if (!anyFlow) {
        m_SelectionStatus = static_cast<int>(0x80000001u);
        return;
    }
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        if (!HasInletFlow(i))
            continue;
        const CScenarioData& s = m_ScenarioDataArray[i];
        if (s.m_TotalBackPressure == kNotApplicable) {
            m_SelectionStatus = static_cast<int>(0x80000007u);
            return;
        }
        if (s.m_MotivePressure == kNotApplicable) {
            m_SelectionStatus = static_cast<int>(0x8000000Au);
            return;
        }
    }
}
