#include "model/document/CLinkedFile.h"

#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

#include <ctime>
#include <stdexcept>
#include <sys/stat.h>

IMPLEMENT_DYNAMIC(CLinkedFile, CObject)
IMPLEMENT_DYNAMIC(CLinkedFileKavoLoad, CLinkedFile)
IMPLEMENT_DYNAMIC(CLinkedFileChvac, CLinkedFile)
IMPLEMENT_DYNAMIC(CLinkedFileGbXML, CLinkedFile)
IMPLEMENT_DYNAMIC(CLinkedFileOrvaneLoadImport, CLinkedFile)
IMPLEMENT_DYNAMIC(CLinkedFileCalmeris, CLinkedFile)

namespace {

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

bool FileExists(const CString& path)
{
    struct stat st {};
    return !path.IsEmpty() && ::stat(path.GetString(), &st) == 0;
}

// The smallest stored form of a record: its WORD class id, the active flag
// and the target index.
constexpr ULONGLONG kMinRecordBytes = 2 + 1 + 4;

}  // namespace

void WriteStoredTime(CArchive& ar, std::int64_t seconds)
{
    ar << kStoredTime64Marker << static_cast<LONGLONG>(seconds);
}

std::int64_t ReadStoredTime(CArchive& ar)
{
    DWORD first = 0;
    ar >> first;
    if (first == kStoredTime64Marker) {
        LONGLONG seconds = 0;
        ar >> seconds;
        return seconds;
    }
    return static_cast<std::int32_t>(first);  // the old 32-bit count, sign-extended
}

// --- base -------------------------------------------------------------------------------

CLinkedFile::CLinkedFile() : m_nStamp(Now()) {}

CLinkedFile::CLinkedFile(WORD type) : m_wType(type), m_nStamp(Now()) {}

CLinkedFile::CLinkedFile(const CString& path) : m_strPath(path)
{
    m_nStamp = GetFileTime();
}

CLinkedFile::CLinkedFile(const CLinkedFile& other)
    : CObject(other), m_wType(other.m_wType), m_strPath(other.m_strPath), m_nStamp(other.m_nStamp),
      m_bUpdate(other.m_bUpdate), m_pReader(other.m_pReader ? other.m_pReader->CreateFor(other.m_strPath) : nullptr)
{
}

CLinkedFile::~CLinkedFile() { m_LinkedDataArray.DeleteAll(); }

void CLinkedFile::SetPath(const CString& path)
{
    if (path.CompareNoCase(m_strPath) != 0)
        m_strPath = path;
}

std::int64_t CLinkedFile::GetFileTime() const
{
    struct stat st {};
    if (m_strPath.IsEmpty() || ::stat(m_strPath.GetString(), &st) != 0)
        return Now();
    return static_cast<std::int64_t>(st.st_mtime);
}

BOOL CLinkedFile::IsModified() const { return GetFileTime() != m_nStamp; }

CString CLinkedFile::GetStatusText() const
{
    if (m_strPath.IsEmpty())
        return "Filename is empty.";
    if (!FileExists(m_strPath))
        return "File not found.";
    if (!m_strLoadError.IsEmpty())
        return m_strLoadError;
    if (!IsValid())
        return "Linked data needs to be edited.";
    if (IsModified())
        return "File has been modified since last updated.";
    return "File has not been modified since last updated.";
}

BOOL CLinkedFile::IsDifferent(const CLinkedFile& other) const
{
    return m_strPath.CompareNoCase(other.m_strPath) != 0 || m_nStamp != other.m_nStamp;
}

void CLinkedFile::PruneLinkedData()
{
    const CRuntimeClass* kind = GetLinkedDataClass();
    for (INT_PTR i = m_LinkedDataArray.GetSize() - 1; i >= 0; --i) {
        CLinkedData* record = m_LinkedDataArray.GetAt(i);
        if (!record || !kind || !record->IsKindOf(kind) || !record->GetTarget())
            m_LinkedDataArray.DeleteAt(i);
    }
}

void CLinkedFile::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << m_strPath;
        WriteStoredTime(ar, m_nStamp);
        PruneLinkedData();
        ar << static_cast<int>(m_LinkedDataArray.GetSize());
        for (CLinkedData* record : m_LinkedDataArray) {
            ar << record->GetTypeWord();
            record->Serialize(ar, file);
        }
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedFile");
    ar >> m_strPath;
    m_nStamp = ReadStoredTime(ar);
    int count = 0;
    ar >> count;
    m_LinkedDataArray.DeleteAll();
    if (count < 0)
        file->ThrowFileFormatError(ar, count, 0, "CLinkedFile: m_LinkedDataArray: negative count");
    ar.CheckCount(static_cast<ULONGLONG>(count), kMinRecordBytes);
    m_LinkedDataArray.SetSize(count);
    try {
        for (int i = 0; i < count; ++i) {
            WORD code = 0;
            ar >> code;
            CLinkedData* record = CLinkedData::CreateForClassId(code);
            if (!record)
                file->ThrowFileFormatError(ar, v, 0, UnsupportedObjectTypeText("CLinkedFile", "LinkedDataArray"));
            // In its slot before it reads, so that a later failure still deletes it.
            m_LinkedDataArray.SetAt(i, record);
            record->Serialize(ar, file);
        }
    } catch (...) {
        // A read that stops midway leaves no empty slots behind.
        PruneLinkedData();
        throw;
    }
    PruneLinkedData();
}

