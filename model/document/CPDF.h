// PDF pages laid under the schematic: the PDF files a project refers to (by
// path only; the documents stay outside the project) and the mappings of
// their pages onto the project's pages, each placed with a shift, a scale and
// a quarter-turn rotation. The project owns one CPDF among its settings, so
// a change is undone with the project's settings.
//
// Class ids and versions:
//   CPDF        0x500 v0  file count, files (type 0x501), mapping count,
//                         mappings (type 0x502)
//   CPDFFile    0x501 v1  v0: path; v1: relative flag byte, then path
//   CPDFMapping 0x502 v1  v0: visible, column, row, file index, page,
//                         shifts with their sign bytes, scaling;
//                         v1: + rotation byte
//
// Drawing: pages are rendered once through IPDFRenderer into pixels kept in
// a cache of their file (one for the screen at 200 dots per inch, one for the
// printer at its resolution) and stretched onto the sheet at every redraw.
// A file that is missing or damaged draws nothing; its reason is kept for
// the user (CPDFFile::GetLoadError).
#pragma once

#include "platform/CArchive.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <memory>

class CMyDC;
class COrvaneFile;
class IPDFRenderer;

// One rendered page: the pixels of a page of a PDF file at one rotation and
// scaling. The cache key is (page, rotation, scaling); the resolution is not
// part of it, so a page rendered at a fallback resolution is reused as well.
class CPDFPageRenderData {
public:
    // Dots per inch of screen renders, whatever the zoom: a page is rendered
    // once and only stretched at every redraw.
    static constexpr double kDefaultResolution = 200.0;
    // The most pixels one render may hold (192 MB): a large sheet at a
    // printer's resolution is rendered at the resolution that fits instead.
    static constexpr double kMaxPixels = 48.0 * 1024 * 1024;

    CPDFPageRenderData(int page, int rotation, double scaling) : m_nPage(page), m_nRotation(rotation), m_dScaling(scaling) {}
    // Copies the key and the resolution; the copy is not rendered.
    CPDFPageRenderData(const CPDFPageRenderData& other);
    CPDFPageRenderData& operator=(const CPDFPageRenderData&) = delete;

    bool Matches(int page, int rotation, double scaling) const
    {
        return m_nPage == page && m_nRotation == rotation && m_dScaling == scaling;
    }
    // Renders the page once; true when the pixels are held. Printing renders
    // at the printer's resolution times the scaling; when that fails it tries
    // 200 and then 100 dots per inch.
    bool Render(IPDFRenderer& renderer, CMyDC* pDC);
    // Stretches the part of the page that falls inside the drawing area
    // (device units) onto it. sheet is the whole sheet of paper of the project
    // page, area the part inside its margins; the shifts are signed inches.
    void Draw(CMyDC* pDC, const CRect& sheet, const CRect& area, double verticalShift, double horizontalShift) const;
    void FreePixels();
    bool IsRendered() const { return m_bRendered; }

    int m_nPage = 1;
    int m_nRotation = 0;  // degrees: 0, 90, 180 or 270
    double m_dScaling = 1.0;
    double m_dResolution = kDefaultResolution;  // dots per inch
    int m_nWidth = 0;                           // pixels
    int m_nHeight = 0;                          // pixels

private:
    bool m_bRendered = false;
    int m_nBytesPerRow = 0;
    std::unique_ptr<BYTE[]> m_pBits;
};

class CPDFFile {
public:
    static constexpr WORD ClassId = 0x501;
    static constexpr WORD CurrentVersion = 1;

    CPDFFile() = default;
    explicit CPDFFile(const CString& path) : m_strPath(path) {}
    CPDFFile(const CPDFFile&) = delete;
    CPDFFile& operator=(const CPDFFile&) = delete;
    virtual ~CPDFFile();

    // Takes the path; the caches start empty.
    void Assign(const CPDFFile& other);
    // With the project's relative-paths option the path is stored relative
    // to the folder of the project file, and read back against the folder of
    // the file being read.
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    // Renders the page into the cache of the context (print or screen) unless
    // it is there already. rotation in degrees.
    void RenderPage(IPDFRenderer& renderer, CMyDC* pDC, int page, int rotation, double scaling);
    bool IsPageCached(CMyDC* pDC, int page, int rotation, double scaling) const;
    // Draws the cached page; nothing when it is not in the context's cache.
    void DrawPage(CMyDC* pDC, const CRect& sheet, const CRect& area, int page, int rotation, double verticalShift,
                  double horizontalShift, double scaling) const;
    void ClearPrintCache();
    void ClearCaches();
    // Why the file could not be read at the last attempt; empty once it was.
    const CString& GetLoadError() const { return m_strLoadError; }
    void SetLoadError(const CString& text) { m_strLoadError = text; }

