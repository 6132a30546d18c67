// Load files that stay linked to a project after their data was imported: the
// path, the file's modification time when its data was last applied, and the
// linked data records that tie the file's rooms, zones and spaces to
// components. When the file changes on disk the user re-reads it and the new
// values are applied to the linked components.
//
// Stored forms (after the CLinkedFile part, class id 0x3000 version 0: path,
// stamp as the framework's time (DWORD 0x8000000A then the signed 64-bit
// seconds since 1970; a bare signed 32-bit count is also read), int record
// count, per record its WORD class id and its stored form):
//   CLinkedFileKavoLoad 0x3002 v0, CLinkedFileCalmeris 0x300A v0: nothing more
//   CLinkedFileChvac 0x3004 v1: units BYTE, CFM rounding (double); v0: units
//   CLinkedFileGbXML 0x3006, CLinkedFileOrvaneLoadImport 0x3008
//                    v1: CFM rounding; v0: nothing (rounding 10 cfm)
//
// The files themselves are read by the readers of their formats
// (CLinkedFileReader), given to each linked file by whoever creates it; a
// linked file without a reader reports "Unsupported format." when asked to
// load.
#pragma once

#include "model/document/CLinkedData.h"
#include "model/document/CLinkedFileReader.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>

class CArchive;
class COrvaneFile;
class CProject;

// The framework's stored time: the marker of the 64-bit form and the reader
// that also takes the old 32-bit form.
constexpr DWORD kStoredTime64Marker = 0x8000000A;
void WriteStoredTime(CArchive& ar, std::int64_t seconds);
std::int64_t ReadStoredTime(CArchive& ar);

class CLinkedFile : public CObject {
    DECLARE_DYNAMIC(CLinkedFile)

public:
    static constexpr WORD ClassId = 0x3000;
    static constexpr WORD CurrentVersion = 0;

    // Stamp = now: a file added by hand reads as modified until applied.
    CLinkedFile();
    // Stamp = the file's modification time: a file linked by an import reads
    // as not modified.
    explicit CLinkedFile(const CString& path);
    CLinkedFile(const CLinkedFile& other);
    ~CLinkedFile() override;

    WORD GetTypeWord() const { return m_wType; }
    const CString& GetPath() const { return m_strPath; }
    // Stores the path unless it names the same file in another letter case;
    // the stamp stays.
    void SetPath(const CString& path);
    std::int64_t GetStamp() const { return m_nStamp; }
    void SetStamp(std::int64_t stamp) { m_nStamp = stamp; }
    BOOL GetUpdate() const { return m_bUpdate != 0; }
    void SetUpdate(BOOL update) { m_bUpdate = update ? 1 : 0; }
    const CString& GetLoadError() const { return m_strLoadError; }
    void SetLoadError(const CString& error) { m_strLoadError = error; }
    CLinkedDataArray& GetLinkedData() { return m_LinkedDataArray; }
    const CLinkedDataArray& GetLinkedData() const { return m_LinkedDataArray; }

    // The file's modification time (seconds since 1970 UTC); the current time
    // when the file cannot be examined.
    std::int64_t GetFileTime() const;
    // The modification time differs from the stamp, in either direction.
    BOOL IsModified() const;
    CString GetStatusText() const;
    // Paths (without regard to case) or stamps differ, and for the kinds the
    // units and the rounding value.
    virtual BOOL IsDifferent(const CLinkedFile& other) const;
    // Deletes every record that is not of the kind's data class or has no
    // target component.
    void PruneLinkedData();

    virtual void Serialize(CArchive& ar, COrvaneFile* file);
    // Copies the type word, path, stamp, update flag and the kind's settings
    // from a file of the same kind (records and load error are not copied);
    // null and no copy for another kind.
    virtual CLinkedFile* Assign(const CLinkedFile& other);
    virtual CLinkedFile* Clone() const { return new CLinkedFile(*this); }
    virtual const CRuntimeClass* GetLinkedDataClass() const { return nullptr; }
    // Reads the file again with the reader and matches every record.
    virtual void Load();
    // Matches every record of the kind against the data just read; nothing
    // when the last read failed.
    virtual void Match();
    // The last read succeeded and every active record is complete.
    virtual BOOL IsValid() const;
    // Writes every active record into its target and stamps the file with
    // its modification time; true when any target changed. A file without a
    // record kind changes nothing and keeps its stamp.
    virtual BOOL Apply(CProject& project);

    // The kind for a class id with its default constructor; null for any
    // other code.
    static CLinkedFile* CreateForClassId(WORD classId);

    // The reader of the file's format; the linked file owns it. Clones get a
    // reader of the same format for their path.
    void SetReader(std::unique_ptr<CLinkedFileReader> reader) { m_pReader = std::move(reader); }
    CLinkedFileReader* GetReader() const { return m_pReader.get(); }

protected:
    explicit CLinkedFile(WORD type);
    virtual BOOL ApplyRecord(CProject& project, int index);
    // cfm increment the kind's imported airflows are rounded up to.
    virtual double GetCfmRounding() const { return 10.0; }

    WORD m_wType = ClassId;
    CString m_strPath;
    std::int64_t m_nStamp = 0;
    CLinkedDataArray m_LinkedDataArray;
    BYTE m_bUpdate = 1;
    CString m_strLoadError;
    std::unique_ptr<CLinkedFileReader> m_pReader;
};

