#include "model/document/CPDF.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/IPDFRenderer.h"
#include "model/document/Serialization.h"
#include "model/values/CPath.h"

#include "platform/CMyDC.h"
#include "platform/numeric/Numeric.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The folder of the project file being read or written: the archive's file,
// else the path the file context names.
CString ProjectFolder(CArchive& ar, const COrvaneFile* file)
{
    CString path = ar.GetFile() ? ar.GetFile()->GetFilePath() : CString();
    if (path.IsEmpty() && file)
        path = file->GetFilePath();
    return path.IsEmpty() ? CString() : CPath(path).GetFolder();
}

bool WantsRelativePaths(COrvaneFile* file)
{
    const CProjectServices* project = GetFileProject(file);
    return project && (project->GetFlags() & ProjectFlag_RelativePaths) != 0;
}

void SetShift(double shift, BYTE& negative, double& magnitude)
{
    // -0.0 is not below 0, so it stores as a plain 0.
    negative = shift < 0.0 ? 1 : 0;
    magnitude = shift < 0.0 ? -shift : (shift == 0.0 ? 0.0 : shift);
}

// Printer renders go to the print cache; a print preview or a drawing into a
// memory bitmap uses the screen's.
bool IsPrintContext(const CMyDC* pDC)
{
    return pDC && pDC->IsPrinting() && !pDC->IsUsingMemoryBitmap();
}

// Rounds a pixel or device coordinate; wild values (a damaged shift or
// scaling) are held where they cannot overflow an int.
int RoundCoord(double v)
{
    if (!std::isfinite(v))
        return 0;
    return RoundToInt(std::clamp(v, -1.0e9, 1.0e9));
}

}  // namespace

// ---- CPDFPageRenderData ------------------------------------------------------------------

CPDFPageRenderData::CPDFPageRenderData(const CPDFPageRenderData& other)
    : m_nPage(other.m_nPage), m_nRotation(other.m_nRotation), m_dScaling(other.m_dScaling),
      m_dResolution(other.m_dResolution)
{
}

void CPDFPageRenderData::FreePixels()
{
    m_pBits.reset();
    m_bRendered = false;
    m_nWidth = m_nHeight = m_nBytesPerRow = 0;
}

bool CPDFPageRenderData::Render(IPDFRenderer& renderer, CMyDC* pDC)
{
    if (m_bRendered)
        return true;
    if (!renderer.SelectPage(m_nPage))
        return false;
    const int total = renderer.GetPageRotation() + m_nRotation;
    if (total != 0 && !renderer.RotatePage(total))
        return false;
    double width = renderer.GetPageWidth(), height = renderer.GetPageHeight();
    if (total % 180 != 0)
        std::swap(width, height);
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0.0 || height <= 0.0)
        return false;

    double resolution = kDefaultResolution;
    if (IsPrintContext(pDC)) {
        const double perInch = std::min(pDC->GetScaleX(), pDC->GetScaleY()) * m_dScaling;
        if (std::isfinite(perInch) && perInch > 0.0)
            resolution = perInch;
    }
    for (;;) {
        // A render never holds more than kMaxPixels: a D-size sheet at a
        // printer's 1,200 dots per inch would need over 4 GB.
        if (width * height * resolution * resolution > kMaxPixels)
            resolution = std::floor(std::sqrt(kMaxPixels / (width * height)));
        const double w = resolution * width, h = resolution * height;
        if (resolution >= 1.0 && w >= 1.0 && h >= 1.0) {
            const int pw = static_cast<int>(w), ph = static_cast<int>(h);
            const int bytesPerRow = pw * 4;
            std::unique_ptr<BYTE[]> bits(new (std::nothrow) BYTE[static_cast<size_t>(bytesPerRow) * ph]);
            if (bits && renderer.RenderPage(resolution, pw, ph, bits.get(), bytesPerRow)) {
                m_pBits = std::move(bits);
                m_nWidth = pw;
                m_nHeight = ph;
                m_nBytesPerRow = bytesPerRow;
                m_dResolution = resolution;
                m_bRendered = true;
                return true;
            }
        }
        if (resolution > kDefaultResolution)
            resolution = kDefaultResolution;
        else if (resolution == kDefaultResolution)
            resolution = kDefaultResolution / 2;
        else
            return false;
    }
}