CLinkedFile* CLinkedFile::Assign(const CLinkedFile& other)
{
    m_wType = other.m_wType;
    m_strPath = other.m_strPath;
    m_nStamp = other.m_nStamp;
    m_bUpdate = other.m_bUpdate;
    return this;
}

void CLinkedFile::Load()
{
    if (!m_pReader || !GetLinkedDataClass()) {
        m_strLoadError = "Unsupported format.";
    } else {
        m_pReader->SetPath(m_strPath);
        m_strLoadError = m_pReader->Read();
    }
    Match();
}

void CLinkedFile::Match()
{
    const CRuntimeClass* kind = GetLinkedDataClass();
    if (!m_strLoadError.IsEmpty() || !m_pReader || !kind)
        return;
    const CLinkedImportData& data = m_pReader->GetImportData();
    for (CLinkedData* record : m_LinkedDataArray)
        if (record && record->IsKindOf(kind))
            record->Match(data);
}

BOOL CLinkedFile::IsValid() const
{
    const CRuntimeClass* kind = GetLinkedDataClass();
    if (!m_strLoadError.IsEmpty() || !kind)
        return FALSE;
    for (const CLinkedData* record : m_LinkedDataArray)
        if (record && record->IsKindOf(kind) && record->IsActive() && !record->IsComplete())
            return FALSE;
    return TRUE;
}

CLinkedFile* CLinkedFile::CreateForClassId(WORD classId)
{
    switch (classId) {
    case CLinkedFile::ClassId:
        return new CLinkedFile;
    case CLinkedFileKavoLoad::ClassId:
        return new CLinkedFileKavoLoad;
    case CLinkedFileChvac::ClassId:
        return new CLinkedFileChvac;
    case CLinkedFileGbXML::ClassId:
        return new CLinkedFileGbXML;
    case CLinkedFileOrvaneLoadImport::ClassId:
        return new CLinkedFileOrvaneLoadImport;
    case CLinkedFileCalmeris::ClassId:
        return new CLinkedFileCalmeris;
    default:
        return nullptr;
    }
}

// --- kinds ------------------------------------------------------------------------------

namespace {

template <class T>
T* SameKind(const CLinkedFile& other)
{
    return const_cast<T*>(dynamic_cast<const T*>(&other));
}

}  // namespace

CLinkedFileKavoLoad::CLinkedFileKavoLoad(const CString& path) : CLinkedFileKavoLoad()
{
    m_strPath = path;
    m_nStamp = GetFileTime();
}

void CLinkedFileKavoLoad::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedFile::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(ClassId, CurrentVersion);
    else
        ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedFileKavoLoad");
}

CLinkedFile* CLinkedFileKavoLoad::Assign(const CLinkedFile& other)
{
    if (!SameKind<CLinkedFileKavoLoad>(other))
        return nullptr;
    return CLinkedFile::Assign(other);
}

BOOL CLinkedFileKavoLoad::IsTargetShared(int index) const
{
    if (index < 0 || index >= m_LinkedDataArray.GetSize())
        throw std::invalid_argument("CLinkedFileKavoLoad: record index out of range");
    const CComponent* target = m_LinkedDataArray.GetAt(index)->GetTarget();
    int count = 0;
    for (const CLinkedData* record : m_LinkedDataArray)
        if (record->IsKindOf(RUNTIME_CLASS(CLinkedDataKavoLoad)) && record->IsActive() &&
            record->GetTarget() == target)
            ++count;
    return count > 1;
}

BOOL CLinkedFileKavoLoad::IsFirstForTarget(int index) const
{
    if (index < 0 || index >= m_LinkedDataArray.GetSize())
        throw std::invalid_argument("CLinkedFileKavoLoad: record index out of range");
    const CComponent* target = m_LinkedDataArray.GetAt(index)->GetTarget();
    for (INT_PTR i = 0; i < m_LinkedDataArray.GetSize(); ++i) {
        const CLinkedData* record = m_LinkedDataArray.GetAt(i);
        if (record->IsKindOf(RUNTIME_CLASS(CLinkedDataKavoLoad)) && record->IsActive() &&
            record->GetTarget() == target)
            return i == index;
    }
    return FALSE;
}

