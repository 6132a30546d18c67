#include "model/values/CRelatedDocument.h"

#include "model/display/CProjectDispObj.h"
#include "model/display/CProjectServices.h"
#include "model/document/Serialization.h"
#include "model/equipment/CEquipment.h"
#include "platform/CArchive.h"
#include "platform/CMyInternet.h"
#include "platform/numeric/Numeric.h"

#include <sys/stat.h>

#include <climits>

IMPLEMENT_DYNAMIC(CRelatedDocument, CObject)

namespace {

struct KindText {
    const char* name;
    const char* description;
};

constexpr KindText kKinds[] = {
    {"Unknown", ""},
    {"Literature", " (Product Catalog, Marketing Brochure, etc.)"},
    {"Submittal", ""},
    {"CAD, 2D", ""},
    {"CAD, 3D", ""},
    {"CAD, Revit", ""},
    {"Specification", ""},
    {"Manual", " (Instruction, Installation, O & M, Warranty, Certification, etc.)"},
    {"Performance", " (Graph, Chart, Test Report, etc.)"},
    {"Replacement Parts", ""},
    {"Guide", " (Wiring, Piping, etc.)"},
    {"Supplemental", " (Related Product Information)"},
    {"Picture", " (Product, CAD/Revit Preview, etc.)"},
};

CString WithTrailingSlash(const CString& folder)
{
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] == '/')
        return folder;
    return folder + "/";
}

// A broken-down date of the server as a 64-bit time, read as local time with
// daylight saving decided by the system; 0 for a date before 1970 or with a
// field out of range.
LONGLONG ToLocalTime(const SYSTEMTIME& st)
{
    if (st.wYear < 1970 || st.wMonth < 1 || st.wMonth > 12 || st.wDay < 1 || st.wDay > 31 || st.wHour > 23
        || st.wMinute > 59 || st.wSecond > 59)
        return 0;
    std::tm tm{};
    tm.tm_year = st.wYear - 1900;
    tm.tm_mon = st.wMonth - 1;
    tm.tm_mday = st.wDay;
    tm.tm_hour = st.wHour;
    tm.tm_min = st.wMinute;
    tm.tm_sec = st.wSecond;
    tm.tm_isdst = -1;
    const time_t t = std::mktime(&tm);
    return t == static_cast<time_t>(-1) ? 0 : static_cast<LONGLONG>(t);
}

} // namespace

CString ReplaceSlashes(const CString& text, bool toBackslash)
{
    CString out = text;
    if (toBackslash)
        out.Replace('/', '\\');
    else
        out.Replace('\\', '/');
    return out;
}

CString MakeSafePathComponent(const CString& text)
{
    std::string s = text.str();
    bool onlyDots = !s.empty();
    for (char& c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F)
            c = '_';
        if (c != '.')
            onlyDots = false;
    }
    if (onlyDots)
        s.assign(s.size(), '_');
    return CString(s);
}

// ---------------------------------------------------------------- CRelatedDocument

CRelatedDocument::CRelatedDocument(const CMyPtrArray<CEquipment>& equipment)
{
    m_EquipmentArray.Copy(equipment);
    if (!equipment.IsEmpty() && equipment.GetAt(0))
        m_EquipmentType = equipment.GetAt(0)->GetTypeName();
}

CRelatedDocument::CRelatedDocument(const CRelatedDocument& other) : CObject(other)
{
    CopyFrom(other);
}

CRelatedDocument& CRelatedDocument::operator=(const CRelatedDocument& other)
{
    if (this != &other) {
        CObject::operator=(other);
        CopyFrom(other);
    }
    return *this;
}

