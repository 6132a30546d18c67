// What a mechanical condensate pump writes for people: identification prefix,
// cost line, control points, its schedule page, detailed report section, bill
// of materials and structural entries.
#include "components/pumps/CPumpCondensateMechanical.h"
#include "components/pumps/PumpFamily.h"

#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/project/CProject.h"
#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

#include <algorithm>

namespace {

constexpr CControlPointTemplate kPoints[] = {
    {1, 0, 0, 135}, {1, 0, 0, 140}, {1, 0, 0, 31}, {1, 0, 0, 30}, {0, 0, 0, -1},
};
constexpr int kSchedulePage = 239;
constexpr int kReportSection = 105;

}  // namespace

CString CPumpCondensateMechanical::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(180) : CString("CP");
}

void CPumpCondensateMechanical::UpdateCostData()
{
    CComponent::UpdateCostData();
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription(GetTypeName(), ", ");
        cost.AppendDescription(GetPumpCondensateMechanicalTypeText(m_Type, TRUE), ", ");
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

void CPumpCondensateMechanical::ResetControlPoints()
{
    RemoveAllControlPoints();
    GetControlPoints().CreateFromTable(kPoints);
}

void CPumpCondensateMechanical::RefreshControlPoints()
{
    GetControlPoints().UpdateFromTable(kPoints);
}

void CPumpCondensateMechanical::GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates)
{
    for (INT_PTR i = 0; i < templates.GetSize(); ++i)
        if (templates[i] == kPoints)
            return;
    templates.Add(kPoints);
}

// --- schedule ------------------------------------------------------------------------------------

void CPumpCondensateMechanical::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (schedule && (m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        schedule->GetPage(kSchedulePage, this, TRUE);
}

void CPumpCondensateMechanical::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || page->m_nPageId != kSchedulePage)
        return;
    if (page->BeginCell()) {
        page->SetHeadings("Pump, Condensate, Mechanical", "Pump Condensate Mechanical", "Pump Cond Mech");
        page->Init(11, 6, CSchedulePage::MakeTitle(page->m_pProject, "MECHANICAL CONDENSATE PUMP SCHEDULE"));
        CSchedulePage::CColumn columns[] = {
            {{"ID"}, 0, 0.75, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75, 1},
            {{"LOCATION"}, 0, 1.0, 1},
            {{"TYPE"}, 0, 1.0, 0},
            {{"FLOW", "RATE"}, 1102, 0.75, 0},
            {{"MAXIMUM", "OPERATING", "PRESSURE"}, 1600, 0.75, 0},
            {{"MOTIVE", "PRESSURE"}, 1600, 0.75, 0},
            {{"BACK", "PRESSURE"}, 1600, 0.75, 0},
            {{"MINIMUM", "FILLING", "HEAD"}, 801, 0.75, 0},
            {{"LENGTH/", "WIDTH/", "HEIGHT"}, 801, 1.0, 0},
            {{"NOTES"}, 0, 0.75, 1},
        };
        page->MergeCells(1, 4, 5, "STEAM", nullptr);
        page->MergeCells(1, 9, 1, "PHYSICAL", nullptr);
        page->SetColumns(columns);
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
    page->SetCell(row, n, 3, GetPumpCondensateMechanicalTypeText(m_Type, TRUE));
    page->FormatCellValue(4, 0, 1102, s.m_ComponentInletFlow, 0);
    page->SetCellFromBuffer(row, n, 4);
    page->FormatCellValue(5, 0, 1600, m_ScenarioDataArray.GetSize() ? GetMaxOperatingPressure(d) : 0.0, 1);
    page->SetCellFromBuffer(row, n, 5);
    page->FormatCellValue(6, 0, 1600, s.m_MotivePressure, 1);
    page->SetCellFromBuffer(row, n, 6);
    page->FormatCellValue(7, 0, 1600, s.m_TotalBackPressure, 1);
    page->SetCellFromBuffer(row, n, 7);
    page->FormatCellValue(8, 0, 801, m_MinFillingHead, 1);
    page->SetCellFromBuffer(row, n, 8);
    if (m_Length != 0.0 || m_Width != 0.0 || m_Height != 0.0) {
        page->FormatCellValueNonZero(9, 0, 802, m_Length, 0);
        page->FormatCellValueNonZero(9, '/', 802, m_Width, 0);
        page->FormatCellValueNonZero(9, '/', 802, m_Height, 0);
        page->SetCellFromBuffer(row, n, 9);
    } else {
        page->SetCellText(row, n, 9, nullptr);
    }
    page->SetCell(row, n, 10, page->FormatNoteRefs(refs));
}

void CPumpCondensateMechanical::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
    CComponent::AddToBillOfMaterials(bill);
}

void CPumpCondensateMechanical::AddToStructuralSchedule(CStructuralSchedule& schedule)
{
    pumpfamily::AddStructuralEntry(*this, schedule, m_OperatingWeight, m_Length, m_Width, m_Height);
}

// --- detailed report -------------------------------------------------------------------------------

void CPumpCondensateMechanical::AddToDetailedReport(CDetailedReport* report)
{
    if (report && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kReportSection, this);
}