CLinkedFileChvac::CLinkedFileChvac(const CString& path) : CLinkedFileChvac()
{
    m_strPath = path;
    m_nStamp = GetFileTime();
}

void CLinkedFileChvac::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedFile::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        ar << static_cast<BYTE>(m_bUnits ? 1 : 0) << m_dCfmRounding;
        return;
    }
    const WORD v = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedFileChvac");
    ar >> m_bUnits;
    m_dCfmRounding = 10.0;
    if (v >= 1)
        ar >> m_dCfmRounding;
}

CLinkedFile* CLinkedFileChvac::Assign(const CLinkedFile& other)
{
    const CLinkedFileChvac* o = SameKind<CLinkedFileChvac>(other);
    if (!o)
        return nullptr;
    CLinkedFile::Assign(other);
    m_bUnits = o->m_bUnits;
    m_dCfmRounding = o->m_dCfmRounding;
    return this;
}

BOOL CLinkedFileChvac::IsDifferent(const CLinkedFile& other) const
{
    const CLinkedFileChvac* o = SameKind<CLinkedFileChvac>(other);
    return CLinkedFile::IsDifferent(other) || !o || m_bUnits != o->m_bUnits || m_dCfmRounding != o->m_dCfmRounding;
}

void CLinkedFileChvac::Match()
{
    // The reader converts the values it fills by the project's units.
    if (m_strLoadError.IsEmpty() && m_pReader)
        m_pReader->SetUnits(m_bUnits);
    CLinkedFile::Match();
}

BOOL CLinkedFileRounded::IsDifferent(const CLinkedFile& other) const
{
    if (CLinkedFile::IsDifferent(other) || other.GetRuntimeClass() != GetRuntimeClass())
        return TRUE;
    return m_dCfmRounding != static_cast<const CLinkedFileRounded&>(other).m_dCfmRounding;
}

void CLinkedFileRounded::SerializeRounding(CArchive& ar, COrvaneFile* file, WORD classId, WORD currentVersion,
                                           const char* name)
{
    if (ar.IsStoring()) {
        file->SetVersion(classId, currentVersion);
        ar << m_dCfmRounding;
        return;
    }
    const WORD v = ReadClassVersion(ar, file, classId, currentVersion, name);
    m_dCfmRounding = 10.0;
    if (v >= 1)
        ar >> m_dCfmRounding;
}

CLinkedFileGbXML::CLinkedFileGbXML(const CString& path) : CLinkedFileGbXML()
{
    m_strPath = path;
    m_nStamp = GetFileTime();
}

void CLinkedFileGbXML::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedFile::Serialize(ar, file);
    SerializeRounding(ar, file, ClassId, CurrentVersion, "CLinkedFileGbXML");
}

CLinkedFile* CLinkedFileGbXML::Assign(const CLinkedFile& other)
{
    const CLinkedFileGbXML* o = SameKind<CLinkedFileGbXML>(other);
    if (!o)
        return nullptr;
    CLinkedFile::Assign(other);
    m_dCfmRounding = o->m_dCfmRounding;
    return this;
}

CLinkedFileOrvaneLoadImport::CLinkedFileOrvaneLoadImport(const CString& path) : CLinkedFileOrvaneLoadImport()
{
    m_strPath = path;
    m_nStamp = GetFileTime();
}

void CLinkedFileOrvaneLoadImport::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedFile::Serialize(ar, file);
    SerializeRounding(ar, file, ClassId, CurrentVersion, "CLinkedFileOrvaneLoadImport");
}

CLinkedFile* CLinkedFileOrvaneLoadImport::Assign(const CLinkedFile& other)
{
    const CLinkedFileOrvaneLoadImport* o = SameKind<CLinkedFileOrvaneLoadImport>(other);
    if (!o)
        return nullptr;
    CLinkedFile::Assign(other);
    m_dCfmRounding = o->m_dCfmRounding;
    return this;
}

CLinkedFileCalmeris::CLinkedFileCalmeris(const CString& path) : CLinkedFileCalmeris()
{
    m_strPath = path;
    m_nStamp = GetFileTime();
}

void CLinkedFileCalmeris::Serialize(CArchive& ar, COrvaneFile* file)
{
    CLinkedFile::Serialize(ar, file);
    if (ar.IsStoring())
        file->SetVersion(ClassId, CurrentVersion);
    else
        ReadClassVersion(ar, file, ClassId, CurrentVersion, "CLinkedFileCalmeris");
}

CLinkedFile* CLinkedFileCalmeris::Assign(const CLinkedFile& other)
{
    if (!SameKind<CLinkedFileCalmeris>(other))
        return nullptr;
    return CLinkedFile::Assign(other);
}
