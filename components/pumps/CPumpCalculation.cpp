// The pump's part of the project calculation: the requests it makes of its
// system, the per-scenario head, pressure and power arithmetic, and the
// answers it gives to the objects that ask it.
#include "components/pumps/CPump.h"

#include "components/pumps/PumpFamily.h"
#include "model/display/CProjectServices.h"
#include "model/equipment/EquipmentAirCalc.h"
#include "model/equipment/CEquipmentServices.h"
#include "model/paths/CNetworkPathServices.h"
#include "model/project/CProject.h"
#include "model/update/CUpdateInfo.h"

#include <algorithm>

namespace {

// Update codes the pump asks and answers.
enum : DWORD {
    UPD_MotorSupply = 0x00060000,
    UPD_HydronicFlowPortion = 0x030B0000,
    UPD_HydronicSystemPressure = 0x03080000,
    UPD_Fluid = 0x05000000,
    UPD_HydronicMaxTemperature = 0x05020000,
    UPD_HydronicMinTemperature = 0x05030000,
    UPD_HydronicSpecificGravity = 0x05080000,
    UPD_HydronicSystemFlow = 0x06000000,
    UPD_HydronicComponentFlowIn = 0x06020000,
    UPD_HydronicComponentFlowOut = 0x06030000,
    UPD_HydronicVolume = 0x060D0000,
    UPD_HydronicVolumeList = 0x060E0000,
    UPD_HydronicPipeSize = 0x06110000,
    UPD_DomesticRecirculationA = 0x09040000,
    UPD_DomesticRecirculationB = 0x09050000,
    UPD_DomesticRecirculationC = 0x09060000,
    UPD_DomesticSystemPressure = 0x09090000,
    UPD_DomesticFlowPortion = 0x090C0000,
    UPD_DomesticMaxTemperature = 0x0A010000,
    UPD_DomesticMinTemperature = 0x0A020000,
    UPD_DomesticAvailablePressure = 0x0A030000,
    UPD_DomesticRequiredPressure = 0x0A040000,
    UPD_DomesticSpecificGravity = 0x0A090000,
    UPD_DomesticRecirculationFlow = 0x0B000000,
    UPD_DomesticSystemFlow = 0x0B010000,
    UPD_DomesticRecirculationSystemFlow = 0x0B020000,
    UPD_DomesticComponentFlowIn = 0x0B040000,
    UPD_DomesticComponentFlowOut = 0x0B050000,
    UPD_DomesticVolume = 0x0B100000,
    UPD_DomesticVolumeList = 0x0B110000,
    UPD_DomesticPipeSize = 0x0B140000,
};

constexpr double kNotApplicable = -998.0;
constexpr double kNotSet = -999.0;
// ft of water per psi.
constexpr double kFeetPerPsi = 2.3067;

DWORD* StatusOf(int& status)
{
    return reinterpret_cast<DWORD*>(&status);
}

// The default cold start temperature of a scenario: its design temperature,
// at most 50 degF, and not below the fluid's floor (water 35 degF; glycols by
// concentration, none from 40 %).
double DefaultColdStartTemperature(double design, const CFluid& fluid)
{
    double t = std::min(design, 50.0);
    double floor = 35.0;
    bool hasFloor = true;
    if (fluid.IsGlycol()) {
        const double c = fluid.GetConcentration();
        if (c < 0.1)
            floor = 35.0;
        else if (c < 0.2)
            floor = 22.0;
        else if (c < 0.3)
            floor = 10.0;
        else if (c < 0.4)
            floor = -15.0;
        else
            hasFloor = false;
    }
    if (hasFloor && t < floor)
        t = floor;
    return t;
}

}  // namespace

