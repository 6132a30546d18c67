// The pump's selection from the co-maker's pump catalogue: the request built
// from the calculated scenarios, the input check, the run through the pump
// plug-in, the rule that picks one candidate and its copy into the pump.
#include "components/pumps/CPump.h"

#include "components/pumps/PumpFamily.h"
#include "model/component/CComponentServices.h"
#include "model/display/CProjectServices.h"
#include "model/project/CProject.h"

#include <cmath>
#include <cstring>

namespace {

// Statuses the pump's check and the pump plug-in give, with their texts.
constexpr pumpfamily::SStatusText kPumpStatusTexts[] = {
    {0x80000000, "Type is not selectable."},
    {0x80000001, "IFC is not selectable."},
    {0x80000002, "3 speed is not selectable."},
    {0x80000003, "Variable speed is not selectable."},
    {0x80000004, "Flanges are not selectable."},
    {0x80000005, "Flange connection type is not selectable."},
    {0x80000006, "Flow is invalid."},
    {0x80000007, "Flow is below the minimum accepted value."},
    {0x80000008, "Flow is above the maximum accepted value."},
    {0x80000009, "Head loss is invalid."},
    {0x8000000A, "Head loss is below the minimum accepted value."},
    {0x8000000B, "Head loss is above the maximum accepted value."},
    {0x8000000C, "Fluid type is invalid."},
    {0x8000000D, "Secondary fluid concentration is invalid."},
    {0x8000000E, "Secondary fluid concentration is below the minimum accepted value."},
    {0x8000000F, "Secondary fluid concentration is above the maximum accepted value."},
    {0x80000010, "Maximum system temperature is invalid."},
    {0x80000011, "Maximum system temperature is below the minimum accepted value."},
    {0x80000012, "Maximum system temperature is above the maximum accepted value."},
    {0x80000013, "Motor speed is not selectable."},
    {0x80000014, "Multiple scenario flow differential is above the maximum accepted value."},
    {0x80000015, "Multiple scenario head loss differential is above the maximum accepted value."},
    {0x80000016, "Construction type is not selectable."},
    {0x80000017, "Motor cycles is not selectable."},
    {0x80000018, "Suction side suction diffuser is not selectable."},
    {0x80000019, "Discharge side suction diffuser is not selectable."},
    {0x8000001A, "Suction side suction diffuser connection type is not selectable."},
    {0x8000001B, "Discharge side suction diffuser connection type is not selectable."},
    {0x8000001C, "Suction side pipe size is invalid."},
    {0x8000001D, "Suction side pipe size is below the minimum accepted value."},
    {0x8000001E, "Suction side pipe size is above the maximum accepted value."},
    {0x8000001F, "Discharge side pipe size is invalid."},
    {0x80000020, "Discharge side pipe size is below the minimum accepted value."},
    {0x80000021, "Discharge side pipe size is above the maximum accepted value."},
    {0x80000022, "Minimum system temperature is below the minimum accepted value."},
    {0x80000023, "Medium is not selectable."},
};

enum : DWORD {
    STATUS_TYPE = 0x80000000,
    STATUS_FLOW = 0x80000006,
    STATUS_HEAD = 0x80000009,
    STATUS_MAX_TEMPERATURE = 0x80000010,
    STATUS_SUCTION_PIPE = 0x8000001C,
    STATUS_DISCHARGE_PIPE = 0x8000001F,
    STATUS_SPECIFIC_GRAVITY = 0x80000022,
    STATUS_MEDIUM = 0x80000023,
};

constexpr double kWorst = 999999999.0;

}  // namespace

// --- candidate choice ---------------------------------------------------------------------

