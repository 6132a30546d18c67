#include "assemblies/CProjectBuild.h"

#include "model/component/CInsertNext.h"
#include "model/project/CProject.h"

CProjectBuild::CProjectBuild(CProject* project, BOOL privateCopy)
    : m_pSource(project),
      m_pProject(privateCopy && project ? new CProject(*project) : project),
      m_bPrivateCopy(privateCopy && project ? 1 : 0)
{
    if (m_pProject) {
        m_pProject->SuspendUndo();
        m_pProject->SuspendGraph();
    }
}

CProjectBuild::~CProjectBuild()
{
    m_Assemblies.DeleteAll();
    if (!m_pProject)
        return;
    if (m_bPrivateCopy) {
        delete m_pProject;
        return;
    }
    m_pProject->ResumeUndo();
    m_pProject->ResumeGraph();
    m_pProject->Calculate(FALSE);
}

BOOL CProjectBuild::HasObjects() const
{
    for (CAssembly* assembly : m_Assemblies)
        if (assembly && assembly->HasObjects())
            return TRUE;
    return FALSE;
}

void CProjectBuild::CollectInsertedObjects(CInsertNextArray& list)
{
    list.RemoveAll();
    for (CAssembly* assembly : m_Assemblies)
        if (assembly)
            assembly->AppendInsertRecords(list);
    for (INT_PTR i = m_Assemblies.GetSize() - 1; i >= 0; --i)
        if (m_Assemblies[i])
            m_Assemblies[i]->ReleaseObjects();
    if (!m_bPrivateCopy)
        return;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        for (CProjectDispObj* obj : list[i].m_Objects)
            if (obj)
                obj->SetProject(m_pSource);
        for (CPhysicalConnection* link : list[i].m_PhysicalConnections)
            if (link)
                link->SetProject(m_pSource);
    }
}
