// What a pump writes for people and other programs: identification, cost
// line, control points, callout fields, the equipment schedule pages, the
// bill of materials, electrical and structural entries and the web-service
// pairs.
#include "components/pumps/CPump.h"
#include "components/pumps/PumpFamily.h"

#include "model/annotations/CAnnotationLineWriter.h"
#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/project/CProject.h"
#include "model/units/CUnitFormatter.h"
#include "platform/numeric/Numeric.h"
#include "model/equipment/CRevitDataWriter.h"
#include "model/equipment/EquipmentOptionTexts.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CElectricalSchedule.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CStructuralSchedule.h"

#include <cstring>

namespace {

// Control-point templates: include, common, integral, point type; ended by -1.
constexpr CControlPointTemplate kStandardPoints[] = {
    {1, 0, 1, 121}, {1, 0, 1, 127}, {1, 0, 0, 150}, {1, 0, 0, 152}, {1, 0, 0, 148}, {1, 0, 0, 146}, {0, 0, 0, -1},
};
constexpr CControlPointTemplate kIntegralDriveGroupA[] = {{1, 0, 1, 201}, {0, 0, 0, -1}};
constexpr CControlPointTemplate kIntegralDriveGroupB[] = {
    {1, 0, 1, 202}, {1, 0, 1, 203}, {0, 0, 1, 204}, {0, 0, 0, -1},
};

// Model-code prefixes of the sample catalogue's pumps with an integral drive:
// group A the variable-speed circulators ("VS") and the inline pumps with a
// mounted drive ("IV"), group B the end-suction pumps with one ("E").
constexpr const char* kGroupAPrefixes[] = {"VS", "IV"};
constexpr const char* kGroupBPrefixes[] = {"E"};

template <size_t N>
bool StartsWithOneOf(const CString& model, const char* const (&prefixes)[N])
{
    for (const char* p : prefixes)
        if (std::strncmp(model.GetString(), p, std::strlen(p)) == 0)
            return true;
    return false;
}

constexpr WORD kAnnotationFields[] = {2, 10, 11, 19, 663, 0xFFFF};

// Equipment schedule pages of the pump.
enum : int {
    PAGE_DOMESTIC = 236,
    PAGE_FLANGE = 237,
    PAGE_HYDRONIC = 238,
};

CString MediumName(BYTE medium)
{
    return medium == PUMP_MEDIUM_HYDRONIC ? "Hydronic" : (medium == PUMP_MEDIUM_DOMESTIC ? "Domestic" : "");
}

CString FlangeTypeText(BYTE type)
{
    return type == 1 ? "SHUT-OFF CLASMOR" : (type == 2 ? "STANDARD CLASMOR" : "OTHER");
}

// The co-maker, manufacturer code 1, that makes the flanges.
constexpr const char* kFlangeMaker = "Kavo";

}  // namespace

int GetPumpIntegralDriveGroup(const CString& model)
{
    if (StartsWithOneOf(model, kGroupAPrefixes))
        return 1;
    if (StartsWithOneOf(model, kGroupBPrefixes))
        return 2;
    return 0;
}

// --- identification ---------------------------------------------------------------------------

CString CPump::GetTypeAbbreviation()
{
    WORD code = 176;
    if (m_Flags & PF_PAIRVANE) {
        bool heating = false, other = false;
        for (int i = 0; i < static_cast<int>(m_ScenarioDataArray.GetSize()); ++i) {
            if (!HasFlow(i))
                continue;
            (IsScenarioHeating(i) ? heating : other) = true;
        }
        code = heating && !other ? 178 : (!heating && other ? 179 : 177);
    }
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    return project ? project->GetIDPrefix(code) : CString("P");
}

