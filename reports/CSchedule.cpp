#include "reports/CSchedule.h"

#include "model/globals/SharedTexts.h"
#include "platform/StringHelpers.h"

#include <algorithm>
#include <stdexcept>

int CompareDoublesDescending(double a, double b)
{
    if (a == b)
        return 0;
    return a > b ? -1 : 1;
}

// ---------------------------------------------------------------------------
// CSchedulePage: lay-out

void CSchedulePage::Fill(CCoordinationType* pDoc)
{
    if (!m_Objects.empty()) {
        for (CCoordinationObject* obj : m_Objects)
            obj->WriteCoordinationSection(pDoc, this);
    } else if (m_pProject) {
        m_pProject->WriteCoordinationSection(pDoc, this);
    }
    Finish();
}

BOOL CSchedulePage::BeginCell()
{
    if (m_nColumns > 0 && m_nLines > 0)
        return FALSE;
    m_szCell.Empty();
    m_szCellSecond.Empty();
    return TRUE;
}

void CSchedulePage::SetHeadings(const char* name, const char* sheet, const char* shortName)
{
    m_strHeadings[0] = name;
    m_strHeadings[1] = sheet;
    m_strHeadings[2] = shortName;
}

CString CSchedulePage::GetHeading(int index) const
{
    if (index < 0 || index > 2)
        return CString();
    return m_strHeadings[index];
}

CString CSchedulePage::MakeTitle(CCoordinationProject* project, const char* title)
{
    const CString name = project ? project->GetProjectName() : CString();
    return name.IsEmpty() ? CString(title) : name + " " + title;
}

BOOL CSchedulePage::HasProjectFlag(DWORD flag) const
{
    return m_pProject && (m_pProject->GetProjectFlags() & flag) != 0;
}

void CSchedulePage::Init(int nColumns, int nHeaderRows, const char* title)
{
    if (nColumns < 1 || nColumns > MaxColumns || nHeaderRows < 1)
        throw std::invalid_argument("CSchedulePage::Init: bad page size");
    m_nColumns = nColumns;
    m_ColumnWidths.assign(static_cast<size_t>(nColumns), 0.0);
    m_ColumnWrap.assign(static_cast<size_t>(nColumns), 0);
    m_nHeaderRows = nHeaderRows + (HasProjectFlag(ProjectFlag_BothUnits) ? 1 : 0);
    m_nBodyLines = 0;
    m_nNoteLines = 0;
    m_nLines = m_nHeaderRows;
    m_dwDualUnitColumns = 0;
    m_Cells.assign(static_cast<size_t>(m_nColumns) * static_cast<size_t>(m_nLines), CScheduleCell());
    for (int c = 0; c < m_nColumns; ++c)
        GetCell(0, c).m_bTitle = 1;
    SetCellText(0, 0, 0, title);
    SetBorders(0, 1, 0, nColumns);
}

void CSchedulePage::SetColumns(std::span<CColumn> columns)
{
    for (size_t c = 0; c < columns.size(); ++c) {
        CColumn& column = columns[c];
        const int col = static_cast<int>(c);
        if (column.unitKind)
            FormatPairCell(col, column.lines, column.unitKind);
        SetNoteCells(col, column.lines, column.width, column.wrap);
    }
}

void CSchedulePage::SetNoteCells(int col, std::vector<CString>& lines, double dWidth, BYTE bWrap)
{
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < n; ++i) {
        const int row = m_nHeaderRows - n + i;
        if (row >= 1 && row < m_nHeaderRows)
            StoreText(row, col, lines[static_cast<size_t>(i)]);
    }
    int d = 1;
    for (int r = 1; r < m_nLines; ++r)
        if (GetCell(r, col).m_bMerged)
            ++d;
    SetBorders(d, m_nHeaderRows - d, col, 1);
    lines.clear();
    m_ColumnWidths.at(static_cast<size_t>(col)) = dWidth;
    m_ColumnWrap.at(static_cast<size_t>(col)) = bWrap;
}

void CSchedulePage::MergeCells(int row, int firstCol, int nCols, const char* text, const char* text2)
{
    const int nRows = text2 ? 2 : 1;
    for (int r = row; r < row + nRows; ++r)
        for (int c = firstCol; c < firstCol + nCols; ++c) {
            CScheduleCell& cell = GetCell(r, c);
            cell.m_bMerged = 1;
            cell.m_bCentred = 0;
        }
    if (text)
        StoreText(row, firstCol, text);
    if (text2)
        StoreText(row + 1, firstCol, text2);
    SetBorders(row, nRows, firstCol, nCols);
}