void CRelatedDocument::CopyFrom(const CRelatedDocument& o)
{
    m_wObjectType = o.m_wObjectType;
    m_EquipmentArray.Copy(o.m_EquipmentArray);
    m_Kind = o.m_Kind;
    m_Title = o.m_Title;
    m_EquipmentType = o.m_EquipmentType;
    m_Manufacturer = o.m_Manufacturer;
    m_DownloadSelected = o.m_DownloadSelected;
    std::scoped_lock lock(m_Lock, o.m_Lock);
    m_FileName = o.m_FileName;
    m_RemoteFolder = o.m_RemoteFolder;
    m_RemoteFile = o.m_RemoteFile;
    m_LocalRoot = o.m_LocalRoot;
    m_LocalKindFolder = o.m_LocalKindFolder;
    m_RelativeFolder = o.m_RelativeFolder;
    m_LocalFolder = o.m_LocalFolder;
    m_RemoteSize = o.m_RemoteSize;
    m_RemoteInfoValid = o.m_RemoteInfoValid;
    m_RemoteTime = o.m_RemoteTime;
}

bool CRelatedDocument::operator!=(const CRelatedDocument& o) const
{
    if (m_Kind != o.m_Kind || m_Title != o.m_Title || GetFileName() != o.GetFileName()
        || m_EquipmentType != o.m_EquipmentType || m_Manufacturer != o.m_Manufacturer)
        return true;
    if (m_EquipmentArray.GetSize() != o.m_EquipmentArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_EquipmentArray.GetSize(); ++i)
        if (m_EquipmentArray.GetAt(i) != o.m_EquipmentArray.GetAt(i))
            return true;
    return false;
}

CString CRelatedDocument::GetKindName(int kind, bool withDescription)
{
    if (kind < 0 || kind >= static_cast<int>(std::size(kKinds)))
        return "";
    CString name = kKinds[kind].name;
    if (withDescription)
        name += kKinds[kind].description;
    return name;
}

void CRelatedDocument::SetKind(int kind)
{
    m_Kind = kind >= 1 && kind <= 12 ? static_cast<BYTE>(kind) : static_cast<BYTE>(kKindUnknown);
}

CString CRelatedDocument::GetFileName() const
{
    std::lock_guard lock(m_Lock);
    return m_FileName;
}

void CRelatedDocument::SetFileName(const CString& s)
{
    std::lock_guard lock(m_Lock);
    m_FileName = s;
}

void CRelatedDocument::SetRemoteFolder(const CString& folder)
{
    std::lock_guard lock(m_Lock);
    m_RemoteFolder = ReplaceSlashes(folder, false);
}

void CRelatedDocument::SetRemoteFile(const CString& file)
{
    std::lock_guard lock(m_Lock);
    m_RemoteFile = file;
}

CString CRelatedDocument::GetRemoteUrl() const
{
    std::lock_guard lock(m_Lock);
    return m_RemoteFolder + m_RemoteFile;
}

void CRelatedDocument::SetLocalRoot(const CString& root)
{
    std::lock_guard lock(m_Lock);
    m_LocalRoot = ReplaceSlashes(root, false);
}

CString CRelatedDocument::GetLocalRoot() const
{
    std::lock_guard lock(m_Lock);
    return m_LocalRoot;
}

void CRelatedDocument::SetLocalRootAndUpdate(const CString& root)
{
    std::lock_guard lock(m_Lock);
    m_LocalRoot = ReplaceSlashes(root, false);
    UpdateLocalFoldersLocked();
}

void CRelatedDocument::UpdateLocalFolders()
{
    std::lock_guard lock(m_Lock);
    UpdateLocalFoldersLocked();
}

void CRelatedDocument::UpdateLocalFoldersLocked()
{
    const CString kindName = GetKindName(m_Kind, false);
    if (m_LocalRoot.IsEmpty() || kindName.IsEmpty() || m_EquipmentType.IsEmpty() || m_Manufacturer.IsEmpty()) {
        m_LocalKindFolder.Empty();
        m_RelativeFolder.Empty();
        m_LocalFolder.Empty();
        return;
    }
    m_LocalKindFolder = WithTrailingSlash(m_LocalRoot) + MakeSafePathComponent(kindName) + "/";
    m_RelativeFolder = MakeSafePathComponent(m_EquipmentType) + "/" + MakeSafePathComponent(m_Manufacturer) + "/";
    m_LocalFolder = m_LocalKindFolder + m_RelativeFolder;
}