CString CPump::GetIdentification(int unit)
{
    if (m_userIdentificationSet)
        return m_userIdentification;
    CProjectDispObj* base = m_HostHeatSourceSink;
    if (!base && (m_Flags & PF_PAIRVANE))
        base = m_ServedObject;
    if (base) {
        CString text;
        text.Format("%s-%s", GetIdentificationPrefix().GetString(), base->GetIdentification(-1).GetString());
        return text;
    }
    return CComponent::GetIdentification(unit);
}

// --- cost line --------------------------------------------------------------------------------

void CPump::UpdateCostData()
{
    CComponent::UpdateCostData();
    m_VariableSpeedDrive.UpdateCostData();
    CCostData& cost = GetCostData();
    if (!(cost.m_bFlags & CCostData::Flag_UserDescription)) {
        cost.m_strDescription.Empty();
        cost.AppendDescription("Pump", ", ");
        cost.AppendDescription(GetPumpTypeString(m_Type, TRUE), ", ");
        cost.AppendDescription(MediumName(m_Medium), ", ");
        if (CUnitFormatter* formatter = m_pProject ? m_pProject->GetUnitFormatter() : nullptr) {
            cost.AppendDescription(formatter->FormatValueDual(1101, GetDesignFlow()), ", ");
            cost.AppendDescription(formatter->FormatValueString(1702, GetDesignHead()), ", ");
        }
        AppendManufacturerModelToCost();
    }
    cost.m_dQuantity = GetQuantity();
    cost.CalcTotals();
}

// --- control points -------------------------------------------------------------------------

const CControlPointTemplate* CPump::GetControlPointTable() const
{
    switch (m_VSDBy) {
    case 2:
        return nullptr;  // the drive carries the points
    case 3:
        switch (GetPumpIntegralDriveGroup(m_ModelText)) {
        case 1: return kIntegralDriveGroupA;
        case 2: return kIntegralDriveGroupB;
        default: return nullptr;
        }
    default:
        return kStandardPoints;
    }
}

void CPump::ResetControlPoints()
{
    RemoveAllControlPoints();
    if (const CControlPointTemplate* table = GetControlPointTable())
        GetControlPoints().CreateFromTable(table);
}

void CPump::RefreshControlPoints()
{
    GetControlPoints().UpdateFromTable(kStandardPoints);
}

void CPump::GetControlPointTemplates(CMyArray<const CControlPointTemplate*>& templates)
{
    if (const CControlPointTemplate* table = GetControlPointTable())
        templates.Add(table);
}

// --- callouts and web service ---------------------------------------------------------------

const WORD* CPump::GetAnnotationFields()
{
    return kAnnotationFields;
}

void CPump::AddAnnotationFields(CMyArray<WORD>& fields, BYTE group)
{
    if (group == 32) {
        for (WORD f : {10, 11, 19})
            fields.Add(f);
        return;
    }
    CComponent::AddAnnotationFields(fields, group);
}

void CPump::AppendWebQueryParameters(CStringArray& pairs, BOOL withUnits)
{
    CComponent::AppendWebQueryParameters(pairs, withUnits);
    auto add = [&pairs](const char* name, const CString& value) {
        pairs.Add(name);
        pairs.Add(value);
    };
    CString text;
    text.Format("%g", RoundNearest(m_MotorSize, 0.001));
    add("motorhp", text);
    text.Format("%g", RoundNearest(m_MotorSpeed, 10.0));
    add("motorspeed", text);
    text.Format("%d", RoundToInt(m_SystemPressure));
    add("systempressure", text);
    if (m_Flags & PF_PAIRVANE)
        add("pairvane", "1");
    if ((m_Flags & PF_DIFFUSER_SUCTION) && !m_SuctionDiffuserModelSuction.IsEmpty())
        add("suctiondiffusermodelsuctionside", m_SuctionDiffuserModelSuction);
    if ((m_Flags & PF_DIFFUSER_DISCHARGE) && !m_SuctionDiffuserModelDischarge.IsEmpty())
        add("suctiondiffusermodeldischargeside", m_SuctionDiffuserModelDischarge);
    if (m_FlangeType != 0 && !m_FlangeModel.IsEmpty())
        add("flangemodel", m_FlangeModel);
    if (m_VSDBy == 2 && m_VariableSpeedDrive.HasManufacturerAndModel())
        m_VariableSpeedDrive.AppendWebQueryParameters(pairs, withUnits);
}

