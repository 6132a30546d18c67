// Writes Excel (.xlsx) workbooks through libxlsxwriter: the equipment-schedule
// workbook (one sheet per schedule page). The cell, border, fill, merge and
// number operations and the cache of cell formats serve every workbook.
//
// libxlsxwriter cannot read a cell back, so the writer keeps each written
// cell of the current sheet (content and format) and rewrites it whenever an
// operation changes its format. The workbook is saved to a temporary file
// beside the target and moved over it only when it is complete.
#pragma once

#include "io/export/CLibXLFormat.h"
#include "io/formats/CFileFormat.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

class CSchedule;
class CSchedulePage;
struct lxw_workbook;
struct lxw_worksheet;

class CFileFormatExcel : public CFileFormat {
public:
    // Raised inside a workbook operation when the library refuses a call.
    class CAbort : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    CFileFormatExcel(const char* path, BOOL keepWritable);
    ~CFileFormatExcel() override;

    // The whole schedule workbook; FALSE with GetMessage() set on failure
    // (the target is then left as it was).
    BOOL WriteScheduleWorkbook(const CSchedule& schedule);

    // --- operations of the current workbook and sheet (rows and columns
    // from 0); a library refusal raises CAbort ---
    void SetupBook();
    CLibXLFont* AddFont(const CLibXLFont* base);
    void GetFormat(CLibXLFormat& format);
    void AddSheet(const CString& name);
    void WriteText(const CString& text, const CLibXLFormat& format, int row, int col);
    void WriteTextMerged(const CString& text, const CLibXLFormat& format, int row, int col, int rows, int cols);
    void WriteNumber(double value, double step, BOOL show, const CLibXLFormat& format, int row, int col);
    void WriteNumberMerged(double value, double step, BOOL show, const CLibXLFormat& format, int row, int col, int rows, int cols);
    void MergeCells(int row, int col, int rows, int cols);
    void SetColumnWidth(int col, double width);
    // Consecutive widths from first col, the list ended by 0.
    void SetColumnWidths(int firstCol, const double* widths);
    void SetRowHeight(int row, double height);
    void SetPageOptions(BOOL showGridlines, BOOL fitToWidth);
    void SetLandscape();
    void SetZoom(int percent);
    // Rows above row and columns left of col stay in view.
    void FreezePanes(int row, int col);
    // Columns printed on every page.
    void RepeatColumns(int firstCol, int lastCol);
    void SetCellNumFormat(int numFormat, int row, int col);
    void SetCellBorders(int row, int col, BYTE left, BYTE top, BYTE right, BYTE bottom);
    void SetTopBorder(int row, int firstCol, int count, BYTE style);
    void FillCells(int row, int col, int rows, int cols, BYTE pattern, BYTE color);
    void FillCellsGray(int row, int col, int rows, int cols) { FillCells(row, col, rows, cols, CLibXLFormat::FillSolid, 22); }
    void FillCellsYellow(int row, int col, int rows, int cols) { FillCells(row, col, rows, cols, CLibXLFormat::FillSolid, 43); }
    void OutlineCells(int row, int col, int rows, int cols, BYTE style);
    void OutlineThin(int row, int col, int rows, int cols) { OutlineCells(row, col, rows, cols, CLibXLFormat::BorderThin); }
    void OutlineMedium(int row, int col, int rows, int cols) { OutlineCells(row, col, rows, cols, CLibXLFormat::BorderMedium); }
    void KeepOuterBorders(int row, int col, int rows, int cols);
    void WriteTextColumn(const std::vector<CString>& texts, const CLibXLFormat& format, int row, int col, int cols);

    // The format a cell has now (the default format when it has none).
    CLibXLFormat GetCellFormat(int row, int col) const;
    const CLibXLFormatArray& GetFormatCache() const { return m_Formats; }
    const CString& GetMessage() const { return m_strMessage; }

    static BYTE MapScheduleBorder(BYTE code);
    static CString FormatIntText(int value, BOOL blankIfNotPositive);
    static CString FormatNumberText(double value, double step, BOOL blankIfNotPositive);
    static CString JoinNumbersText(const std::vector<double>& values, double step, BOOL blankIfNotPositive);
    static CString GetLetterLabel(int index);
    // A sheet name Excel accepts: no []:*?/\, at most 31 characters, not empty.
    static CString MakeSheetName(const CString& name);

    int m_nWholeNumberFormat = 0; // "#,##0"
    int m_nFractionFormat = 0;    // "#,##0.###"

protected:
    struct CCell {
        enum Kind { Blank, Text, Number } m_nKind = Blank;
        CString m_strText;
        double m_dValue = 0.0;
        CLibXLFormat m_Format;
        BYTE m_bHasFormat = 0;
    };

    // Starts a workbook on the temporary file; FALSE when that fails.
    BOOL BeginBook();
    // Saves and puts the file in place; raises CAbort on failure.
    void SaveBook();
    void ReleaseBook();
    void WriteScheduleSheet(const CSchedulePage& page, const CLibXLFormat* formats);
    CCell& TouchCell(int row, int col);
    void PutCell(int row, int col, CCell& cell);
    void Check(int error);

    lxw_workbook* m_pBook = nullptr;
    lxw_worksheet* m_pSheet = nullptr;
    CString m_strError;
    CString m_strMessage;
    CLibXLFormat m_DefaultFormat;
    CLibXLFormatArray m_Formats;
    std::vector<std::unique_ptr<CLibXLFont>> m_Fonts;
    std::map<int, CString> m_CustomNumFormats;
    std::map<std::pair<int, int>, CCell> m_Cells; // the current sheet's cells
    std::vector<CString> m_SheetNames;
    CAtomicFile m_File;
};
