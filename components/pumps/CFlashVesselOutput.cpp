// What a flash vessel writes for people: its schedule page, detailed report
// by scenario, bill of materials and structural entry.
#include "components/pumps/CFlashVessel.h"
#include "components/pumps/PumpFamily.h"

#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

namespace {

constexpr int kSchedulePage = 142;
constexpr int kReportSection = 51;

}  // namespace

void CFlashVessel::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (schedule && (m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        schedule->GetPage(kSchedulePage, this, TRUE);
}

void CFlashVessel::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || page->m_nPageId != kSchedulePage)
        return;
    if (page->BeginCell()) {
        page->SetHeadings("Flash Vessel", "Flash Vessel", "Flash Vessel");
        page->Init(8, 5, CSchedulePage::MakeTitle(page->m_pProject, "FLASH VESSEL SCHEDULE"));
        CSchedulePage::CColumn columns[] = {
            {{"ID"}, 0, 0.75, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75, 1},
            {{"LOCATION"}, 0, 1.5, 1},
            {{"TYPE"}, 0, 1.5, 0},
            {{"INLET", "FLOW", "RATE"}, 1102, 1.25, 0},
            {{"FLASH", "FLOW", "RATE"}, 1102, 1.25, 0},
            {{"DIAMETER/", "HEIGHT"}, 801, 1.25, 0},
            {{"NOTES"}, 0, 0.75, 1},
        };
        page->SetColumns(columns);
        page->MergeCells(1, 4, 2, "STEAM", nullptr);
        page->MergeCells(1, 6, 1, "PHYSICAL", nullptr);
    }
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
    page->SetCell(row, n, 3, GetFlashVesselTypeText(m_Type, TRUE));
    page->FormatCellValue(4, 0, 1102, s.m_CondensateFlow, 0);
    page->SetCellFromBuffer(row, n, 4);
    page->FormatCellValue(5, 0, 1102, s.m_FlashSteamFlow, 0);
    page->SetCellFromBuffer(row, n, 5);
    if (m_Diameter != 0.0 || m_Height != 0.0) {
        page->FormatCellValueNonZero(6, 0, 802, m_Diameter, 0);
        page->FormatCellValueNonZero(6, '/', 802, m_Height, 0);
        page->SetCellFromBuffer(row, n, 6);
    } else {
        page->SetCellText(row, n, 6, nullptr);
    }
    page->SetCell(row, n, 7, page->FormatNoteRefs(refs));
}

void CFlashVessel::AddToDetailedReport(CDetailedReport* report)
{
    if (report && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kReportSection, this);
}

void CFlashVessel::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != kReportSection)
        return;
    const BYTE manual = (m_EquipmentFlags & Flag_NoManufacturer) ? 1 : 0;
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();
    CReportDataSet* row = section->AddDataSet("Location, Classification");
    row->AddValue(m_Location, 0);
    row->AddStatusValue(GetInstallationStatus());
    section->AddBlankDataSet();
    section->AddDataSet("Automatic selection")->AddYesNoValue(!manual, 1);
    row = section->AddDataSet("Manufacturer, Model");
    row->AddValue(m_ManufacturerText, manual);
    row->AddValue(m_ModelText, manual);
    row = section->AddDataSet("Diameter, Height, Weight");
    row->AddNumberValue(801, m_Diameter, manual);
    row->AddNumberValue(801, m_Height, manual);
    row->AddNumberValue(600, m_Weight, manual);
    section->AddDataSet("Pressure rating")->AddNumberValue(1600, m_PressureRating, manual);
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        const CScenarioData& s = m_ScenarioDataArray[i];
        section->AddScenarioHeading(i);
        section->AddBlankDataSet();
        if (s.m_CondensateFlow == 0.0) {
            section->AddDataSet("Scenario data not shown because the flow is 0.");
            continue;
        }
        row = section->AddDataSet("Flow (Component, Flash steam)");
        row->AddNumberValue(1102, s.m_CondensateFlow, 0);
        row->AddNumberValue(1102, s.m_FlashSteamFlow, 0);
        row = section->AddDataSet("Pressure (Entering, Leaving)");
        row->AddNumberValue(1600, s.m_EnteringPressure, 0);
        row->AddNumberValue(1600, s.m_LeavingPressure, 0);
    }
    section->AddNotes(GetNotes());
}

void CFlashVessel::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
    CComponent::AddToBillOfMaterials(bill);
}

void CFlashVessel::AddToStructuralSchedule(CStructuralSchedule& schedule)
{
    pumpfamily::AddStructuralEntry(*this, schedule, m_Weight, m_Diameter, m_Diameter, m_Height);
}

int CFlashVessel::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    if (!w)
        return 0;
    const int d = GetDesignScenario();
    const CScenarioData empty;
    const CScenarioData& s = m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[d] : empty;
    w->AddKindMarker(0x10035);
    w->AddEquipmentDesc(GetTypeName(), GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddOptionalDualUnitValue(697, 698, true, 1102, s.m_CondensateFlow, 0);
    w->AddOptionalDualUnitValue(699, 700, true, 1102, s.m_FlashSteamFlow, 0);
    w->AddOptionalDualUnitValue(93, 94, true, 801, m_Diameter, 1);
    w->AddOptionalDualUnitValue(19, 20, true, 801, m_Height, 1);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    return 1;
}
