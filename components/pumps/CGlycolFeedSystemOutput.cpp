// What a glycol feed system writes for people: its schedule page, detailed
// report section, bill of materials (with the alarm panel as a line of its
// own) and structural entry.
#include "components/pumps/CGlycolFeedSystem.h"
#include "components/pumps/PumpFamily.h"

#include "model/display/CProjectServices.h"
#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

namespace {

constexpr int kSchedulePage = 151;
constexpr int kReportSection = 56;

}  // namespace

void CGlycolFeedSystem::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (schedule && (m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        schedule->GetPage(kSchedulePage, this, TRUE);
}

void CGlycolFeedSystem::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || page->m_nPageId != kSchedulePage)
        return;
    if (page->BeginCell()) {
        page->SetHeadings("Glycol Feed System", "Glycol Feed System", "Glycol Feed");
        page->Init(14, 6, CSchedulePage::MakeTitle(page->m_pProject, "GLYCOL FEED SYSTEM SCHEDULE"));
        CSchedulePage::CColumn columns[] = {
            {{"ID"}, 0, 0.75, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.5, 1},
            {{"LOCATION"}, 0, 2.0, 1},
            {{"TYPE"}, 0, 2.5, 0},
            {{"WORKING", "FLUID"}, 0, 0.75, 0},
            {{"TOTAL", "VOLUME"}, 1001, 0.75, 0},
            {{"COLD", "STATIC", "FILL", "PRESSURE"}, 1600, 0.75, 0},
            {{"PRESSURE", "RATING"}, 1600, 0.75, 0},
            {{"VOLT/PH/HZ"}, 0, 0.75, 0},
            {{"ALARM PANEL"}, 0, 1.25, 1},
            {{"LENGTH/", "WIDTH/", "HEIGHT"}, 801, 1.25, 0},
            {{"NPT", "FITTING"}, 800, 0.75, 0},
            {{"TANK", "SIZE"}, 1001, 0.75, 0},
            {{"NOTES"}, 0, 0.5, 1},
        };
        page->SetColumns(columns);
        page->MergeCells(1, 4, 4, "FLUID", nullptr);
        page->MergeCells(1, 8, 2, "ELECTRICAL", nullptr);
        page->MergeCells(1, 10, 3, "PHYSICAL", nullptr);
    }
    const bool hz50 = m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz);
    const int n = page->GetLinesPerRow();
    const int row = page->GetNextRow();
    page->AddRows(n);
    std::vector<int> refs;
    page->AddItemNotes(refs, GetNotes());
    page->AddTypeNote(refs, GetInstallationStatus());
    page->SetCell(row, n, 0, GetIdentification(-1));
    page->SetCell(row, n, 1, m_ManufacturerText + " " + m_ModelText);
    page->SetCell(row, n, 2, GetLocation());
    page->SetCell(row, n, 3, GetGlycolFeedSystemTypeString(m_FeederType, TRUE));
    page->SetCell(row, n, 4, m_Fluid.GetName(true));
    page->FormatCellValue(5, 0, 1001, m_SystemVolume, 0);
    page->SetCellFromBuffer(row, n, 5);
    page->FormatCellValue(6, 0, 1600, m_FillPressure, 0);
    page->SetCellFromBuffer(row, n, 6);
    page->FormatCellValue(7, 0, 1600, m_PressureRating, 1);
    page->SetCellFromBuffer(row, n, 7);
    page->SetCell(row, n, 8, m_ControlCircuit.Format(true, true, hz50));
    if (m_AlarmPanel)
        page->SetCell(row, n, 9, m_AlarmPanelModel);
    else
        page->SetCellDash(row, n, 9);
    if (m_Length != 0.0 || m_Width != 0.0 || m_Height != 0.0) {
        page->FormatCellValueNonZero(10, 0, 802, m_Length, 0);
        page->FormatCellValueNonZero(10, '/', 802, m_Width, 0);
        page->FormatCellValueNonZero(10, '/', 802, m_Height, 0);
        page->SetCellFromBuffer(row, n, 10);
    } else {
        page->SetCellText(row, n, 10, nullptr);
    }
    if (m_FittingSize > 0.0) {
        page->FormatCellValue(11, 0, 800, m_FittingSize, 1);
        page->SetCellFromBuffer(row, n, 11);
    } else {
        page->SetCellText(row, n, 11, nullptr);
    }
    page->FormatCellValue(12, 0, 1001, m_TankSize, 1);
    page->SetCellFromBuffer(row, n, 12);
    page->SetCell(row, n, 13, page->FormatNoteRefs(refs));
}

void CGlycolFeedSystem::AddToDetailedReport(CDetailedReport* report)
{
    if (report && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kReportSection, this);
}