void CPumpCondensateMechanical::WriteDetailedReport(CDetailedReportSection* section)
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
    row = section->AddDataSet("Discharge flow");
    row->AddNumberValue(1102, m_AverageDischargeFlowMass, 0);
    row->AddNumberValue(1101, m_AverageDischargeFlow, 1);
    section->AddDataSet("Vertical lift")->AddNumberValue(804, m_VerticalLift, 1);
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
    section->AddDataSet("Pressure rating")->AddNumberValue(1600, m_PressureRating, 0);
    row = section->AddDataSet("Filling head (Minimum, Maximum)");
    row->AddNumberValue(801, m_MinFillingHead, 1);
    if (m_UseMaxFillingHead & 0x01)
        row->AddNumberValue(801, m_MaxFillingHead, 1);
    else
        row->AddValue("n/a", 0);
    row = section->AddDataSet("Average discharge flow, Discharge per cycle");
    row->AddNumberValue(1101, m_AverageDischargeFlow, 1);
    row->AddNumberValue(1001, m_DischargePerCycle, 1);
    row = section->AddDataSet("Body construction (Selection, Actual)");
    row->AddValue(GetPumpCondensateMechanicalConstructionText(m_SelectionBodyConstruction, TRUE), 1);
    row->AddValue(GetPumpCondensateMechanicalConstructionText(m_BodyConstruction, FALSE), manual);
    const std::pair<const char*, const double*> sizes[] = {
        {"Pipe size (Condensate in, Condensate out)", &m_PipeSizeCondensateIn},
        {"Connection size (Condensate in, Condensate out)", &m_ConnectionCondensateIn},
        {"Pipe size (Motive, Exhaust)", &m_PipeSizeMotive},
        {"Connection size (Motive, Exhaust)", &m_ConnectionMotive},
    };
    const double* second[] = {&m_PipeSizeCondensateOut, &m_ConnectionCondensateOut, &m_PipeSizeExhaust,
                              &m_ConnectionExhaust};
    for (int k = 0; k < 4; ++k) {
        row = section->AddDataSet(sizes[k].first);
        row->AddNumberValue(800, *sizes[k].second, 2);
        row->AddNumberValue(800, *second[k], 2);
    }
    for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
        CScenarioData& s = m_ScenarioDataArray[i];
        section->AddScenarioHeading(i);
        section->AddBlankDataSet();
        if (s.m_ComponentInletFlow == 0.0) {
            section->AddDataSet("Scenario data not shown because the flow is 0.");
            continue;
        }
        section->AddDataSet("Flow portion")->AddNumberValue(200, s.m_FlowPortion, 0);
        row = section->AddDataSet("Inlet flow (System, Component)");
        row->AddNumberValue(1102, s.m_SystemInletFlow, 0);
        row->AddNumberValue(1102, s.m_ComponentInletFlow, 0);
        row->AddNumberValue(1101, s.m_ComponentInletFlowVolume, 2);
        row = section->AddDataSet("Outlet flow (System, Component)");
        row->AddNumberValue(1102, s.m_SystemOutletFlow, 0);
        row->AddNumberValue(1102, s.m_ComponentOutletFlow, 0);
        row->AddNumberValue(1101, s.m_ComponentOutletFlowVolume, 2);
        row = section->AddDataSet("Pressure (Entering, Pressure drop, Leaving)");
        row->AddNumberValue(1600, s.m_EnteringPressure, 1);
        row->AddNumberValue(1700, s.m_ComponentTotalPressureDrop, 2);
        row->AddNumberValue(1600, s.m_LeavingPressure, 1);
        row = section->AddDataSet("Temperature (Entering, Change, Leaving)");
        row->AddNumberValue(400, s.m_EnteringTemperature, 1);
        row->AddNumberValue(500, s.m_TemperatureChange, 1);
        row->AddNumberValue(400, s.m_LeavingTemperature, 1);
        section->AddDataSet("Component total pressure drop")->AddNumberValue(1700, s.m_ComponentTotalPressureDrop, 2);
        ++section->m_nLevel;
        section->AddDataSet("Component")->AddNumberValue(1700, s.m_ComponentPressureDrop, 2);
        section->AddDataSet(m_OtherPressureDropLabel.IsEmpty() ? CString("Other") : m_OtherPressureDropLabel)
            ->AddNumberValue(1700, s.m_OtherPressureDrop, 2);
        --section->m_nLevel;
        section->AddDataSet("Motive pressure")->AddNumberValue(1600, s.m_MotivePressure, 1);
        section->AddDataSet("Component total back pressure")->AddNumberValue(1600, s.m_TotalBackPressure, 1);
        pumpfamily::WriteBackPressureSummary(*section, *this, s.m_BackPressureInfo, m_VerticalLiftPressure);
    }
    section->AddNotes(GetNotes());
}

int CPumpCondensateMechanical::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    if (!w)
        return 0;
    const int d = GetDesignScenario();
    const CScenarioData empty;
    const CScenarioData& s = m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[d] : empty;
    w->AddKindMarker(0x10061);
    w->AddEquipmentDesc(GetTypeName(), GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddText(5, true, GetPumpCondensateMechanicalTypeText(m_Type, TRUE));
    w->AddDualUnitValue(13, 14, true, 1102, s.m_ComponentInletFlow, 0);
    w->AddDualUnitValue(40, 41, true, 1600, s.m_MaxOperatingPressure, 0);
    w->AddDualUnitValue(263, 264, true, 1600, s.m_MotivePressure, 0);
    w->AddDualUnitValue(265, 266, true, 1600, s.m_TotalBackPressure, 0);
    w->AddDualUnitValue(267, 268, true, 801, m_MinFillingHead, 1);
    w->AddOptionalDualUnitValue(15, 16, true, 801, m_Length, 0);
    w->AddOptionalDualUnitValue(17, 18, true, 801, m_Width, 0);
    w->AddOptionalDualUnitValue(19, 20, true, 801, m_Height, 0);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    return 1;
}
