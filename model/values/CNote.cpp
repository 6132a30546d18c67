#include "model/values/CNote.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "model/values/CPath.h"
#include "platform/CArchive.h"

bool CNote::operator!=(const CNote& o) const
{
    return m_documentFlags != o.m_documentFlags || m_text != o.m_text || m_linkedFile != o.m_linkedFile;
}

int CNote::GetLineCount() const
{
    int lines = 1;
    for (int i = 0; i < m_text.GetLength(); ++i)
        if (m_text.GetAt(i) == '\n')
            ++lines;
    return lines;
}

namespace {

// The folder of the project file being read or written: the archive's file,
// else the path the file context names; empty when neither has one.
CString ProjectFolder(CArchive& ar, const COrvaneFile* file)
{
    CString path = ar.GetFile() ? ar.GetFile()->GetFilePath() : CString();
    if (path.IsEmpty() && file)
        path = file->GetFilePath();
    if (path.IsEmpty())
        return CString();
    return CPath(path).GetFolder();
}

bool WantsRelativePaths(COrvaneFile* file)
{
    const CProjectServices* project = GetFileProject(file);
    return project && (project->GetFlags() & ProjectFlag_RelativePaths) != 0;
}

} // namespace

void CNote::Serialize(CArchive& ar, COrvaneFile* file)
{
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        BYTE relative = 0;
        CString stored = m_linkedFile;
        if (WantsRelativePaths(file) && !m_linkedFile.IsEmpty()) {
            CString rel = CPath(m_linkedFile).MakeRelativeTo(ProjectFolder(ar, file));
            if (!rel.IsEmpty()) {
                stored = rel;
                relative = 1;
            }
        }
        ar << m_documentFlags << m_text << relative << stored;
        return;
    }

    const WORD version = ReadClassVersion(ar, file, ClassId, CurrentVersion, "CNote");

    BYTE relative = 0;
    if (version == 5) {
        const CProjectServices* project = GetFileProject(file);
        const DWORD mask = project ? project->GetKnownDocumentMask() : 0;
        ReadDocumentBits(ar, m_documentFlags, project ? &mask : nullptr);
        ar >> m_text >> relative >> m_linkedFile;
    } else {
        BYTE flags = 0;
        ar >> flags;
        m_documentFlags = (m_documentFlags & ~DWORD(3)) | flags;
        if (version <= 2 && (m_documentFlags & 0x001))
            m_documentFlags |= 0x002;
        if (version == 0) {
            // A time stamp of the old framework's time format: a status word,
            // and the time itself when the status says it is valid.
            DWORD status = 0;
            ar >> status;
            if (status == 0x8000000A) {
                ULONGLONG time = 0;
                ar >> time;
            }
        }
        ar >> m_text;
        if (version == 2 || version == 3) {
            ar >> m_linkedFile;
            relative = 1;
        } else if (version == 4) {
            ar >> relative >> m_linkedFile;
        }
    }

    if (version >= 2) {
        // Files written on Windows hold backslashes.
        m_linkedFile = TranslateStoredPath(m_linkedFile);
        if (relative && WantsRelativePaths(file) && !m_linkedFile.IsEmpty()) {
            CString absolute = CPath(m_linkedFile).MakeAbsolute(ProjectFolder(ar, file));
            if (!absolute.IsEmpty())
                m_linkedFile = absolute;
        }
    }
}
