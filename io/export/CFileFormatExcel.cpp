#include "io/export/CFileFormatExcel.h"

#include "platform/Prompt.h"
#include "platform/numeric/Numeric.h"
#include "reports/CSchedule.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace {

// Custom number formats get the ids Excel gives them: from 164 on.
constexpr int FirstCustomNumFormat = 164;

// Sheet column widths are the page's inches times this, in character units.
constexpr double ColumnWidthPerInch = 14.0;
constexpr double MarginColumnWidth = 2.0;
constexpr double HeadingRowHeight = 20.25;

uint8_t HorizontalAlign(BYTE h)
{
    switch (h) {
    case CLibXLFormat::HAlignLeft: return LXW_ALIGN_LEFT;
    case CLibXLFormat::HAlignCenter: return LXW_ALIGN_CENTER;
    case CLibXLFormat::HAlignRight: return LXW_ALIGN_RIGHT;
    default: return LXW_ALIGN_NONE;
    }
}

uint8_t VerticalAlign(BYTE v)
{
    switch (v) {
    case CLibXLFormat::VAlignTop: return LXW_ALIGN_VERTICAL_TOP;
    case CLibXLFormat::VAlignBottom: return LXW_ALIGN_VERTICAL_BOTTOM;
    default: return LXW_ALIGN_VERTICAL_CENTER;
    }
}

// The text cut to at most maxBytes without splitting a UTF-8 character.
CString CutUtf8(const CString& text, int maxBytes)
{
    if (text.GetLength() <= maxBytes)
        return text;
    int n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.Left(n);
}

} // namespace

CFileFormatExcel::CFileFormatExcel(const char* path, BOOL keepWritable) : CFileFormat(path, keepWritable)
{
}

CFileFormatExcel::~CFileFormatExcel()
{
    ReleaseBook();
    m_Formats.RemoveAll();
}

void CFileFormatExcel::Check(int error)
{
    if (error != LXW_NO_ERROR)
        throw CAbort(lxw_strerror(static_cast<lxw_error>(error)));
}

BOOL CFileFormatExcel::BeginBook()
{
    ReleaseBook();
    try {
        m_File.Begin(m_strPath);
    } catch (const CFileException& e) {
        RecordFileError(e.m_cause, e.what());
        return FALSE;
    }
    // The library writes the temporary file by its name; the open handle of
    // the atomic file only keeps it until the rename.
    m_pBook = workbook_new(m_File.GetTemporaryPath());
    if (!m_pBook) {
        m_File.Discard();
        return FALSE;
    }
    return TRUE;
}

void CFileFormatExcel::SaveBook()
{
    lxw_workbook* book = m_pBook;
    m_pBook = nullptr;
    m_pSheet = nullptr;
    const lxw_error err = workbook_close(book); // frees the book in every case
    m_Formats.RemoveAll();
    if (err != LXW_NO_ERROR) {
        m_File.Discard();
        throw CAbort(lxw_strerror(err));
    }
    try {
        m_File.Commit();
    } catch (const CFileException& e) {
        RecordFileError(e.m_cause, e.what());
        m_File.Discard();
        throw CAbort(e.what());
    }
    SetWritable(m_bKeepWritable);
}

void CFileFormatExcel::ReleaseBook()
{
    if (m_pBook) {
        lxw_workbook_free(m_pBook);
        m_pBook = nullptr;
        m_File.Discard();
    }
    m_pSheet = nullptr;
    m_Formats.RemoveAll();
    m_Cells.clear();
    m_SheetNames.clear();
    m_CustomNumFormats.clear();
}

void CFileFormatExcel::SetupBook()
{
    m_CustomNumFormats[FirstCustomNumFormat] = "#,##0";
    m_CustomNumFormats[FirstCustomNumFormat + 1] = "#,##0.###";
    m_nWholeNumberFormat = FirstCustomNumFormat;
    m_nFractionFormat = FirstCustomNumFormat + 1;
    m_pSheet = nullptr;
}

CLibXLFont* CFileFormatExcel::AddFont(const CLibXLFont* base)
{
    auto font = std::make_unique<CLibXLFont>();
    if (base)
        *font = *base;
    m_Fonts.push_back(std::move(font));
    return m_Fonts.back().get();
}