void CPDFPageRenderData::Draw(CMyDC* pDC, const CRect& S, const CRect& A, double verticalShift,
                              double horizontalShift) const
{
    if (!m_bRendered || !pDC)
        return;
    const int dl = A.left - S.left, dt = A.top - S.top, dr = S.right - A.right, db = S.bottom - A.bottom;
    const int Sw = S.right - S.left, Sh = S.bottom - S.top;
    const int hx = pDC->ScaleX(horizontalShift), vy = pDC->ScaleY(verticalShift);
    double right = static_cast<double>(hx) + Sw, bottom = static_cast<double>(vy) + Sh;
    // A scaling at or below 0 (never set by the program) draws at true size.
    const bool scaled = m_dScaling != 1.0 && m_dScaling > 0.0;
    const double scaling = scaled ? m_dScaling : 1.0;
    if (scaled) {
        right = RoundCoord(Sw / m_dScaling) + static_cast<double>(hx);
        bottom = RoundCoord(Sh / m_dScaling) + static_cast<double>(vy);
    }
    const double unitsPerInch = pDC->ScaleX(100.0) / 100.0;
    if (unitsPerInch <= 0.0)
        return;
    const double k = m_dResolution / unitsPerInch;  // pixels per device unit

    int x1 = RoundCoord((hx + dl) * k), x2 = RoundCoord((right - dr) * k);
    int y1 = RoundCoord((dt + vy) * k), y2 = RoundCoord((bottom - db) * k);
    CRect dest = A;
    const int W = m_nWidth, H = m_nHeight;
    // Pixels cut off the bitmap's edges move the destination's edges by as
    // many device units, the page's scaling applied on every side.
    if (x1 < 0) {
        dest.left = A.left + RoundCoord(-x1 / k * scaling);
        x1 = 0;
    } else if (x1 > W) {
        x1 = x2 = 0;
    }
    if (y1 < 0) {
        dest.top = A.top + RoundCoord(-y1 / k * scaling);
        y1 = 0;
    } else if (y1 > H) {
        y1 = y2 = 0;
    }
    if (x2 > W) {
        dest.right = A.right - RoundCoord((x2 - W) / k * scaling);
        x2 = W;
    } else if (x2 < 0) {
        x1 = x2 = 0;
    }
    if (y2 > H) {
        dest.bottom = A.bottom - RoundCoord((y2 - H) / k * scaling);
        y2 = H;
    } else if (y2 < 0) {
        y1 = y2 = 0;
    }
    if (x2 - x1 <= 0 || y2 - y1 <= 0)
        return;
    CPixelImage image;
    image.width = W;
    image.height = H;
    image.bytesPerRow = m_nBytesPerRow;
    image.bits = m_pBits.get();
    pDC->StretchPixels(dest, image, CRect(x1, y1, x2, y2));
}

// ---- CPDFFile ------------------------------------------------------------------------

void CPDFFile::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        BYTE relative = 0;
        CString stored = m_strPath;
        if (WantsRelativePaths(file) && !m_strPath.IsEmpty()) {
            const CString rel = CPath(m_strPath).MakeRelativeTo(ProjectFolder(ar, file));
            if (!rel.IsEmpty()) {
                stored = rel;
                relative = 1;
            }
        }
        ar << relative << stored;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPDFFile");
    BYTE relative = 0;
    if (version >= 1)
        ar >> relative;
    ar >> m_strPath;
    // Files written on Windows hold backslashes.
    m_strPath = TranslateStoredPath(m_strPath);
    if (relative && WantsRelativePaths(file) && !m_strPath.IsEmpty()) {
        const CString absolute = CPath(m_strPath).MakeAbsolute(ProjectFolder(ar, file));
        if (!absolute.IsEmpty())
            m_strPath = absolute;
    }
}

CPDFFile::~CPDFFile()
{
    ClearCaches();
}

void CPDFFile::Assign(const CPDFFile& other)
{
    m_strPath = other.m_strPath;
    m_strLoadError.Empty();
    ClearCaches();
}

void CPDFFile::ClearCaches()
{
    m_ScreenCache.DeleteAll();
    m_PrintCache.DeleteAll();
}

void CPDFFile::ClearPrintCache()
{
    m_PrintCache.DeleteAll();
}

CMyPtrArray<CPDFPageRenderData>& CPDFFile::GetCache(const CMyDC* pDC)
{
    return IsPrintContext(pDC) ? m_PrintCache : m_ScreenCache;
}

const CMyPtrArray<CPDFPageRenderData>& CPDFFile::GetCache(const CMyDC* pDC) const
{
    return IsPrintContext(pDC) ? m_PrintCache : m_ScreenCache;
}

bool CPDFFile::IsPageCached(CMyDC* pDC, int page, int rotation, double scaling) const
{
    const auto& cache = GetCache(pDC);
    for (INT_PTR i = 0; i < cache.GetSize(); ++i)
        if (cache.GetAt(i)->Matches(page, rotation, scaling))
            return true;
    return false;
}

void CPDFFile::RenderPage(IPDFRenderer& renderer, CMyDC* pDC, int page, int rotation, double scaling)
{
    if (IsPageCached(pDC, page, rotation, scaling))
        return;
    auto entry = std::make_unique<CPDFPageRenderData>(page, rotation, scaling);
    if (entry->Render(renderer, pDC))
        GetCache(pDC).Add(entry.release());
}

