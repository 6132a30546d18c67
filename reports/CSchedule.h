// Schedules: documents of pages, each page a grid of cells with a title row,
// column headings, one block of body lines per listed object and numbered
// footnotes. The DXF and spreadsheet writers read the finished grid.
#pragma once

#include "platform/StringHelpers.h"
#include "reports/CCoordinationType.h"

#include <algorithm>
#include <span>
#include <vector>

// Sort key helper of the schedule kinds: larger values first.
// 0 when equal, -1 when a > b, +1 otherwise.
int CompareDoublesDescending(double a, double b);

// Inserts entry, which entries owns from then on, before the first entry whose
// record (entry->*data) comes later by description, then identification, then
// location, each in natural order; null or an entry already listed is ignored.
template <class Entry, class Data>
void InsertByDescription(std::vector<Entry*>& entries, Entry* entry, Data Entry::*data)
{
    if (!entry || std::find(entries.begin(), entries.end(), entry) != entries.end())
        return;
    const Data& n = entry->*data;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const Data& l = (*it)->*data;
        int c = CompareNatural(n.m_strDescription, l.m_strDescription);
        if (c == 0)
            c = CompareNatural(n.m_strIdentification, l.m_strIdentification);
        if (c == 0)
            c = CompareNatural(n.m_strLocation, l.m_strLocation);
        if (c < 0) {
            entries.insert(it, entry);
            return;
        }
    }
    entries.push_back(entry);
}

// One cell of a page. Borders: 0 none, 1 normal, 2 heavy.
struct CScheduleCell {
    CString m_strText; // always upper-case
    BYTE m_nBorderLeft = 0;
    BYTE m_nBorderTop = 0;
    BYTE m_nBorderRight = 0;
    BYTE m_nBorderBottom = 0;
    BYTE m_bTitle = 0;   // cell of the title row
    BYTE m_bMerged = 0;  // cell belongs to a group heading
    BYTE m_bCentred = 1; // 0 left-aligns the text
    BYTE m_bWrap = 0;    // the text wraps within the cell
    BYTE m_bNote = 0;    // the cell starts a footnote line
};

class CSchedulePage : public CCoordinationSection {
public:
    // A page has at most 32 columns: the dual-unit set is a 32-bit mask.
    static constexpr int MaxColumns = 32;
    // The two cell buffers hold at most this many characters; longer texts
    // are cut.
    static constexpr int CellBufferLength = 99;

    CSchedulePage() = default;
    ~CSchedulePage() override = default;

    // Whether a note is printed on this kind of page (each kind tests its own
    // document bit of the note's flag word); never for null.
    virtual BOOL IncludesNote(const CNote* note) const { return FALSE; }
    // Generic fill: every listed object's coordination section, or the
    // project's when none is listed; then Finish.
    virtual void Fill(CCoordinationType* pDoc);

    // --- lay-out ---
    // TRUE while the page is not laid out (no columns or no lines); then also
    // empties both cell buffers.
    BOOL BeginCell();
    void SetHeadings(const char* name, const char* sheet, const char* shortName);
    CString GetHeading(int index) const;
    void Init(int nColumns, int nHeaderRows, const char* title);
    void SetNoteCells(int col, std::vector<CString>& lines, double dWidth, BYTE bWrap);
    void MergeCells(int row, int firstCol, int nCols, const char* text, const char* text2);
    void FormatPairCell(int col, std::vector<CString>& lines, int unitKind1, int unitKind2 = 999999, int unitKind3 = 999999);
    // One column heading of a page laid out from a table: its lines, the unit
    // kind of its value (0 for a text column), its width in inches and wrap.
    struct CColumn {
        std::vector<CString> lines;
        int unitKind;
        double width;
        BYTE wrap;
    };
    // The heading cells of the columns from the first on, each with the unit
    // line of its unit kind when it has one.
    void SetColumns(std::span<CColumn> columns);
    void MarkDualUnitColumn(int col);
    void AddRows(int n);
    void AddLines(int n);
    double GetTotalWidth() const;
    int GetCellSpan(int row, int col) const;
    BOOL IsDualUnitColumn(int col) const;
    // A schedule title prefixed by the project's name and a blank when the
    // project has a name.
    static CString MakeTitle(CCoordinationProject* project, const char* title);
    // Lines per value row of a listed object: 2 when any column is dual-unit.
    int GetLinesPerRow() const { return m_dwDualUnitColumns != 0 ? 2 : 1; }
    int GetNextRow() const { return m_nHeaderRows + m_nBodyLines; }

