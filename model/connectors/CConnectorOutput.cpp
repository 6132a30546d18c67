// The routines that read a connector kind's output table: the cost lines,
// the bill of materials, the equipment schedule row, the detailed report
// section and the callout fields of every connector kind.
#include "model/connectors/CConnectorOutput.h"

#include "model/annotations/CAnnotationConnector.h"
#include "model/annotations/CAnnotationLineWriter.h"
#include "model/connectors/CConnector.h"
#include "model/defaults/PipeMaterialRules.h"
#include "model/document/COrvaneFont.h"
#include "model/document/Serialization.h"
#include "model/equipment/CEquipment.h"
#include "model/project/CProject.h"
#include "model/units/CUnitFormatter.h"
#include "platform/numeric/Numeric.h"
#include "reports/CBillOfMaterials.h"
#include "reports/CDetailedReport.h"
#include "reports/CEquipmentSchedule.h"

#include <array>
#include <cmath>
#include <vector>

using namespace connectoroutput;

namespace {

// The equipment's own unit costs: the project's tables leave them alone.
constexpr BYTE kOwnCostFlag = 0x40;

CString Format(CProjectServices* project, int unit, double value)
{
    CUnitFormatter* f = project ? project->GetUnitFormatter() : nullptr;
    return f ? f->FormatValue(unit, value) : CString::Formatted("%g", value);
}

bool Holds(Test test, CConnector& c, int scenario, int index)
{
    return !test || test(c, scenario, index);
}

// The project's values of a design pair: 0 heating, 1 other, 2 cooling, 3
// economizer.
bool PairOf(const CDesignScenarios& d, BYTE pair, int& scenario)
{
    switch (pair) {
    case 0: scenario = d.heating; return d.heatingFound && d.heating >= 0;
    case 1: scenario = d.nonHeating; return d.nonHeatingFound && d.nonHeating >= 0;
    case 2: scenario = d.cooling; return d.coolingFound && d.cooling >= 0;
    default: scenario = d.economizer; return d.economizerFound && d.economizer >= 0;
    }
}

// Collects the writer's segments as text: lines joined with line feeds.
class TextSink : public IAnnotationTextSink {
public:
    void NewItem() override { NewLine(); }
    void NewLine() override
    {
        if (!m_Text.IsEmpty() && m_Text[m_Text.GetLength() - 1] != '\n')
            m_Text += '\n';
    }
    void AddSegment(const CString& text, int) override { m_Text += text; }
    void AddText(const CString& text, int) override { m_Text += text; }
    void AddVerticalText(const CString& text, int) override { m_Text += text; }
    CString Result() const
    {
        CString t = m_Text;
        while (!t.IsEmpty() && t[t.GetLength() - 1] == '\n')
            t = t.Left(t.GetLength() - 1);
        return t;
    }

private:
    CString m_Text;
};

CString SizeText(CProjectServices* project, double size, bool fixed)
{
    CString text = Format(project, 800, size);
    if (fixed)
        text += "*";
    return text;
}

}  // namespace

int connectoroutput::DesignScenario(const Kind& kind, CConnector& c)
{
    const int n = kind.records ? kind.records(c) : 0;
    if (!kind.designValue || n <= 0)
        return 0;
    int best = 0;
    for (int s = 1; s < n; ++s)
        if (kind.designValue(c, s, -1) > kind.designValue(c, best, -1))
            best = s;
    return best;
}

// --- type texts ------------------------------------------------------------------------------

CString CConnector::GetFullTypeName()
{
    if (m_pMaster)
        return m_pMaster->GetFullTypeName();
    const Kind* kind = FindKind(*this);
    if (!kind || !kind->nominalSize)
        return CEquipment::GetFullTypeName();
    return GetTypeName() + ", " +
           SizeText(m_pProject, kind->nominalSize(*this, -1, -1), Holds(kind->sizeFixed, *this, -1, -1) &&
                                                                   kind->sizeFixed);
}