int CPump::GetDesignScenario() const
{
    int design = 0;
    for (int i = 1; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        if (m_ScenarioDataArray[i].m_Flow > m_ScenarioDataArray[design].m_Flow)
            design = i;
    return design;
}

double CPump::GetDesignFlow() const
{
    return m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[GetDesignScenario()].m_Flow : 0.0;
}

double CPump::GetDesignHead() const
{
    return m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[GetDesignScenario()].m_HeadLoss : 0.0;
}

BOOL CPump::HasFlow(int scenario) const
{
    return scenario >= 0 && scenario < m_ScenarioDataArray.GetSize() && m_ScenarioDataArray[scenario].m_Flow > 0.0;
}

// --- first pass ------------------------------------------------------------------------------

void CPump::PrepareCalculation()
{
    CComponent::PrepareCalculation();
    m_ServedObject = nullptr;
    const bool domestic = m_Medium == PUMP_MEDIUM_DOMESTIC;
    if (domestic && m_IsRecirculation) {
        auto* info = new CUpdateInfo(UPD_DomesticRecirculationFlow, -1, this, 1);
        info->AddResult(0, &m_RecirculationFlow, StatusOf(m_RecirculationFlowStatus));
        PostUpdateInfo(info);
    }
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        InitScenarioData(i, TRUE);
        CScenarioData& s = m_ScenarioDataArray[i];
        if (m_Medium == PUMP_MEDIUM_HYDRONIC) {
            auto* info = new CUpdateInfo(UPD_HydronicSystemFlow, i, this, 0, 1);
            info->AddResult(0, &s.m_SystemFlow, StatusOf(s.m_SystemFlowStatus));
            PostUpdateInfo(info);
        } else if (domestic) {
            if (!m_IsRecirculation) {
                auto* info = new CUpdateInfo(UPD_DomesticSystemFlow, i, this, 0, 1);
                info->AddResult(0, &s.m_SystemFlow, StatusOf(s.m_SystemFlowStatus));
                PostUpdateInfo(info);
            }
            auto* available = new CUpdateInfo(UPD_DomesticAvailablePressure, i, this, 0);
            available->AddResult(0, &s.m_SuctionAvailablePressure, StatusOf(s.m_SuctionAvailablePressureStatus));
            PostUpdateInfo(available);
            auto* required = new CUpdateInfo(UPD_DomesticRequiredPressure, i, this, 1);
            required->AddResult(0, &s.m_DischargeRequiredPressure, StatusOf(s.m_DischargeRequiredPressureStatus));
            PostUpdateInfo(required);
        }
    }
}

// --- arithmetic ------------------------------------------------------------------------------

void CPump::UpdateFlow(int scenario)
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return;
    CScenarioData& s = m_ScenarioDataArray[scenario];
    if (m_IsRecirculation) {
        s.m_SystemFlow = std::max(s.m_EnteredFlow, m_RecirculationFlow);
        s.m_SystemFlowStatus = m_RecirculationFlowStatus | 2;
    }
    if (s.m_FlowPortion == 0.0) {
        s.m_Flow = 0.0;
        s.m_FlowStatus = 2;
    } else {
        s.m_Flow = s.m_SystemFlow * s.m_FlowPortion;
        s.m_FlowStatus = s.m_SystemFlowStatus | 2;
    }
}

void CPump::CalculateHydronic(CScenarioData& s)
{
    s.m_LocalHeadLoss = s.m_BalancingValveHeadLoss + s.m_ControlValveHeadLoss + s.m_VenturiHeadLoss +
                        s.m_MiscValvesHeadLoss + s.m_SuctionDiffuserHeadLoss + s.m_OtherHeadLoss;
    if (s.m_Flow > 0.0) {
        s.m_MajorComponentsHeadLoss = s.m_HeadInfo.GetMajorEquipmentHead();
        s.m_MinorComponentsHeadLoss = s.m_HeadInfo.GetOtherComponentHead();
        s.m_PipingHeadLoss = s.m_HeadInfo.GetConnectorHead();
    } else {
        s.m_MajorComponentsHeadLoss = s.m_MinorComponentsHeadLoss = s.m_PipingHeadLoss = 0.0;
    }
    const BOOL glycolFactorOff = m_pProject && (m_pProject->GetFlags() & ProjectFlag_NoGlycolFriction) != 0;
    s.m_FluidHeadLossFactor = GetGlycolFrictionFactor(m_Fluid, s.m_MinSystemTemperature, glycolFactorOff);
    s.m_ColdStartFactor =
        GetColdFluidPressureDropFactor((m_Flags & PF_COLD_START) != 0, m_Fluid, s.m_MinSystemTemperature,
                                       s.m_ColdStartTemperature, std::max(m_SuctionPipeSize, m_DischargePipeSize));
    s.m_HeadLoss = GetPumpHead(s);
}