// --- schedules ----------------------------------------------------------------------------------

void CPump::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    if (!schedule || !(m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        return;
    if (m_Medium == PUMP_MEDIUM_HYDRONIC)
        schedule->GetPage(PAGE_HYDRONIC, this, TRUE);
    else if (m_Medium == PUMP_MEDIUM_DOMESTIC)
        schedule->GetPage(PAGE_DOMESTIC, this, TRUE);
    else
        return;
    if (m_FlangeType != 0)
        schedule->GetPage(PAGE_FLANGE, this, TRUE);
    if (m_VSDBy == 2)
        m_VariableSpeedDrive.AddToEquipmentSchedule(schedule);
}

void CPump::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    if (!page)
        return;
    if (page->m_nPageId == PAGE_FLANGE) {
        FillFlangeSchedulePage(page);
        return;
    }
    if (page->m_nPageId != PAGE_HYDRONIC && page->m_nPageId != PAGE_DOMESTIC)
        return;
    const bool domestic = page->m_nPageId == PAGE_DOMESTIC;
    if (page->BeginCell()) {
        if (domestic)
            page->SetHeadings("Pump Domestic", "Pump Domestic", "Pump Domestic");
        else
            page->SetHeadings("Pump", "Pump", "Pump");
        page->Init(14, 5, CSchedulePage::MakeTitle(page->m_pProject, domestic ? "DOMESTIC PUMP SCHEDULE" : "PUMP SCHEDULE"));
        std::vector<CSchedulePage::CColumn> columns = {
            {{"ID"}, 0, 1.0, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 0, 1.75, 1},
            {{"LOCATION"}, 0, 1.25, 1},
            {{"TYPE"}, 0, 2.25, 0},
            {{"FLOW", "RATE"}, 1101, 0.75, 0},
            {domestic ? std::vector<CString>{"PRESS", "DROP"} : std::vector<CString>{"WORKING", "FLUID"},
             domestic ? 1700 : 0, 0.75, 0},
            {{"HEAD", "LOSS"}, 1702, 0.75, 0},
            {{"EFFICIENCY"}, 200, 0.75, 0},
            {{"CONSTRUCTION"}, 0, 1.25, 0},
            {{"MOTOR", "SIZE"}, 1305, 0.75, 0},
            {{"MOTOR", "BHP"}, 1302, 0.75, 0},
            {{"MOTOR", "SPEED"}, 2100, 0.75, 0},
            {{"VOLT/PH/HZ"}, 0, 0.75, 0},
            {{"NOTES"}, 0, 1.5, 1},
        };
        page->MergeCells(1, 4, 3, domestic ? "DOMESTIC" : "FLUID", nullptr);
        page->MergeCells(1, 7, 2, "PUMP", nullptr);
        page->MergeCells(1, 9, 4, "ELECTRICAL", nullptr);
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
    auto modelOrUnset = [](const CString& model) { return model.IsEmpty() ? CString("NOT SPECIFIED") : model; };
    CString note;
    if (m_Flags & PF_DIFFUSER_SUCTION) {
        note.Format("SUCTION DIFFUSER MODEL (SUCTION SIDE): %s, %s", modelOrUnset(m_SuctionDiffuserModelSuction).GetString(),
                    (m_Flags & PF_DIFFUSER_SUCTION_GROOVED) ? "GROOVED" : "NON-GROOVED");
        page->AddNote(refs, note, 1);
    }
    if (m_Flags & PF_DIFFUSER_DISCHARGE) {
        note.Format("SUCTION DIFFUSER MODEL (DISCHARGE SIDE): %s, %s",
                    modelOrUnset(m_SuctionDiffuserModelDischarge).GetString(),
                    (m_Flags & PF_DIFFUSER_DISCHARGE_GROOVED) ? "GROOVED" : "NON-GROOVED");
        page->AddNote(refs, note, 1);
    }
    if (m_FlangeType != 0) {
        note.Format("FLANGE FOR EACH SIDE: %s", modelOrUnset(m_FlangeModel).GetString());
        page->AddNote(refs, note, 1);
    }
    if (!domestic && (m_Flags & PF_COLD_START) && s.m_ColdStartFactor > 1.0) {
        CUnitFormatter* formatter = m_pProject ? m_pProject->GetUnitFormatter() : nullptr;
        const CString t = formatter ? formatter->FormatValueDual(400, s.m_ColdStartTemperature) : CString();
        note.Format("HEAD LOSS ADJUSTED FOR COLD START AT %s", t.GetString());
        note.MakeUpper();
        page->AddNote(refs, note, 1);
    }

    const bool efficiencyApplies = m_Efficiency != 1.0;
    page->SetCell(row, n, 0, GetIdentification(-1));
    page->SetCell(row, n, 1, m_ManufacturerText + " " + m_ModelText);
    page->SetCell(row, n, 2, GetLocation());
    page->SetCell(row, n, 3, GetPumpTypeString(m_Type, TRUE));
    page->FormatCellValue(4, 0, 1101, s.m_Flow, 1);
    page->SetCellFromBuffer(row, n, 4);
    if (domestic) {
        page->FormatCellValue(5, 0, 1700, s.m_PressureDrop, 1);
        page->SetCellFromBuffer(row, n, 5);
    } else {
        page->SetCell(row, n, 5, m_Fluid.GetName(true));
    }
    page->FormatCellValue(6, 0, 1702, s.m_HeadLoss, 1);
    page->SetCellFromBuffer(row, n, 6);
    if (efficiencyApplies) {
        page->FormatCellValue(7, 0, 200, m_Efficiency, 0);
        page->SetCellFromBuffer(row, n, 7);
    } else {
        page->SetCell(row, n, 7, "n/a");
    }
    page->SetCell(row, n, 8, GetPumpConstructionString(m_Construction, FALSE));
    if (m_MotorSize != 0.0) {
        page->FormatCellValue(9, 0, 1305, m_MotorSize, 2);
        page->SetCellFromBuffer(row, n, 9);
        if (!efficiencyApplies) {
            page->SetCell(row, n, 10, "n/a");
        } else {
            page->FormatCellValueNonZero(10, 0, 1302, m_BrakeHorsepower, 2);
            page->SetCellFromBuffer(row, n, 10);
        }
        page->FormatCellValueNonZero(11, 0, 2100, m_MotorSpeed, 0);
        page->SetCellFromBuffer(row, n, 11);
        page->SetCell(row, n, 12, m_VoltPhase.Format(true, true, Is50Hz()));
    } else {
        for (int c = 9; c <= 12; ++c)
            page->SetCellText(row, n, c, nullptr);
    }
    page->SetCell(row, n, 13, page->FormatNoteRefs(refs));
}

void CPump::FillFlangeSchedulePage(CEquipmentSchedulePage* page)
{
    if (page->BeginCell()) {
        page->SetHeadings("Pump, Flange", "Pump Flange", "Pump Flange");
        page->Init(5, 4, CSchedulePage::MakeTitle(page->m_pProject, "PUMP FLANGE SCHEDULE"));
        struct SColumn {
            std::vector<CString> lines;
            double width;
            BYTE wrap;
        } columns[] = {
            {{"ID"}, 1.5, 1},
            {{"PUMP"}, 1.5, 1},
            {{"MANUFACTURER", "AND", "MODEL NUMBER"}, 2.0, 1},
            {{"TYPE"}, 2.0, 0},
            {{"NOTES"}, 3.0, 1},
        };
        for (int c = 0; c < 5; ++c)
            page->SetNoteCells(c, columns[c].lines, columns[c].width, columns[c].wrap);
    }
    const int n = page->GetLinesPerRow();
    const int row = page->GetNextRow();
    page->AddRows(n);
    std::vector<int> refs;
    page->AddNote(refs, "FLANGE FOR EACH SIDE OF PUMP", 1);
    const CString id = GetIdentification(-1);
    page->SetCell(row, n, 0, "F-" + id);
    page->SetCell(row, n, 1, id);
    page->SetCell(row, n, 2, CString(kFlangeMaker) + " " + m_FlangeModel);
    page->SetCell(row, n, 3, FlangeTypeText(m_FlangeType));
    page->SetCell(row, n, 4, page->FormatNoteRefs(refs));
}

void CPump::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    if ((m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage) {
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
        if (m_FlangeType != 0) {
            CCostData flange;
            flange.m_strDescription.Format("Flange (%s %s)", kFlangeMaker, m_FlangeModel.GetString());
            flange.m_dQuantity = 2.0 * GetQuantity();
            bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, flange));
        }
        if (m_VSDBy == 2)
            m_VariableSpeedDrive.AddToBillOfMaterials(bill);
    }
    CComponent::AddToBillOfMaterials(bill);
}

