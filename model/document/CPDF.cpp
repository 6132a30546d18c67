#include "model/document/CPDF.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/values/CPath.h"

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

}  // namespace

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
