#include "ui/framework/core/CToolDialogState.h"

#include "model/display/CProjectDispObj.h"
#include "model/project/CProject.h"

CObject* CToolDialogState::GetObject(int i) const
{
    return i >= 0 && i < GetObjectCount() ? m_Objects[static_cast<size_t>(i)] : nullptr;
}

CProjectDispObj* CToolDialogState::GetProjectDispObj(int i) const
{
    CObject* obj = GetObject(i);
    return obj && obj->IsKindOf(RUNTIME_CLASS(CProjectDispObj)) ? static_cast<CProjectDispObj*>(obj) : nullptr;
}

bool CToolDialogState::IsOfKind(CObject* obj, const CRuntimeClass* kind) const
{
    return !kind || obj->IsKindOf(kind);
}

bool CToolDialogState::UpdateEditState()
{
    m_bEditable = true;
    if (m_pProject) {
        if (!m_pProject->IsEditable())
            m_bEditable = false;
        for (int i = 0; m_bEditable && i < GetObjectCount(); ++i) {
            CProjectDispObj* obj = GetProjectDispObj(i);
            if (obj && !obj->IsDeletable())
                m_bEditable = false;
        }
    }
    m_bMultiple = GetObjectCount() > 1;
    return m_bMultiple;
}

CRect MoveRectInsideScreen(CRect r, CSize work)
{
    if (r.right > work.cx)
        r.OffsetRect(work.cx - r.right, 0);
    if (r.bottom > work.cy)
        r.OffsetRect(0, work.cy - r.bottom);
    if (r.left < 0)
        r.OffsetRect(-r.left, 0);
    if (r.top < 0)
        r.OffsetRect(0, -r.top);
    return r;
}
