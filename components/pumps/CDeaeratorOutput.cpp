// What a deaerator writes for people and for other programs: its schedule
// page, detailed report section, bill of materials, electrical and
// structural entries and its Revit record.
#include "components/pumps/CDeaerator.h"
#include "components/pumps/PumpFamily.h"

#include "model/annotations/CAnnotationLineWriter.h"
#include "model/display/CProjectServices.h"
#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

namespace {

constexpr int kSchedulePage = 89;
constexpr int kReportSection = 35;
constexpr int kRevitKind = 65573;
constexpr int kRevitDriveKind = 65704;
constexpr WORD kAnnotationFields[] = {2, 10, 19, 663, 0xFFFF};

CString ConstructionText(BYTE code) { return code == 0 ? CString("Other") : GetDeaeratorConstructionText(code, FALSE); }

}  // namespace

void CDeaerator::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (schedule && (m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        schedule->GetPage(kSchedulePage, this, TRUE);
}

void CDeaerator::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || page->m_nPageId != kSchedulePage)
        return;
    if (page->BeginCell()) {
        page->SetHeadings("Deaerator", "Deaerator", "Deaerator");
        page->Init(14, 6, CSchedulePage::MakeTitle(page->m_pProject, "DEAERATOR SCHEDULE"));
        CSchedulePage::CColumn columns[] = {
            {{"ID"}, 0, 0.75, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75, 1},
            {{"LOCATION"}, 0, 1.25, 1},
            {{"TYPE"}, 0, 2.5, 0},
            {{"LOAD"}, 1300, 1.0, 0},
            {{"FLOW", "RATE"}, 1102, 1.0, 0},
            {{"MOTOR", "SIZE"}, 1305, 0.75, 0},
            {{"MOTOR", "SPEED"}, 2100, 0.75, 0},
            {{"VOLT/PH/HZ"}, 0, 1.0, 0},
            {{"CONTROL", "CIRCUIT", "VOLT/PH/HZ"}, 0, 1.0, 0},
            {{"TANK", "SIZE"}, 1001, 0.75, 0},
            {{"CONSTRUCTION"}, 0, 1.0, 0},
            {{"LENGTH/", "WIDTH/", "HEIGHT"}, 801, 1.0, 0},
            {{"NOTES"}, 0, 0.5, 1},
        };
        page->SetColumns(columns);
        page->MergeCells(1, 4, 2, "MIN BOILER OUTPUT", nullptr);
        page->MergeCells(1, 6, 4, "ELECTRICAL", nullptr);
        page->MergeCells(1, 10, 3, "PHYSICAL", nullptr);
    }
    const bool hz50 = m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz);
    const int d = GetDesignScenario();
    const CScenarioData empty;
    const CScenarioData& s = m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[d] : empty;
    const int n = page->GetLinesPerRow();
    const int row = page->GetNextRow();
    page->AddRows(n);
    std::vector<int> refs;
    page->AddItemNotes(refs, GetNotes());
    page->AddTypeNote(refs, GetInstallationStatus());
    page->SetCell(row, n, 0, GetIdentification(-1));
    page->SetCell(row, n, 1, m_ManufacturerText + " " + m_ModelText);
    page->SetCell(row, n, 2, m_Location);
    page->SetCell(row, n, 3, GetDeaeratorTypeText(m_Type, TRUE));
    page->FormatCellValue(4, 0, 1300, s.m_SafetyMinBoilerLoad, 0);
    page->SetCellFromBuffer(row, n, 4);
    page->FormatCellValue(5, 0, 1102, s.m_SafetyMinBoilerFlow.m_Value, 0);
    page->SetCellFromBuffer(row, n, 5);
    const bool motor = m_MotorSize != 0.0;
    if (motor) {
        page->FormatCellValue(6, 0, 1305, m_MotorSize, 0);
        page->SetCellFromBuffer(row, n, 6);
        page->FormatCellValue(7, 0, 2100, m_MotorSpeed, 0);
        page->SetCellFromBuffer(row, n, 7);
        page->SetCell(row, n, 8, m_MotorSupply.Format(true, true, hz50));
    } else {
        for (int col : {6, 7, 8})
            page->SetCellText(row, n, col, nullptr);
    }
    page->SetCell(row, n, 9, m_ControlCircuitSupply.Format(true, true, hz50));
    if (m_TankSize != 0.0) {
        page->FormatCellValue(10, 0, 1001, m_TankSize, 0);
        page->SetCellFromBuffer(row, n, 10);
    } else {
        page->SetCellText(row, n, 10, nullptr);
    }
    page->SetCell(row, n, 11, ConstructionText(m_Construction));
    if (m_Length != 0.0 || m_Width != 0.0 || m_Height != 0.0) {
        page->FormatCellValueNonZero(12, 0, 802, m_Length, 0);
        page->FormatCellValueNonZero(12, '/', 802, m_Width, 0);
        page->FormatCellValueNonZero(12, '/', 802, m_Height, 0);
        page->SetCellFromBuffer(row, n, 12);
    } else {
        page->SetCellText(row, n, 12, nullptr);
    }
    page->SetCell(row, n, 13, page->FormatNoteRefs(refs));
}