CString CRelatedDocument::GetLocalKindFolder() const
{
    std::lock_guard lock(m_Lock);
    return m_LocalKindFolder;
}

CString CRelatedDocument::GetRelativeFolder() const
{
    std::lock_guard lock(m_Lock);
    return m_RelativeFolder;
}

CString CRelatedDocument::GetLocalFolder() const
{
    std::lock_guard lock(m_Lock);
    return m_LocalFolder;
}

CString CRelatedDocument::GetLocalFilePath() const
{
    std::lock_guard lock(m_Lock);
    return m_LocalFolder + MakeSafePathComponent(m_FileName);
}

CString CRelatedDocument::GetRelativeFilePath() const
{
    std::lock_guard lock(m_Lock);
    return m_RelativeFolder + MakeSafePathComponent(m_FileName);
}

CRelatedDocument::DownloadInfo CRelatedDocument::GetDownloadInfo() const
{
    std::lock_guard lock(m_Lock);
    return {m_LocalFolder + MakeSafePathComponent(m_FileName), m_RemoteFolder + m_RemoteFile, m_RemoteSize,
            m_RemoteTime};
}

int CRelatedDocument::GetRemoteSize() const
{
    std::lock_guard lock(m_Lock);
    return m_RemoteSize;
}

bool CRelatedDocument::IsRemoteInformationValid() const
{
    std::lock_guard lock(m_Lock);
    return m_RemoteInfoValid != 0;
}

LONGLONG CRelatedDocument::GetRemoteTime() const
{
    std::lock_guard lock(m_Lock);
    return m_RemoteTime;
}

void CRelatedDocument::SetRemoteInformation(int size, LONGLONG time, bool valid)
{
    std::lock_guard lock(m_Lock);
    m_RemoteSize = size;
    m_RemoteTime = time;
    m_RemoteInfoValid = valid ? TRUE : FALSE;
}

CString CRelatedDocument::GetSizeText() const
{
    const int size = GetRemoteSize();
    if (size == 0)
        return "Unknown";
    return CString::Formatted("%.0f KB", RoundUp(size / 1024.0, 1.0));
}

bool CRelatedDocument::IsFileAvailable() const
{
    const CString path = GetLocalFilePath();
    struct stat st {};
    return !GetLocalFolder().IsEmpty() && ::stat(path.GetString(), &st) == 0 && S_ISREG(st.st_mode);
}

void CRelatedDocument::UpdateDownloadSelection()
{
    const CString path = GetLocalFilePath();
    struct stat st {};
    if (GetLocalFolder().IsEmpty() || ::stat(path.GetString(), &st) != 0 || !S_ISREG(st.st_mode)) {
        m_DownloadSelected = TRUE;
        return;
    }
    m_DownloadSelected = static_cast<LONGLONG>(st.st_mtime) != GetRemoteTime() ? TRUE : FALSE;
}

void CRelatedDocument::QueryRemoteInformation()
{
    std::unique_lock lock(m_Lock);
    m_RemoteSize = 0;
    m_RemoteInfoValid = FALSE;
    const CString url = m_RemoteFolder + m_RemoteFile;
    lock.unlock(); // never hold the lock over the network

    CMyInternet net;
    net.AddHeader("Accept: */*");
    if (!net.OpenUrl(url))
        return;
    DWORD status = 0;
    if (!net.QueryInfoNumber(HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status) || status != 200)
        return;

    int size = 0;
    DWORD length = 0;
    if (net.QueryInfoNumber(HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length))
        size = length > static_cast<DWORD>(INT_MAX) ? INT_MAX : static_cast<int>(length);
    SYSTEMTIME st;
    const bool dated = net.QueryInfoTime(HTTP_QUERY_LAST_MODIFIED | HTTP_QUERY_FLAG_SYSTEMTIME, &st);

    lock.lock();
    m_RemoteSize = size;
    if (dated) {
        m_RemoteTime = ToLocalTime(st);
        m_RemoteInfoValid = TRUE;
    }
}

