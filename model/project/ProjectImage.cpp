#include "model/project/ProjectImage.h"

#include "model/project/CProject.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"

CProjectServices* CProjectImageFile::GetProjectServices() const
{
    return m_pProject;
}

std::vector<BYTE> WriteProjectImage(CProject& project)
{
    return WriteProjectImageAtVersion(project, CProject::CurrentVersion);
}

std::vector<BYTE> WriteProjectImageAtVersion(CProject& project, WORD version)
{
    CMemFile mem;
    {
        CProjectImageFile file(&project);
        CArchive ar(&mem, CArchive::store);
        file.BeginVersionTable(ar);
        project.SerializeAtVersion(ar, &file, version);
        file.EndVersionTable(ar);
        ar.Close();
    }
    return mem.Detach();
}

void ReadProjectImage(CProject& project, const std::vector<BYTE>& bytes)
{
    CMemFile mem(bytes);
    CProjectImageFile file(&project);
    CArchive ar(&mem, CArchive::load);
    file.BeginVersionTable(ar);
    project.Serialize(ar, &file);
    file.EndVersionTable(ar);
}