void CFileFormatExcel::GetFormat(CLibXLFormat& format)
{
    for (int i = m_Formats.GetSize() - 1; i >= 0; --i) {
        const CLibXLFormat* cached = m_Formats.GetAt(i);
        if (!cached->Differs(format)) {
            if (cached->m_pHandle) {
                format.m_pHandle = cached->m_pHandle;
                return;
            }
            break;
        }
    }
    if (!m_pBook)
        throw CAbort("Error creating format.");
    lxw_format* handle = workbook_add_format(m_pBook);
    if (!handle)
        throw CAbort("Error creating format.");
    if (format.m_nNumFormat == CLibXLFormat::NumFormatPercent)
        format_set_num_format_index(handle, 9);
    else if (format.m_nNumFormat != CLibXLFormat::NumFormatGeneral) {
        auto it = m_CustomNumFormats.find(format.m_nNumFormat);
        if (it != m_CustomNumFormats.end())
            format_set_num_format(handle, it->second);
        else
            format_set_num_format_index(handle, static_cast<uint8_t>(format.m_nNumFormat & 0xFF));
    }
    if (const CLibXLFont* font = format.m_pFont) {
        format_set_font_name(handle, font->m_strName);
        format_set_font_size(handle, font->m_dSize);
        if (font->m_bBold)
            format_set_bold(handle);
        if (font->m_bItalic)
            format_set_italic(handle);
        if (font->m_bUnderline)
            format_set_underline(handle, LXW_UNDERLINE_SINGLE);
        if (font->m_nColor != 8)
            format_set_font_color(handle, GetPaletteColor(font->m_nColor));
    }
    format_set_align(handle, VerticalAlign(format.m_nVertical));
    if (format.m_nHorizontal != CLibXLFormat::HAlignGeneral)
        format_set_align(handle, HorizontalAlign(format.m_nHorizontal));
    if (format.m_bWrap)
        format_set_text_wrap(handle);
    if (format.m_nFillPattern != CLibXLFormat::FillNone) {
        format_set_pattern(handle, format.m_nFillPattern);
        format_set_bg_color(handle, GetPaletteColor(format.m_nFillColor));
    }
    format_set_left(handle, format.m_nBorderLeft);
    format_set_right(handle, format.m_nBorderRight);
    format_set_top(handle, format.m_nBorderTop);
    format_set_bottom(handle, format.m_nBorderBottom);
    m_Formats.Add(format, handle);
    format.m_pHandle = handle;
}

