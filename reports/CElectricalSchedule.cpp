#include "reports/CElectricalSchedule.h"

#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <algorithm>

namespace {

// Unit codes of the value columns.
constexpr int UnitCurrent = 2000;
constexpr int UnitMotorPower = 1305;
constexpr int UnitKilowatts = 1303;
constexpr int UnitHorsepower = 1355;
constexpr int UnitMotorKilowatts = 1356;

// Columns 4-9 and the load kind each shows.
struct ValueColumn {
    int col;
    BYTE kind;
};
constexpr ValueColumn kValueColumns[] = {
    {4, CElectricalData::Data_Circuit}, {5, CElectricalData::Data_MCA}, {6, CElectricalData::Data_MotorSize},
    {7, CElectricalData::Data_MaximumKW}, {8, CElectricalData::Data_MOCP}, {9, CElectricalData::Data_FLA},
};

struct Column {
    std::vector<CString> lines;
    double width;
    BYTE wrap;
};

} // namespace

CElectricalSchedulePage::CElectricalSchedulePage(CCoordinationProject* project)
{
    m_pProject = project;
    SetHeadings("Electrical", "Electrical", "Electrical");
    Init(22, 4, MakeTitle(project, "ELECTRICAL COORDINATION SCHEDULE"));
    const Column columns[22] = {
        {{"DESCRIPTION"}, 2.5, 1}, {{"ID"}, 1.25, 1}, {{"LOCATION"}, 1.5, 1},
        {{"VOLT/PH/HZ"}, 0.75, 0}, {{"CIRCUIT"}, 0.75, 0}, {{"MCA"}, 0.75, 0}, {{"HP"}, 0.75, 0},
        {{"KW"}, 0.75, 0}, {{"MOCP"}, 0.75, 0}, {{"FLA"}, 0.75, 0},
        {{"E"}, 0.25, 0}, {{"M"}, 0.25, 0}, {{"ATC"}, 0.25, 0},
        {{"E"}, 0.25, 0}, {{"M"}, 0.25, 0},
        {{"E"}, 0.25, 0}, {{"M"}, 0.25, 0},
        {{"E"}, 0.25, 0}, {{"M"}, 0.25, 0},
        {{"EMER-", "GENCY", "POWER"}, 0.5, 0}, {{"NOTES"}, 0.5, 1}, {{"ID"}, 1.25, 1},
    };
    for (int c = 0; c < 22; ++c) {
        switch (c) {
        case 3: MergeCells(1, 3, 7, "ELECTRICAL", ""); break;
        case 10: MergeCells(1, 10, 3, "POWER", "BY"); break;
        case 13: MergeCells(1, 13, 2, "START-", "ER BY"); break;
        case 15: MergeCells(1, 15, 2, "DISCON-", "NECT BY"); break;
        case 17: MergeCells(1, 17, 2, "VSD", "BY"); break;
        default: break;
        }
        std::vector<CString> lines = columns[c].lines;
        SetNoteCells(c, lines, columns[c].width, columns[c].wrap);
    }
}

CElectricalSchedulePage::~CElectricalSchedulePage()
{
    for (CEntry* e : m_Entries)
        delete e;
}

void CElectricalSchedulePage::InsertEntry(CEntry* entry)
{
    InsertByDescription(m_Entries, entry, &CEntry::m_ElectricalData);
}

