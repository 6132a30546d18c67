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

CControlsScheduleControlPointPage::CEntry::CEntry(CCoordinationObject* equipment, const CControlPointInfo& point)
    : m_ControlPoint(point)
{
    if (equipment)
        m_Equipment.push_back(equipment);
}

BOOL CControlsScheduleControlPointPage::CEntry::Merge(const CEntry& other)
{
    if (m_Equipment.empty() != other.m_Equipment.empty())
        return FALSE;
    const CControlPointInfo& a = m_ControlPoint;
    const CControlPointInfo& b = other.m_ControlPoint;
    if (!a.m_bMerge || !b.m_bMerge)
        return FALSE;
    if (GetEquipmentText().CompareNoCase(other.GetEquipmentText()) != 0
        || a.m_strPointTypeName.CompareNoCase(b.m_strPointTypeName) != 0
        || a.m_strIOTypeName.CompareNoCase(b.m_strIOTypeName) != 0
        || a.m_strDeviceTypeName.CompareNoCase(b.m_strDeviceTypeName) != 0
        || a.m_strNote.CompareNoCase(b.m_strNote) != 0)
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
    if (m_ControlPoint.m_bMerge)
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
    BYTE ioType = m_Entries.empty() ? 0 : m_Entries.front()->m_ControlPoint.m_nIOType;
    for (CEntry* entry : m_Entries) {
        int row = GetNextRow();
        AddRows(1);
        if (BreaksByType() && entry->m_ControlPoint.m_nIOType != ioType) {
            // An empty framed line separates the input/output type groups.
            SetBorders(row, 1, 0, 7);
            row = GetNextRow();
            AddRows(1);
            number = 1;
            ioType = entry->m_ControlPoint.m_nIOType;
        }
        m_NoteRefs.clear();
        for (CCoordinationObject* obj : entry->m_Equipment)
            obj->AddScheduleNotes(this, m_NoteRefs);
        if (!entry->m_ControlPoint.m_strNote.IsEmpty())
            AddNote(m_NoteRefs, entry->m_ControlPoint.m_strNote, 1);

        FormatCellInt(0, 0, number);
        SetCellFromBuffer(row, 1, 0);
        SetCell(row, 1, 1, entry->GetEquipmentText());
        SetCell(row, 1, 2, entry->GetIdentificationText());
        SetCell(row, 1, 3, entry->m_ControlPoint.m_strPointTypeName);
        SetCell(row, 1, 4, entry->m_ControlPoint.m_strIOTypeName);
        SetCell(row, 1, 5, entry->m_ControlPoint.m_strDeviceTypeName);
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
    const CControlPointInfo& p = e.m_ControlPoint;
    return {e.GetEquipmentText(), e.GetIdentificationText(), p.m_strPointTypeName, p.m_strIOTypeName,
        p.m_strDeviceTypeName, p.m_strNote};
}

CControlsScheduleControlPointPageSortPointType::CControlsScheduleControlPointPageSortPointType(CCoordinationProject* project)
{
    Layout(project, "Sort By Type", "By Type");
}

std::vector<CString> CControlsScheduleControlPointPageSortPointType::GetKeys(const CEntry& e) const
{
    const CControlPointInfo& p = e.m_ControlPoint;
    return {p.m_strIOTypeName, p.m_strPointTypeName, p.m_strDeviceTypeName, e.GetEquipmentText(),
        e.GetIdentificationText(), p.m_strNote};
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