CString CSchedulePage::FormatUnitLabel(int unitKind, BOOL bSecond) const
{
    if (unitKind == 0)
        return "-";
    return m_pProject ? m_pProject->FormatUnits(unitKind, bSecond) : CString();
}

void CSchedulePage::FormatPairCell(int col, std::vector<CString>& lines, int unitKind1, int unitKind2, int unitKind3)
{
    auto build = [&](BOOL bSecond) {
        CString line = "(" + FormatUnitLabel(unitKind1, bSecond);
        if (unitKind2 != 999999)
            line += "/" + FormatUnitLabel(unitKind2, bSecond);
        if (unitKind3 != 999999)
            line += "/" + FormatUnitLabel(unitKind3, bSecond);
        line += ")";
        line.MakeUpper();
        // The heading line is built in a 50-byte half of the work buffer.
        if (line.GetLength() > 49)
            line = line.Left(49);
        return line;
    };
    const CString first = build(FALSE);
    lines.push_back(first);
    if (m_pProject && m_pProject->ShowsDualUnits()) {
        const CString second = build(TRUE);
        if (second != first) {
            MarkDualUnitColumn(col);
            lines.push_back(second);
        }
    }
}

void CSchedulePage::MarkDualUnitColumn(int col)
{
    if (col >= 0 && col < MaxColumns && HasProjectFlag(ProjectFlag_BothUnits))
        m_dwDualUnitColumns |= (DWORD{1} << col);
}

BOOL CSchedulePage::IsDualUnitColumn(int col) const
{
    return col >= 0 && col < MaxColumns && (m_dwDualUnitColumns & (DWORD{1} << col)) != 0;
}

void CSchedulePage::AddRows(int n)
{
    m_nBodyLines += n;
    AddLines(n);
}

void CSchedulePage::AddLines(int n)
{
    if (n <= 0)
        return;
    m_nLines += n;
    m_Cells.resize(static_cast<size_t>(m_nColumns) * static_cast<size_t>(m_nLines));
}

double CSchedulePage::GetTotalWidth() const
{
    double w = 0.0;
    for (double d : m_ColumnWidths)
        w += d;
    return w;
}

int CSchedulePage::GetCellSpan(int row, int col) const
{
    if (col >= m_nColumns || col < 0 || row < 0 || row >= m_nLines)
        return 0;
    int span = 0;
    for (int c = col; c < m_nColumns; ++c) {
        ++span;
        if (GetCell(row, c).m_nBorderRight != 0)
            break;
    }
    return span;
}

// ---------------------------------------------------------------------------
// CSchedulePage: cell buffers

CString CSchedulePage::FormatNumber(int unitKind, double value, int precision, BOOL bSecond) const
{
    if (m_pProject)
        return m_pProject->FormatValue(unitKind, value, precision, bSecond);
    return CString::Formatted("%g", value);
}

CString CSchedulePage::FormatNumberWithUnits(int unitKind, double value, int precision, BOOL bSecond) const
{
    if (m_pProject)
        return m_pProject->FormatValueWithUnits(unitKind, value, precision, bSecond);
    return CString::Formatted("%g", value);
}

void CSchedulePage::AppendToBuffer(CString& buffer, char sep, const CString& text)
{
    if (sep == 0)
        buffer = text;
    else {
        buffer += sep;
        buffer += text;
    }
    if (buffer.GetLength() > CellBufferLength)
        buffer = buffer.Left(CellBufferLength);
}

void CSchedulePage::FormatCellText(int col, char sep, const CString& text)
{
    AppendToBuffer(m_szCell, sep, text);
    if (IsDualUnitColumn(col))
        AppendToBuffer(m_szCellSecond, sep, text);
}

void CSchedulePage::FormatCellInt(int col, char sep, unsigned long n)
{
    FormatCellText(col, sep, CString::Formatted("%lu", n));
}

void CSchedulePage::FormatCellIntNonZero(int col, char sep, unsigned long n)
{
    FormatCellText(col, sep, n == 0 ? CString() : CString::Formatted("%lu", n));
}

void CSchedulePage::FormatCellValue(int col, char sep, int unitKind, double value, int precision)
{
    AppendToBuffer(m_szCell, sep, FormatNumber(unitKind, value, precision, FALSE));
    m_szCell.MakeUpper();
    if (IsDualUnitColumn(col)) {
        AppendToBuffer(m_szCellSecond, sep, FormatNumber(unitKind, value, precision, TRUE));
        m_szCellSecond.MakeUpper();
    }
}

