#include "reports/CStructuralSchedule.h"

#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <algorithm>

CStructuralSchedulePage::CStructuralSchedulePage(CCoordinationProject* project)
{
    m_pProject = project;
    SetHeadings("Structural", "Structural", "Structural");
    Init(7, 3, MakeTitle(project, "STRUCTURAL COORDINATION SCHEDULE"));
    std::vector<CString> lines;
    lines = {"DESCRIPTION"};
    SetNoteCells(0, lines, 2.5, 1);
    lines = {"ID"};
    SetNoteCells(1, lines, 1.5, 1);
    lines = {"LOCATION"};
    SetNoteCells(2, lines, 1.5, 1);
    lines = {"QUANTITY"};
    SetNoteCells(3, lines, 1, 0);
    lines = {"WEIGHT"};
    FormatPairCell(4, lines, 600);
    SetNoteCells(4, lines, 1, 0);
    lines = {"DIMENSIONS"};
    FormatPairCell(5, lines, 802);
    SetNoteCells(5, lines, 1.5, 0);
    lines = {"NOTES"};
    SetNoteCells(6, lines, 1, 1);
}

CStructuralSchedulePage::~CStructuralSchedulePage()
{
    for (CEntry* e : m_Entries)
        delete e;
}

void CStructuralSchedulePage::InsertEntry(CEntry* entry)
{
    InsertByDescription(m_Entries, entry, &CEntry::m_StructuralData);
}

void CStructuralSchedulePage::FillRows()
{
    for (CEntry* entry : m_Entries) {
        const CStructuralData& d = entry->m_StructuralData;
        const int n = GetLinesPerRow();
        const int row = GetNextRow();
        AddRows(n);
        m_NoteRefs.clear();
        if (entry->m_pComponent)
            entry->m_pComponent->AddScheduleNotes(this, m_NoteRefs);
        if (!d.m_strNotes.IsEmpty())
            AddNote(m_NoteRefs, d.m_strNotes, 1);

        SetCell(row, n, 0, d.m_strDescription);
        SetCellLeftAligned(row, 0);
        SetCell(row, n, 1, d.m_strIdentification);
        SetCell(row, n, 2, d.m_strLocation);
        FormatCellInt(3, 0, static_cast<unsigned long>(std::max(d.m_nQuantity, 0)));
        SetCellFromBuffer(row, n, 3);
        FormatCellValueNonZero(4, 0, 600, d.m_dWeight, 1);
        SetCellFromBuffer(row, n, 4);
        if (d.m_dLength != 0.0 || d.m_dWidth != 0.0 || d.m_dHeight != 0.0) {
            FormatCellValueNonZero(5, 0, 802, d.m_dLength, 0);
            FormatCellValueNonZero(5, '/', 802, d.m_dWidth, 0);
            FormatCellValueNonZero(5, '/', 802, d.m_dHeight, 0);
            SetCellFromBuffer(row, n, 5);
        } else {
            SetCellText(row, n, 5, nullptr);
        }
        SetCell(row, n, 6, FormatNoteRefs(m_NoteRefs));
    }
    WriteNotes();
    m_nBorderWeight = 2;
    SetBorders(0, m_nHeaderRows + m_nBodyLines, 0, m_nColumns);
}

CStructuralSchedule::CStructuralSchedule(CCoordinationProject* project) : CSchedule(project)
{
    m_pPage = new CStructuralSchedulePage(project);
    AddPage(m_pPage);
}

void CStructuralSchedule::Build() { BuildSinglePage(m_pPage); }