double GetPumpHead(const CPump::CScenarioData& s)
{
    // The pump's own local items reach the total through the minor
    // components of its path: the pump answers them to the path. Only the
    // major equipment's losses are rated for water and take the fluid factor.
    return (s.m_MajorComponentsHeadLoss * s.m_FluidHeadLossFactor + s.m_MinorComponentsHeadLoss + s.m_PipingHeadLoss) *
           s.m_ColdStartFactor;
}

void CPump::CalculateDomestic(int scenario, CScenarioData& s)
{
    s.m_LocalPressureDrop = s.m_BalancingValvePressureDrop + s.m_ControlValvePressureDrop + s.m_VenturiPressureDrop +
                            s.m_MiscValvesPressureDrop + s.m_SuctionDiffuserPressureDrop + s.m_OtherPressureDrop;
    s.m_LocalPressureDropTotal = s.m_LocalPressureDrop;
    s.m_RequiredPressureDeficiency = 0.0;
    int status = 2;
    if (m_IsRecirculation) {
        if (s.m_Flow > 0.0) {
            s.m_MajorComponentsPressureDrop = s.m_PressureDropInfo.GetMajorEquipmentDrop();
            s.m_MinorComponentsPressureDrop = s.m_PressureDropInfo.GetOtherComponentDrop() + s.m_LocalPressureDropTotal;
            s.m_PipingPressureDrop = s.m_PressureDropInfo.GetConnectorDrop();
        } else {
            s.m_MajorComponentsPressureDrop = s.m_MinorComponentsPressureDrop = s.m_PipingPressureDrop = 0.0;
        }
    } else {
        s.m_MajorComponentsPressureDrop = s.m_PipingPressureDrop = 0.0;
        s.m_MinorComponentsPressureDrop = s.m_Flow > 0.0 ? s.m_LocalPressureDropTotal : 0.0;
        if (s.m_SuctionAvailablePressure != kNotApplicable && s.m_DischargeRequiredPressure != kNotApplicable &&
            s.m_DischargeRequiredPressure > s.m_SuctionAvailablePressure)
            s.m_RequiredPressureDeficiency =
                s.m_DischargeRequiredPressure - s.m_SuctionAvailablePressure - s.m_LocalPressureDropTotal;
        status = s.m_DischargeRequiredPressureStatus | s.m_SuctionAvailablePressureStatus | 2;
    }
    s.m_PressureDrop = s.m_MinorComponentsPressureDrop + s.m_MajorComponentsPressureDrop + s.m_PipingPressureDrop +
                       s.m_RequiredPressureDeficiency;
    s.m_PressureDropStatus = status;
    s.m_HeadLoss = s.m_PressureDrop * kFeetPerPsi;
    UpdateDomesticPressures(scenario);
}

void CPump::UpdateDomesticPressures(int scenario)
{
    if (scenario < 0 || scenario >= m_ScenarioDataArray.GetSize())
        return;
    CScenarioData& s = m_ScenarioDataArray[scenario];
    if (s.m_SuctionAvailablePressure == kNotApplicable) {
        s.m_DischargeAvailablePressure = kNotApplicable;
        s.m_DischargeAvailablePressureStatus = s.m_SuctionAvailablePressureStatus;
    } else {
        s.m_DischargeAvailablePressure = s.m_SuctionAvailablePressure + s.m_PressureDrop;
        s.m_DischargeAvailablePressureStatus = s.m_SuctionAvailablePressureStatus | s.m_PressureDropStatus;
    }
    if (s.m_DischargeRequiredPressure == kNotApplicable) {
        s.m_SuctionRequiredPressure = kNotApplicable;
        s.m_SuctionRequiredPressureStatus = s.m_DischargeRequiredPressureStatus;
    } else {
        s.m_SuctionRequiredPressure = s.m_DischargeRequiredPressure - s.m_PressureDrop;
        s.m_SuctionRequiredPressureStatus = s.m_DischargeRequiredPressureStatus | s.m_PressureDropStatus;
    }
}