void CSchedulePage::FormatCellValueNonZero(int col, char sep, int unitKind, double value, int precision)
{
    if (value == 0.0) {
        FormatCellText(col, sep, CString());
        return;
    }
    FormatCellValue(col, sep, unitKind, value, precision);
}

void CSchedulePage::FormatCellValueWithUnits(int col, char sep, int unitKind, double value, int precision)
{
    AppendToBuffer(m_szCell, sep, FormatNumberWithUnits(unitKind, value, precision, FALSE));
    m_szCell.MakeUpper();
    if (IsDualUnitColumn(col)) {
        AppendToBuffer(m_szCellSecond, sep, FormatNumberWithUnits(unitKind, value, precision, TRUE));
        m_szCellSecond.MakeUpper();
    }
}

void CSchedulePage::FormatValueList(int col, int unitKind, const std::vector<double>& values)
{
    auto build = [&](BOOL bSecond) {
        CString list;
        size_t i = 0;
        while (i < values.size()) {
            size_t j = i + 1;
            while (j < values.size() && values[j] == values[i])
                ++j;
            const CString number = values[i] == 0.0 ? CString() : FormatNumber(unitKind, values[i], 1, bSecond);
            CString item;
            if (j - i > 1)
                item.Format("%d @ %s", static_cast<int>(j - i), number);
            else
                item = number;
            if (!list.IsEmpty())
                list += ", ";
            list += item;
            i = j;
        }
        list.MakeUpper();
        return list;
    };
    SetCellBuffer(0, build(FALSE));
    if (IsDualUnitColumn(col))
        SetCellBuffer(1, build(TRUE));
}

void CSchedulePage::FormatControlPoints(int col, int, const std::vector<double>& values)
{
    FormatValueList(col, 1305, values);
}

void CSchedulePage::FormatMotorSpeedList(int col, int, const std::vector<double>& values)
{
    FormatValueList(col, 2100, values);
}

void CSchedulePage::SetCellBuffer(int index, const CString& text)
{
    CString& buffer = index == 0 ? m_szCell : m_szCellSecond;
    buffer = text.GetLength() > CellBufferLength ? text.Left(CellBufferLength) : text;
}

// ---------------------------------------------------------------------------
// CSchedulePage: storing cells

CScheduleCell& CSchedulePage::GetCell(int row, int col)
{
    if (row < 0 || row >= m_nLines || col < 0 || col >= m_nColumns)
        throw std::out_of_range("CSchedulePage: cell index out of range");
    return m_Cells[static_cast<size_t>(row) * static_cast<size_t>(m_nColumns) + static_cast<size_t>(col)];
}

const CScheduleCell& CSchedulePage::GetCell(int row, int col) const
{
    return const_cast<CSchedulePage*>(this)->GetCell(row, col);
}

void CSchedulePage::StoreText(int row, int col, const CString& text)
{
    CScheduleCell& cell = GetCell(row, col);
    cell.m_strText = text;
    cell.m_strText.MakeUpper();
    cell.m_bWrap = m_ColumnWrap.at(static_cast<size_t>(col));
}

void CSchedulePage::SetCellText(int row, int nRowsFrame, int col, const char* text)
{
    if (text)
        StoreText(row, col, text);
    SetBorders(row, nRowsFrame, col, 1);
}

void CSchedulePage::SetCell(int row, int nRowsFrame, int col, const CString& text)
{
    StoreText(row, col, text);
    SetBorders(row, nRowsFrame, col, 1);
}

void CSchedulePage::SetCellDash(int row, int nRowsFrame, int col)
{
    StoreText(row, col, "-----");
    GetCell(row, col).m_bWrap = 0;
    SetBorders(row, nRowsFrame, col, 1);
}

void CSchedulePage::SetCellFromBuffer(int row, int nRowsFrame, int col)
{
    if (!m_szCell.IsEmpty())
        StoreText(row, col, m_szCell);
    if (IsDualUnitColumn(col) && !m_szCellSecond.IsEmpty() && row + 1 < m_nLines)
        StoreText(row + 1, col, m_szCellSecond);
    SetBorders(row, nRowsFrame, col, 1);
}

void CSchedulePage::SetCellLeftAligned(int row, int col)
{
    GetCell(row, col).m_bCentred = 0;
}