CString CFileFormatExcel::MakeSheetName(const CString& name)
{
    CString out;
    for (int i = 0; i < name.GetLength(); ++i) {
        const char c = name[i];
        out += (c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' || c == '\\') ? '_' : c;
    }
    out.Trim();
    out = CutUtf8(out, 31);
    if (out.IsEmpty())
        out = "Sheet";
    return out;
}

void CFileFormatExcel::AddSheet(const CString& requested)
{
    // Two pages may share a sheet name; Excel needs them unique (ignoring case).
    const CString base = MakeSheetName(requested);
    CString name = base;
    for (int n = 2;; ++n) {
        bool used = false;
        for (const CString& s : m_SheetNames)
            if (s.CompareNoCase(name) == 0)
                used = true;
        if (!used)
            break;
        const CString suffix = CString::Formatted(" (%d)", n);
        name = CutUtf8(base, 31 - suffix.GetLength()) + suffix;
    }
    m_pSheet = workbook_add_worksheet(m_pBook, name);
    if (!m_pSheet)
        throw CAbort(CString::Formatted("Error adding the sheet \"%s\".", name).GetString());
    m_SheetNames.push_back(name);
    m_Cells.clear();
}

CFileFormatExcel::CCell& CFileFormatExcel::TouchCell(int row, int col)
{
    return m_Cells[{row, col}];
}

void CFileFormatExcel::PutCell(int row, int col, CCell& cell)
{
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    if (cell.m_bHasFormat)
        GetFormat(cell.m_Format);
    lxw_format* handle = cell.m_bHasFormat ? cell.m_Format.m_pHandle : nullptr;
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(col);
    switch (cell.m_nKind) {
    case CCell::Text:
        Check(worksheet_write_string(m_pSheet, r, c, cell.m_strText, handle));
        break;
    case CCell::Number:
        Check(worksheet_write_number(m_pSheet, r, c, cell.m_dValue, handle));
        break;
    default:
        if (handle)
            Check(worksheet_write_blank(m_pSheet, r, c, handle));
        break;
    }
}

CLibXLFormat CFileFormatExcel::GetCellFormat(int row, int col) const
{
    auto it = m_Cells.find({row, col});
    if (it == m_Cells.end() || !it->second.m_bHasFormat)
        return m_DefaultFormat;
    return it->second.m_Format;
}

void CFileFormatExcel::WriteText(const CString& text, const CLibXLFormat& format, int row, int col)
{
    CCell& cell = TouchCell(row, col);
    cell.m_nKind = text.IsEmpty() ? CCell::Blank : CCell::Text;
    cell.m_strText = text;
    cell.m_Format = format;
    cell.m_bHasFormat = 1;
    PutCell(row, col, cell);
}

void CFileFormatExcel::WriteTextMerged(const CString& text, const CLibXLFormat& format, int row, int col, int rows, int cols)
{
    WriteText(text, format, row, col);
    MergeCells(row, col, rows, cols);
}

void CFileFormatExcel::WriteNumber(double value, double step, BOOL show, const CLibXLFormat& format, int row, int col)
{
    if (!show) {
        WriteText(CString(), format, row, col);
        return;
    }
    const double v = RoundNearest(value, step);
    CCell& cell = TouchCell(row, col);
    cell.m_nKind = CCell::Number;
    cell.m_dValue = v;
    cell.m_Format = format;
    cell.m_Format.m_nNumFormat = (step >= 1.0 || v == RoundNearest(v, 1.0)) ? m_nWholeNumberFormat : m_nFractionFormat;
    cell.m_bHasFormat = 1;
    PutCell(row, col, cell);
}

void CFileFormatExcel::WriteNumberMerged(double value, double step, BOOL show, const CLibXLFormat& format, int row, int col, int rows, int cols)
{
    WriteNumber(value, step, show, format, row, col);
    MergeCells(row, col, rows, cols);
}

void CFileFormatExcel::MergeCells(int row, int col, int rows, int cols)
{
    if (rows <= 1 && cols <= 1)
        return;
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    // The library writes the first cell again and formats the others; the
    // kept cells are then put back as they were.
    CCell& first = TouchCell(row, col);
    if (first.m_bHasFormat)
        GetFormat(first.m_Format);
    Check(worksheet_merge_range(m_pSheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
        static_cast<lxw_row_t>(row + rows - 1), static_cast<lxw_col_t>(col + cols - 1),
        first.m_nKind == CCell::Text ? first.m_strText.GetString() : "",
        first.m_bHasFormat ? first.m_Format.m_pHandle : nullptr));
    for (int r = row; r < row + rows; ++r)
        for (int c = col; c < col + cols; ++c) {
            auto it = m_Cells.find({r, c});
            if (it != m_Cells.end())
                PutCell(r, c, it->second);
        }
}

void CFileFormatExcel::SetColumnWidth(int col, double width)
{
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    Check(worksheet_set_column(m_pSheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr));
}

void CFileFormatExcel::SetColumnWidths(int firstCol, const double* widths)
{
    for (int i = 0; widths && widths[i] != 0.0; ++i)
        SetColumnWidth(firstCol + i, widths[i]);
}

void CFileFormatExcel::SetRowHeight(int row, double height)
{
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    if (height < 0.0)
        return; // the library's default height
    Check(worksheet_set_row(m_pSheet, static_cast<lxw_row_t>(row), height, nullptr));
}

void CFileFormatExcel::SetPageOptions(BOOL showGridlines, BOOL fitToWidth)
{
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    worksheet_gridlines(m_pSheet, showGridlines ? LXW_SHOW_SCREEN_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);
    if (fitToWidth)
        worksheet_fit_to_pages(m_pSheet, 1, 1000);
}

void CFileFormatExcel::SetLandscape()
{
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    worksheet_set_landscape(m_pSheet);
}

void CFileFormatExcel::SetZoom(int percent)
{
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    worksheet_set_zoom(m_pSheet, static_cast<uint16_t>(std::clamp(percent, 10, 400)));
}

void CFileFormatExcel::FreezePanes(int row, int col)
{
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    worksheet_freeze_panes(m_pSheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col));
}

void CFileFormatExcel::RepeatColumns(int firstCol, int lastCol)
{
    if (!m_pSheet)
        throw CAbort("No sheet to write into.");
    Check(worksheet_repeat_columns(m_pSheet, static_cast<lxw_col_t>(firstCol), static_cast<lxw_col_t>(lastCol)));
}