void CPump::Calculate()
{
    CComponent::Calculate();
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        UpdateFlow(i);
        CScenarioData& s = m_ScenarioDataArray[i];
        if (m_Medium == PUMP_MEDIUM_HYDRONIC)
            CalculateHydronic(s);
        else if (m_Medium == PUMP_MEDIUM_DOMESTIC)
            CalculateDomestic(i, s);
    }
    m_EstimatedBrakeHorsepower = 0.0;
    if (m_ScenarioDataArray.GetSize() && m_Efficiency != 0.0) {
        const CScenarioData& d = m_ScenarioDataArray[GetDesignScenario()];
        // Water horsepower: gpm x ft x SG / 3960, over the pump efficiency.
        m_EstimatedBrakeHorsepower = d.m_HeadLoss * d.m_Flow * d.m_SpecificGravity / (m_Efficiency * 3960.0);
    }
    m_VariableSpeedDrive.Calculate();
}

void CPump::OnUpdateCode(DWORD updateCode, int scenario)
{
    if (updateCode == UPD_HydronicSystemFlow && scenario >= 0)
        UpdateFlow(scenario);
    else
        CComponent::OnUpdateCode(updateCode, scenario);
}

// --- final pass ------------------------------------------------------------------------------

void CPump::UpdateMotorSupply()
{
    if (m_Flags & PF_USER_VOLTPHASE)
        return;
    CUpdateInfo info(UPD_MotorSupply, -1, this);
    info.AddSource(&m_MotorSize, nullptr);
    info.AddResult(0, &m_VoltPhase, nullptr);
    pumpfamily::ProcessNow(m_pProject, info);
}

void CPump::UpdateHostLocation()
{
    m_HostLocation.Empty();
    if ((m_Flags & PF_PAIRVANE) && m_ServedObject)
        m_HostLocation = m_ServedObject->GetIdentification(-1);
    else if (m_HostHeatSourceSink)
        m_HostLocation = m_HostHeatSourceSink->GetIdentification(-1);
}

void CPump::SetDefaultColdStartTemperatures()
{
    if (!(m_Flags & PF_USER_FLUID)) {
        CUpdateInfo info(UPD_Fluid, -1, this, 0);
        info.AddResult(0, &m_Fluid, nullptr);
        pumpfamily::ProcessNow(m_pProject, info);
    }
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        double design = 50.0;
        if (project && i < project->GetScenarioCount()) {
            const double dryBulb = project->GetScenarioData(i).m_Outdoor.GetDryBulb();
            if (dryBulb > kNotSet)
                design = dryBulb;
        }
        m_ScenarioDataArray[i].m_ColdStartTemperature = DefaultColdStartTemperature(design, m_Fluid);
    }
}

