// The pump's section of the detailed report.
#include "components/pumps/CPump.h"

#include "model/document/Serialization.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CDetailedReport.h"

#include <algorithm>

namespace {

constexpr int kReportSection = 104;

constexpr const char* kMotorSizeMethods[] = {"Design", "Non-Overloading", "Non-Overloading + 1 Size"};
constexpr const char* kVariableSpeedControls[] = {"None", "Variable voltage", "Set point", "Outdoor reset", "Delta T"};
// The series-preference row names the two circulator series of the sample
// catalogue.
constexpr const char* kSeriesPreferenceLabel = "Prefer Alder series over Elm series";

// The contributions of the objects of one critical-path list, sorted by
// identification, one indented row each.
void WritePathSummary(CDetailedReportSection* section, const char* label, CMyPtrArray<CQueryObjectItem>& items,
                      int unitKind)
{
    section->AddDataSet(label);
    std::vector<CReportTextItem> rows;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CReportTextItem row;
        row.m_pObject = dynamic_cast<CCoordinationObject*>(items[i]->m_pObject);
        row.m_strText = items[i]->m_description;
        row.m_dValue = items[i]->m_value;
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const CReportTextItem& a, const CReportTextItem& b) {
        const CString ia = a.m_pObject ? a.m_pObject->GetIdentification(-1) : CString();
        const CString ib = b.m_pObject ? b.m_pObject->GetIdentification(-1) : CString();
        return ia.CompareNoCase(ib) < 0;
    });
    ++section->m_nLevel;
    section->AddEquipmentTextRows(rows, unitKind);
    --section->m_nLevel;
    items.DeleteAll();
}

}  // namespace

void CPump::AddToDetailedReport(CDetailedReport* report)
{
    if (!report || !(m_documentFlags & DOC_DETAILED_REPORT))
        return;
    report->GetSection(kReportSection, this);
    if (m_VSDBy == 2)
        m_VariableSpeedDrive.AddToDetailedReport(report);
}