    CMyPtrArray<CPDFPageRenderData>& GetCache(const CMyDC* pDC);
    const CMyPtrArray<CPDFPageRenderData>& GetCache(const CMyDC* pDC) const;

    CString m_strPath;

private:
    CMyPtrArray<CPDFPageRenderData> m_ScreenCache;
    CMyPtrArray<CPDFPageRenderData> m_PrintCache;
    CString m_strLoadError;
};

class CPDFMapping {
public:
    static constexpr WORD ClassId = 0x502;
    static constexpr WORD CurrentVersion = 1;

    virtual ~CPDFMapping() = default;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    void RotateLeft() { m_bRotation = m_bRotation == 0 ? 3 : static_cast<BYTE>(m_bRotation - 1); }
    void RotateRight() { m_bRotation = m_bRotation >= 3 ? 0 : static_cast<BYTE>(m_bRotation + 1); }
    // Signed shifts in the PDF page's inches; stored as a sign byte and the
    // magnitude (-0.0 counts as not negative).
    void SetHorizontalShift(double shift);
    void SetVerticalShift(double shift);
    double GetHorizontalShift() const { return m_bHorizontalShiftNegative ? -m_dHorizontalShift : m_dHorizontalShift; }
    double GetVerticalShift() const { return m_bVerticalShiftNegative ? -m_dVerticalShift : m_dVerticalShift; }
    bool IsDifferent(const CPDFMapping& other) const;

    BYTE m_bVisible = 1;
    int m_nColumn = 1;     // project page column, from 1
    int m_nRow = 1;        // project page row, from 1
    int m_nFileIndex = 0;  // position in CPDF::m_fileArray
    int m_nPage = 1;       // page of the PDF file, from 1
    BYTE m_bVerticalShiftNegative = 0;
    double m_dVerticalShift = 0.0;  // in, magnitude
    BYTE m_bHorizontalShiftNegative = 0;
    double m_dHorizontalShift = 0.0;  // in, magnitude
    double m_dScaling = 1.0;
    BYTE m_bRotation = 0;  // quarter turns clockwise, 0 to 3
};

class CPDF {
public:
    static constexpr WORD ClassId = 0x500;
    static constexpr WORD CurrentVersion = 0;

    CPDF() = default;
    CPDF(const CPDF& other) { Assign(other); }
    CPDF& operator=(const CPDF& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }
    virtual ~CPDF();

    void Assign(const CPDF& other);
    // Files compared by position and path without regard to case, mappings
    // by position and every member exactly.
    bool IsDifferent(const CPDF& other) const;

    CPDFFile* AddFile();
    CPDFMapping* AddMapping();
    CPDFFile* FindFile(const CString& path) const;
    int IndexOfFile(const CPDFFile* file) const;
    CPDFFile* GetFile(int index) const;
    CString GetFilePath(int index) const;
    // The first visible mapping of a project page.
    CPDFMapping* FindMapping(int column, int row) const;
    // Takes the mapping out of the list without deleting it (the caller
    // or an undo item owns it then).
    bool RemoveMapping(CPDFMapping* mapping);
    // (largest column, largest row) over the visible mappings; (0, 0) for none.
    void GetPageExtent(int& columns, int& rows) const;

    // Renders every visible mapped page that the context's cache lacks, each
    // file read once per call. A file not found at its path is looked for
    // beside the project file (projectPath may be empty); its stored path
    // stays as it is.
    void RenderPages(CMyDC* pDC, const CString& projectPath);
    // Draws the background of one project page: the first visible mapping of
    // it whose file exists. sheet and area in device units as for
    // CPDFPageRenderData::Draw.
    void DrawPage(CMyDC* pDC, int column, int row, const CRect& sheet, const CRect& area) const;
    // Frees the printer renders; called before every print job.
    void ClearPrintCaches();

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    CMyPtrArray<CPDFFile> m_fileArray;
    CMyPtrArray<CPDFMapping> m_mappingArray;
};