void CPump::FinishCalculation()
{
    CComponent::FinishCalculation();
    UpdateMotorSupply();
    UpdateHostLocation();
    // A hosted pump is not in the component list: it has no system of its own.
    if (!IsInProject()) {
        UpdateDriveFromSelection();
        return;
    }
    const bool hydronic = m_Medium == PUMP_MEDIUM_HYDRONIC;
    const bool domestic = m_Medium == PUMP_MEDIUM_DOMESTIC;
    if (hydronic) {
        if (!(m_Flags & PF_USER_FLUID)) {
            CUpdateInfo info(UPD_Fluid, -1, this, 0);
            info.AddResult(0, &m_Fluid, nullptr);
            pumpfamily::ProcessNow(m_pProject, info);
        }
    }
    if (hydronic || domestic) {
        const DWORD pipeCode = hydronic ? UPD_HydronicPipeSize : UPD_DomesticPipeSize;
        CUpdateInfo suction(pipeCode, -1, this, 0);
        suction.AddResult(0, &m_SuctionPipeSize, nullptr);
        pumpfamily::ProcessNow(m_pProject, suction);
        CUpdateInfo discharge(pipeCode, -1, this, 1);
        discharge.AddResult(0, &m_DischargePipeSize, nullptr);
        pumpfamily::ProcessNow(m_pProject, discharge);
        CUpdateInfo pressure(hydronic ? UPD_HydronicSystemPressure : UPD_DomesticSystemPressure, -1, this, 1);
        pressure.AddResult(0, &m_SystemPressure, nullptr);
        pumpfamily::ProcessNow(m_pProject, pressure);
        if (hydronic && !(m_Flags & PF_COLD_START))
            SetDefaultColdStartTemperatures();
    }
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()) && (hydronic || domestic); ++i) {
        CScenarioData& s = m_ScenarioDataArray[i];
        CUpdateInfo maxT(hydronic ? UPD_HydronicMaxTemperature : UPD_DomesticMaxTemperature, i, this, 0);
        maxT.AddResult(0, &s.m_MaxSystemTemperature, nullptr);
        pumpfamily::ProcessNow(m_pProject, maxT);
        CUpdateInfo minT(hydronic ? UPD_HydronicMinTemperature : UPD_DomesticMinTemperature, i, this, 0);
        minT.AddResult(0, &s.m_MinSystemTemperature, nullptr);
        pumpfamily::ProcessNow(m_pProject, minT);
        // Specific gravity at the coldest the fluid gets: the lower cold
        // start temperature when the pump is sized for a cold start.
        double t = s.m_MinSystemTemperature;
        if (hydronic && (m_Flags & PF_COLD_START) && s.m_ColdStartTemperature < t)
            t = s.m_ColdStartTemperature;
        CUpdateInfo sg(hydronic ? UPD_HydronicSpecificGravity : UPD_DomesticSpecificGravity, i, this);
        if (hydronic)
            sg.AddSource(&m_Fluid, nullptr);
        sg.AddSource(&t, nullptr);
        sg.AddResult(0, &s.m_SpecificGravity, nullptr);
        pumpfamily::ProcessNow(m_pProject, sg);
    }
    UpdateDriveFromSelection();
}

// --- answers ---------------------------------------------------------------------------------

