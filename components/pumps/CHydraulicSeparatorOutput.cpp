// What a hydraulic separator writes for people: cost line, control points,
// annotation fields, its schedule page, detailed report section and bill of
// materials entry.
#include "components/pumps/CHydraulicSeparator.h"

#include "model/annotations/CAnnotationLineWriter.h"
#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

namespace {

constexpr CControlPointTemplate kPoints[] = {{1, 0, 0, 57}, {0, 0, 0, -1}};
// Field 2 the identification; 77-80 the fluid temperature at connections 0-3.
constexpr WORD kAnnotationFields[] = {2, 77, 78, 79, 80, 0xFFFF};
constexpr int kSchedulePage = 191;
constexpr int kReportSection = 78;
constexpr int kRevitKind = 0x1004B;

}  // namespace

void CHydraulicSeparator::UpdateCostData()
{
    CComponent::UpdateCostData();
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        if (m_Options & SEPARATOR_MICRO_BUBBLE)
            cost.AppendDescription("Micro Bubble Removal", ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.m_dLength = 0.0;
    cost.CalcTotals();
}

void CHydraulicSeparator::ResetControlPoints()
{
    RemoveAllControlPoints();
    GetControlPoints().CreateFromTable(kPoints);
}

void CHydraulicSeparator::RefreshControlPoints() { GetControlPoints().UpdateFromTable(kPoints); }

void CHydraulicSeparator::GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates)
{
    templates.Add(kPoints);
}

const WORD* CHydraulicSeparator::GetAnnotationFields() { return kAnnotationFields; }

void CHydraulicSeparator::AddAnnotationField(WORD field, CAnnotationLineWriter& writer)
{
    if (field < 77 || field > 80) {
        CComponent::AddAnnotationField(field, writer);
        return;
    }
    std::vector<double> flows;
    for (int i = 0; i < GetBypassScenarioCount(); ++i)
        flows.push_back(GetBypassData(i).m_PrimaryFlow);
    if (flows.empty())
        return;
    CDesignScenarios design;
    FindDesignScenarios(design, flows, -999.0, 1e-6);
    const bool heating = design.heatingFound && design.heating >= 0;
    const bool other = design.nonHeatingFound && design.nonHeating >= 0;
    const int point = field - 77;
    CAnnotationLineFormat format;
    writer.AddQuantityLine(format, 400, heating, other, GetConnectionTemperature(heating ? design.heating : 0, point),
                           GetConnectionTemperature(other ? design.nonHeating : 0, point), false, false);
}

void CHydraulicSeparator::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (schedule && (m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        schedule->GetPage(kSchedulePage, this, TRUE);
}

void CHydraulicSeparator::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || page->m_nPageId != kSchedulePage)
        return;
    if (page->BeginCell()) {
        page->SetHeadings("Hydraulic Separator", "Hydraulic Separator", "Hydraulic Sep");
        page->Init(10, 6, CSchedulePage::MakeTitle(page->m_pProject, "HYDRAULIC SEPARATOR SCHEDULE"));
        CSchedulePage::CColumn columns[] = {
            {{"ID"}, 0, 0.75, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75, 1},
            {{"LOCATION"}, 0, 1.0, 1},
            {{"TYPE"}, 0, 1.25, 0},
            {{"PRIMARY", "FLOW", "RATE"}, 1101, 0.75, 0},
            {{"SECONDARY", "FLOW", "RATE"}, 1101, 0.75, 0},
            {{"LENGTH/", "WIDTH/", "HEIGHT"}, 801, 1.25, 0},
            {{"PRIMARY", "PIPE/CONNECT", "SIZE"}, 800, 1.0, 0},
            {{"SECONDARY", "PIPE/CONNECT", "SIZE"}, 800, 1.0, 0},
            {{"NOTES"}, 0, 0.5, 1},
        };
        page->SetColumns(columns);
        page->MergeCells(1, 4, 2, "FLUID", nullptr);
        page->MergeCells(1, 6, 3, "PHYSICAL", nullptr);
    }
    const int d = GetDesignScenario();
    const CBypassHydronic::CScenarioData empty;
    const CBypassHydronic::CScenarioData& s = GetBypassScenarioCount() ? GetBypassData(d) : empty;
    const int n = page->GetLinesPerRow();
    const int row = page->GetNextRow();
    page->AddRows(n);
    std::vector<int> refs;
    page->AddItemNotes(refs, GetNotes());
    page->AddTypeNote(refs, GetInstallationStatus());
    page->SetCell(row, n, 0, GetIdentification(-1));
    page->SetCell(row, n, 1, m_ManufacturerText + " " + m_ModelText);
    page->SetCell(row, n, 2, GetLocation());
    page->SetCell(row, n, 3, GetHydraulicSeparatorTypeText(m_Options & SEPARATOR_MICRO_BUBBLE, TRUE));
    page->FormatCellValue(4, 0, 1101, s.m_PrimaryFlow, 0);
    page->SetCellFromBuffer(row, n, 4);
    page->FormatCellValue(5, 0, 1101, s.m_SecondaryFlow, 0);
    page->SetCellFromBuffer(row, n, 5);
    if (m_Length != 0.0 || m_Width != 0.0 || m_Height != 0.0) {
        page->FormatCellValueNonZero(6, 0, 802, m_Length, 0);
        page->FormatCellValueNonZero(6, '/', 802, m_Width, 0);
        page->FormatCellValueNonZero(6, '/', 802, m_Height, 0);
        page->SetCellFromBuffer(row, n, 6);
    } else {
        page->SetCellText(row, n, 6, nullptr);
    }
    const struct {
        double pipe;
        double connection;
    } sizes[] = {{m_PrimaryPipeSize, m_PrimaryConnectionSize}, {m_SecondaryPipeSize, m_SecondaryConnectionSize}};
    for (int side = 0; side < 2; ++side) {
        if (sizes[side].pipe != 0.0 || sizes[side].connection != 0.0) {
            page->FormatCellValue(7 + side, 0, 800, sizes[side].pipe, 0);
            page->FormatCellValue(7 + side, '/', 800, sizes[side].connection, 0);
            page->SetCellFromBuffer(row, n, 7 + side);
        } else {
            page->SetCellText(row, n, 7 + side, nullptr);
        }
    }
    page->SetCell(row, n, 9, page->FormatNoteRefs(refs));
}