// --- cost lines ------------------------------------------------------------------------------

void CConnector::UpdateCostData()
{
    CEquipment::UpdateCostData();
    const Kind* kind = FindKind(*this);
    if (!kind || kind->cost.rule == CostRule::None)
        return;
    const CostRules& rules = kind->cost;
    CCostData& cost = GetCostData();
    CProject* project = m_pProject ? m_pProject->AsProject() : nullptr;
    const bool ownCosts = (m_EquipmentFlags & kOwnCostFlag) != 0;
    const bool userDescription = (cost.m_bFlags & CCostData::Flag_UserDescription) != 0;
    const double length = rules.length ? rules.length(*this, -1, -1) : 0.0;
    const BYTE material = rules.material ? static_cast<BYTE>(rules.material(*this, -1, -1)) : 0;
    const double size = rules.nominalSize ? rules.nominalSize(*this, -1, -1) : 0.0;
    const bool fixed = rules.sizeFixed && rules.sizeFixed(*this, -1, -1);
    const CString materialText = rules.materialText ? rules.materialText(*this, -1, -1) : CString();

    switch (rules.rule) {
    case CostRule::Quantity: {
        if (!ownCosts && project && rules.projectCosts) {
            CCostData unitCosts;
            rules.projectCosts(*project, *this, unitCosts);
            cost.CopyCosts(unitCosts);
        }
        if (!userDescription) {
            cost.m_strDescription.Empty();
            cost.AppendDescription(GetTypeName(), ", ");
            if (!materialText.IsEmpty())
                cost.AppendDescription(materialText, ", ");
            if (!GetManufacturerText().IsEmpty())
                AppendManufacturerModelToCost();
        }
        cost.m_nQuantityKind = rules.quantityKind;
        cost.m_dQuantity = rules.quantity ? rules.quantity(*this, -1, -1) : 0.0;
        cost.CalcTotals();
        break;
    }
    case CostRule::PipeSticks: {
        const auto service = static_cast<EPipeService>(rules.service);
        CCostData* fittings = rules.fittingCosts ? rules.fittingCosts(*this) : nullptr;
        if (ownCosts) {
            for (int g = 0; fittings && g < 4; ++g)
                fittings[g].CopyCosts(cost);
        } else if (project) {
            CCostData pipe;
            std::array<CCostData, 4> lines;
            const int connection = rules.connectionType ? static_cast<int>(rules.connectionType(*this, -1, -1)) : 0;
            project->GetPipeCostData(service, material, connection, size, pipe, lines);
            cost.CopyCosts(pipe);
            for (int g = 0; fittings && g < 4; ++g)
                fittings[g].CopyCosts(lines[static_cast<size_t>(g)]);
        }
        const double stick = project ? project->GetPipeUnitLength(service, material, size) : 0.0;
        if (!userDescription) {
            cost.m_strDescription.Empty();
            CString text = GetTypeName();
            if (!materialText.IsEmpty())
                text += ", " + materialText;
            text += ", " + SizeText(m_pProject, size, fixed);
            if (stick > 0.0)
                text += " x " + Format(m_pProject, 804, stick);
            cost.m_strDescription = text;
            if (!GetManufacturerText().IsEmpty())
                AppendManufacturerModelToCost();
        }
        cost.m_nQuantityKind = rules.quantityKind;
        // The number of stick lengths; without a stick length the run itself.
        cost.m_dQuantity = RoundUp(stick > 0.0 ? length / stick : length, 0.01);
        cost.m_dLength = RoundUp(length, 0.01);
        cost.CalcTotals();
        // One line per fitting group, sized like the pipe.
        static const char* const kGroupTexts[4] = {"Elbow, 90\xC2\xB0", "Elbow, 45\xC2\xB0", "Tee", "Coupling"};
        static const int kSizeRepeats[4] = {2, 2, 3, 1};
        const CString sizeText = SizeText(m_pProject, size, fixed);
        for (int g = 0; fittings && g < 4; ++g) {
            CCostData& line = fittings[g];
            if (!(line.m_bFlags & CCostData::Flag_UserDescription)) {
                CString sizes = sizeText;
                for (int r = 1; r < kSizeRepeats[g]; ++r)
                    sizes += " x " + sizeText;
                line.m_strDescription = CString(kGroupTexts[g]) + ", " + sizes;
                if (!materialText.IsEmpty())
                    line.m_strDescription += ", " + materialText;
            }
            line.m_nQuantityKind = CCostData::Quantity_Each;
            line.m_dQuantity = rules.groupCount ? rules.groupCount(*this, -1, g) : 0.0;
            line.m_dLength = 0.0;
            line.CalcTotals();
        }
        for (const CostRules::Extra& extra : rules.extras) {
            if (!extra.applies(*this, -1, -1))
                continue;
            CCostData& line = *extra.line(*this);
            if (!(line.m_bFlags & CCostData::Flag_UserDescription))
                line.m_strDescription = CString(extra.text) + ", " + sizeText;
            line.m_nQuantityKind = CCostData::Quantity_Each;
            line.m_dQuantity = extra.count(*this, -1, -1);
            line.m_dLength = 0.0;
            line.CalcTotals();
        }
        break;
    }
    case CostRule::None: break;
    }
}