int ChoosePumpCandidate(const std::vector<PumpSpecificationData>& list, double preferredSpeed)
{
    int best = -1;
    BYTE bestPriority = 0;
    double bestSpeedDifference = kWorst;
    double bestEfficiency = 0.0;
    double bestMotorNonOverloading = kWorst, bestMotor = kWorst;
    double bestBhpNonOverloading = kWorst, bestBhp = kWorst, bestNpshr = kWorst;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const PumpSpecificationData& c = list[static_cast<size_t>(i)];
        const double speedDifference = preferredSpeed >= 0.0 ? std::fabs(c.Speed - preferredSpeed) : 0.0;
        // Each step: -1 the candidate loses, 1 it wins, 0 the next step decides.
        auto decide = [&]() -> int {
            if (c.Priority != bestPriority) {
                if (c.Priority != 0 && (bestPriority == 0 || bestPriority > c.Priority))
                    return 1;
                return -1;
            }
            if (preferredSpeed >= 0.0 && speedDifference != bestSpeedDifference)
                return speedDifference < bestSpeedDifference ? 1 : -1;
            if (c.Efficiency != bestEfficiency)
                return c.Efficiency > bestEfficiency ? 1 : -1;
            const double smaller[][2] = {{c.MotorSizeNonOverloading, bestMotorNonOverloading},
                                         {c.MotorSize, bestMotor},
                                         {c.NonOverloadingHorsepower, bestBhpNonOverloading},
                                         {c.BrakeHorsepower, bestBhp}};
            for (const auto& pair : smaller)
                if (pair[0] != pair[1])
                    return pair[0] < pair[1] ? 1 : -1;
            return c.NPSHR < bestNpshr ? 1 : -1;
        };
        if (decide() > 0) {
            best = i;
            bestPriority = c.Priority;
            bestSpeedDifference = speedDifference;
            bestEfficiency = c.Efficiency;
            bestMotorNonOverloading = c.MotorSizeNonOverloading;
            bestMotor = c.MotorSize;
            bestBhpNonOverloading = c.NonOverloadingHorsepower;
            bestBhp = c.BrakeHorsepower;
            bestNpshr = c.NPSHR;
        }
    }
    return best;
}

int CPump::ChooseCandidate(const std::vector<PumpSpecificationData>& list) const
{
    return ChoosePumpCandidate(list, (m_Flags & PF_PREFER_SPEED) ? m_PreferredMotorSpeed : -1.0);
}

// --- request and check ---------------------------------------------------------------------

BOOL CPump::CanSelect()
{
    return m_Medium == PUMP_MEDIUM_HYDRONIC && m_Type != PUMP_TYPE_OTHER;
}

void CPump::CheckSelectionInput()
{
    m_SelectionStatus = Selection_None;
    if (m_Type == PUMP_TYPE_OTHER) {
        m_SelectionStatus = static_cast<int>(STATUS_TYPE);
        return;
    }
    if (m_Medium != PUMP_MEDIUM_HYDRONIC) {
        m_SelectionStatus = static_cast<int>(STATUS_MEDIUM);
        return;
    }
    bool anyFlow = false;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i)
        anyFlow = anyFlow || HasFlow(i);
    if (!anyFlow) {
        m_SelectionStatus = static_cast<int>(STATUS_FLOW);
        return;
    }
    if (m_SuctionPipeSize <= 0.0) {
        m_SelectionStatus = static_cast<int>(STATUS_SUCTION_PIPE);
        return;
    }
    if (m_DischargePipeSize <= 0.0) {
        m_SelectionStatus = static_cast<int>(STATUS_DISCHARGE_PIPE);
        return;
    }
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        if (!HasFlow(i))
            continue;
        const CScenarioData& s = m_ScenarioDataArray[i];
        if (s.m_HeadLoss <= 0.0)
            m_SelectionStatus = static_cast<int>(STATUS_HEAD);
        else if (s.m_MaxSystemTemperature == -999.0)
            m_SelectionStatus = static_cast<int>(STATUS_MAX_TEMPERATURE);
        else if (s.m_SpecificGravity <= 0.0)
            m_SelectionStatus = static_cast<int>(STATUS_SPECIFIC_GRAVITY);
        if (m_SelectionStatus != Selection_None)
            return;
    }
}