void CPump::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != kReportSection)
        return;
    const bool hydronic = m_Medium == PUMP_MEDIUM_HYDRONIC;
    const BYTE manual = (m_EquipmentFlags & Flag_NoManufacturer) ? 1 : 0;
    const bool efficiencyApplies = m_Efficiency != 1.0;
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();

    CReportDataSet* row = section->AddDataSet("Type, Location, Classification");
    row->AddValue(GetPumpTypeString(m_Type, FALSE), 0);
    row->AddValue(GetLocation(), GetLocationFlag());
    row->AddStatusValue(GetInstallationStatus());
    section->AddBlankDataSet();
    if (hydronic) {
        row = section->AddDataSet("Fluid type, Volume");
        row->AddValue(m_Fluid.GetName(false), (m_Flags & PF_USER_FLUID) ? 1 : 0);
        row->AddNumberValue(1001, m_FluidVolume, 1);
        section->AddDataSet("Adjust head loss for cold start")->AddYesNoValue(m_Flags & PF_COLD_START, 1);
    } else {
        section->AddDataSet("Volume")->AddNumberValue(1001, m_FluidVolume, 1);
    }
    section->AddBlankDataSet();
    section->AddDataSet("Automatic selection")->AddYesNoValue(!manual, 1);
    row = section->AddDataSet("Manufacturer, Model");
    row->AddValue(m_ManufacturerText, manual);
    row->AddValue(m_ModelText, manual);
    row = section->AddDataSet("Length, Width, Height, Weight");
    row->AddNumberValue(801, m_Length, 1);
    row->AddNumberValue(801, m_Width, 1);
    row->AddNumberValue(801, m_Height, 1);
    row->AddNumberValue(600, m_OperatingWeight, 0);
    row = section->AddDataSet("Motor size, Brake horsepower (Estimated, Actual)");
    row->AddNumberValue(1305, m_MotorSize, 2);
    if (efficiencyApplies)
        row->AddNumberValue(1302, m_EstimatedBrakeHorsepower, 2);
    else
        row->AddValue("n/a", 0);
    if (!efficiencyApplies && !manual)
        row->AddValue("n/a", 0);
    else
        row->AddNumberValue(1302, m_BrakeHorsepower, 2);
    section->AddDataSet("Motor size selection method")
        ->AddValue(m_MotorSizeMethod < 3 ? kMotorSizeMethods[m_MotorSizeMethod] : "", 0);
    section->AddDataSet("Motor speed")->AddNumberValue(2100, m_MotorSpeed, 0);
    section->AddDataSet("Voltage/phase (Motor)")->AddVoltPhaseValue(m_VoltPhase.Format(true, true, Is50Hz()), 1);
    section->AddDataSet("Electrical starter by")->AddStarterByValue(m_StarterBy);
    section->AddDataSet("Electrical disconnect by")->AddDisconnectByValue(m_DisconnectBy);
    section->AddDataSet("Electrical VSD by")->AddVSDByValue(m_VSDBy);
    section->AddDataSet("Emergency power")->AddYesNoValue(m_ElectricalFlags & 1, 1);
    section->AddDataSet("Electrical power by")->AddPowerByValue(m_PowerBy);
    row = section->AddDataSet("Efficiency");
    if (efficiencyApplies)
        row->AddNumberValue(200, m_Efficiency, 0);
    else
        row->AddValue("n/a", 0);
    section->AddDataSet("NPSHR")->AddNumberValue(1702, m_NPSHR, 1);
    if (hydronic && m_Type == PUMP_TYPE_CIRCULATOR) {
        section->AddDataSet("IFC (Integral Flow Check)")->AddYesNoValue(m_Flags & PF_IFC, 1);
        section->AddDataSet("3 speed")->AddYesNoValue(m_Flags & PF_THREE_SPEED, 1);
        section->AddDataSet(kSeriesPreferenceLabel)->AddYesNoValue(m_Flags & PF_PREFER_SERIES, 1);
        section->AddDataSet("Variable speed")
            ->AddValue(m_VariableSpeedControl < 5 ? kVariableSpeedControls[m_VariableSpeedControl] : "", 1);
        CString flanges = "None";
        if (m_FlangeType == 1 || m_FlangeType == 2)
            flanges.Format("%s %s", m_FlangeType == 1 ? "Shutoff clasmor flanges" : "Standard clasmor flanges",
                           m_FlangeModel.GetString());
        section->AddDataSet("Flanges")->AddValue(flanges, manual);
    }
    row = section->AddDataSet("Construction (Selection, Actual)");
    row->AddValue(GetPumpConstructionString(m_SelectionConstruction, TRUE), 1);
    row->AddValue(GetPumpConstructionString(m_Construction, FALSE), manual);
    row = section->AddDataSet("Suction size, Discharge size");
    row->AddNumberValue(800, m_SuctionSize, 2);
    row->AddNumberValue(800, m_DischargeSize, 2);
    row = section->AddDataSet("Pipe size (Suction side, Discharge side)");
    row->AddNumberValue(800, m_SuctionPipeSize, 2);
    row->AddNumberValue(800, m_DischargePipeSize, 2);
    if (PumpTypeAllowsSuctionSideDiffuser(m_Type)) {
        row = section->AddDataSet("Suction diffuser (suction side), Grooved, Model");
        row->AddYesNoValue(m_Flags & PF_DIFFUSER_SUCTION, 1);
        row->AddYesNoValue(m_Flags & PF_DIFFUSER_SUCTION_GROOVED, 1);
        row->AddValue(m_SuctionDiffuserModelSuction, manual);
    }
    if (PumpTypeAllowsDischargeSideDiffuser(m_Type)) {
        row = section->AddDataSet("Suction diffuser (discharge side), Grooved, Model");
        row->AddYesNoValue(m_Flags & PF_DIFFUSER_DISCHARGE, 1);
        row->AddYesNoValue(m_Flags & PF_DIFFUSER_DISCHARGE_GROOVED, 1);
        row->AddValue(m_SuctionDiffuserModelDischarge, manual);
    }

    const bool diffuserAllowed = PumpTypeAllowsSuctionSideDiffuser(m_Type) || PumpTypeAllowsDischargeSideDiffuser(m_Type);
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CScenarioData& s = m_ScenarioDataArray[i];
        section->AddScenarioHeading(i);
        section->AddBlankDataSet();
        if (s.m_Flow == 0.0) {
            section->AddDataSet("Scenario data not shown because the flow is 0.");
            continue;
        }
        section->AddDataSet("Minimum system temperature")->AddNumberValue(400, s.m_MinSystemTemperature, 1);
        section->AddDataSet("Flow portion")->AddNumberValue(200, s.m_FlowPortion, 0);
        row = section->AddDataSet("Flow (System, Component)");
        row->AddNumberValue(1101, s.m_SystemFlow, 1);
        row->AddNumberValue(1101, s.m_Flow, 1);
        const int unit = hydronic ? 1702 : 1700;
        struct SItem {
            const char* label;
            double value;
            bool shown;
        };
        const CString otherName = hydronic ? m_OtherHeadLossName : m_OtherPressureDropName;
        const SItem items[] = {
            {"Balancing valve", hydronic ? s.m_BalancingValveHeadLoss : s.m_BalancingValvePressureDrop, true},
            {"Control valve", hydronic ? s.m_ControlValveHeadLoss : s.m_ControlValvePressureDrop, true},
            {"Venturi", hydronic ? s.m_VenturiHeadLoss : s.m_VenturiPressureDrop, true},
            {"Miscellaneous valves", hydronic ? s.m_MiscValvesHeadLoss : s.m_MiscValvesPressureDrop, true},
            {"Suction diffuser", hydronic ? s.m_SuctionDiffuserHeadLoss : s.m_SuctionDiffuserPressureDrop,
             diffuserAllowed},
            {otherName.IsEmpty() ? "Other" : otherName.GetString(),
             hydronic ? s.m_OtherHeadLoss : s.m_OtherPressureDrop, true},
        };
        section->AddDataSet(hydronic ? "Component total head loss" : "Component total pressure drop")
            ->AddNumberValue(unit, hydronic ? s.m_LocalHeadLoss : s.m_LocalPressureDropTotal, 1);
        ++section->m_nLevel;
        for (const SItem& item : items)
            if (item.shown)
                section->AddDataSet(item.label)->AddNumberValue(unit, item.value, 1);
        --section->m_nLevel;
        CMyPtrArray<CQueryObjectItem> major, minor, piping;
        if (hydronic) {
            section->AddDataSet("Component fluid head loss factor")->AddNumberValue(100, s.m_FluidHeadLossFactor, 2);
            if (m_Flags & PF_COLD_START) {
                section->AddDataSet("Cold start fluid temperature")->AddNumberValue(400, s.m_ColdStartTemperature, 1);
                section->AddDataSet("Cold start head loss factor")->AddNumberValue(100, s.m_ColdStartFactor, 2);
            }
            row = section->AddDataSet("Head loss (System major components, System minor components, System piping, Total)");
            row->AddNumberValue(1702, s.m_MajorComponentsHeadLoss, 1);
            row->AddNumberValue(1702, s.m_MinorComponentsHeadLoss, 1);
            row->AddNumberValue(1702, s.m_PipingHeadLoss, 1);
            row->AddNumberValue(1702, s.m_HeadLoss, 1);
            s.m_HeadInfo.PostToPathObjects(&major);
            s.m_HeadInfo.PostToOtherPathComponents(&minor);
            s.m_HeadInfo.PostToPathConnectors(&piping);
            WritePathSummary(section, "System major components head loss summary", major, 1702);
            WritePathSummary(section, "System minor components head loss summary", minor, 1702);
            WritePathSummary(section, "System piping head loss summary", piping, 1702);
        } else {
            row = section->AddDataSet(
                "Pressure drop (System major components, System minor components, System piping, Total)");
            row->AddNumberValue(1700, s.m_MajorComponentsPressureDrop, 1);
            row->AddNumberValue(1700, s.m_MinorComponentsPressureDrop, 1);
            row->AddNumberValue(1700, s.m_PipingPressureDrop, 1);
            row->AddNumberValue(1700, s.m_PressureDrop, 1);
            s.m_PressureDropInfo.PostToPathObjects(&major);
            s.m_PressureDropInfo.PostToOtherPathComponents(&minor);
            s.m_PressureDropInfo.PostToPathConnectors(&piping);
            // The pump's own items belong to the minor components it adds.
            for (const SItem& item : items) {
                if (!item.shown || (&item == &items[5] && item.value == 0.0))
                    continue;
                auto* own = new CQueryObjectItem;
                own->m_pObject = this;
                own->m_description = item.label;
                own->m_value = item.value;
                minor.Add(own);
            }
            WritePathSummary(section, "System major components pressure drop summary", major, 1700);
            WritePathSummary(section, "System minor components pressure drop summary", minor, 1700);
            WritePathSummary(section, "System piping pressure drop summary", piping, 1700);
        }
    }
    section->AddNotes(GetNotes());
}