void CConnector::AddToBillOfMaterials(CBillOfMaterials& bill)
{
    const Kind* kind = FindKind(*this);
    if (kind && kind->cost.rule != CostRule::None && (m_documentFlags & DOC_BILL_OF_MATERIALS) && bill.m_pPage) {
        bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, GetCostData()));
        if (CCostData* fittings = kind->cost.fittingCosts ? kind->cost.fittingCosts(*this) : nullptr)
            for (int g = 0; g < 4; ++g)
                if (fittings[g].m_dQuantity > 0.0)
                    bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, fittings[g]));
        for (const CostRules::Extra& extra : kind->cost.extras)
            if (extra.applies(*this, -1, -1) && extra.count(*this, -1, -1) > 0.0)
                bill.m_pPage->InsertEntry(new CBillOfMaterialsPage::CEntry(this, *extra.line(*this)));
    }
    CEquipment::AddToBillOfMaterials(bill);
}

// --- equipment schedule ------------------------------------------------------------------------

void CConnector::AddToEquipmentSchedule(CEquipmentSchedule* schedule)
{
    const Kind* kind = FindKind(*this);
    if (schedule && kind && kind->schedulePage >= 0 && (m_documentFlags & DOC_EQUIPMENT_SCHEDULE))
        schedule->GetPage(kind->schedulePage, this, TRUE);
}