void CPDFFile::DrawPage(CMyDC* pDC, const CRect& sheet, const CRect& area, int page, int rotation,
                        double verticalShift, double horizontalShift, double scaling) const
{
    const auto& cache = GetCache(pDC);
    for (INT_PTR i = 0; i < cache.GetSize(); ++i) {
        const CPDFPageRenderData* entry = cache.GetAt(i);
        if (entry->Matches(page, rotation, scaling)) {
            entry->Draw(pDC, sheet, area, verticalShift, horizontalShift);
            return;
        }
    }
}

// ---- CPDFMapping -----------------------------------------------------------------------

void CPDFMapping::SetHorizontalShift(double shift)
{
    SetShift(shift, m_bHorizontalShiftNegative, m_dHorizontalShift);
}

void CPDFMapping::SetVerticalShift(double shift)
{
    SetShift(shift, m_bVerticalShiftNegative, m_dVerticalShift);
}

bool CPDFMapping::IsDifferent(const CPDFMapping& o) const
{
    return m_bVisible != o.m_bVisible || m_nColumn != o.m_nColumn || m_nRow != o.m_nRow || m_nFileIndex != o.m_nFileIndex
           || m_nPage != o.m_nPage || m_bVerticalShiftNegative != o.m_bVerticalShiftNegative
           || m_dVerticalShift != o.m_dVerticalShift || m_bHorizontalShiftNegative != o.m_bHorizontalShiftNegative
           || m_dHorizontalShift != o.m_dHorizontalShift || m_dScaling != o.m_dScaling || m_bRotation != o.m_bRotation;
}

void CPDFMapping::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << static_cast<BYTE>(m_bVisible ? 1 : 0) << m_nColumn << m_nRow << m_nFileIndex << m_nPage
           << static_cast<BYTE>(m_bVerticalShiftNegative ? 1 : 0) << m_dVerticalShift
           << static_cast<BYTE>(m_bHorizontalShiftNegative ? 1 : 0) << m_dHorizontalShift << m_dScaling << m_bRotation;
        return;
    }
    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPDFMapping");
    ar >> m_bVisible >> m_nColumn >> m_nRow >> m_nFileIndex >> m_nPage >> m_bVerticalShiftNegative >> m_dVerticalShift
        >> m_bHorizontalShiftNegative >> m_dHorizontalShift >> m_dScaling;
    m_bRotation = 0;
    if (version >= 1)
        ar >> m_bRotation;
    // A damaged rotation would turn the page by a multiple it does not have.
    m_bRotation &= 3;
}

// ---- CPDF -------------------------------------------------------------------------------

CPDF::~CPDF()
{
    m_fileArray.DeleteAll();
    m_mappingArray.DeleteAll();
}

void CPDF::Assign(const CPDF& other)
{
    m_fileArray.DeleteAll();
    m_mappingArray.DeleteAll();
    for (INT_PTR i = 0; i < other.m_fileArray.GetSize(); ++i) {
        CPDFFile* f = AddFile();
        if (const CPDFFile* src = other.m_fileArray.GetAt(i))
            f->Assign(*src);
    }
    for (INT_PTR i = 0; i < other.m_mappingArray.GetSize(); ++i) {
        CPDFMapping* m = AddMapping();
        if (const CPDFMapping* src = other.m_mappingArray.GetAt(i))
            *m = *src;
    }
}

bool CPDF::IsDifferent(const CPDF& other) const
{
    if (m_fileArray.GetSize() != other.m_fileArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_fileArray.GetSize(); ++i)
        if (m_fileArray.GetAt(i)->m_strPath.CompareNoCase(other.m_fileArray.GetAt(i)->m_strPath) != 0)
            return true;
    if (m_mappingArray.GetSize() != other.m_mappingArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_mappingArray.GetSize(); ++i)
        if (m_mappingArray.GetAt(i)->IsDifferent(*other.m_mappingArray.GetAt(i)))
            return true;
    return false;
}

CPDFFile* CPDF::AddFile()
{
    auto* f = new CPDFFile;
    m_fileArray.Add(f);
    return f;
}

CPDFMapping* CPDF::AddMapping()
{
    auto* m = new CPDFMapping;
    m_mappingArray.Add(m);
    return m;
}

CPDFFile* CPDF::FindFile(const CString& path) const
{
    for (INT_PTR i = 0; i < m_fileArray.GetSize(); ++i)
        if (m_fileArray.GetAt(i)->m_strPath.CompareNoCase(path) == 0)
            return m_fileArray.GetAt(i);
    return nullptr;
}