void CSchedulePage::SetCellCheck(BOOL mark, int row, int nRowsFrame, int col)
{
    SetCellText(row, nRowsFrame, col, mark ? "X" : nullptr);
}

void CSchedulePage::SetBorders(int row, int nRows, int col, int nCols)
{
    if (nRows <= 0 || nCols <= 0)
        return;
    const BYTE w = m_nBorderWeight;
    const int lastRow = row + nRows - 1;
    const int lastCol = col + nCols - 1;
    for (int r = row; r <= lastRow; ++r)
        for (int c = col; c <= lastCol; ++c) {
            CScheduleCell& cell = GetCell(r, c);
            if (r == row) {
                cell.m_nBorderTop = w;
                if (r > 0)
                    GetCell(r - 1, c).m_nBorderBottom = w;
            }
            if (r == lastRow) {
                cell.m_nBorderBottom = w;
                if (r + 1 < m_nLines)
                    GetCell(r + 1, c).m_nBorderTop = w;
            }
            if (c == col) {
                cell.m_nBorderLeft = w;
                if (c > 0)
                    GetCell(r, c - 1).m_nBorderRight = w;
            }
            if (c == lastCol) {
                cell.m_nBorderRight = w;
                if (c + 1 < m_nColumns)
                    GetCell(r, c + 1).m_nBorderLeft = w;
            }
        }
}

// ---------------------------------------------------------------------------
// CSchedulePage: objects and notes

void CSchedulePage::AddObject(CCoordinationObject* obj, BOOL bAppend)
{
    if (!obj)
        return;
    if (bAppend)
        m_Objects.push_back(obj);
    else
        InsertObjectByIdentification(m_Objects, obj);
}

CCoordinationObject* CSchedulePage::GetSingleObject() const
{
    return m_Objects.size() == 1 ? m_Objects.front() : nullptr;
}

void CSchedulePage::AddNote(std::vector<int>& refs, const CString& text, int nLines)
{
    for (size_t i = 0; i < m_Notes.size(); ++i) {
        if (m_Notes[i] == text) {
            const int index = static_cast<int>(i);
            auto pos = std::lower_bound(refs.begin(), refs.end(), index);
            if (pos == refs.end() || *pos != index) {
                if (std::find(refs.begin(), refs.end(), index) == refs.end())
                    refs.insert(pos, index);
            }
            return;
        }
    }
    m_Notes.push_back(text);
    refs.push_back(static_cast<int>(m_Notes.size()) - 1);
    m_nNoteLines += nLines;
}

void CSchedulePage::AddNoteIf(std::vector<int>& refs, BOOL bFlag)
{
    if (bFlag)
        AddNote(refs, "ASME CERTIFIED", 1);
}

void CSchedulePage::AddTypeNote(std::vector<int>& refs, BYTE status)
{
    switch (status) {
    case 0: AddNote(refs, "EXISTING TO REMAIN EQUIPMENT", 1); break;
    case 2: AddNote(refs, "FUTURE EQUIPMENT", 1); break;
    case 3: AddNote(refs, "EXISTING TO BE DEMOLISHED EQUIPMENT", 1); break;
    default: break;
    }
}

void CSchedulePage::AddItemNotes(std::vector<int>& refs, const CNoteArray& notes)
{
    for (INT_PTR i = 0; i < notes.GetSize(); ++i) {
        const CNote* note = notes.GetAt(i);
        if (IncludesNote(note))
            AddNote(refs, note->GetText(), note->GetLineCount());
    }
}

CString& CSchedulePage::FormatNoteRefs(CString& out, std::vector<int>& refs)
{
    out.Empty();
    std::vector<int> pairs;
    size_t i = 0;
    while (i < refs.size()) {
        size_t j = i;
        while (j + 1 < refs.size() && refs[j + 1] == refs[j] + 1)
            ++j;
        if (!out.IsEmpty())
            out += ", ";
        if (j > i)
            out.AppendFormat("%d-%d", refs[i] + 1, refs[j] + 1);
        else
            out.AppendFormat("%d", refs[i] + 1);
        pairs.push_back(refs[i]);
        pairs.push_back(refs[j]);
        i = j + 1;
    }
    refs = pairs;
    return out;
}

CString CSchedulePage::FormatNoteRefs(std::vector<int>& refs)
{
    CString out;
    FormatNoteRefs(out, refs);
    return out;
}

