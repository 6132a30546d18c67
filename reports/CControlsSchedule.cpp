#include "reports/CControlsSchedule.h"

#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <algorithm>

namespace {

// Longest joined identification text before the column says "MULTIPLE".
constexpr int MaxIdentificationLength = 25;

// Keeps each text once (equal by natural comparison) and sorts them.
std::vector<CString> DistinctSorted(const std::vector<CString>& texts)
{
    std::vector<CString> out;
    for (const CString& t : texts) {
        bool seen = false;
        for (const CString& o : out)
            if (CompareNatural(o, t) == 0)
                seen = true;
        if (!seen)
            out.push_back(t);
    }
    for (size_t i = 0; i < out.size(); ++i)
        for (size_t j = i + 1; j < out.size(); ++j)
            if (CompareNatural(out[i], out[j]) > 0)
                std::swap(out[i], out[j]);
    return out;
}

} // namespace

CControlsScheduleControlPointPage::CEntry::CEntry(CCoordinationObject* equipment, const CControlPoint& point)
    : m_ControlPoint(point)
{
    m_ControlPoint.SetDeviceRelative(FALSE);
    if (equipment)
        m_Equipment.push_back(equipment);
}

BOOL CControlsScheduleControlPointPage::CEntry::Merge(const CEntry& other)
{
    if (m_Equipment.empty() != other.m_Equipment.empty())
        return FALSE;
    const CControlPoint& a = m_ControlPoint;
    const CControlPoint& b = other.m_ControlPoint;
    if (!a.IsCommon() || !b.IsCommon())
        return FALSE;
    if (GetEquipmentText().CompareNoCase(other.GetEquipmentText()) != 0
        || a.GetPointTypeName().CompareNoCase(b.GetPointTypeName()) != 0
        || a.GetSignalTypeName().CompareNoCase(b.GetSignalTypeName()) != 0
        || a.GetDeviceTypeName().CompareNoCase(b.GetDeviceTypeName()) != 0
        || a.GetNote().CompareNoCase(b.GetNote()) != 0)
        return FALSE;
    m_Equipment.insert(m_Equipment.end(), other.m_Equipment.begin(), other.m_Equipment.end());
    return TRUE;
}

CString CControlsScheduleControlPointPage::CEntry::GetEquipmentText() const
{
    std::vector<CString> names;
    for (CCoordinationObject* obj : m_Equipment)
        names.push_back(obj->GetTypeName());
    CString text;
    for (const CString& n : DistinctSorted(names))
        AppendDelimited(text, n, ", ");
    return text;
}

CString CControlsScheduleControlPointPage::CEntry::GetIdentificationText() const
{
    if (m_ControlPoint.IsCommon())
        return CString();
    std::vector<CString> ids;
    int length = 0;
    for (CCoordinationObject* obj : m_Equipment) {
        const CString id = obj->GetIdentification(-1);
        bool seen = false;
        for (const CString& o : ids)
            if (CompareNatural(o, id) == 0)
                seen = true;
        if (seen)
            continue;
        length += id.GetLength() + (ids.empty() ? 0 : 2);
        ids.push_back(id);
        if (length > MaxIdentificationLength)
            return "MULTIPLE";
    }
    CString text;
    for (const CString& id : DistinctSorted(ids))
        AppendDelimited(text, id, ", ");
    return text;
}

// ---------------------------------------------------------------------------

CControlsScheduleControlPointPage::~CControlsScheduleControlPointPage()
{
    for (CEntry* e : m_Entries)
        delete e;
}

void CControlsScheduleControlPointPage::Layout(CCoordinationProject* project, const char* name, const char* shortName)
{
    m_pProject = project;
    SetHeadings(name, name, shortName);
    Init(7, 3, "CONTROL POINT COORDINATION SCHEDULE");
    std::vector<CString> lines;
    lines = {"NUMBER"};
    SetNoteCells(0, lines, 0.75, 1);
    MergeCells(1, 1, 2, "EQUIPMENT", nullptr);
    lines = {"DESCRIPTION"};
    SetNoteCells(1, lines, 2, 1);
    lines = {"ID"};
    SetNoteCells(2, lines, 1.5, 1);
    MergeCells(1, 3, 3, "CONTROL POINT", nullptr);
    lines = {"DESCRIPTION"};
    SetNoteCells(3, lines, 4, 1);
    lines = {"TYPE"};
    SetNoteCells(4, lines, 0.5, 0);
    lines = {"DEVICE"};
    SetNoteCells(5, lines, 2.5, 1);
    lines = {"NOTES"};
    SetNoteCells(6, lines, 0.75, 1);
}

void CControlsScheduleControlPointPage::InsertEntry(CEntry* entry)
{
    if (!entry || std::find(m_Entries.begin(), m_Entries.end(), entry) != m_Entries.end())
        return;
    const std::vector<CString> keys = GetKeys(*entry);
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        const std::vector<CString> other = GetKeys(**it);
        int c = 0;
        for (size_t k = 0; k < keys.size() && c == 0; ++k)
            c = CompareNatural(keys[k], other[k]);
        if (c < 0) {
            m_Entries.insert(it, entry);
            return;
        }
    }
    m_Entries.push_back(entry);
}

