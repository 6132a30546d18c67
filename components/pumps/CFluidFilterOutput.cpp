// What a fluid filter writes for people: its schedule page, detailed report
// section, bill of materials and structural entries.
#include "components/pumps/CFluidFilter.h"
#include "components/pumps/PumpFamily.h"

#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

namespace {

constexpr int kSchedulePage = 147;
constexpr int kReportSection = 54;
constexpr int kRevitKind = 0x1003A;

}  // namespace

void CFluidFilter::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (schedule && (m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        schedule->GetPage(kSchedulePage, this, TRUE);
}

void CFluidFilter::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || page->m_nPageId != kSchedulePage)
        return;
    if (page->BeginCell()) {
        page->SetHeadings("Fluid Filter", "Fluid Filter", "Fluid Filter");
        page->Init(9, 5, CSchedulePage::MakeTitle(page->m_pProject, "FLUID FILTER SCHEDULE"));
        CSchedulePage::CColumn columns[] = {
            {{"ID"}, 0, 0.75, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75, 1},
            {{"LOCATION"}, 0, 2.25, 1},
            {{"TYPE"}, 0, 2.25, 0},
            {{"FLOW", "RATE"}, 1101, 0.75, 0},
            {{"WORKING", "FLUID"}, 0, 0.75, 0},
            {{"HEAD", "LOSS"}, 1702, 0.75, 0},
            {{"CONNECT", "SIZE"}, 800, 0.75, 0},
            {{"NOTES"}, 0, 0.75, 1},
        };
        page->SetColumns(columns);
        page->MergeCells(1, 4, 3, "FLUID", nullptr);
        page->MergeCells(1, 7, 1, "PHYSICAL", nullptr);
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
    page->SetCell(row, n, 2, GetLocation());
    page->SetCell(row, n, 3, GetFluidFilterTypeText(m_Type, TRUE));
    page->FormatCellValue(4, 0, 1101, s.m_Flow, 0);
    page->SetCellFromBuffer(row, n, 4);
    page->SetCell(row, n, 5, m_Fluid.GetName(true));
    if (IsSideStream()) {
        page->SetCell(row, n, 6, "n/a");
    } else {
        page->FormatCellValue(6, 0, 1702, GetFilterHeadLoss(d), 0);
        page->SetCellFromBuffer(row, n, 6);
    }
    if (m_ConnectionSize != 0.0) {
        page->FormatCellValueNonZero(7, 0, 800, m_ConnectionSize, (m_Options & FILTER_USER_CONNECTION_SIZE) ? 1 : 0);
        page->SetCellFromBuffer(row, n, 7);
    } else {
        page->SetCellText(row, n, 7, nullptr);
    }
    page->SetCell(row, n, 8, page->FormatNoteRefs(refs));
}

void CFluidFilter::AddToDetailedReport(CDetailedReport* report)
{
    if (report && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kReportSection, this);
}

void CFluidFilter::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != kReportSection)
        return;
    const BYTE manual = (m_EquipmentFlags & Flag_NoManufacturer) ? 1 : 0;
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();
    CReportDataSet* row = section->AddDataSet("Type, Location, Classification");
    row->AddValue(GetFluidFilterTypeText(m_Type, FALSE), 1);
    row->AddValue(m_Location, 1);
    row->AddStatusValue(GetInstallationStatus());
    section->AddBlankDataSet();
    row = section->AddDataSet("Fluid type, Volume");
    row->AddValue(m_Fluid.GetName(false), 0);
    row->AddNumberValue(1001, m_FluidVolume, 1);
    section->AddBlankDataSet();
    section->AddDataSet("Automatic selection")->AddYesNoValue(!manual, 1);
    row = section->AddDataSet("Manufacturer, Model");
    row->AddValue(m_ManufacturerText, manual);
    row->AddValue(m_ModelText, manual);
    row = section->AddDataSet("Length, Width, Height");
    row->AddNumberValue(801, m_Length, manual);
    row->AddNumberValue(801, m_Width, manual);
    row->AddNumberValue(801, m_Height, manual);
    section->AddDataSet("Pressure rating")->AddNumberValue(1600, m_PressureRating, manual);
    row = section->AddDataSet("Pipe size, Connection size");
    row->AddNumberValue(800, m_PipeSize, 0);
    row->AddNumberValue(800, m_ConnectionSize, (manual && (m_Options & FILTER_USER_CONNECTION_SIZE)) ? 1 : 0);
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        const CScenarioData& s = m_ScenarioDataArray[i];
        section->AddScenarioHeading(i);
        section->AddBlankDataSet();
        if (s.m_Flow == 0.0) {
            section->AddDataSet("Scenario data not shown because the flow is 0.");
            continue;
        }
        row = section->AddDataSet("Flow (System, Portion, Component)");
        row->AddNumberValue(1101, s.m_SystemFlow, 0);
        row->AddNumberValue(200, s.m_FlowPortion, 1);
        row->AddNumberValue(1101, s.m_Flow, 0);
        if (IsSideStream())
            continue;
        section->AddDataSet("Component total head loss")->AddNumberValue(1702, s.m_TotalHeadLoss, 0);
        ++section->m_nLevel;
        row = section->AddDataSet("Filter (Design, Actual)");
        row->AddNumberValue(1702, s.m_DesignHeadLoss, 1);
        row->AddNumberValue(1702, s.m_ActualHeadLoss, 1);
        section->AddDataSet(m_OtherHeadLossName.IsEmpty() ? CString("Other") : m_OtherHeadLossName)
            ->AddNumberValue(1702, s.m_OtherHeadLoss, 1);
        --section->m_nLevel;
    }
    section->AddNotes(GetNotes());
}

void CFluidFilter::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
    CComponent::AddToBillOfMaterials(bill);
}

void CFluidFilter::AddToStructuralSchedule(CStructuralSchedule& schedule)
{
    pumpfamily::AddStructuralEntry(*this, schedule, 0.0, m_Length, m_Width, m_Height);
}

int CFluidFilter::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    if (!w)
        return 0;
    const int d = GetDesignScenario();
    const double flow = m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[d].m_Flow : 0.0;
    w->AddKindMarker(kRevitKind);
    w->AddEquipmentDesc(GetTypeName(), GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddText(5, true, GetFluidFilterTypeText(m_Type, TRUE));
    w->AddDualUnitValue(13, 14, true, 1101, flow, 0);
    w->AddFluid(37, true, m_Fluid);
    w->AddDualUnitValue(38, 39, true, 1702, GetFilterHeadLoss(d), 1);
    w->AddDualUnitValue(557, 558, true, 800, m_ConnectionSize, (m_Options & FILTER_USER_CONNECTION_SIZE) ? 1 : 0);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    return 1;
}