void CPump::AddToElectricalSchedule(CElectricalSchedule& schedule)
{
    if (!(m_documentFlags & DOC_ELECTRICAL_SCHEDULE) || !schedule.m_pPage)
        return;
    CElectricalData data;
    data.m_bFlags = (m_ElectricalFlags & 1) ? CElectricalData::Flag_EmergencyPower : 0;
    data.m_nPowerBy = m_PowerBy;
    data.m_nStarterBy = m_StarterBy;
    data.m_nDisconnectBy = m_DisconnectBy;
    data.m_nVSDBy = m_VSDBy;
    data.m_strIdentification = GetIdentification(-1);
    data.m_strDescription = "Pump";
    data.m_strLocation = GetLocation();
    data.m_VoltPhase = m_VoltPhase;
    data.m_nDataType = CElectricalData::Data_MotorSize;
    data.m_dValue = m_MotorSize;
    data.m_nCount = 1;
    schedule.m_pPage->InsertEntry(new CElectricalSchedulePage::CEntry(this, data));
    if (m_VSDBy == 2)
        m_VariableSpeedDrive.AddToElectricalSchedule(schedule);
}

void CPump::AddToStructuralSchedule(CStructuralSchedule& schedule)
{
    pumpfamily::AddStructuralEntry(*this, schedule, m_OperatingWeight, m_Length, m_Width, m_Height);
}