void CConnector::FillEquipmentSchedulePage(CEquipmentSchedulePage* page)
{
    const Kind* kind = FindKind(*this);
    if (!page || !kind || page->m_nPageId != kind->schedulePage)
        return;
    const int columns = static_cast<int>(kind->columns.size());
    if (page->BeginCell()) {
        page->SetHeadings(kind->headings[0], kind->headings[1], kind->headings[2]);
        page->Init(columns, kind->headingRows, CSchedulePage::MakeTitle(page->m_pProject, kind->title));
        std::vector<CSchedulePage::CColumn> heads;
        for (const ScheduleColumn& col : kind->columns) {
            CSchedulePage::CColumn h{{}, col.unit, col.width, col.wrap};
            for (const char* line : col.lines)
                h.lines.push_back(line);
            heads.push_back(h);
        }
        page->SetColumns(heads);
        for (const ScheduleGroup& g : kind->groups)
            page->MergeCells(1, g.firstColumn, g.columns, g.text, nullptr);
    }
    const int design = DesignScenario(*kind, *this);
    const int n = page->GetLinesPerRow();
    const int row = page->GetNextRow();
    page->AddRows(n);
    std::vector<int> refs;
    page->AddItemNotes(refs, GetNotes());
    page->AddTypeNote(refs, GetInstallationStatus());
    for (int col = 0; col < columns; ++col) {
        const Cell& cell = kind->columns[static_cast<size_t>(col)].cell;
        const int precision = cell.input && cell.input(*this, design, -1) ? 1 : 0;
        switch (cell.kind) {
        case CellKind::Identification: page->SetCell(row, n, col, GetIdentification(-1)); break;
        case CellKind::MakerModel: page->SetCell(row, n, col, m_ManufacturerText + " " + m_ModelText); break;
        case CellKind::Notes: page->SetCell(row, n, col, page->FormatNoteRefs(refs)); break;
        case CellKind::Text: page->SetCell(row, n, col, cell.text ? cell.text(*this, design, -1) : CString()); break;
        case CellKind::Number:
        case CellKind::Count:
            page->FormatCellValue(col, 0, cell.unit, cell.value ? cell.value(*this, design, -1) : 0.0, precision);
            page->SetCellFromBuffer(row, n, col);
            break;
        case CellKind::Pair:
            page->FormatCellValue(col, 0, cell.unit, cell.value(*this, design, -1), precision);
            if (!cell.usePair || cell.usePair(*this, design, -1))
                page->FormatCellValue(col, '/', cell.unit, cell.second(*this, design, -1), precision);
            page->SetCellFromBuffer(row, n, col);
            break;
        default: page->SetCellText(row, n, col, nullptr); break;
        }
    }
}

// --- detailed report -------------------------------------------------------------------------

namespace {

void AddCell(CReportDataSet* row, const Cell& cell, CConnector& c, int scenario, int index)
{
    const BYTE input = cell.input && cell.input(c, scenario, index) ? 1 : 0;
    switch (cell.kind) {
    case CellKind::Number: row->AddNumberValue(cell.unit, cell.value(c, scenario, index), input); break;
    case CellKind::Count:
        row->AddIntValue(static_cast<unsigned long>(cell.value(c, scenario, index)), input);
        break;
    case CellKind::Text: row->AddValue(cell.text(c, scenario, index), input); break;
    case CellKind::YesNo: row->AddYesNoValue(cell.input && cell.input(c, scenario, index), 1); break;
    case CellKind::Status: row->AddStatusValue(c.GetInstallationStatus()); break;
    case CellKind::MakerModel:
        row->AddValue(c.GetManufacturerText(), 1);
        row->AddValue(c.GetModelText(), 1);
        break;
    default: break;
    }
}

void WriteRows(CDetailedReportSection* section, const std::vector<ReportRow>& rows, CConnector& c, int scenario,
               int index)
{
    for (const ReportRow& r : rows) {
        if (!Holds(r.when, c, scenario, index))
            continue;
        switch (r.kind) {
        case RowKind::Blank: section->AddBlankDataSet(); break;
        case RowKind::Values: {
            CReportDataSet* row = section->AddDataSet(r.label);
            for (const Cell& cell : r.cells)
                AddCell(row, cell, c, scenario, index);
            break;
        }
        case RowKind::FlowDirection: {
            const BYTE code = c.GetFlowDirection(scenario);
            if (code != FlowDirection_Automatic)
                section->AddDataSet("Flow direction")->AddValue(GetFlowDirectionText(code, c), 1);
            break;
        }
        case RowKind::Indexed: {
            if (*r.label)
                section->AddDataSet(r.label);
            const int n = r.count ? r.count(c) : 0;
            ++section->m_nLevel;
            for (int i = 0; i < n; ++i) {
                CReportDataSet* row = section->AddDataSet(r.indexLabel ? r.indexLabel(c, scenario, i) : CString());
                for (const Cell& cell : r.cells)
                    AddCell(row, cell, c, scenario, i);
                if (!r.sub.empty()) {
                    ++section->m_nLevel;
                    WriteRows(section, r.sub, c, scenario, i);
                    --section->m_nLevel;
                }
            }
            --section->m_nLevel;
            break;
        }
        }
    }
}

}  // namespace

