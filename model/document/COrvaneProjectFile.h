// The project file (".orp"): the header, the project and, at the end, the
// class-version table. The same context carries a whole project through every
// archive that holds one: the document's open, save and backup, and the
// schematic view's clipboard.
//
// Stored form (file kind 1), little-endian, as written (format 5):
//   DWORD magic 41 4C 4E 00, WORD kind 1, WORD format 5, BYTE reserved 0,
//   the 64-bit offset of the table, WORD object type 32, the project, the
//   table (DWORD count, then per entry WORD class id and WORD version).
// Older formats read: 0 to 2 keep the table inline after the format number
// (no reserved byte, no offset); 3 has a 32-bit offset and no reserved byte;
// 4 has the reserved byte and a 32-bit offset. Every file is saved again as
// format 5.
#pragma once

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"

#include <functional>
#include <memory>

class CProject;
class IProjectHost;

class COrvaneProjectFile : public COrvaneFile, public CProjectFileContext {
public:
    static constexpr DWORD kMagic = 0x004E4C41;
    static constexpr WORD kFileKind = 1;
    static constexpr WORD kFormat = 5;
    static constexpr WORD kTypeProject = 32;

    static constexpr const char* kNotOrvaneFile = "This is not an Orvane file.";
    static constexpr const char* kNotProjectFile = "This is not an Orvane project file.";

    // Creates the project of a document (opaque here; null for a project
    // without one) with its host.
    COrvaneProjectFile(void* document, IProjectHost* host, BOOL bSkipPrinterCheck = TRUE);
    // Takes a project made elsewhere (or none, for a context whose contents
    // are written by a derived class).
    explicit COrvaneProjectFile(std::unique_ptr<CProject> project);
    ~COrvaneProjectFile() override;

    CProject* GetProject() const override { return m_pProject.get(); }
    // The objects being read or written reach their project through this.
    CProjectServices* GetProjectServices() const override;
    // Replaces the project (the old one is deleted); used when a failed read
    // leaves a half-read project behind.
    void ResetProject(std::unique_ptr<CProject> project);
    void* GetDocument() const { return m_pDocument; }

    // Reads or writes the whole file. A wrong magic or kind shows its message
    // and ends with CUserException; a format, class version or object type
    // beyond this reader's goes through ThrowFileFormatError; a file cut short
    // raises CArchiveException.
    void Serialize(CArchive& ar) override;

    // Stores other contents in place of the project's own stored form (a
    // stand-in for tests of the file and of the document); empty restores it.
    using ContentSerializer = std::function<void(CArchive& ar, COrvaneFile* file)>;
    void SetContentSerializer(ContentSerializer serializer) { m_ContentSerializer = std::move(serializer); }

    // The format number of the last file read (kFormat after a write).
    WORD GetLoadedFormat() const { return m_wLoadedFormat; }

protected:
    // The project's own stored form, after the object type code.
    virtual void SerializeProject(CArchive& ar);

private:
    void* m_pDocument = nullptr;  // not owned
    std::unique_ptr<CProject> m_pProject;
    WORD m_wLoadedFormat = kFormat;
    ContentSerializer m_ContentSerializer;
};
