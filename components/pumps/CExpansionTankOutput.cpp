// What an expansion tank writes for people: its identification prefix, its
// schedule page (hydronic and domestic tanks have their own), its detailed
// report section, bill of materials and structural entries.
#include "components/pumps/CExpansionTank.h"
#include "components/pumps/PumpFamily.h"

#include "model/display/CProjectServices.h"
#include "model/project/CProject.h"
#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

namespace {

constexpr int kHydronicPage = 103;
constexpr int kDomesticPage = 102;
constexpr int kReportSection = 43;

}  // namespace

CString CExpansionTank::GetTypeAbbreviation()
{
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(78) : CString("ET");
}

void CExpansionTank::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (!schedule || !(m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        return;
    if (m_Medium == TANK_MEDIUM_HYDRONIC)
        schedule->GetPage(kHydronicPage, this, TRUE);
    else if (m_Medium == TANK_MEDIUM_DOMESTIC)
        schedule->GetPage(kDomesticPage, this, TRUE);
}

void CExpansionTank::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page || (page->m_nPageId != kHydronicPage && page->m_nPageId != kDomesticPage))
        return;
    const bool hydronic = page->m_nPageId == kHydronicPage;
    // The domestic page has no fluid column: its columns after the type sit one to the left.
    const int shift = hydronic ? 0 : 1;
    const int columns = hydronic ? 13 : 12;
    if (page->BeginCell()) {
        if (hydronic) {
            page->SetHeadings("Expansion Tank", "Expansion Tank", "Expansion Tank");
            page->Init(columns, 6, CSchedulePage::MakeTitle(page->m_pProject, "EXPANSION TANK SCHEDULE"));
        } else {
            page->SetHeadings("Expansion Tank, Domestic", "Expansion Tank Domestic", "Exp Tank Dom");
            page->Init(columns, 6, CSchedulePage::MakeTitle(page->m_pProject, "DOMESTIC EXPANSION TANK SCHEDULE"));
        }
        struct SColumn {
            std::vector<CString> lines;
            int unitKind;
            double width;
            BYTE wrap;
            bool hydronicOnly;
        } all[] = {
            {{"ID"}, 0, 0.75, 1, false},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75, 1, false},
            {{"LOCATION"}, 0, 1.25, 1, false},
            {{"TYPE"}, 0, hydronic ? 1.5 : 2.25, 0, false},
            {{"WORKING", "FLUID"}, 0, 0.75, 0, true},
            {{"MIN. TANK/", "ACCEPTANCE", "VOLUME"}, 1001, 1.0, 0, false},
            {{"MINIMUM", "FILL", "PRESSURE"}, 1600, 0.75, 0, false},
            {{"MAXIMUM", "WORKING", "PRESSURE"}, 1600, 0.75, 0, false},
            {{"RELIEF", "VALVE", "PRESSURE"}, 1600, 0.75, 0, false},
            {{"TANK", "SIZE"}, 1001, 0.75, 0, false},
            {{"DIA./", "HEIGHT"}, 801, 0.75, 0, false},
            {{"NPT", "FITTING"}, 800, 0.75, 0, false},
            {{"NOTES"}, 0, 0.5, 1, false},
        };
        int c = 0;
        for (SColumn& col : all) {
            if (col.hydronicOnly && !hydronic)
                continue;
            if (col.unitKind)
                page->FormatPairCell(c, col.lines, col.unitKind);
            page->SetNoteCells(c, col.lines, col.width, col.wrap);
            ++c;
        }
        page->MergeCells(1, 4, hydronic ? 5 : 4, "FLUID", nullptr);
        page->MergeCells(1, 9 - shift, 3, "PHYSICAL", nullptr);
    }
    const int n = page->GetLinesPerRow();
    const int row = page->GetNextRow();
    page->AddRows(n);
    std::vector<int> refs;
    page->AddItemNotes(refs, GetNotes());
    page->AddTypeNote(refs, GetInstallationStatus());
    page->AddNoteIf(refs, (m_TankFlags & TANK_ASME_CERTIFIED) != 0);
    page->SetCell(row, n, 0, GetIdentification(-1));
    page->SetCell(row, n, 1, m_ManufacturerText + " " + m_ModelText);
    page->SetCell(row, n, 2, GetLocation());
    page->SetCell(row, n, 3, GetExpansionTankTypeString(m_TankType, TRUE));
    if (hydronic)
        page->SetCell(row, n, 4, m_Fluid.GetName(true));
    page->FormatCellValue(5 - shift, 0, 1001, m_MinTankVolume, 0);
    page->FormatCellValue(5 - shift, '/', 1001, m_MinAcceptanceVolume, 0);
    page->SetCellFromBuffer(row, n, 5 - shift);
    const struct {
        int column;
        int unitKind;
        double value;
        int option;
    } values[] = {
        {6, 1600, m_MinFillPressure, 0}, {7, 1600, m_MaxWorkingPressure, 0},
        {8, 1600, m_ReliefValvePressure, 1}, {9, 1001, m_TankVolume, 1}, {11, 800, m_FittingSize, 1},
    };
    for (const auto& v : values) {
        page->FormatCellValueNonZero(v.column - shift, 0, v.unitKind, v.value, v.option);
        page->SetCellFromBuffer(row, n, v.column - shift);
    }
    if (m_Diameter != 0.0 || m_Height != 0.0) {
        page->FormatCellValueNonZero(10 - shift, 0, 802, m_Diameter, 0);
        page->FormatCellValueNonZero(10 - shift, '/', 802, m_Height, 0);
        page->SetCellFromBuffer(row, n, 10 - shift);
    } else {
        page->SetCellText(row, n, 10 - shift, nullptr);
    }
    page->SetCell(row, n, columns - 1, page->FormatNoteRefs(refs));
}