void CFileFormatExcel::SetCellNumFormat(int numFormat, int row, int col)
{
    CCell& cell = TouchCell(row, col);
    if (!cell.m_bHasFormat) {
        cell.m_Format = m_DefaultFormat;
        cell.m_bHasFormat = 1;
    }
    cell.m_Format.m_nNumFormat = numFormat;
    PutCell(row, col, cell);
}

void CFileFormatExcel::SetCellBorders(int row, int col, BYTE left, BYTE top, BYTE right, BYTE bottom)
{
    CCell& cell = TouchCell(row, col);
    if (!cell.m_bHasFormat) {
        cell.m_Format = m_DefaultFormat;
        cell.m_bHasFormat = 1;
    }
    cell.m_Format.m_nBorderLeft = left;
    cell.m_Format.m_nBorderTop = top;
    cell.m_Format.m_nBorderRight = right;
    cell.m_Format.m_nBorderBottom = bottom;
    PutCell(row, col, cell);
}

void CFileFormatExcel::SetTopBorder(int row, int firstCol, int count, BYTE style)
{
    for (int c = firstCol; c < firstCol + count; ++c) {
        const CLibXLFormat f = GetCellFormat(row, c);
        SetCellBorders(row, c, f.m_nBorderLeft, style, f.m_nBorderRight, f.m_nBorderBottom);
    }
}

void CFileFormatExcel::FillCells(int row, int col, int rows, int cols, BYTE pattern, BYTE color)
{
    for (int r = row; r < row + rows; ++r)
        for (int c = col; c < col + cols; ++c) {
            CCell& cell = TouchCell(r, c);
            if (!cell.m_bHasFormat) {
                cell.m_Format = m_DefaultFormat;
                cell.m_bHasFormat = 1;
            }
            cell.m_Format.m_nFillPattern = pattern;
            cell.m_Format.m_nFillColor = color;
            PutCell(r, c, cell);
        }
}

void CFileFormatExcel::OutlineCells(int row, int col, int rows, int cols, BYTE style)
{
    const int lastRow = row + rows - 1;
    const int lastCol = col + cols - 1;
    for (int r = row; r <= lastRow; ++r)
        for (int c = col; c <= lastCol; ++c) {
            if (r != row && r != lastRow && c != col && c != lastCol)
                continue;
            const CLibXLFormat f = GetCellFormat(r, c);
            SetCellBorders(r, c, c == col ? style : f.m_nBorderLeft, r == row ? style : f.m_nBorderTop,
                c == lastCol ? style : f.m_nBorderRight, r == lastRow ? style : f.m_nBorderBottom);
        }
}

void CFileFormatExcel::KeepOuterBorders(int row, int col, int rows, int cols)
{
    if (rows <= 1 && cols <= 1)
        return;
    const int lastRow = row + rows - 1;
    const int lastCol = col + cols - 1;
    for (int r = row; r <= lastRow; ++r)
        for (int c = col; c <= lastCol; ++c) {
            const CLibXLFormat f = GetCellFormat(r, c);
            SetCellBorders(r, c, c == col ? f.m_nBorderLeft : 0, r == row ? f.m_nBorderTop : 0,
                c == lastCol ? f.m_nBorderRight : 0, r == lastRow ? f.m_nBorderBottom : 0);
        }
}

void CFileFormatExcel::WriteTextColumn(const std::vector<CString>& texts, const CLibXLFormat& format, int row, int col, int cols)
{
    const int n = static_cast<int>(texts.size());
    for (int i = 0; i < n; ++i)
        WriteTextMerged(texts[static_cast<size_t>(i)], format, row + i, col, 1, cols);
    KeepOuterBorders(row, col, n, cols);
}

BYTE CFileFormatExcel::MapScheduleBorder(BYTE code)
{
    if (code == 0)
        return CLibXLFormat::BorderNone;
    if (code == 2)
        return CLibXLFormat::BorderThick;
    return CLibXLFormat::BorderThin;
}

CString CFileFormatExcel::FormatIntText(int value, BOOL blankIfNotPositive)
{
    if (blankIfNotPositive && value <= 0)
        return CString();
    return CString::Formatted("%d", value);
}

CString CFileFormatExcel::FormatNumberText(double value, double step, BOOL blankIfNotPositive)
{
    if (blankIfNotPositive && value <= 0.0)
        return CString();
    return CString::Formatted("%g", RoundNearest(value, step));
}

CString CFileFormatExcel::JoinNumbersText(const std::vector<double>& values, double step, BOOL blankIfNotPositive)
{
    CString out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += FormatNumberText(values[i], step, blankIfNotPositive);
    }
    return out;
}