int CPump::QueryValue(void* out, DWORD code, int scenario, int position)
{
    if (m_ScenarioDataArray.GetSize() == 0)
        return CComponent::QueryValue(out, code, scenario, position);
    const int index = scenario < 0 ? 0 : scenario;
    if (index >= m_ScenarioDataArray.GetSize())
        return CComponent::QueryValue(out, code, scenario, position);
    CScenarioData& s = m_ScenarioDataArray[index];
    auto setDouble = [out](double v) {
        if (out)
            *static_cast<double*>(out) = v;
    };
    const bool domestic = m_Medium == PUMP_MEDIUM_DOMESTIC;
    const bool recirculationPump = m_IsRecirculation != FALSE;
    switch (code) {
    case UPD_HydronicFlowPortion:
    case UPD_DomesticFlowPortion:
        setDouble(s.m_FlowPortion);
        return 2;
    case UPD_Fluid:
        if (m_Flags & PF_USER_FLUID) {
            if (out)
                *static_cast<CFluid*>(out) = m_Fluid;
            return 2;
        }
        break;
    case UPDATE_HydronicFlow:
        if (m_Medium == PUMP_MEDIUM_HYDRONIC) {
            setDouble(s.m_SystemFlow);
            return s.m_SystemFlowStatus;
        }
        break;
    case UPD_HydronicComponentFlowIn:
    case UPD_HydronicComponentFlowOut:
    case UPD_DomesticComponentFlowIn:
    case UPD_DomesticComponentFlowOut:
        setDouble(s.m_Flow);
        return s.m_FlowStatus;
    case UPDATE_HydronicHead:
        setDouble(s.m_Flow == 0.0 ? 0.0 : s.m_LocalHeadLoss);
        return s.m_FlowStatus | 2;
    case UPDATE_HydronicCriticalPath:
        if (s.m_Flow != 0.0 && out) {
            auto* list = static_cast<CMyPtrArray<CQueryObjectItem>*>(out);
            auto add = [this, list](const CString& text, double value) {
                auto* item = new CQueryObjectItem;
                item->m_pObject = this;
                item->m_description = text;
                item->m_kind = 0.0;
                item->m_value = value;
                list->Add(item);
            };
            add("Balancing Valve", s.m_BalancingValveHeadLoss);
            add("Control Valve", s.m_ControlValveHeadLoss);
            add("Venturi", s.m_VenturiHeadLoss);
            add("Miscellaneous Valves", s.m_MiscValvesHeadLoss);
            if (PumpTypeAllowsSuctionSideDiffuser(m_Type) || PumpTypeAllowsDischargeSideDiffuser(m_Type))
                add("Suction Diffuser", s.m_SuctionDiffuserHeadLoss);
            if (s.m_OtherHeadLoss != 0.0 || !m_OtherHeadLossName.IsEmpty())
                add(m_OtherHeadLossName, s.m_OtherHeadLoss);
        }
        return s.m_FlowStatus | 2;
    case UPD_HydronicVolume:
    case UPD_DomesticVolume:
        setDouble(m_FluidVolume);
        return 2;
    case UPD_HydronicVolumeList:
    case UPD_DomesticVolumeList:
        if (out) {
            auto* item = new CQueryObjectItem;
            item->m_pObject = this;
            item->m_description = "Pump";
            item->m_value = m_FluidVolume;
            static_cast<CMyPtrArray<CQueryObjectItem>*>(out)->Add(item);
        }
        return 2;
    case UPDATE_HydronicHeadInfo:
        if (m_Medium == PUMP_MEDIUM_HYDRONIC) {
            if (out)
                *static_cast<CHydronicHeadInfo**>(out) = &s.m_HeadInfo;
            return 2;
        }
        break;
    case UPD_DomesticRecirculationA:
    case UPD_DomesticRecirculationB:
    case UPD_DomesticRecirculationC:
        if (domestic && recirculationPump) {
            if (out)
                *static_cast<BYTE*>(out) = 3;
            return 2;
        }
        return 8;
    case UPD_DomesticAvailablePressure:
        if (position != 1)
            return 8;
        setDouble(s.m_Flow == 0.0 ? kNotApplicable : s.m_DischargeAvailablePressure);
        return s.m_DischargeAvailablePressureStatus | s.m_FlowStatus;
    case UPD_DomesticRequiredPressure:
        if (position != 0)
            return 8;
        setDouble(s.m_Flow == 0.0 ? kNotApplicable : s.m_SuctionRequiredPressure);
        return s.m_SuctionRequiredPressureStatus | s.m_FlowStatus;
    case UPD_DomesticSystemFlow:
        if (recirculationPump) {
            setDouble(s.m_SystemFlow);
            return s.m_SystemFlowStatus;
        }
        break;
    case UPD_DomesticRecirculationSystemFlow:
        if (recirculationPump) {
            setDouble(s.m_SystemFlow);
            return s.m_SystemFlowStatus;
        }
        return 8;
    case UPDATE_DomesticPressure:
        if (domestic && recirculationPump) {
            setDouble(s.m_SystemFlow);
            return s.m_SystemFlowStatus;
        }
        break;
    case UPDATE_DomesticInfo:
        if (domestic && recirculationPump) {
            if (out)
                *static_cast<CDomesticPressureDropInfo**>(out) = &s.m_PressureDropInfo;
            return 2;
        }
        break;
    default:
        break;
    }
    return CComponent::QueryValue(out, code, scenario, position);
}

void CPump::GetAssociatedObjects(CObArray& objects)
{
    if (m_Medium != PUMP_MEDIUM_HYDRONIC && m_Medium != PUMP_MEDIUM_DOMESTIC)
        return;
    objects.Add(this);
    CMyArray<CProjectDispObj*> found;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i) {
        const CScenarioData& s = m_ScenarioDataArray[i];
        if (s.m_Flow == 0.0)
            continue;
        if (m_Medium == PUMP_MEDIUM_HYDRONIC)
            s.m_HeadInfo.GetPathObjects(found);
        else if (m_IsRecirculation)
            s.m_PressureDropInfo.GetPathObjects(found);
    }
    for (INT_PTR k = 0; k < found.GetSize(); ++k) {
        bool listed = false;
        for (INT_PTR j = 0; j < objects.GetSize() && !listed; ++j)
            listed = objects[j] == found[k];
        if (found[k] && !listed)
            objects.Add(found[k]);
    }
}