void CDeaerator::AddToDetailedReport(CDetailedReport* report)
{
    if (report && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kReportSection, this);
}

void CDeaerator::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != kReportSection)
        return;
    const BYTE manual = (m_EquipmentFlags & Flag_NoManufacturer) ? 1 : 0;
    const bool hz50 = m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz);
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();
    section->AddDataSet("Type")->AddValue(GetDeaeratorTypeText(m_Type, FALSE), 0);
    CReportDataSet* row = section->AddDataSet("Location, Classification");
    row->AddValue(m_Location, 0);
    row->AddStatusValue(GetInstallationStatus());
    section->AddDataSet("Vertical lift")->AddNumberValue(804, m_VerticalLift, 1);
    row = section->AddDataSet("Manufacturer, Model");
    row->AddValue(m_ManufacturerText, 0);
    row->AddValue(m_ModelText, 0);
    row = section->AddDataSet("Length, Width, Height");
    row->AddNumberValue(801, m_Length, 1);
    row->AddNumberValue(801, m_Width, 1);
    row->AddNumberValue(801, m_Height, 1);
    section->AddDataSet("Operating weight")->AddNumberValue(600, m_OperatingWeight, 1);
    section->AddDataSet("Motor size")->AddNumberValue(1305, m_MotorSize, manual);
    section->AddDataSet("Motor speed")->AddNumberValue(2100, m_MotorSpeed, manual);
    section->AddDataSet("Voltage/phase (Motor)")->AddVoltPhaseValue(m_MotorSupply.Format(true, true, hz50), m_Flags & 0x01);
    section->AddDataSet("Emergency power")->AddYesNoValue(m_EmergencyPower & 1, 0);
    section->AddDataSet("Electrical power by")->AddPowerByValue(m_PowerBy);
    section->AddDataSet("Electrical starter by")->AddStarterByValue(m_StarterBy);
    section->AddDataSet("Electrical disconnect by")->AddDisconnectByValue(m_DisconnectBy);
    section->AddDataSet("Electrical VSD by")->AddVSDByValue(m_VSDBy);
    section->AddDataSet("Control circuit voltage/phase")
        ->AddVoltPhaseValue(m_ControlCircuitSupply.Format(true, true, hz50), 1);
    section->AddDataSet("Pressure rating")->AddNumberValue(1600, m_PressureRating, 1);
    section->AddDataSet("Average discharge flow")->AddNumberValue(1101, m_AverageDischargeFlow, manual);
    section->AddDataSet("Tank size")->AddNumberValue(1001, m_TankSize, 1);
    row = section->AddDataSet("Construction (Selection, Actual)");
    row->AddValue(GetDeaeratorConstructionText(m_ConstructionSelection, TRUE), 1);
    row->AddValue(ConstructionText(m_Construction), manual);
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        const CScenarioData& s = m_ScenarioDataArray[i];
        section->AddScenarioHeading(i);
        section->AddBlankDataSet();
        if (s.m_ComponentInputFlow.m_Value == 0.0) {
            section->AddDataSet("Scenario data not shown because the flow is 0.");
            continue;
        }
        row = section->AddDataSet("Input flow (System, Portion, Component)");
        row->AddNumberValue(1102, s.m_SystemFlow.m_Value, 0);
        row->AddNumberValue(200, s.m_FlowPortion, 1);
        row->AddNumberValue(1102, s.m_ComponentInputFlow.m_Value, 0);
        row->AddNumberValue(1101, s.m_ComponentInputVolumeFlow, 0);
        row = section->AddDataSet("Output flow");
        row->AddNumberValue(1102, s.m_ComponentOutputFlow.m_Value, 0);
        row->AddNumberValue(1101, s.m_ComponentOutputVolumeFlow, 0);
        row = section->AddDataSet("Pressure (Entering, Leaving)");
        row->AddNumberValue(1600, s.m_EnteringPressure, 1);
        row->AddNumberValue(1600, s.m_LeavingPressure.m_Value, 0);
        section->AddDataSet("Component total back pressure")->AddNumberValue(1600, s.m_TotalBackPressure, 0);
        pumpfamily::WriteBackPressureSummary(*section, *this, m_ScenarioDataArray[i].m_BackPressureInfo,
                                             m_VerticalLiftPressure);
    }
    section->AddNotes(GetNotes());
}

void CDeaerator::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
    CComponent::AddToBillOfMaterials(bill);
}