class CLinkedFileArray : public CMyObArray<CLinkedFile> {};

// Applies every linked file of the project that is to be updated and valid,
// in list order; when any target changed, the project recalculates.
BOOL ApplyLinkedFiles(CProject& project);

class CLinkedFileKavoLoad : public CLinkedFile {
    DECLARE_DYNAMIC(CLinkedFileKavoLoad)
public:
    static constexpr WORD ClassId = 0x3002;
    static constexpr WORD CurrentVersion = 0;
    CLinkedFileKavoLoad() : CLinkedFile(ClassId) {}
    explicit CLinkedFileKavoLoad(const CString& path);
    CLinkedFileKavoLoad(const CLinkedFileKavoLoad&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedFile* Assign(const CLinkedFile& other) override;
    CLinkedFile* Clone() const override { return new CLinkedFileKavoLoad(*this); }
    const CRuntimeClass* GetLinkedDataClass() const override { return RUNTIME_CLASS(CLinkedDataKavoLoad); }

    // More than one active record of the file has the target of record index.
    BOOL IsTargetShared(int index) const;
    // The first active record with that target is record index itself.
    BOOL IsFirstForTarget(int index) const;

protected:
    BOOL ApplyRecord(CProject& project, int index) override;
};

class CLinkedFileChvac : public CLinkedFile {
    DECLARE_DYNAMIC(CLinkedFileChvac)
public:
    static constexpr WORD ClassId = 0x3004;
    static constexpr WORD CurrentVersion = 1;
    CLinkedFileChvac() : CLinkedFile(ClassId) {}
    explicit CLinkedFileChvac(const CString& path);
    CLinkedFileChvac(const CLinkedFileChvac&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedFile* Assign(const CLinkedFile& other) override;
    CLinkedFile* Clone() const override { return new CLinkedFileChvac(*this); }
    const CRuntimeClass* GetLinkedDataClass() const override { return RUNTIME_CLASS(CLinkedDataChvac); }
    BOOL IsDifferent(const CLinkedFile& other) const override;
    void Match() override;

    BYTE m_bUnits = 0;            // of the Chvac project: 0 English, 1 Metric
    double m_dCfmRounding = 10.0;  // cfm increment imported airflows are rounded up to

protected:
    double GetCfmRounding() const override { return m_dCfmRounding; }
};

// The gbXML and load-import kinds: a rounding value and nothing else.
class CLinkedFileRounded : public CLinkedFile {
public:
    BOOL IsDifferent(const CLinkedFile& other) const override;
    double m_dCfmRounding = 10.0;

protected:
    using CLinkedFile::CLinkedFile;
    double GetCfmRounding() const override { return m_dCfmRounding; }
    void SerializeRounding(CArchive& ar, COrvaneFile* file, WORD classId, WORD currentVersion, const char* name);
};

class CLinkedFileGbXML : public CLinkedFileRounded {
    DECLARE_DYNAMIC(CLinkedFileGbXML)
public:
    static constexpr WORD ClassId = 0x3006;
    static constexpr WORD CurrentVersion = 1;
    CLinkedFileGbXML() : CLinkedFileRounded(ClassId) {}
    explicit CLinkedFileGbXML(const CString& path);
    CLinkedFileGbXML(const CLinkedFileGbXML&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedFile* Assign(const CLinkedFile& other) override;
    CLinkedFile* Clone() const override { return new CLinkedFileGbXML(*this); }
    const CRuntimeClass* GetLinkedDataClass() const override { return RUNTIME_CLASS(CLinkedDataGbXML); }
};

class CLinkedFileOrvaneLoadImport : public CLinkedFileRounded {
    DECLARE_DYNAMIC(CLinkedFileOrvaneLoadImport)
public:
    static constexpr WORD ClassId = 0x3008;
    static constexpr WORD CurrentVersion = 1;
    CLinkedFileOrvaneLoadImport() : CLinkedFileRounded(ClassId) {}
    explicit CLinkedFileOrvaneLoadImport(const CString& path);
    CLinkedFileOrvaneLoadImport(const CLinkedFileOrvaneLoadImport&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedFile* Assign(const CLinkedFile& other) override;
    CLinkedFile* Clone() const override { return new CLinkedFileOrvaneLoadImport(*this); }
    const CRuntimeClass* GetLinkedDataClass() const override { return RUNTIME_CLASS(CLinkedDataOrvaneLoadImport); }
};

class CLinkedFileCalmeris : public CLinkedFile {
    DECLARE_DYNAMIC(CLinkedFileCalmeris)
public:
    static constexpr WORD ClassId = 0x300A;
    static constexpr WORD CurrentVersion = 0;
    CLinkedFileCalmeris() : CLinkedFile(ClassId) {}
    explicit CLinkedFileCalmeris(const CString& path);
    CLinkedFileCalmeris(const CLinkedFileCalmeris&) = default;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CLinkedFile* Assign(const CLinkedFile& other) override;
    CLinkedFile* Clone() const override { return new CLinkedFileCalmeris(*this); }
    const CRuntimeClass* GetLinkedDataClass() const override { return RUNTIME_CLASS(CLinkedDataCalmeris); }
};