void CRelatedDocument::AddEquipment(CEquipment* obj)
{
    if (obj && !ContainsEquipment(obj))
        m_EquipmentArray.Add(obj);
}

void CRelatedDocument::AddEquipmentFrom(const CRelatedDocument& other)
{
    for (CEquipment* e : other.m_EquipmentArray)
        AddEquipment(e);
}

void CRelatedDocument::RemoveEquipment(const CEquipment* obj)
{
    for (INT_PTR i = m_EquipmentArray.GetSize() - 1; i >= 0; --i)
        if (m_EquipmentArray.GetAt(i) == obj)
            m_EquipmentArray.RemoveAt(i);
}

void CRelatedDocument::RemoveEquipmentList(const CMyPtrArray<CEquipment>& list)
{
    for (CEquipment* e : list)
        RemoveEquipment(e);
}

CString CRelatedDocument::GetEquipmentNames()
{
    CObArray sorted;
    for (CEquipment* e : m_EquipmentArray)
        sorted.Add(e);
    SortObjectsByIdentificationStable(sorted);
    for (INT_PTR i = 0; i < sorted.GetSize(); ++i)
        m_EquipmentArray.SetAt(i, static_cast<CEquipment*>(sorted.GetAt(i)));

    CString names;
    for (CEquipment* e : m_EquipmentArray) {
        if (!e)
            continue; // an index of the file that resolved to nothing
        if (!names.IsEmpty())
            names += ", ";
        names += e->GetIdentification(-1);
    }
    return names;
}

void CRelatedDocument::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectServices* project = GetFileProject(file);
    if (ar.IsStoring()) {
        file->SetVersion(kClassId, kVersion);
        ar << static_cast<DWORD>(m_EquipmentArray.GetSize());
        for (CEquipment* e : m_EquipmentArray)
            ar << static_cast<int>(project && e ? project->IndexOfObject(e) : -1);
        ar << m_Kind << m_Title << GetFileName() << m_EquipmentType << m_Manufacturer;
        return;
    }

    ReadClassVersion(ar, file, kClassId, kVersion, "CRelatedDocument");
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, 4);
    m_EquipmentArray.RemoveAll();
    m_EquipmentArray.SetSize(static_cast<INT_PTR>(count));
    for (DWORD i = 0; i < count; ++i) {
        int index = -1;
        ar >> index;
        // Only equipment belongs in the list; anything else reads as nothing.
        CProjectDispObj* obj = project && index >= 0 ? project->ObjectAtIndex(index) : nullptr;
        m_EquipmentArray.SetAt(i, dynamic_cast<CEquipment*>(obj));
    }
    CString fileName;
    ar >> m_Kind >> m_Title >> fileName >> m_EquipmentType >> m_Manufacturer;
    SetFileName(fileName);
}

// ---------------------------------------------------------------- CRelatedDocumentArray

void CRelatedDocumentArray::SetLocalRootAndUpdate(const CString& root)
{
    for (CRelatedDocument* d : *this)
        if (d)
            d->SetLocalRootAndUpdate(root);
}

bool CRelatedDocumentArray::IsAnyFileAvailable() const
{
    for (const CRelatedDocument* d : *this)
        if (d && d->IsFileAvailable())
            return true;
    return false;
}

// ---------------------------------------------------------------- CRelatedDocumentPreferredFormatOld

void CRelatedDocumentPreferredFormatOld::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(kClassId, kVersion);
        ar << m_Format1 << m_Format2;
    } else {
        ReadClassVersion(ar, file, kClassId, kVersion, "CRelatedDocumentPreferredFormatOld");
        ar >> m_Format1 >> m_Format2;
    }
}
