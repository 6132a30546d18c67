#include "reports/CReport.h"

#include "reports/CElectricalData.h"

// Installation status texts of the report's status values.
static CString StatusText(BYTE status)
{
    switch (status) {
    case 0: return "Existing to Remain";
    case 1: return "New";
    case 2: return "Future";
    case 3: return "Existing to be Demolished";
    default: return CString();
    }
}

void CReportDataValueArray::Add(const CString& text, const CString& second, BYTE bBold)
{
    CReportDataValue v;
    v.m_strText = text;
    if (!second.IsEmpty() && second != text)
        v.m_strSecond = second;
    v.m_bBold = bBold;
    push_back(v);
}

void CReportDataSet::AddValue(const CString& text, BYTE bBold)
{
    m_Values.Add(text.IsEmpty() ? CString("(Blank)") : text, CString(), bBold);
}

void CReportDataSet::AddValuePair(const CString& text, const CString& second, BYTE bBold)
{
    if (text.IsEmpty()) {
        m_Values.Add("(Blank)", CString(), bBold);
        return;
    }
    const BOOL dual = m_pProject && m_pProject->ShowsDualUnits();
    m_Values.Add(text, dual ? second : CString(), bBold);
}

void CReportDataSet::AddIntValue(unsigned long n, BYTE bBold)
{
    m_Values.Add(CString::Formatted("%lu", n), CString(), bBold);
}

void CReportDataSet::AddNumberValue(int unitKind, double value, int precision)
{
    CString text;
    CString second;
    if (m_pProject) {
        text = m_pProject->FormatValueWithUnits(unitKind, value, precision, FALSE);
        if (m_pProject->ShowsDualUnits())
            second = m_pProject->FormatValueWithUnits(unitKind, value, 0, TRUE);
    } else {
        text.Format("%g", value);
    }
    m_Values.Add(text, second, static_cast<BYTE>(precision));
}

void CReportDataSet::AddStatusValue(BYTE status)
{
    m_Values.Add(StatusText(status) + " Equipment", CString(), 1);
}

void CReportDataSet::AddDisconnectByValue(int code)
{
    m_Values.Add(CElectricalData::GetDisconnectByText(code), CString(), 1);
}

void CReportDataSet::AddPowerByValue(int code)
{
    m_Values.Add(CElectricalData::GetPowerByText(code), CString(), 1);
}

void CReportDataSet::AddStarterByValue(int code)
{
    m_Values.Add(CElectricalData::GetStarterByText(code), CString(), 1);
}

void CReportDataSet::AddVSDByValue(int code)
{
    m_Values.Add(CElectricalData::GetVSDByText(code), CString(), 1);
}

// ---------------------------------------------------------------------------

CReportSection::~CReportSection()
{
    for (CReportDataSet* row : m_DataSets)
        delete row;
}

void CReportSection::AddObject(CCoordinationObject* obj)
{
    InsertObjectByIdentification(m_Objects, obj);
}

CReportDataSet* CReportSection::Append(CReportDataSet* row)
{
    m_DataSets.push_back(row);
    return row;
}

CReportDataSet* CReportSection::AddDataSet(const CString& label)
{
    return Append(new CReportDataSet(m_pProject, label, m_nLevel, ReportRow_Plain));
}

CReportDataSet* CReportSection::AddBlankDataSet()
{
    return Append(new CReportDataSet(m_pProject, CString(), 0, ReportRow_Plain));
}

void CReportSection::AddSeparator()
{
    m_DataSets.push_back(nullptr);
}

CReportDataSet* CReportSection::AddEquipmentDataSet(CCoordinationObject* obj, BYTE bSub)
{
    AddBlankDataSet();
    CReportDataSet* row = AddDataSet(obj ? obj->GetIdentification(-1) : CString());
    row->m_nKind = ReportRow_Equipment + (bSub ? 1 : 0);
    return row;
}

CReportDataSet* CReportSection::AddTypeNameDataSet(CCoordinationObject* obj)
{
    return AddHeadingDataSet(obj ? obj->GetTypeName() : CString(), CString());
}

CReportDataSet* CReportSection::AddHeadingDataSet(const CString& label, const CString& value)
{
    CReportDataSet* row = new CReportDataSet(m_pProject, label, 0, ReportRow_Heading);
    if (!value.IsEmpty())
        row->AddValue(value, 0);
    return Append(row);
}

CReportDataSet* CReportSection::AddScenarioHeading(int nScenario)
{
    AddBlankDataSet();
    CReportDataSet* row = AddDataSet(CString::Formatted("Scenario %d", nScenario + 1));
    row->AddValue(m_pProject ? m_pProject->GetScenarioDescription(nScenario) : CString(), 0);
    row->m_nKind = ReportRow_Scenario;
    return row;
}

void CReportSection::AddEquipmentTextRows(const std::vector<CReportTextItem>& items, int unitKind)
{
    for (const CReportTextItem& item : items) {
        CString label = item.m_pObject ? item.m_pObject->GetIdentification(-1) : CString();
        if (!item.m_strText.IsEmpty())
            label += " (" + item.m_strText + ")";
        CReportDataSet* row = AddDataSet(label);
        if (item.m_dValue != -999999.0)
            row->AddNumberValue(unitKind, item.m_dValue, 0);
    }
}

void CReportSection::AddNotes(const CNoteArray& notes)
{
    BOOL any = FALSE;
    for (INT_PTR i = 0; i < notes.GetSize(); ++i)
        if (IncludesNote(notes.GetAt(i)))
            any = TRUE;
    if (any) {
        AddBlankDataSet();
        AddDataSet("Notes");
        int number = 1;
        for (INT_PTR i = 0; i < notes.GetSize(); ++i)
            if (IncludesNote(notes.GetAt(i)))
                AddDataSet(CString::Formatted("%d. %s", number++, notes.GetAt(i)->GetText()));
    }
    AddSeparator();
}

CString CReportSection::GetSortKey() const
{
    for (const CReportDataSet* row : m_DataSets)
        if (row)
            return row->m_strLabel;
    return CString();
}

// ---------------------------------------------------------------------------

CReport::~CReport()
{
    for (CReportSection* s : m_Sections)
        delete s;
}

void CReport::AddSection(CReportSection* section, CCoordinationObject* obj)
{
    if (!section)
        return;
    section->m_pProject = m_pProject;
    m_Sections.push_back(section);
    if (obj)
        section->AddObject(obj);
}

void CReport::FillSections()
{
    for (CReportSection* section : m_Sections) {
        if (!section->m_Objects.empty()) {
            for (CCoordinationObject* obj : section->m_Objects)
                obj->WriteCoordinationSection(this, section);
        } else if (m_pProject) {
            m_pProject->WriteCoordinationSection(this, section);
        }
    }
}

void CReport::GetSortedSections(CReportSectionArray& out) const
{
    const size_t base = out.size();
    const size_t nFixed = std::min(static_cast<size_t>(std::max(m_nFixedSections, 0)), m_Sections.size());
    for (size_t i = 0; i < nFixed; ++i)
        out.push_back(m_Sections[i]);
    for (size_t i = nFixed; i < m_Sections.size(); ++i) {
        const CString key = m_Sections[i]->GetSortKey();
        auto pos = out.end();
        for (auto it = out.begin() + static_cast<std::ptrdiff_t>(base + nFixed); it != out.end(); ++it)
            if ((*it)->GetSortKey().CompareNoCase(key) > 0) {
                pos = it;
                break;
            }
        out.insert(pos, m_Sections[i]);
    }
}