void CPump::AddToControlsSchedule(CControlsSchedule& schedule)
{
    if ((m_documentFlags & DOC_CONTROLS_SCHEDULE) && m_VSDBy == 2)
        m_VariableSpeedDrive.AddToControlsSchedule(schedule);
    CComponent::AddToControlsSchedule(schedule);
}

// --- callout lines -------------------------------------------------------------------------------

void CPump::AddAnnotationField(WORD field, CAnnotationLineWriter& writer)
{
    if (field != 10 && field != 11 && field != 19) {
        if (field != 663 || (m_VSDBy >= 1 && m_VSDBy <= 3))
            CComponent::AddAnnotationField(field, writer);
        return;
    }
    std::vector<double> flows;
    for (INT_PTR i = 0; i < m_ScenarioDataArray.GetSize(); ++i)
        flows.push_back(m_ScenarioDataArray[i].m_Flow);
    if (flows.empty())
        return;
    CDesignScenarios design;
    FindDesignScenarios(design, flows, -999.0, 1e-6);
    const bool heating = design.heatingFound && design.heating >= 0;
    const bool other = design.nonHeatingFound && design.nonHeating >= 0;
    const CScenarioData& h = m_ScenarioDataArray[heating ? design.heating : 0];
    const CScenarioData& c = m_ScenarioDataArray[other ? design.nonHeating : 0];
    CAnnotationLineFormat format;
    switch (field) {
    case 10:
        writer.AddQuantityLine(format, 1101, heating, other, h.m_Flow, c.m_Flow, false, false);
        break;
    case 11:
        writer.AddQuantityLine(format, 1702, heating, other, h.m_HeadLoss, c.m_HeadLoss, false, false);
        break;
    case 19:
        // Only a pump that shares its flow shows its portion.
        if ((heating && h.m_FlowPortion != 1.0) || (other && c.m_FlowPortion != 1.0)) {
            format.m_Label = "(";
            format.m_Suffix = ")";
            writer.AddQuantityLine(format, 200, heating, other, h.m_FlowPortion, c.m_FlowPortion, false, false);
        }
        break;
    }
}