void CHydraulicSeparator::AddToDetailedReport(CDetailedReport* report)
{
    if (report && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kReportSection, this);
}

void CHydraulicSeparator::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != kReportSection)
        return;
    const BYTE manual = (m_EquipmentFlags & Flag_NoManufacturer) ? 1 : 0;
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();
    CReportDataSet* row = section->AddDataSet("Type, Location, Classification");
    row->AddValue(GetHydraulicSeparatorTypeText(m_Options & SEPARATOR_MICRO_BUBBLE, FALSE), 1);
    row->AddValue(m_Location, GetLocationFlag());
    row->AddStatusValue(GetInstallationStatus());
    section->AddBlankDataSet();
    row = section->AddDataSet("Fluid type, Volume");
    row->AddValue(m_Fluid.GetName(false), 0);
    row->AddNumberValue(1001, m_FluidVolume, 1);
    section->AddDataSet("Automatic selection")->AddYesNoValue(!manual, 1);
    row = section->AddDataSet("Manufacturer, Model");
    row->AddValue(m_ManufacturerText, manual);
    row->AddValue(m_ModelText, manual);
    row = section->AddDataSet("Length, Width, Height, Weight");
    row->AddNumberValue(801, m_Length, manual);
    row->AddNumberValue(801, m_Width, manual);
    row->AddNumberValue(801, m_Height, manual);
    row->AddNumberValue(600, m_Weight, manual);
    row = section->AddDataSet("Primary pipe size, Primary connection size");
    row->AddNumberValue(800, m_PrimaryPipeSize, 0);
    row->AddNumberValue(800, m_PrimaryConnectionSize, 1);
    row = section->AddDataSet("Secondary pipe size, Secondary connection size");
    row->AddNumberValue(800, m_SecondaryPipeSize, 0);
    row->AddNumberValue(800, m_SecondaryConnectionSize, 1);
    for (int i = 0; i < GetBypassScenarioCount(); ++i) {
        const CBypassHydronic::CScenarioData& s = GetBypassData(i);
        section->AddScenarioHeading(i);
        section->AddBlankDataSet();
        if (s.m_PrimaryFlow == 0.0 && s.m_SecondaryFlow == 0.0 && s.m_BypassFlow == 0.0) {
            section->AddDataSet("Scenario data not shown because the flow is 0.");
            continue;
        }
        row = section->AddDataSet("Temperature, primary (Entering, Leaving)");
        row->AddNumberValue(400, s.m_PrimaryEnteringTemp, 0);
        row->AddNumberValue(400, s.m_PrimaryLeavingTemp, 0);
        row = section->AddDataSet("Temperature, secondary (Leaving, Entering)");
        row->AddNumberValue(400, s.m_SecondaryLeavingTemp, 0);
        row->AddNumberValue(400, s.m_SecondaryEnteringTemp, 0);
        row = section->AddDataSet("Flow (Primary, Secondary, Bypass)");
        row->AddNumberValue(1101, s.m_PrimaryFlow, 0);
        row->AddNumberValue(1101, s.m_SecondaryFlow, 0);
        row->AddNumberValue(1101, s.m_BypassFlow, 0);
    }
    section->AddNotes(GetNotes());
}

void CHydraulicSeparator::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
    CComponent::AddToBillOfMaterials(bill);
}

int CHydraulicSeparator::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    if (!w)
        return 0;
    const int d = GetDesignScenario();
    const CBypassHydronic::CScenarioData empty;
    const CBypassHydronic::CScenarioData& s = GetBypassScenarioCount() ? GetBypassData(d) : empty;
    w->AddKindMarker(kRevitKind);
    w->AddEquipmentDesc(GetTypeName(), GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddText(5, true, GetHydraulicSeparatorTypeText(m_Options & SEPARATOR_MICRO_BUBBLE, TRUE));
    w->AddDualUnitValue(586, 587, true, 1101, s.m_PrimaryFlow, 0);
    w->AddDualUnitValue(588, 589, true, 1101, s.m_SecondaryFlow, 0);
    w->AddDualUnitValue(15, 16, true, 801, m_Length, 0);
    w->AddDualUnitValue(17, 18, true, 801, m_Width, 0);
    w->AddDualUnitValue(19, 20, true, 801, m_Height, 0);
    w->AddDualUnitValue(590, 591, true, 800, m_PrimaryPipeSize, 0);
    w->AddDualUnitValue(592, 593, true, 800, m_PrimaryConnectionSize, 1);
    w->AddDualUnitValue(594, 595, true, 800, m_SecondaryPipeSize, 0);
    w->AddDualUnitValue(596, 597, true, 800, m_SecondaryConnectionSize, 1);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    return 1;
}
