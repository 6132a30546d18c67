// What an air vent writes for people: its schedule page, detailed report
// section, bill of materials, structural entry and Revit record.
#include "components/air-separation/CAirVent.h"
#include "components/pumps/PumpFamily.h"

#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

namespace {

constexpr int kSchedulePage = 5;
constexpr int kReportSection = 4;
constexpr int kRevitKind = 65540;

}  // namespace

void CAirVent::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (schedule && (m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        schedule->GetPage(kSchedulePage, this, TRUE);
}

void CAirVent::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || page->m_nPageId != kSchedulePage)
        return;
    if (page->BeginCell()) {
        page->SetHeadings("Air Vent", "Air Vent", "Air Vent");
        page->Init(7, 6, CSchedulePage::MakeTitle(page->m_pProject, "AIR VENT SCHEDULE"));
        CSchedulePage::CColumn columns[] = {
            {{"ID"}, 0, 0.75, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75, 1},
            {{"LOCATION"}, 0, 1.25, 1},
            {{"TYPE"}, 0, 2.75, 0},
            {{"LENGTH/", "WIDTH/", "HEIGHT"}, 801, 1.5, 0},
            {{"NPT", "FITTING"}, 800, 0.75, 0},
            {{"NOTES"}, 0, 0.75, 1},
        };
        page->SetColumns(columns);
        page->MergeCells(1, 4, 2, "PHYSICAL", nullptr);
    }
    const int n = page->GetLinesPerRow();
    const int row = page->GetNextRow();
    page->AddRows(n);
    std::vector<int> refs;
    page->AddItemNotes(refs, GetNotes());
    page->AddTypeNote(refs, GetInstallationStatus());
    page->SetCell(row, n, 0, GetIdentification(-1));
    page->SetCell(row, n, 1, m_ManufacturerText + " " + m_ModelText);
    page->SetCell(row, n, 2, GetLocation());
    page->SetCell(row, n, 3, GetAirVentTypeString(m_Type, TRUE));
    if (m_Length != 0.0 || m_Width != 0.0 || m_Height != 0.0) {
        page->FormatCellValueNonZero(4, 0, 802, m_Length, 0);
        page->FormatCellValueNonZero(4, '/', 802, m_Width, 0);
        page->FormatCellValueNonZero(4, '/', 802, m_Height, 0);
        page->SetCellFromBuffer(row, n, 4);
    } else {
        page->SetCellText(row, n, 4, nullptr);
    }
    if (m_FittingSize != 0.0) {
        page->FormatCellValue(5, 0, 800, m_FittingSize, 1);
        page->SetCellFromBuffer(row, n, 5);
    } else {
        page->SetCellText(row, n, 5, nullptr);
    }
    page->SetCell(row, n, 6, page->FormatNoteRefs(refs));
}

void CAirVent::AddToDetailedReport(CDetailedReport* report)
{
    if (report && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kReportSection, this);
}

void CAirVent::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != kReportSection)
        return;
    const BYTE manual = (m_EquipmentFlags & Flag_NoManufacturer) ? 1 : 0;
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();
    CReportDataSet* row = section->AddDataSet("Type, Location, Classification");
    row->AddValue(GetAirVentTypeString(m_Type, FALSE), 1);
    row->AddValue(GetLocation(), GetLocationFlag() ? 1 : 0);
    row->AddStatusValue(GetInstallationStatus());
    section->AddBlankDataSet();
    section->AddDataSet("Automatic selection")->AddYesNoValue(!manual, 1);
    row = section->AddDataSet("Manufacturer, Model");
    row->AddValue(m_ManufacturerText, manual);
    row->AddValue(m_ModelText, manual);
    row = section->AddDataSet("Length, Width, Height");
    row->AddNumberValue(801, m_Length, manual);
    row->AddNumberValue(801, m_Width, manual);
    row->AddNumberValue(801, m_Height, manual);
    section->AddDataSet("Pressure rating")->AddNumberValue(1600, m_PressureRating, 1);
    section->AddDataSet("NPT fitting")->AddNumberValue(800, m_FittingSize, manual);
    section->AddNotes(GetNotes());
}

void CAirVent::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
    CComponent::AddToBillOfMaterials(bill);
}

void CAirVent::AddToStructuralSchedule(CStructuralSchedule& schedule)
{
    pumpfamily::AddStructuralEntry(*this, schedule, 0.0, m_Length, m_Width, m_Height);
}

int CAirVent::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    if (!w)
        return 0;
    w->AddKindMarker(kRevitKind);
    w->AddEquipmentDesc(GetTypeName(), GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddText(5, true, GetAirVentTypeString(m_Type, TRUE));
    w->AddOptionalDualUnitValue(15, 16, true, 801, m_Length, 1);
    w->AddOptionalDualUnitValue(17, 18, true, 801, m_Width, 1);
    w->AddOptionalDualUnitValue(19, 20, true, 801, m_Height, 1);
    w->AddOptionalDualUnitValue(103, 104, true, 800, m_FittingSize, 1);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    return 1;
}