void CConnector::AddToDetailedReport(CDetailedReport* report)
{
    const Kind* kind = FindKind(*this);
    if (report && kind && kind->reportSection >= 0 && (m_documentFlags & DOC_DETAILED_REPORT))
        report->GetSection(kind->reportSection, this);
}

void CConnector::WriteDetailedReport(CDetailedReportSection* section)
{
    const Kind* kind = FindKind(*this);
    if (!section || !kind || section->m_nSectionId != kind->reportSection)
        return;
    if (section->IsEmpty())
        section->AddTypeNameDataSet(this);
    section->AddEquipmentDataSet(this, FALSE);
    section->AddBlankDataSet();
    WriteRows(section, kind->rows, *this, -1, -1);
    const int records = kind->records ? kind->records(*this) : 0;
    if (Holds(kind->scenariosListed, *this, -1, -1)) {
        for (int s = 0; s < records; ++s) {
            section->AddScenarioHeading(s);
            if (kind->scenarioBlank)
                section->AddBlankDataSet();
            if (Holds(kind->scenarioShown, *this, s, -1))
                WriteRows(section, kind->scenarioRows, *this, s, -1);
            else
                section->AddDataSet(kind->scenarioNotice);
        }
    }
    section->AddNotes(GetNotes());
}

// --- callouts ------------------------------------------------------------------------------------

const WORD* CConnector::GetAnnotationFields()
{
    const Kind* kind = FindKind(*this);
    return kind && !kind->fieldList.empty() ? kind->fieldList.data() : CEquipment::GetAnnotationFields();
}

void CConnector::AddAnnotationFields(CMyArray<WORD>& fields, BYTE group)
{
    if (const Kind* kind = FindKind(*this))
        for (const AnnotationField& f : kind->fields)
            if (f.group && f.group == group) {
                fields.Add(f.code);
                return;
            }
    CEquipment::AddAnnotationFields(fields, group);
}

BOOL CConnector::WriteKindAnnotationField(WORD code, CString& text)
{
    const Kind* kind = FindKind(*this);
    if (!kind)
        return FALSE;
    const AnnotationField* field = nullptr;
    for (const AnnotationField& f : kind->fields)
        if (f.code == code)
            field = &f;
    CUnitFormatter* formatter = m_pProject ? m_pProject->GetUnitFormatter() : nullptr;
    if (!field || !formatter)
        return FALSE;
    TextSink sink;
    CAnnotationLineWriter writer(sink, *formatter);
    CAnnotationLineFormat format;
    switch (field->kind) {
    case FieldKind::Value: writer.AddValueLine(format, field->unit, field->value(*this, -1, -1), false); break;
    case FieldKind::Pair:
        if (!field->usePair || field->usePair(*this, -1, -1))
            writer.AddValuePairLine(format, field->unit, field->value(*this, -1, -1), field->second(*this, -1, -1),
                                    false, false);
        else
            writer.AddValueLine(format, field->unit, field->value(*this, -1, -1), false);
        break;
    case FieldKind::Texts: {
        const CString first = field->text(*this, -1, 0), second = field->text(*this, -1, 1);
        writer.AddTextPairLine(format, !first.IsEmpty(), !second.IsEmpty(), first, second);
        break;
    }
    case FieldKind::Quantity:
    case FieldKind::TextPair: {
        std::vector<double> values;
        const int n = kind->records ? kind->records(*this) : 0;
        for (int s = 0; s < n; ++s)
            values.push_back(kind->designValue ? kind->designValue(*this, s, -1) : 0.0);
        if (values.empty())
            return FALSE;
        // One step of the shown value: values closer than that look equal.
        const double tolerance = kind->designUnit ? std::fabs(formatter->ConvertToDisplay(kind->designUnit, 1.0) -
                                                              formatter->ConvertToDisplay(kind->designUnit, 0.0))
                                                  : 1e-6;
        CDesignScenarios design;
        FindDesignScenarios(design, values, -999.0, tolerance);
        int a = 0, b = 0;
        const bool hasA = PairOf(design, field->firstPair, a);
        const bool hasB = PairOf(design, field->secondPair, b);
        if (field->kind == FieldKind::TextPair) {
            writer.AddTextPairLine(format, hasA, hasB, hasA ? field->text(*this, a, -1) : CString(),
                                   hasB ? field->text(*this, b, -1) : CString());
            break;
        }
        writer.AddQuantityLine(format, field->unit, hasA, hasB, hasA ? field->value(*this, a, -1) : 0.0,
                               hasB ? field->value(*this, b, -1) : 0.0, false, false);
        int e = 0;
        if (field->economizerLine && PairOf(design, 3, e)) {
            const double economizer = field->value(*this, e, -1);
            const double other = hasB ? field->value(*this, b, -1) : 0.0;
            if (economizer > 0.0 && (!hasB || std::fabs(economizer - other) >= tolerance)) {
                CAnnotationLineFormat second;
                if (m_pProject && m_pProject->GetScenarioCount() > 1)
                    writer.AddText("EC: ");
                writer.AddQuantityLine(second, field->unit, FALSE, TRUE, 0.0, economizer, false, false);
            }
        }
        break;
    }
    }
    text = sink.Result();
    return TRUE;
}