namespace {

// The printed lines of a note: lines end at a line feed, a carriage return
// before it is dropped, and a last line without a feed counts only when it has
// characters.
std::vector<std::string> NoteLines(const CString& note)
{
    const std::string& text = note.str();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

void CSchedulePage::WriteNotes()
{
    if (m_nNoteLines == 0)
        return;
    std::vector<std::vector<std::string>> notes;
    int printed = 0;
    for (const CString& note : m_Notes) {
        notes.push_back(NoteLines(note));
        printed += static_cast<int>(notes.back().size());
    }
    // A caller may count a note with line feeds as one line; its further
    // lines still get rows of their own rather than being dropped.
    AddLines(std::max(m_nNoteLines, printed) + 1);
    int row = m_nHeaderRows + m_nBodyLines + 1;
    for (size_t n = 0; n < notes.size(); ++n) {
        const std::vector<std::string>& lines = notes[n];
        for (size_t l = 0; l < lines.size() && row < m_nLines; ++l, ++row) {
            CString cellText;
            if (l == 0)
                cellText.Format("%d. %s", static_cast<int>(n) + 1, lines[l].c_str());
            else
                cellText = lines[l];
            SetCell(row, 0, 0, cellText);
            CScheduleCell& cell = GetCell(row, 0);
            cell.m_bCentred = 0;
            cell.m_bWrap = 0;
            cell.m_bNote = 1;
        }
    }
}

void CSchedulePage::Finish()
{
    WriteNotes();
    m_nBorderWeight = 2;
    SetBorders(0, m_nHeaderRows + m_nBodyLines, 0, m_nColumns);
}

// ---------------------------------------------------------------------------
// CSchedule

CSchedule::~CSchedule()
{
    if (!m_bKeepPages)
        for (CSchedulePage* page : m_Pages)
            delete page;
}

void CSchedule::AddPage(CSchedulePage* page)
{
    if (!page)
        return;
    page->m_pProject = m_pProject;
    m_Pages.push_back(page);
}

void CSchedule::RemovePageIfEmpty(int index)
{
    CSchedulePage* page = m_Pages[static_cast<size_t>(index)];
    if (page->BeginCell()) {
        m_Pages.erase(m_Pages.begin() + index);
        if (!m_bKeepPages)
            delete page;
    }
}

void CSchedule::FillPages()
{
    for (int i = GetPageCount() - 1; i >= 0; --i) {
        m_Pages[static_cast<size_t>(i)]->Fill(this);
        RemovePageIfEmpty(i);
    }
}

CSchedulePage* CSchedule::GetPageAt(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_Pages[static_cast<size_t>(index)];
}

void CSchedule::GetSortedPages(CSchedulePageArray& out, int nHeading) const
{
    const size_t base = out.size();
    const int nFixed = std::min(m_nFixedPages, GetPageCount());
    for (int i = 0; i < nFixed; ++i)
        out.push_back(m_Pages[static_cast<size_t>(i)]);
    const size_t sortedFrom = base + static_cast<size_t>(std::max(nFixed, 0));
    for (int i = std::max(nFixed, 0); i < GetPageCount(); ++i) {
        CSchedulePage* page = m_Pages[static_cast<size_t>(i)];
        const CString key = page->GetHeading(nHeading);
        auto pos = out.end();
        for (auto it = out.begin() + static_cast<std::ptrdiff_t>(sortedFrom); it != out.end(); ++it) {
            const CString other = (*it)->GetHeading(nHeading);
            if (CompareNatural(other, key) > 0) {
                pos = it;
                break;
            }
        }
        out.insert(pos, page);
    }
}

void CSchedule::GetPagesByWidth(CSchedulePageArray& out) const
{
    const size_t base = out.size();
    const int nFixed = std::min(m_nFixedPages, GetPageCount());
    for (int i = 0; i < nFixed; ++i)
        out.push_back(m_Pages[static_cast<size_t>(i)]);
    const size_t sortedFrom = base + static_cast<size_t>(std::max(nFixed, 0));
    for (int i = std::max(nFixed, 0); i < GetPageCount(); ++i) {
        CSchedulePage* page = m_Pages[static_cast<size_t>(i)];
        const double width = page->GetTotalWidth();
        const CString key = page->GetHeading(0);
        auto pos = out.end();
        for (auto it = out.begin() + static_cast<std::ptrdiff_t>(sortedFrom); it != out.end(); ++it) {
            const double w = (*it)->GetTotalWidth();
            const CString other = (*it)->GetHeading(0);
            if (w > width || (w == width && CompareNatural(other, key) > 0)) {
                pos = it;
                break;
            }
        }
        out.insert(pos, page);
    }
}