    // --- cell buffers; sep 0 overwrites, any other character is appended
    // before the new text ---
    void FormatCellText(int col, char sep, const CString& text);
    void FormatCellInt(int col, char sep, unsigned long n);
    void FormatCellIntNonZero(int col, char sep, unsigned long n);
    void FormatCellValue(int col, char sep, int unitKind, double value, int precision);
    void FormatCellValueNonZero(int col, char sep, int unitKind, double value, int precision);
    void FormatCellValueWithUnits(int col, char sep, int unitKind, double value, int precision);
    void FormatControlPoints(int col, int ignored, const std::vector<double>& values);
    void FormatMotorSpeedList(int col, int ignored, const std::vector<double>& values);
    void SetCellBuffer(int index, const CString& text);
    const CString& GetCellBuffer(int index) const { return index == 0 ? m_szCell : m_szCellSecond; }

    // --- storing cells; nRowsFrame > 0 frames that many rows from row ---
    void SetCellText(int row, int nRowsFrame, int col, const char* text);
    void SetCell(int row, int nRowsFrame, int col, const CString& text);
    void SetCellDash(int row, int nRowsFrame, int col);
    void SetCellFromBuffer(int row, int nRowsFrame, int col);
    void SetCellLeftAligned(int row, int col);
    // "X" when mark, else an empty framed cell.
    void SetCellCheck(BOOL mark, int row, int nRowsFrame, int col);
    void SetBorders(int row, int nRows, int col, int nCols);

    CScheduleCell& GetCell(int row, int col);
    const CScheduleCell& GetCell(int row, int col) const;

    // --- objects and notes ---
    void AddObject(CCoordinationObject* obj, BOOL bAppend);
    CCoordinationObject* GetSingleObject() const;
    void AddNote(std::vector<int>& refs, const CString& text, int nLines);
    void AddNoteIf(std::vector<int>& refs, BOOL bFlag);
    void AddTypeNote(std::vector<int>& refs, BYTE status);
    void AddItemNotes(std::vector<int>& refs, const CNoteArray& notes);
    // Note numbers of one row, runs written "first-last"; rewrites refs into
    // first/last pairs while doing so.
    CString& FormatNoteRefs(CString& out, std::vector<int>& refs);
    CString FormatNoteRefs(std::vector<int>& refs);
    void WriteNotes();
    void Finish();

    CCoordinationProject* m_pProject = nullptr;
    CString m_strHeadings[3];
    std::vector<double> m_ColumnWidths; // inches
    std::vector<BYTE> m_ColumnWrap;
    int m_nHeaderRows = 0;
    int m_nBodyLines = 0;
    int m_nNoteLines = 0;
    int m_nLines = 0;
    int m_nColumns = 0;
    DWORD m_dwDualUnitColumns = 0;
    CString m_szCell;       // primary units
    CString m_szCellSecond; // second units
    BYTE m_nBorderWeight = 1;
    std::vector<CScheduleCell> m_Cells; // row-major
    std::vector<CString> m_Notes;
    CEquipmentArray m_Objects;

protected:
    CString FormatNumber(int unitKind, double value, int precision, BOOL bSecond) const;
    CString FormatNumberWithUnits(int unitKind, double value, int precision, BOOL bSecond) const;
    CString FormatUnitLabel(int unitKind, BOOL bSecond) const;
    void StoreText(int row, int col, const CString& text);
    void AppendToBuffer(CString& buffer, char sep, const CString& text);
    void FormatValueList(int col, int unitKind, const std::vector<double>& values);
    BOOL HasProjectFlag(DWORD flag) const;
};
using CSchedulePageArray = std::vector<CSchedulePage*>;

class CSchedule : public CCoordinationType {
public:
    explicit CSchedule(CCoordinationProject* project) : CCoordinationType(project) {}
    ~CSchedule() override;

    void AddPage(CSchedulePage* page);
    // Generic fill: each page's Fill, last to first; pages that nothing laid
    // out are deleted.
    virtual void FillPages();
    CSchedulePage* GetPageAt(int index) const;
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    // Fixed pages first, then the others in natural order of heading nHeading.
    void GetSortedPages(CSchedulePageArray& out, int nHeading) const;
    // Fixed pages first, then the others by total width, then heading 0.
    void GetPagesByWidth(CSchedulePageArray& out) const;

    CSchedulePageArray m_Pages;
    int m_nFixedPages = 0;
    BYTE m_bKeepPages = 0;

protected:
    // Deletes and removes the page at index when nothing laid it out.
    void RemovePageIfEmpty(int index);

    // Build of a schedule of one page: fills page's rows and, when nothing
    // was laid out, clears page and removes the page as RemovePageIfEmpty
    // does. A page list that no longer holds page alone is left as it is.
    template <class Page>
    void BuildSinglePage(Page*& page)
    {
        if (GetPageCount() != 1 || m_Pages[0] != page || !page)
            return;
        page->FillRows();
        if (page->BeginCell()) {
            page = nullptr;
            RemovePageIfEmpty(0);
        }
    }
};