void CElectricalSchedulePage::WriteValueCell(const CEntry& entry, int row, int col)
{
    const CElectricalData& d = entry.m_ElectricalData;
    const DWORD flags = m_pProject ? m_pProject->GetProjectFlags() : 0;
    const BOOL dual = (flags & ProjectFlag_BothUnits) != 0;
    const BOOL metric = (flags & ProjectFlag_Metric) != 0;
    BYTE kind = 0;
    for (const ValueColumn& vc : kValueColumns)
        if (vc.col == col)
            kind = vc.kind;

    BOOL show = d.m_dValue > 0.0;
    m_szCell.Empty();
    if (show) {
        if (col == 6) {
            // Horsepower only where inch-pound units are shown; a metric
            // primary system shows it in the second (inch-pound) system.
            show = d.m_nDataType == kind && (dual || !metric);
            if (show) {
                if (dual && metric) {
                    CString text = m_pProject->FormatValue(UnitMotorPower, d.m_dValue, 1, TRUE);
                    SetCellBuffer(0, text.MakeUpper());
                } else {
                    FormatCellValueNonZero(col, 0, UnitMotorPower, d.m_dValue, 1);
                }
            }
        } else if (col == 7) {
            if (d.m_nDataType == CElectricalData::Data_MaximumKW)
                FormatCellValueNonZero(col, 0, UnitKilowatts, d.m_dValue, 1);
            else if (d.m_nDataType == CElectricalData::Data_MotorSize && (dual || metric) && m_pProject)
                FormatCellValueNonZero(col, 0, UnitKilowatts,
                    m_pProject->ConvertUnitValue(d.m_dValue, UnitHorsepower, UnitMotorKilowatts, TRUE), 1);
            else
                show = FALSE;
        } else {
            show = d.m_nDataType == kind;
            if (show)
                FormatCellValueNonZero(col, 0, UnitCurrent, d.m_dValue, 1);
        }
    }
    if (!show) {
        SetCellText(row, 1, col, nullptr);
        return;
    }
    if (d.m_nCount >= 2)
        SetCell(row, 1, col, CString::Formatted("%s (%d)", m_szCell, d.m_nCount));
    else
        SetCellFromBuffer(row, 1, col);
}

void CElectricalSchedulePage::FillRows()
{
    m_NoteRefs.clear();
    if (m_pProject)
        AddItemNotes(m_NoteRefs, m_pProject->GetProjectNotes());
    const BOOL is50Hz = m_pProject && (m_pProject->GetProjectFlags() & ProjectFlag_50Hz) != 0;

    for (CEntry* entry : m_Entries) {
        const CElectricalData& d = entry->m_ElectricalData;
        const int row = GetNextRow();
        AddRows(1);
        m_NoteRefs.clear();
        if (entry->m_pComponent)
            entry->m_pComponent->AddScheduleNotes(this, m_NoteRefs);
        if (!d.m_strNotes.IsEmpty())
            AddNote(m_NoteRefs, d.m_strNotes, 1);
        if (d.m_nVSDBy == 3)
            AddNote(m_NoteRefs, "INTEGRAL VSD", 1);

        SetCell(row, 1, 0, d.m_strDescription);
        SetCellLeftAligned(row, 0);
        SetCell(row, 1, 1, d.m_strIdentification);
        SetCell(row, 1, 2, d.m_strLocation);
        if (d.m_VoltPhase.IsUndefined())
            SetCellText(row, 1, 3, nullptr);
        else
            SetCell(row, 1, 3, d.m_VoltPhase.Format(TRUE, TRUE, is50Hz));
        for (int col = 4; col <= 9; ++col)
            WriteValueCell(*entry, row, col);

        SetCellCheck(d.m_nPowerBy == 1, row, 1, 10);
        SetCellCheck(d.m_nPowerBy == 2, row, 1, 11);
        SetCellCheck(d.m_nPowerBy == 3, row, 1, 12);
        SetCellCheck(d.m_nStarterBy == 1, row, 1, 13);
        SetCellCheck(d.m_nStarterBy == 2, row, 1, 14);
        SetCellCheck(d.m_nDisconnectBy == 1, row, 1, 15);
        SetCellCheck(d.m_nDisconnectBy == 2, row, 1, 16);
        SetCellCheck(d.m_nVSDBy == 1, row, 1, 17);
        SetCellCheck(d.m_nVSDBy == 2 || d.m_nVSDBy == 3, row, 1, 18);
        SetCellCheck((d.m_bFlags & CElectricalData::Flag_EmergencyPower) != 0, row, 1, 19);
        SetCell(row, 1, 20, FormatNoteRefs(m_NoteRefs));
        SetCell(row, 1, 21, d.m_strIdentification);
    }
    WriteNotes();
    m_nBorderWeight = 2;
    SetBorders(0, m_nHeaderRows + m_nBodyLines, 0, m_nColumns);
}

CElectricalSchedule::CElectricalSchedule(CCoordinationProject* project) : CSchedule(project)
{
    m_pPage = new CElectricalSchedulePage(project);
    AddPage(m_pPage);
}

void CElectricalSchedule::Build() { BuildSinglePage(m_pPage); }
