#include "model/document/COrvaneProjectFile.h"

#include "model/project/CProject.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Prompt.h"

namespace {

[[noreturn]] void Refuse(const char* text)
{
    GetPromptService().MessageBox(text, CString(), MB_OK | MB_ICONERROR);
    throw CUserException(text);
}

}  // namespace

COrvaneProjectFile::COrvaneProjectFile(void* document, IProjectHost* host, BOOL bSkipPrinterCheck)
    : m_pDocument(document), m_pProject(std::make_unique<CProject>(document, bSkipPrinterCheck, host))
{
}

COrvaneProjectFile::COrvaneProjectFile(std::unique_ptr<CProject> project) : m_pProject(std::move(project))
{
    if (m_pProject)
        m_pDocument = m_pProject->GetDocument();
}

COrvaneProjectFile::~COrvaneProjectFile() = default;

CProjectServices* COrvaneProjectFile::GetProjectServices() const
{
    return m_pProject.get();
}

void COrvaneProjectFile::ResetProject(std::unique_ptr<CProject> project)
{
    m_pProject = std::move(project);
}

void COrvaneProjectFile::SerializeProject(CArchive& ar)
{
    if (m_ContentSerializer) {
        m_ContentSerializer(ar, this);
        return;
    }
    if (!m_pProject)
        throw CArchiveException(CArchiveException::genericException, ar.GetFileName(), "no project to read or write");
    m_pProject->Serialize(ar, this);
}

void COrvaneProjectFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ClearVersionTable();
        ar << kMagic << kFileKind << kFormat << BYTE{0};
        BeginVersionTable(ar);
        ar << kTypeProject;
        SerializeProject(ar);
        EndVersionTable(ar);
        m_wLoadedFormat = kFormat;
        return;
    }

    DWORD magic = 0;
    ar >> magic;
    if (magic != kMagic)
        Refuse(kNotOrvaneFile);
    WORD kind = 0;
    ar >> kind;
    if (kind != kFileKind)
        Refuse(kNotProjectFile);
    WORD format = 0;
    ar >> format;
    if (format > kFormat)
        ThrowFileFormatError(ar, format, kFormat, "COrvaneProjectFile");
    m_wLoadedFormat = format;

    BYTE reserved = 0;
    switch (format) {
    case 0:
    case 1:
    case 2:
        SerializeVersionTableInline(ar);
        break;
    case 3:
        BeginVersionTable32(ar);
        break;
    case 4:
        ar >> reserved;
        BeginVersionTable32(ar);
        break;
    default:
        ar >> reserved;
        BeginVersionTable(ar);
        break;
    }

    WORD type = 0;
    ar >> type;
    if (type != kTypeProject)
        ThrowFileFormatError(ar, format, kFormat, "COrvaneProjectFile: m_pProject: Unsupported Object Type");
    SerializeProject(ar);

    if (format == 3 || format == 4)
        EndVersionTable32(ar);
    else if (format == 5)
        EndVersionTable(ar);
}
