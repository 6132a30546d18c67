#include "reports/CTransferAirSchedule.h"

#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <algorithm>

namespace {
constexpr int UnitAirflow = 1100;
}

CTransferAirSchedulePage::CEntry::CEntry(CTransferAirSpace* space, int direction) : m_pSpace(space)
{
    if (!space)
        return;
    m_strSpaceID = space->GetIdentification(-1);
    const int ownPoint = direction == 0 ? CTransferAirSpace::TransferOutPoint : CTransferAirSpace::TransferInPoint;
    const int farPoint = direction == 0 ? CTransferAirSpace::TransferInPoint : CTransferAirSpace::TransferOutPoint;

    int heating = 0;
    int cooling = 0;
    switch (space->GetSpaceKind()) {
    case 0:
        heating = space->FindPeakHeatingScenario();
        cooling = space->FindPeakCoolingScenario();
        break;
    case 1:
        heating = space->FindPeakHeatingScenario2();
        cooling = space->FindPeakCoolingScenario2();
        break;
    default:
        heating = 0;
        cooling = space->FindPeakCoolingScenario2();
        break;
    }

    std::vector<CTransferAirSpace*> connected;
    for (int pass = 0; pass < 2; ++pass) {
        const int scenario = pass == 0 ? heating : cooling;
        (pass == 0 ? m_dHeatingAirflow : m_dCoolingAirflow) = space->QueryTransferAirflow(scenario, ownPoint);
        for (CTransferAirSpace* other : space->FindTransferSpaces(ownPoint, farPoint, scenario))
            if (other && std::find(connected.begin(), connected.end(), other) == connected.end())
                connected.push_back(other);
    }
    std::stable_sort(connected.begin(), connected.end(), [](CTransferAirSpace* a, CTransferAirSpace* b) {
        return CompareNatural(a->GetIdentification(-1), b->GetIdentification(-1)) < 0;
    });
    for (CTransferAirSpace* other : connected)
        AppendDelimited(m_strConnectedSpaces, other->GetIdentification(-1), ", ");
}

CTransferAirSchedulePage::~CTransferAirSchedulePage()
{
    for (CEntry* e : m_Entries)
        delete e;
}

void CTransferAirSchedulePage::Layout(CCoordinationProject* project, const char* heading, const char* title, const char* col0, const char* col1)
{
    m_pProject = project;
    SetHeadings(heading, heading, heading);
    Init(5, 4, title);
    std::vector<CString> lines;
    lines = {col0};
    SetNoteCells(0, lines, 2, 1);
    lines = {col1};
    SetNoteCells(1, lines, 4, 1);
    MergeCells(1, 2, 2, "TRANSFER AIRFLOW", nullptr);
    lines = {"MAX HEATING"};
    FormatPairCell(2, lines, UnitAirflow);
    SetNoteCells(2, lines, 1.5, 0);
    lines = {"MAX COOLING"};
    FormatPairCell(3, lines, UnitAirflow);
    SetNoteCells(3, lines, 1.5, 0);
    lines = {"NOTES"};
    SetNoteCells(4, lines, 1, 1);
}

void CTransferAirSchedulePage::InsertSpace(CTransferAirSpace* space, int direction)
{
    if (!space)
        return;
    auto* entry = new CEntry(space, direction);
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        const CEntry& l = **it;
        int c = CompareNatural(entry->m_strSpaceID, l.m_strSpaceID);
        if (c == 0) c = CompareNatural(entry->m_strConnectedSpaces, l.m_strConnectedSpaces);
        if (c == 0) c = CompareDoublesDescending(entry->m_dHeatingAirflow, l.m_dHeatingAirflow);
        if (c == 0) c = CompareDoublesDescending(entry->m_dCoolingAirflow, l.m_dCoolingAirflow);
        if (c < 0) {
            m_Entries.insert(it, entry);
            return;
        }
    }
    m_Entries.push_back(entry);
}

void CTransferAirSchedulePage::Fill(CCoordinationType*)
{
    m_NoteRefs.clear();
    if (m_pProject)
        AddItemNotes(m_NoteRefs, m_pProject->GetProjectNotes());
    for (CEntry* entry : m_Entries) {
        const int n = GetLinesPerRow();
        const int row = GetNextRow();
        AddRows(n);
        m_NoteRefs.clear();
        if (entry->m_pSpace)
            entry->m_pSpace->AddScheduleNotes(this, m_NoteRefs);
        SetCell(row, n, 0, entry->m_strSpaceID);
        SetCell(row, n, 1, entry->m_strConnectedSpaces);
        FormatCellValue(2, 0, UnitAirflow, entry->m_dHeatingAirflow, 0);
        SetCellFromBuffer(row, n, 2);
        FormatCellValue(3, 0, UnitAirflow, entry->m_dCoolingAirflow, 0);
        SetCellFromBuffer(row, n, 3);
        SetCell(row, n, 4, FormatNoteRefs(m_NoteRefs));
    }
    WriteNotes();
    m_nBorderWeight = 2;
    SetBorders(0, m_nHeaderRows + m_nBodyLines, 0, m_nColumns);
}

CTransferAirSchedulePageOut::CTransferAirSchedulePageOut(CCoordinationProject* project)
{
    Layout(project, "Transfer Out", "TRANSFER AIR SCHEDULE, OUT", "TRANSFER FROM", "TRANSFER TO");
}

CTransferAirSchedulePageIn::CTransferAirSchedulePageIn(CCoordinationProject* project)
{
    Layout(project, "Transfer In", "TRANSFER AIR SCHEDULE, IN", "TRANSFER TO", "TRANSFER FROM");
}

CTransferAirSchedule::CTransferAirSchedule(CCoordinationProject* project) : CSchedule(project)
{
    m_pOutPage = new CTransferAirSchedulePageOut(project);
    AddPage(m_pOutPage);
    m_pInPage = new CTransferAirSchedulePageIn(project);
    AddPage(m_pInPage);
}

void CTransferAirSchedule::AddSpace(CTransferAirSpace* space)
{
    if (!space)
        return;
    if (space->HasTransferAirOut() && m_pOutPage)
        m_pOutPage->InsertSpace(space, 0);
    if (space->HasTransferAirIn() && m_pInPage)
        m_pInPage->InsertSpace(space, 1);
}