CString CFileFormatExcel::GetLetterLabel(int index)
{
    if (index < 0)
        return CString();
    return CString(static_cast<char>('a' + index % 26), index / 26 + 1);
}

// ---------------------------------------------------------------------------

BOOL CFileFormatExcel::WriteScheduleWorkbook(const CSchedule& schedule)
{
    CSchedulePageArray pages;
    schedule.GetSortedPages(pages, 1);
    m_strMessage.Empty();
    if (!BeginBook()) {
        m_strMessage = "Unable to create schedule spreadsheet.";
        AfxMessageBox(m_strMessage, MB_OK);
        return FALSE;
    }
    m_strError.Empty();
    try {
        SetupBook();
        CLibXLFont* body = AddFont(nullptr);
        body->m_strName = "Arial";
        body->m_dSize = 8;
        CLibXLFont* heading = AddFont(body);
        heading->m_dSize = 16;
        heading->m_bBold = 1;
        // left, centred, centred wrapped, heading
        CLibXLFormat formats[4] = {
            CLibXLFormat(body, CLibXLFormat::VAlignCenter, CLibXLFormat::HAlignLeft, FALSE),
            CLibXLFormat(body, CLibXLFormat::VAlignCenter, CLibXLFormat::HAlignCenter, FALSE),
            CLibXLFormat(body, CLibXLFormat::VAlignCenter, CLibXLFormat::HAlignCenter, TRUE),
            CLibXLFormat(heading, CLibXLFormat::VAlignCenter, CLibXLFormat::HAlignCenter, FALSE),
        };
        for (CLibXLFormat& f : formats)
            GetFormat(f);
        m_DefaultFormat = formats[0];
        for (const CSchedulePage* page : pages)
            WriteScheduleSheet(*page, formats);
        SaveBook();
    } catch (const CAbort& e) {
        m_strError = e.what();
        ReleaseBook();
        m_strMessage = "Error creating schedule spreadsheet.";
        if (!m_strError.IsEmpty())
            m_strMessage += "\r\n\r\n" + m_strError;
        AfxMessageBox(m_strMessage, MB_OK);
        return FALSE;
    }
    ReleaseBook();
    return TRUE;
}

void CFileFormatExcel::WriteScheduleSheet(const CSchedulePage& page, const CLibXLFormat* formats)
{
    AddSheet(page.GetHeading(1));
    SetPageOptions(FALSE, TRUE);
    SetColumnWidth(0, MarginColumnWidth);
    for (int c = 0; c < page.m_nColumns; ++c)
        SetColumnWidth(c + 1, page.m_ColumnWidths[static_cast<size_t>(c)] * ColumnWidthPerInch);
    SetColumnWidth(page.m_nColumns + 1, MarginColumnWidth);

    for (int r = 0; r < page.m_nLines; ++r) {
        int spanCount = 0;
        int spanLast = 0;
        BOOL headingRow = FALSE;
        for (int c = 0; c < page.m_nColumns; ++c) {
            const CScheduleCell& cell = page.GetCell(r, c);
            if (spanCount == 0) {
                const int span = std::max(page.GetCellSpan(r, c), 1);
                const CLibXLFormat* format = &formats[0];
                if (cell.m_bTitle) {
                    format = &formats[3];
                    headingRow = TRUE;
                } else if (cell.m_bCentred && cell.m_bWrap)
                    format = &formats[2];
                else if (cell.m_bCentred)
                    format = &formats[1];
                WriteTextMerged(cell.m_strText, *format, r + 1, c + 1, 1, span);
                spanCount = span;
                spanLast = c + span - 1;
            }
            SetCellBorders(r + 1, c + 1, MapScheduleBorder(cell.m_nBorderLeft), MapScheduleBorder(cell.m_nBorderTop),
                MapScheduleBorder(page.GetCell(r, spanLast).m_nBorderRight), MapScheduleBorder(cell.m_nBorderBottom));
            --spanCount;
        }
        SetRowHeight(r + 1, headingRow ? HeadingRowHeight : -1.0);
    }
    char range[64];
    lxw_rowcol_to_range(range, 1, 1, static_cast<lxw_row_t>(page.m_nLines + 1), static_cast<lxw_col_t>(page.m_nColumns + 1));
    Check(worksheet_ignore_errors(m_pSheet, LXW_IGNORE_NUMBER_STORED_AS_TEXT, range));
}