void CPump::BuildSelectionInput(PumpSelectionData& out)
{
    std::memset(&out, 0, sizeof out);
    int n = 0;
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()) && n < pumpfamily::kMaxConditions; ++i) {
        if (!HasFlow(i))
            continue;
        const CScenarioData& s = m_ScenarioDataArray[i];
        out.SpecificGravity[n] = s.m_SpecificGravity;
        out.MaxTemperature[n] = s.m_MaxSystemTemperature;
        out.Flow[n] = s.m_Flow;
        out.FlowPercentage[n] = (m_Flags & PF_IGNORE_PARALLEL) ? 100.0 : s.m_FlowPortion * 100.0;
        out.Head[n] = s.m_HeadLoss;
        ++n;
    }
    out.ConditionCount = static_cast<uint8_t>(n);
    out.PumpType = m_Type;
    out.FluidType = m_Fluid.GetType();
    out.Concentration = m_Fluid.GetConcentration() * 100.0;
    out.SystemPressure = m_SystemPressure;
    out.MotorSpeed = 0.0;
    out.Circulator = (m_Flags & PF_PAIRVANE) ? 1 : 0;
    out.Hz50 = Is50Hz() ? 1 : 0;
    out.Construction = m_SelectionConstruction;
    out.DiffuserSuction = (m_Flags & PF_DIFFUSER_SUCTION) ? 1 : 0;
    out.DiffuserDischarge = (m_Flags & PF_DIFFUSER_DISCHARGE) ? 1 : 0;
    out.DiffuserSuctionSmall = (m_Flags & PF_DIFFUSER_SUCTION_GROOVED) ? 1 : 0;
    out.DiffuserDischargeSmall = (m_Flags & PF_DIFFUSER_DISCHARGE_GROOVED) ? 1 : 0;
    out.SuctionPipeSize = m_SuctionPipeSize;
    out.DischargePipeSize = m_DischargePipeSize;
    out.IgnoreDifferential =
        (m_pProject && (m_pProject->GetFlags() & ProjectFlag_PumpIgnoreScenarioDifferential)) ? 1 : 0;
    out.CheckValveSuffix = (m_Flags & PF_IFC) ? 1 : 0;
    out.CheckValveModels = (m_Flags & PF_THREE_SPEED) ? 1 : 0;
    out.PreferSeries = (m_Flags & PF_PREFER_SERIES) ? 1 : 0;
    out.VariableSpeed = m_VariableSpeedControl;
    out.FlangeType = m_FlangeType;
    out.ConnectionType = m_ConnectionType;
}

BOOL CPump::RunSelection(std::vector<PumpSpecificationData>& list, const PumpSelectionData& request)
{
    return pumpfamily::RunPluginSelection<CAPISelectionPump>(m_ManufacturerCode, GetPumpPluginPaths(m_ManufacturerCode),
                                                             request, list, m_SelectionStatus);
}

// --- taking a candidate -----------------------------------------------------------------------

BOOL CPump::TakeCandidate(const PumpSpecificationData& c, const PumpSelectionData& request, BOOL recordUndo)
{
    using pumpfamily::FieldText;
    // Both non-overloading methods size the motor for the non-overloading
    // power when the catalogue gives one.
    double motor = c.MotorSize;
    if (m_MotorSizeMethod != 0 && c.MotorSizeNonOverloading != 0.0)
        motor = c.MotorSizeNonOverloading;
    const double efficiency = c.Efficiency / 100.0;  // percent to fraction
    const CString maker = FieldText(c.Manufacturer);
    const CString model = FieldText(c.Model);
    const CString suctionModel = FieldText(c.DiffuserSuctionModel);
    const CString dischargeModel = FieldText(c.DiffuserDischargeModel);
    const CString flangeModel = FieldText(c.FlangeModel);

    const bool same = maker.CompareNoCase(m_ManufacturerText) == 0 && model.CompareNoCase(m_ModelText) == 0 &&
                      suctionModel.CompareNoCase(m_SuctionDiffuserModelSuction) == 0 &&
                      dischargeModel.CompareNoCase(m_SuctionDiffuserModelDischarge) == 0 &&
                      flangeModel.CompareNoCase(m_FlangeModel) == 0 && std::fabs(m_Efficiency - efficiency) < 0.001 &&
                      m_MotorSpeed == c.Speed && std::fabs(m_BrakeHorsepower - c.BrakeHorsepower) < 1e-6 &&
                      m_MotorSize == motor && std::fabs(m_NPSHR - c.NPSHR) < 1e-6 && m_Length == c.Length &&
                      m_Width == c.Width && m_Height == c.Height && m_OperatingWeight == c.Weight &&
                      m_SuctionSize == c.SuctionSize && m_DischargeSize == c.DischargeSize &&
                      m_Construction == c.Construction;
    if (!same) {
        if (recordUndo)
            if (CComponentServices* services = GetComponentServices())
                services->RecordComponentModify(this);
        m_ManufacturerText = maker;
        m_ModelText = model;
        m_SuctionDiffuserModelSuction = suctionModel;
        m_SuctionDiffuserModelDischarge = dischargeModel;
        m_FlangeModel = flangeModel;
        m_Efficiency = efficiency;
        m_MotorSpeed = c.Speed;
        m_BrakeHorsepower = c.BrakeHorsepower;
        m_MotorSize = motor;
        m_NPSHR = c.NPSHR;
        m_Length = c.Length;
        m_Width = c.Width;
        m_Height = c.Height;
        m_OperatingWeight = c.Weight;
        m_SuctionSize = c.SuctionSize;
        m_DischargeSize = c.DischargeSize;
        m_Construction = c.Construction;
    }
    m_SelectedMotorSizeMethod = m_MotorSizeMethod;
    m_SelectedManufacturerCode = m_ManufacturerCode;
    m_SelectionInput = request;
    UpdateDriveFromSelection();
    return same ? FALSE : TRUE;
}

