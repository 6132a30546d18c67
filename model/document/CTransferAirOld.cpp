#include "model/document/CTransferAirOld.h"

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "model/document/Serialization.h"
#include "platform/CArchive.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CTransferAirOld, CProjectDispObj)

namespace {

// The space class lives with the components of the space family; it is
// recognised by its run-time class name so that this old record does not
// depend on that family.
bool IsSpace(const CProjectDispObj* object)
{
    for (const CRuntimeClass* c = object->GetRuntimeClass(); c; c = c->m_pBaseClass)
        if (std::strcmp(c->m_lpszClassName, "CSpace") == 0)
            return true;
    return false;
}

void WriteSpace(CArchive& ar, COrvaneFile* file, CProjectDispObj* space, const CString& name)
{
    CProjectServices* project = GetFileProject(file);
    const int index = space && project ? project->IndexOfObject(space) : -1;
    ar << index;
    if (index == -1)
        ar << name;
}

void ReadSpace(CArchive& ar, COrvaneFile* file, CProjectDispObj*& space, CString& name)
{
    int index = -1;
    ar >> index;
    space = nullptr;
    CProjectServices* project = GetFileProject(file);
    CProjectDispObj* object = index != -1 && project ? project->ObjectAtIndex(index) : nullptr;
    if (!object)
        ar >> name;  // no object at the index: the name follows
    else if (IsSpace(object))
        space = object;
}

}  // namespace

CTransferAirOld::CTransferAirOld(CProjectServices* project) : CProjectDispObj(project)
{
    m_objectType = ClassId;
}

CTransferAirOld::~CTransferAirOld() = default;

void CTransferAirOld::Serialize(CArchive& ar, COrvaneFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->SetVersion(ClassId, CurrentVersion);
        WriteSpace(ar, file, m_pSpace1, m_strSpace1);
        WriteSpace(ar, file, m_pSpace2, m_strSpace2);
        ar << m_dValue1 << m_dValue2;
        return;
    }
    ReadClassVersion(ar, file, ClassId, CurrentVersion, "CTransferAirOld");
    ReadSpace(ar, file, m_pSpace1, m_strSpace1);
    ReadSpace(ar, file, m_pSpace2, m_strSpace2);
    ar >> m_dValue1 >> m_dValue2;
}