void CGlycolFeedSystem::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != kReportSection)
        return;
    const BYTE manual = (m_EquipmentFlags & Flag_NoManufacturer) ? 1 : 0;
    const bool hz50 = m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz);
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();
    CReportDataSet* row = section->AddDataSet("Type, Location, Classification");
    row->AddValue(GetGlycolFeedSystemTypeString(m_FeederType, FALSE), 1);
    row->AddValue(GetLocation(), GetLocationFlag());
    row->AddStatusValue(GetInstallationStatus());
    section->AddBlankDataSet();
    section->AddDataSet("Fluid type")->AddValue(m_Fluid.GetName(false), 0);
    section->AddDataSet("Static height above tank")->AddNumberValue(1702, m_StaticHeight, 1);
    section->AddDataSet("Cold static fill pressure")->AddNumberValue(1600, m_FillPressure, 0);
    section->AddBlankDataSet();
    section->AddDataSet("Volume portion")->AddNumberValue(200, m_VolumePortion, 1);
    section->AddDataSet("Volume (Component)")->AddNumberValue(1001, m_SystemVolume, 0);
    ++section->m_nLevel;
    section->AddDataSet("Connected system components")->AddNumberValue(1001, m_ComponentsVolume, 0);
    section->AddDataSet("Connected system piping")->AddNumberValue(1001, m_PipingVolume, 0);
    section->AddDataSet("Other")->AddNumberValue(1001, m_OtherVolume, 1);
    --section->m_nLevel;
    section->AddBlankDataSet();
    section->AddDataSet("Automatic selection")->AddYesNoValue(!manual, 1);
    row = section->AddDataSet("Manufacturer, Model");
    row->AddValue(m_ManufacturerText, manual);
    row->AddValue(m_ModelText, manual);
    row = section->AddDataSet("Length, Width, Height, Weight");
    row->AddNumberValue(801, m_Length, manual);
    row->AddNumberValue(801, m_Width, manual);
    row->AddNumberValue(801, m_Height, manual);
    row->AddNumberValue(600, m_Weight, manual);
    section->AddDataSet("Emergency power")->AddYesNoValue((m_EmergencyPower & 1) != 0, 1);
    section->AddDataSet("Electrical power by")->AddPowerByValue(m_PowerBy);
    section->AddDataSet("Electrical disconnect by")->AddDisconnectByValue(m_DisconnectBy);
    section->AddDataSet("Control circuit voltage/phase")->AddValue(m_ControlCircuit.Format(false, true, hz50), 1);
    section->AddDataSet("Pressure rating")->AddNumberValue(1600, m_PressureRating, manual);
    section->AddDataSet("Tank size")->AddNumberValue(1001, m_TankSize, manual);
    section->AddDataSet("NPT fitting")->AddNumberValue(800, m_FittingSize, manual);
    section->AddNotes(GetNotes());
}

CCostData CGlycolFeedSystem::MakeAlarmPanelCostLine()
{
    CCostData line;
    line.AppendDescription("Glycol Feed System", ", ");
    line.AppendDescription("Alarm Panel", ", ");
    line.AppendDescription(m_ManufacturerText, " (");
    line.AppendDescription(m_AlarmPanelModel, " ");
    line.m_strDescription += ")";
    line.m_dQuantity = GetQuantity();
    line.CalcTotals();
    return line;
}

void CGlycolFeedSystem::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage) {
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
        // A duplex unit with control panel carries its alarms in that panel.
        if (m_AlarmPanel && !HasIntegralControlPanel())
            bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, MakeAlarmPanelCostLine()));
    }
    CComponent::AddToBillOfMaterials(bill);
}

void CGlycolFeedSystem::AddToStructuralSchedule(CStructuralSchedule& schedule)
{
    pumpfamily::AddStructuralEntry(*this, schedule, m_Weight, m_Length, m_Width, m_Height);
}

int CGlycolFeedSystem::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    if (!w)
        return 0;
    w->AddKindMarker(0x1003B);
    w->AddEquipmentDesc("Glycol Feed System", GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddText(5, true, GetGlycolFeedSystemTypeString(m_FeederType, TRUE));
    w->AddFluid(37, true, m_Fluid);
    w->AddDualUnitValue(294, 295, true, 1001, m_SystemVolume, 0);
    w->AddDualUnitValue(296, 297, true, 1600, m_FillPressure, 0);
    w->AddDualUnitValue(298, 299, true, 1600, m_PressureRating, 1);
    w->AddVoltPhase(26, true, m_ControlCircuit);
    w->AddVoltPhase(300, m_AlarmPanel != 0, m_ControlCircuit);
    w->AddOptionalDualUnitValue(15, 16, true, 801, m_Length, 0);
    w->AddOptionalDualUnitValue(17, 18, true, 801, m_Width, 0);
    w->AddOptionalDualUnitValue(19, 20, true, 801, m_Height, 0);
    w->AddOptionalDualUnitValue(103, 104, true, 800, m_FittingSize, 1);
    w->AddOptionalDualUnitValue(99, 100, true, 1001, m_TankSize, 1);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    return 1;
}

void CGlycolFeedSystem::AddToElectricalSchedule(CElectricalSchedule& schedule)
{
    if (!(m_documentFlags & DOC_ELECTRICAL_SCHEDULE) || !schedule.m_pPage)
        return;
    // The feeder's own pump is packaged: who furnishes power and disconnect
    // is the feeder's; starter and drive come with it. Its supply is listed
    // by the control circuit note, not on the line.
    CElectricalData data;
    data.m_bFlags = (m_EmergencyPower & 1) ? CElectricalData::Flag_EmergencyPower : 0;
    data.m_nPowerBy = m_PowerBy;
    data.m_nStarterBy = 0;
    data.m_nDisconnectBy = m_DisconnectBy;
    data.m_nVSDBy = 0;
    data.m_strIdentification = GetIdentification(-1);
    data.m_strDescription = GetTypeName();
    data.m_strLocation = GetLocation();
    schedule.m_pPage->InsertEntry(new CElectricalSchedulePage::CEntry(this, data));
}

void CGlycolFeedSystem::AddScheduleNotes(CSchedulePage* page, std::vector<int>& refs)
{
    if (page && dynamic_cast<CElectricalSchedulePage*>(page) && !m_ControlCircuit.IsUndefined()) {
        const bool hz50 = m_pProject && (m_pProject->GetFlags() & ProjectFlag_50Hz);
        CString note;
        note.Format("Control circuit: %s", m_ControlCircuit.Format(false, true, hz50).GetString());
        page->AddNote(refs, note, 1);
    }
    CComponent::AddScheduleNotes(page, refs);
}
