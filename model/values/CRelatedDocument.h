// A manufacturer's document about selected equipment (catalogue, submittal,
// drawing, manual ...) that the related-documents wizard lists and the
// download tasks fetch into a local folder.
//
// Local paths are built as
//   <local root>/<kind name>/<equipment type>/<manufacturer>/<file name>
// where the type, the manufacturer and the file name come from the document
// service: each is made a single safe path component first (no separators,
// no "." or ".."), so no reply of a server can place a file outside the
// documents folder.
//
// The download tasks read the local path, the address, the size and the time
// from their worker threads while the wizard's thread may change them: every
// one of those fields is read and written under the document's own lock, and
// a task takes what it needs at once with GetDownloadInfo.
//
// Stored record (class id 44):
//   version 0: equipment count (DWORD), per equipment its project-wide index
//              (int32), kind (BYTE), title, file name, equipment type,
//              manufacturer (texts)
// Only these are stored; the download fields live while the wizard runs.
#pragma once

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <ctime>
#include <mutex>

class CArchive;
class COrvaneFile;
class CEquipment;

// Every "/" turned into "\" (toBackslash) or every "\" into "/".
CString ReplaceSlashes(const CString& text, bool toBackslash);

// The text as one file or folder name: separators and control characters
// become "_", and a name of dots only ("." or "..") becomes underscores.
CString MakeSafePathComponent(const CString& text);

class CRelatedDocument : public CObject {
    DECLARE_DYNAMIC(CRelatedDocument)

public:
    static constexpr WORD kClassId = 44;
    static constexpr WORD kVersion = 0;
    // The element type code of document arrays.
    static constexpr WORD kObjectType = 44;

    enum : BYTE {
        kKindUnknown = 0,
        kKindLiterature = 1,
        kKindSubmittal = 2,
        kKindCad2D = 3,
        kKindCad3D = 4,
        kKindCadRevit = 5,
        kKindSpecification = 6,
        kKindManual = 7,
        kKindPerformance = 8,
        kKindReplacementParts = 9,
        kKindGuide = 10,
        kKindSupplemental = 11,
        kKindPicture = 12,
        kKindNotSet = 255,
    };

    // What a download task needs, taken under the lock at once.
    struct DownloadInfo {
        CString localFilePath;
        CString remoteUrl;
        int remoteSize = 0;
        LONGLONG remoteTime = 0;
    };

    CRelatedDocument() = default;
    // Used by the given equipment; the equipment type is the first one's type
    // name (none when the list is empty).
    explicit CRelatedDocument(const CMyPtrArray<CEquipment>& equipment);
    CRelatedDocument(const CRelatedDocument& other);
    CRelatedDocument& operator=(const CRelatedDocument& other);
    ~CRelatedDocument() override = default;

    // Kind, title, file name, equipment type, manufacturer, or the equipment
    // list (count or any position) differ.
    bool operator!=(const CRelatedDocument& o) const;
    bool operator==(const CRelatedDocument& o) const { return !(*this != o); }

    // The kind's name, with its description when asked; empty for a kind
    // outside 0 to 12.
    static CString GetKindName(int kind, bool withDescription);

    BYTE GetKind() const { return m_Kind; }
    // 1 to 12 as given, anything else 0 (unknown).
    void SetKind(int kind);
    CString GetTitle() const { return m_Title; }
    void SetTitle(const CString& s) { m_Title = s; }
    CString GetFileName() const;
    void SetFileName(const CString& s);
    CString GetEquipmentType() const { return m_EquipmentType; }
    void SetEquipmentType(const CString& s) { m_EquipmentType = s; }
    CString GetManufacturer() const { return m_Manufacturer; }
    void SetManufacturer(const CString& s) { m_Manufacturer = s; }
    bool IsDownloadSelected() const { return m_DownloadSelected != 0; }
    void SetDownloadSelected(bool b) { m_DownloadSelected = b ? TRUE : FALSE; }