void CDeaerator::AddToElectricalSchedule(CElectricalSchedule& schedule)
{
    if (!(m_documentFlags & DOC_ELECTRICAL_SCHEDULE) || !schedule.m_pPage)
        return;
    CElectricalData data;
    data.m_bFlags = (m_EmergencyPower & 1) ? CElectricalData::Flag_EmergencyPower : 0;
    data.m_nPowerBy = m_PowerBy;
    data.m_nStarterBy = m_StarterBy;
    data.m_nDisconnectBy = m_DisconnectBy;
    data.m_nVSDBy = m_VSDBy;
    data.m_strIdentification = GetIdentification(-1);
    data.m_strDescription = GetTypeName();
    data.m_strLocation = m_Location;
    data.m_VoltPhase = m_MotorSupply;
    data.m_nDataType = CElectricalData::Data_MotorSize;
    data.m_dValue = m_MotorSize;
    data.m_nCount = GetPumpCount() * GetQuantity();
    schedule.m_pPage->InsertEntry(new CElectricalSchedulePage::CEntry(this, data));
    if (m_VSDBy == 2)
        for (int i = 0; i < GetPumpCount() && i < kDriveCount; ++i)
            m_DriveArray[i].AddToElectricalSchedule(schedule);
}

void CDeaerator::AddScheduleNotes(CSchedulePage* page, std::vector<int>& refs)
{
    if (page && dynamic_cast<CElectricalSchedulePage*>(page) && !m_ControlCircuitSupply.IsUndefined()) {
        const bool hz50 = m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz);
        CString note;
        note.Format("Control circuit: %s", m_ControlCircuitSupply.Format(false, true, hz50).GetString());
        page->AddNote(refs, note, 1);
    }
    CComponent::AddScheduleNotes(page, refs);
}

void CDeaerator::AddToStructuralSchedule(CStructuralSchedule& schedule)
{
    pumpfamily::AddStructuralEntry(*this, schedule, m_OperatingWeight, m_Length, m_Width, m_Height);
}

int CDeaerator::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    if (!w)
        return 0;
    const int d = GetDesignScenario();
    const CScenarioData empty;
    const CScenarioData& s = m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[d] : empty;
    const bool motor = m_MotorSize > 0.0;
    w->AddKindMarker(kRevitKind);
    if (m_VSDBy == 2 && GetPumpCount() > 0)
        w->AddKindMarker(kRevitDriveKind);
    w->AddEquipmentDesc(GetTypeName(), GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddText(5, true, GetDeaeratorTypeText(m_Type, TRUE));
    w->AddDualUnitValue(703, 704, true, 1300, s.m_SafetyMinBoilerLoad, 0);
    w->AddDualUnitValue(701, 702, true, 1102, s.m_SafetyMinBoilerFlow.m_Value, 0);
    w->AddOptionalDualUnitValue(23, 24, motor, 1305, m_MotorSize, 0);
    w->AddUnitValue(60, motor, 2100, m_MotorSpeed, 0);
    w->AddVoltPhase(25, motor, m_MotorSupply);
    w->AddVoltPhase(26, true, m_ControlCircuitSupply);
    w->AddDualUnitValue(99, 100, true, 1001, m_TankSize, 0);
    w->AddText(58, true, ConstructionText(m_Construction));
    w->AddDualUnitValue(15, 16, true, 801, m_Length, 0);
    w->AddDualUnitValue(17, 18, true, 801, m_Width, 0);
    w->AddDualUnitValue(19, 20, true, 801, m_Height, 0);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    return 1;
}

// --- callout lines -------------------------------------------------------------------------------

const WORD* CDeaerator::GetAnnotationFields()
{
    return kAnnotationFields;
}

void CDeaerator::AddAnnotationFields(CMyArray<WORD>& fields, BYTE group)
{
    if (group == 32) {
        for (WORD f : {10, 19})
            fields.Add(f);
        return;
    }
    CComponent::AddAnnotationFields(fields, group);
}

void CDeaerator::AddAnnotationField(WORD field, CAnnotationLineWriter& writer)
{
    if (field != 10 && field != 19) {
        // The drive line belongs to feed pumps that have drives.
        if (field != 663 || (m_VSDBy >= 1 && m_VSDBy <= 3))
            CComponent::AddAnnotationField(field, writer);
        return;
    }
    std::vector<double> flows;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        flows.push_back(m_ScenarioDataArray[i].m_ComponentInputFlow.m_Value);
    if (flows.empty())
        return;
    CDesignScenarios design;
    FindDesignScenarios(design, flows, -999.0, 1e-6);
    const bool heating = design.heatingFound && design.heating >= 0;
    const bool other = design.nonHeatingFound && design.nonHeating >= 0;
    const CScenarioData& h = m_ScenarioDataArray[heating ? design.heating : 0];
    const CScenarioData& c = m_ScenarioDataArray[other ? design.nonHeating : 0];
    CAnnotationLineFormat format;
    if (field == 10) {
        writer.AddQuantityLine(format, 1102, heating, other, h.m_ComponentInputFlow.m_Value,
                               c.m_ComponentInputFlow.m_Value, false, false);
    } else if ((heating && h.m_FlowPortion != 1.0) || (other && c.m_FlowPortion != 1.0)) {
        // Only a deaerator that takes a share of the flow shows its portion.
        format.m_Label = "(";
        format.m_Suffix = ")";
        writer.AddQuantityLine(format, 200, heating, other, h.m_FlowPortion, c.m_FlowPortion, false, false);
    }
}