void CExpansionTank::AddToDetailedReport(CDetailedReport* report)
{
    if (report && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kReportSection, this);
}

void CExpansionTank::WriteDetailedReport(CDetailedReportSection* section)
{
    if (!section || section->m_nSectionId != kReportSection)
        return;
    const BYTE manual = (m_EquipmentFlags & Flag_NoManufacturer) ? 1 : 0;
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();
    CReportDataSet* row = section->AddDataSet("Type, Location, Classification");
    row->AddValue(GetExpansionTankTypeString(m_TankType, FALSE), 1);
    row->AddValue(GetLocation(), GetLocationFlag());
    row->AddStatusValue(GetInstallationStatus());
    section->AddBlankDataSet();
    if (m_Medium == TANK_MEDIUM_HYDRONIC)
        section->AddDataSet("Fluid type")->AddValue(m_Fluid.GetName(false), 0);
    row = section->AddDataSet("Temperature (Minimum, Maximum)");
    row->AddNumberValue(400, m_MinTemperature, 0);
    row->AddNumberValue(400, m_MaxTemperature, 0);
    section->AddDataSet("Static head above tank")->AddNumberValue(1702, m_StaticHead, 1);
    section->AddDataSet("System pressure below relief valve pressure")->AddNumberValue(200, m_PressureBelowRelief, 1);
    row = section->AddDataSet("Pressure (Minimum fill, Maximum working, Relief valve)");
    row->AddNumberValue(1600, m_MinFillPressure, 0);
    row->AddNumberValue(1600, m_MaxWorkingPressure, 0);
    row->AddNumberValue(1600, m_ReliefValvePressure, 1);
    row = section->AddDataSet("Minimum tank volume, Minimum acceptance volume");
    row->AddNumberValue(1001, m_MinTankVolume, 0);
    row->AddNumberValue(1001, m_MinAcceptanceVolume, 0);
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
    row = section->AddDataSet("Diameter, Height, Shipping weight, Maximum weight");
    row->AddNumberValue(801, m_Diameter, manual);
    row->AddNumberValue(801, m_Height, manual);
    row->AddNumberValue(600, m_ShippingWeight, manual);
    row->AddNumberValue(600, m_MaxWeight, 0);
    row = section->AddDataSet("Tank volume, Acceptance volume");
    row->AddNumberValue(1001, m_TankVolume, manual);
    row->AddNumberValue(1001, m_AcceptanceVolume, manual);
    section->AddDataSet("Pressure rating")->AddNumberValue(1600, m_PressureRating, manual);
    row = section->AddDataSet("ASME certified, ASME certification required");
    row->AddYesNoValue((m_TankFlags & TANK_ASME_CERTIFIED) != 0, manual);
    row->AddYesNoValue((m_TankFlags & TANK_ASME_REQUIRED) != 0, 1);
    section->AddDataSet("NPT fitting")->AddNumberValue(800, m_FittingSize, manual);
    section->AddNotes(GetNotes());
}

void CExpansionTank::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage)
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
    CComponent::AddToBillOfMaterials(bill);
}

void CExpansionTank::AddToStructuralSchedule(CStructuralSchedule& schedule)
{
    pumpfamily::AddStructuralEntry(*this, schedule, m_MaxWeight, m_Diameter, m_Diameter, m_Height);
}

int CExpansionTank::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    if (!w)
        return 0;
    const bool domestic = m_Medium == TANK_MEDIUM_DOMESTIC;
    if (!domestic && m_Medium != TANK_MEDIUM_HYDRONIC)
        return 0;
    w->AddKindMarker(domestic ? 0x1002B : 0x1002A);
    w->AddEquipmentDesc(domestic ? GetTypeName() + ", Domestic" : GetTypeName(), GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddText(5, true, GetExpansionTankTypeString(m_TankType, TRUE));
    if (!domestic)
        w->AddFluid(37, true, m_Fluid);
    w->AddOptionalDualUnitValue(95, 96, true, 1001, m_MinTankVolume, 0);
    w->AddOptionalDualUnitValue(97, 98, true, 1001, m_MinAcceptanceVolume, 0);
    w->AddOptionalDualUnitValue(691, 692, true, 1600, m_MinFillPressure, 1);
    w->AddOptionalDualUnitValue(693, 694, true, 1600, m_MaxWorkingPressure, 1);
    w->AddOptionalDualUnitValue(101, 102, true, 1600, m_ReliefValvePressure, 1);
    w->AddOptionalDualUnitValue(99, 100, true, 1001, m_TankVolume, 1);
    w->AddOptionalDualUnitValue(93, 94, true, 801, m_Diameter, 1);
    w->AddOptionalDualUnitValue(19, 20, true, 801, m_Height, 1);
    w->AddOptionalDualUnitValue(103, 104, true, 800, m_FittingSize, 1);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    w->AddYesNo(42, true, (m_TankFlags & TANK_ASME_CERTIFIED) != 0);
    return 1;
}