void CControlsScheduleControlPointPage::MergeEntries()
{
    for (size_t a = m_Entries.size(); a-- > 1;) {
        for (size_t b = a; b-- > 0;) {
            if (m_Entries[b]->Merge(*m_Entries[a])) {
                delete m_Entries[a];
                m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(a));
                break;
            }
        }
    }
}

void CControlsScheduleControlPointPage::BuildRows()
{
    MergeEntries();
    m_NoteRefs.clear();
    if (m_pProject)
        AddItemNotes(m_NoteRefs, m_pProject->GetProjectNotes());
    unsigned long number = 1;
    BYTE ioType = m_Entries.empty() ? 0 : m_Entries.front()->m_ControlPoint.GetSignalType();
    for (CEntry* entry : m_Entries) {
        int row = GetNextRow();
        AddRows(1);
        const CControlPoint& point = entry->m_ControlPoint;
        if (BreaksByType() && point.GetSignalType() != ioType) {
            // An empty framed line separates the input/output type groups.
            SetBorders(row, 1, 0, 7);
            row = GetNextRow();
            AddRows(1);
            number = 1;
            ioType = point.GetSignalType();
        }
        m_NoteRefs.clear();
        for (CCoordinationObject* obj : entry->m_Equipment)
            obj->AddScheduleNotes(this, m_NoteRefs);
        if (!point.GetNote().IsEmpty())
            AddNote(m_NoteRefs, point.GetNote(), 1);

        FormatCellInt(0, 0, number);
        SetCellFromBuffer(row, 1, 0);
        SetCell(row, 1, 1, entry->GetEquipmentText());
        SetCell(row, 1, 2, entry->GetIdentificationText());
        SetCell(row, 1, 3, point.GetPointTypeName());
        SetCell(row, 1, 4, point.GetSignalTypeName());
        SetCell(row, 1, 5, point.GetDeviceTypeName());
        SetCell(row, 1, 6, FormatNoteRefs(m_NoteRefs));
        ++number;
    }
    WriteNotes();
    m_nBorderWeight = 2;
    SetBorders(0, m_nHeaderRows + m_nBodyLines, 0, m_nColumns);
}

CControlsScheduleControlPointPageSortEquipment::CControlsScheduleControlPointPageSortEquipment(CCoordinationProject* project)
{
    Layout(project, "Sort By Equipment", "By Equipment");
}

std::vector<CString> CControlsScheduleControlPointPageSortEquipment::GetKeys(const CEntry& e) const
{
    const CControlPoint& p = e.m_ControlPoint;
    return {e.GetEquipmentText(), e.GetIdentificationText(), p.GetPointTypeName(), p.GetSignalTypeName(),
        p.GetDeviceTypeName(), p.GetNote()};
}

CControlsScheduleControlPointPageSortPointType::CControlsScheduleControlPointPageSortPointType(CCoordinationProject* project)
{
    Layout(project, "Sort By Type", "By Type");
}

std::vector<CString> CControlsScheduleControlPointPageSortPointType::GetKeys(const CEntry& e) const
{
    const CControlPoint& p = e.m_ControlPoint;
    return {p.GetSignalTypeName(), p.GetPointTypeName(), p.GetDeviceTypeName(), e.GetEquipmentText(),
        e.GetIdentificationText(), p.GetNote()};
}

void CControlsScheduleEquipmentPage::BuildRows(CControlsSchedule* schedule)
{
    for (CCoordinationObject* obj : m_Objects)
        obj->FillControlsEquipmentPage(schedule, this);
    Finish();
}

// ---------------------------------------------------------------------------

CControlsSchedule::CControlsSchedule(CCoordinationProject* project) : CSchedule(project)
{
    m_pEquipmentSortPage = new CControlsScheduleControlPointPageSortEquipment(project);
    AddPage(m_pEquipmentSortPage);
    m_pTypeSortPage = new CControlsScheduleControlPointPageSortPointType(project);
    AddPage(m_pTypeSortPage);
    m_nFixedPages = 2;
}

void CControlsSchedule::AddControlPoint(CControlsScheduleControlPointPage::CEntry* entry)
{
    if (!entry)
        return;
    auto* copy = new CControlsScheduleControlPointPage::CEntry(*entry);
    if (m_pEquipmentSortPage)
        m_pEquipmentSortPage->InsertEntry(entry);
    else
        delete entry;
    if (m_pTypeSortPage)
        m_pTypeSortPage->InsertEntry(copy);
    else
        delete copy;
}

void CControlsSchedule::AddEquipmentPage(CControlsScheduleEquipmentPage* page, CCoordinationObject* component)
{
    if (!page)
        return;
    page->AddObject(component, FALSE);
    AddPage(page);
}

void CControlsSchedule::Build()
{
    for (int i = GetPageCount() - 1; i >= 0; --i) {
        CSchedulePage* page = m_Pages[static_cast<size_t>(i)];
        if (auto* cp = dynamic_cast<CControlsScheduleControlPointPage*>(page))
            cp->BuildRows();
        else if (auto* ep = dynamic_cast<CControlsScheduleEquipmentPage*>(page))
            ep->BuildRows(this);
        if (page->BeginCell()) {
            if (page == m_pEquipmentSortPage)
                m_pEquipmentSortPage = nullptr;
            if (page == m_pTypeSortPage)
                m_pTypeSortPage = nullptr;
            RemovePageIfEmpty(i);
        }
    }
}