// --- callouts along the line ---------------------------------------------------------------

namespace {

CProject* AutoCalloutProject(CConnector& c, const Kind*& kind)
{
    kind = FindKind(c);
    CProject* project = c.GetProject() ? c.GetProject()->AsProject() : nullptr;
    if (!kind || !kind->autoCallouts.enabled || !project || !kind->autoCallouts.enabled(c, *project))
        return nullptr;
    return project;
}

}  // namespace

double CConnector::GetExtraMargin()
{
    const Kind* kind = nullptr;
    CProject* project = AutoCalloutProject(*this, kind);
    const COrvaneFont* font = project ? project->GetAnnotationFont(IsOnFloorPlan() ? 16 : 7) : nullptr;
    return font ? font->GetTextHeight() : 0.0;
}

void CConnector::CreateAnnotations()
{
    const Kind* kind = nullptr;
    CProject* project = AutoCalloutProject(*this, kind);
    if (!project)
        return;
    const Kind::AutoCallouts& rules = kind->autoCallouts;
    const bool forward = AnyFlowStateIs(FlowState_Forward) != FALSE;
    const bool backward = AnyFlowStateIs(FlowState_Backward) != FALSE;
    // Callouts name the flow: none while no scenario knows it, nor (where the
    // kind asks) while scenarios disagree on it.
    if ((!forward && !backward) || (rules.directionsAgree && forward && backward))
        return;
    const double scale = GetScale();
    const double minimum = rules.minimum(*project) * scale;
    double spacing = rules.spacing(*project) * scale;
    if (spacing <= 0.0)
        spacing = 1e9;
    CPointDArray path;
    if (rules.betweenCrossings)
        GetCrossingSplitPoints(path);
    else
        path.Copy(m_PointArray);
    CMyArray<WORD> fields;
    fields.Add(CAnnotationConnector::FIELD_CALLOUT);
    for (INT_PTR i = 0; i + 1 < path.GetSize(); ++i) {
        const CPointD a = path[i], b = path[i + 1];
        const double length = a.DistanceTo(b);
        if (length < minimum || GetLevelChange(a, b) != 0)
            continue;
        const int n = length < spacing ? 1 : static_cast<int>(std::floor(length / spacing));
        const double first = (length - (n - 1) * spacing) / 2.0;
        for (int k = 0; k < n; ++k) {
            const double t = (first + k * spacing) / length;
            const CPointD at(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            m_AnnotationArray.Add(new CAnnotationConnector(m_pProject, at, 0, nullptr, this, fields));
        }
    }
}