BOOL CPump::SelectAutomatically(int mode, BOOL showProperties)
{
    if (!CanSelect()) {
        UpdateDriveFromSelection();
        return FALSE;
    }
    CheckSelectionInput();
    PumpSelectionData request;
    BuildSelectionInput(request);
    PumpSpecificationData chosen;
    ClearSpecificationData(chosen);
    if (m_SelectionStatus == Selection_None) {
        std::vector<PumpSpecificationData> list;
        RunSelection(list, request);
        const int best = ChooseCandidate(list);
        if (best >= 0) {
            m_SelectionStatus = Selection_None;
            chosen = list[static_cast<size_t>(best)];
        }
    }
    // A plug-in that could not be asked at all (missing, faulted, of another
    // version, or no plug-in for the maker) says nothing about the catalogue:
    // the user's maker, model and selected data stay, and the request is not
    // stored, so the next calculation asks again.
    if (IsSelectionModuleFailure(m_SelectionStatus)) {
        UpdateDriveFromSelection();
        return FALSE;
    }
    const BOOL changed = TakeCandidate(chosen, request, (mode & 0xFF) != 0);
    if (changed && showProperties)
        EditProperties(nullptr, nullptr, 0x80000001);
    UpdateDriveFromSelection();
    return changed;
}

BOOL CPump::NeedsReselection()
{
    if (m_ManufacturerCode != m_SelectedManufacturerCode || m_SelectedMotorSizeMethod != m_MotorSizeMethod)
        return TRUE;
    PumpSelectionData now;
    BuildSelectionInput(now);
    return IsSamePumpSelectionData(now, m_SelectionInput) ? FALSE : TRUE;
}

CString CPump::GetSelectionStatusMessage()
{
    if (const char* text = pumpfamily::FindStatusText(kPumpStatusTexts, m_SelectionStatus))
        return text;
    return CComponent::GetSelectionStatusMessage();
}

void CPump::GetSelectedSpecificationData(PumpSpecificationData& out)
{
    ClearSpecificationData(out);
    if (!CanSelect())
        return;
    std::vector<PumpSpecificationData> list;
    const int status = m_SelectionStatus;
    RunSelection(list, m_SelectionInput);
    m_SelectionStatus = status;  // fetching curves for display is not a selection
    for (const PumpSpecificationData& c : list) {
        if (pumpfamily::FieldText(c.Manufacturer).CompareNoCase(m_ManufacturerText) == 0 &&
            pumpfamily::FieldText(c.Model).CompareNoCase(m_ModelText) == 0) {
            out = c;
            return;
        }
    }
}

void CPump::UpdateDriveFromSelection()
{
    CVariableSpeedDrive& drive = m_VariableSpeedDrive;
    switch (m_VSDBy) {
    case 2:
        if (!(drive.GetEquipmentFlags() & Flag_NoManufacturer))
            drive.SelectAutomatically(0, FALSE);
        break;
    case 3:
        if (GetPumpIntegralDriveGroup(m_ModelText) != 0) {
            drive.SetManufacturerText(m_ManufacturerText);
            drive.SetModelText("INTEGRAL");
            ResetControlPoints();
        } else {
            drive.SetManufacturerText(CString());
            drive.SetModelText(CString());
        }
        break;
    default:
        drive.SetManufacturerText(CString());
        drive.SetModelText(CString());
        break;
    }
}