    // The address: "http://" or "https://", host and folder, with forward
    // slashes; and the file part.
    void SetRemoteFolder(const CString& folder);
    void SetRemoteFile(const CString& file);
    CString GetRemoteUrl() const;

    // The download root chosen in the wizard; backslashes of a Windows-style
    // entry become slashes.
    void SetLocalRoot(const CString& root);
    CString GetLocalRoot() const;
    void SetLocalRootAndUpdate(const CString& root);
    // With a root, a kind name, a type and a manufacturer, sets the three
    // computed folders; otherwise empties them.
    void UpdateLocalFolders();
    CString GetLocalKindFolder() const;
    CString GetRelativeFolder() const;
    CString GetLocalFolder() const;
    CString GetLocalFilePath() const;
    CString GetRelativeFilePath() const;
    DownloadInfo GetDownloadInfo() const;

    int GetRemoteSize() const;
    bool IsRemoteInformationValid() const;
    LONGLONG GetRemoteTime() const;
    void SetRemoteInformation(int size, LONGLONG time, bool valid);
    // "Unknown" for 0, else the size in whole KB rounded up: "2 KB".
    CString GetSizeText() const;

    // The local file exists.
    bool IsFileAvailable() const;
    // Ticks the document for download when there is no local file or its
    // modification time is not the remote one.
    void UpdateDownloadSelection();
    // Asks the server for the size and date of the remote file; a failure
    // leaves size 0 and the information invalid.
    void QueryRemoteInformation();

    // The equipment that uses the document (not owned), each at most once.
    INT_PTR GetEquipmentCount() const { return m_EquipmentArray.GetSize(); }
    CEquipment* GetEquipmentAt(INT_PTR i) const { return m_EquipmentArray.GetAt(i); }
    bool ContainsEquipment(const CEquipment* obj) const { return m_EquipmentArray.Find(obj) >= 0; }
    void AddEquipment(CEquipment* obj);
    void AddEquipmentFrom(const CRelatedDocument& other);
    void RemoveEquipment(const CEquipment* obj);
    void RemoveEquipmentList(const CMyPtrArray<CEquipment>& list);
    void ClearEquipment() { m_EquipmentArray.RemoveAll(); }
    // The identifications of the equipment joined by ", ", after sorting the
    // list in place by identification.
    CString GetEquipmentNames();

    // Only the equipment (as project-wide indexes), the kind and the four
    // texts are stored.
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

private:
    void CopyFrom(const CRelatedDocument& o);
    void UpdateLocalFoldersLocked();

    WORD m_wObjectType = kObjectType;
    CMyPtrArray<CEquipment> m_EquipmentArray;
    BYTE m_Kind = kKindNotSet;
    CString m_Title;
    CString m_EquipmentType;
    CString m_Manufacturer;
    BYTE m_DownloadSelected = TRUE;

    // Read by the download tasks: guarded by m_Lock.
    mutable std::mutex m_Lock;
    CString m_FileName;
    CString m_RemoteFolder;
    CString m_RemoteFile;
    CString m_LocalRoot;
    CString m_LocalKindFolder;
    CString m_RelativeFolder;
    CString m_LocalFolder;
    int m_RemoteSize = 0;
    BYTE m_RemoteInfoValid = FALSE;
    LONGLONG m_RemoteTime = 0; // seconds since 1970
};

// The project's documents (owned: the holder calls DeleteAll).
class CRelatedDocumentArray : public CMyObArray<CRelatedDocument> {
public:
    // SetLocalRootAndUpdate on every document.
    void SetLocalRootAndUpdate(const CString& root);
    // One of the documents has its local file.
    bool IsAnyFileAvailable() const;
};

// Preferred document formats of older project files, read and then dropped.
//
// Stored record (class id 43):
//   version 0: two BYTE codes
class CRelatedDocumentPreferredFormatOld {
public:
    static constexpr WORD kClassId = 43;
    static constexpr WORD kVersion = 0;
    static constexpr WORD kObjectType = 43;

    virtual ~CRelatedDocumentPreferredFormatOld() = default;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    BYTE m_Format1 = 255;
    BYTE m_Format2 = 255;
};
