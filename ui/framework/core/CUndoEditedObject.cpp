#include "ui/framework/core/CUndoEditedObject.h"

#include "model/undo/CUndoServices.h"

IMPLEMENT_DYNAMIC(CUndoEditedObject, CUndoItem)

void CUndoEditedObject::Undo(CUndoServices* project)
{
    if (m_Swap)
        m_Swap();
    if (project)
        project->SetModifiedFlag();
}