int CPump::WriteRevitData(void* writer, void*)
{
    CRevitDataWriter* w = AsRevitDataWriter(writer);
    const bool domestic = m_Medium == PUMP_MEDIUM_DOMESTIC;
    if (!w || (!domestic && m_Medium != PUMP_MEDIUM_HYDRONIC))
        return 0;
    const int d = GetDesignScenario();
    const CScenarioData empty;
    const CScenarioData& s = m_ScenarioDataArray.GetSize() ? m_ScenarioDataArray[d] : empty;
    w->AddKindMarker(domestic ? 65632 : 65631);
    if (m_VSDBy == 2)
        w->AddKindMarker(65704);
    w->AddEquipmentDesc(domestic ? "Pump, Domestic" : "Pump, Hydronic", GetIdentification(-1));
    w->AddText(2, true, GetIdentification(-1));
    w->AddText(3, true, m_ManufacturerText);
    w->AddText(4, true, m_ModelText);
    w->AddText(6, true, GetLocation());
    w->AddText(5, true, GetPumpTypeString(m_Type, TRUE));
    w->AddDualUnitValue(13, 14, true, 1101, s.m_Flow, 0);
    if (domestic)
        w->AddDualUnitValue(555, 556, true, 1700, s.m_PressureDrop, 0);
    else
        w->AddFluid(37, true, m_Fluid);
    w->AddDualUnitValue(38, 39, true, 1702, s.m_HeadLoss, 0);
    const bool efficiencyApplies = m_Efficiency != 1.0;
    if (efficiencyApplies)
        w->AddUnitValue(57, true, 200, m_Efficiency, 1);
    else
        w->AddText(57, true, "n/a");
    w->AddText(58, true, m_Construction == 0 ? CString("Other") : GetPumpConstructionString(m_Construction, FALSE));
    const bool motor = m_MotorSize > 0.0;
    w->AddDualUnitValue(23, 24, motor, 1305, m_MotorSize, 1);
    if (efficiencyApplies)
        w->AddUnitValue(59, motor, 1302, m_BrakeHorsepower, 1);
    else
        w->AddText(59, motor, "n/a");
    w->AddUnitValue(60, motor, 2100, m_MotorSpeed, 1);
    w->AddVoltPhase(25, motor, m_VoltPhase);
    w->AddText(21, true, GetEquipmentStatusText(GetInstallationStatus()));
    const auto modelOrUnset = [](const CString& model) { return model.IsEmpty() ? CString("NOT SPECIFIED") : model; };
    w->AddText(61, m_FlangeType != 0, modelOrUnset(m_FlangeModel));
    w->AddText(62, (m_Flags & PF_DIFFUSER_DISCHARGE) != 0, modelOrUnset(m_SuctionDiffuserModelDischarge));
    w->AddText(63, (m_Flags & PF_DIFFUSER_SUCTION) != 0, modelOrUnset(m_SuctionDiffuserModelSuction));
    return 1;
}