int CPDF::IndexOfFile(const CPDFFile* file) const
{
    for (INT_PTR i = 0; i < m_fileArray.GetSize(); ++i)
        if (m_fileArray.GetAt(i) == file)
            return static_cast<int>(i);
    return -1;
}

CPDFFile* CPDF::GetFile(int index) const
{
    return index >= 0 && index < m_fileArray.GetSize() ? m_fileArray.GetAt(index) : nullptr;
}

CString CPDF::GetFilePath(int index) const
{
    const CPDFFile* f = GetFile(index);
    return f ? f->m_strPath : CString();
}

CPDFMapping* CPDF::FindMapping(int column, int row) const
{
    for (INT_PTR i = 0; i < m_mappingArray.GetSize(); ++i) {
        CPDFMapping* m = m_mappingArray.GetAt(i);
        if (m->m_bVisible && m->m_nColumn == column && m->m_nRow == row)
            return m;
    }
    return nullptr;
}

bool CPDF::RemoveMapping(CPDFMapping* mapping)
{
    for (INT_PTR i = 0; i < m_mappingArray.GetSize(); ++i) {
        if (m_mappingArray.GetAt(i) == mapping) {
            m_mappingArray.RemoveAt(i);
            return true;
        }
    }
    return false;
}

void CPDF::GetPageExtent(int& columns, int& rows) const
{
    columns = 0;
    rows = 0;
    for (INT_PTR i = 0; i < m_mappingArray.GetSize(); ++i) {
        const CPDFMapping* m = m_mappingArray.GetAt(i);
        if (!m->m_bVisible)
            continue;
        columns = std::max(columns, m->m_nColumn);
        rows = std::max(rows, m->m_nRow);
    }
}

void CPDF::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring())
        file->SetVersion(ClassId, CurrentVersion);
    else
        ReadClassVersion(ar, file, ClassId, CurrentVersion, "CPDF");
    SerializeObjectArray<CPDFFile>(ar, file, m_fileArray, CPDFFile::ClassId, "CPDF", "fileArray");
    SerializeObjectArray<CPDFMapping>(ar, file, m_mappingArray, CPDFMapping::ClassId, "CPDF", "mappingArray");
}

void CPDF::RenderPages(CMyDC* pDC, const CString& projectPath)
{
    std::unique_ptr<IPDFRenderer> renderer = IPDFRenderer::Create();
    if (!renderer)
        return;
    for (INT_PTR i = 0; i < m_fileArray.GetSize(); ++i) {
        CPDFFile* file = m_fileArray.GetAt(i);
        bool loaded = false;
        for (INT_PTR j = 0; j < m_mappingArray.GetSize(); ++j) {
            const CPDFMapping* m = m_mappingArray.GetAt(j);
            if (!m->m_bVisible || m->m_nFileIndex != i)
                continue;
            const int rotation = m->m_bRotation * 90;
            // The document is read only when a page is missing from the
            // cache, not at every redraw.
            if (file->IsPageCached(pDC, m->m_nPage, rotation, m->m_dScaling))
                continue;
            if (!loaded) {
                loaded = renderer->LoadFromFile(file->m_strPath);
                const int error = renderer->LastErrorCode();
                if (!loaded && !projectPath.IsEmpty()
                    && (error == IPDFRenderer::kErrorFileNotFound || error == IPDFRenderer::kErrorCannotOpen)) {
                    // A PDF moved along with the project is found beside it.
                    const CString beside =
                        CPath(CPath(file->m_strPath).GetFileName()).MakeAbsolute(CPath(projectPath).GetFolder());
                    if (!beside.IsEmpty() && renderer->LoadFromFile(beside))
                        loaded = true;
                }
                if (!loaded) {
                    file->SetLoadError(renderer->LastErrorText());
                    continue;
                }
                file->SetLoadError(CString());
            }
            file->RenderPage(*renderer, pDC, m->m_nPage, rotation, m->m_dScaling);
        }
    }
}

void CPDF::DrawPage(CMyDC* pDC, int column, int row, const CRect& sheet, const CRect& area) const
{
    for (INT_PTR i = 0; i < m_mappingArray.GetSize(); ++i) {
        const CPDFMapping* m = m_mappingArray.GetAt(i);
        if (!m->m_bVisible || m->m_nColumn != column || m->m_nRow != row || m->m_nFileIndex < 0
            || m->m_nFileIndex >= m_fileArray.GetSize())
            continue;
        m_fileArray.GetAt(m->m_nFileIndex)
            ->DrawPage(pDC, sheet, area, m->m_nPage, m->m_bRotation * 90, m->GetVerticalShift(),
                       m->GetHorizontalShift(), m->m_dScaling);
        return;
    }
}

void CPDF::ClearPrintCaches()
{
    for (INT_PTR i = 0; i < m_fileArray.GetSize(); ++i)
        m_fileArray.GetAt(i)->ClearPrintCache();
}
