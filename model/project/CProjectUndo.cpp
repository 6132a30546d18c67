// Undo levels: one level per user action, at most kMaxUndoLevels done levels
// plus the spare that receives the next action.
#include "model/project/CProject.h"

#include "model/component/CComponent.h"
#include "model/undo/CUndoModify.h"

void CProject::ResetUndo()
{
    m_UndoLevelArray.DeleteAll();
    m_nUndoIndex = 0;
    m_bStartNewUndoLevel = 1;
    m_UndoLevelArray.Add(new CUndoLevel(this));
    m_bUndoLevelOpen = 0;
}

void CProject::AddUndoItem(CUndoItem* item)
{
    if (!item)
        return;
    if (m_nUndoSuspend != 0 || !item->IsValid()) {
        delete item;
        return;
    }
    if (m_nUndoIndex == 0)
        m_bStartNewUndoLevel = 1;

    if (m_bStartNewUndoLevel) {
        CloseUndoLevel();
        // The spare (or the level that the last Undo stepped back over) is
        // emptied; it becomes the new level.
        if (m_nUndoIndex < m_UndoLevelArray.GetSize())
            m_UndoLevelArray[m_nUndoIndex]->DeleteAll();
        else
            m_UndoLevelArray.Add(new CUndoLevel(this));
        while (m_nUndoIndex >= kMaxUndoLevels) {
            m_UndoLevelArray.DeleteAt(0);
            --m_nUndoIndex;
        }
        ++m_nUndoIndex;
        m_UndoLevelArray.InsertAt(m_nUndoIndex, new CUndoLevel(this));
        // The redo history ends here.
        while (m_UndoLevelArray.GetSize() > m_nUndoIndex + 1)
            m_UndoLevelArray.DeleteAt(m_UndoLevelArray.GetSize() - 1);
        m_bStartNewUndoLevel = 0;
    }

    m_UndoLevelArray[m_nUndoIndex - 1]->Add(item, m_nUndoMergeOff == 0);
    m_bUndoLevelOpen = 1;
    m_nOpenUndoLevel = m_nUndoIndex - 1;
}

void CProject::CloseUndoLevel()
{
    if (m_bUndoLevelOpen && m_nUndoIndex > 0 && m_nOpenUndoLevel == m_nUndoIndex - 1) {
        CUndoLevel* level = m_UndoLevelArray[m_nOpenUndoLevel];
        level->Compact();
        if (level->GetCount() == 0) {
            m_UndoLevelArray.DeleteAt(m_nOpenUndoLevel);
            --m_nUndoIndex;
        }
    }
    m_bUndoLevelOpen = 0;
}

BOOL CProject::CanUndo()
{
    CloseUndoLevel();
    return m_nUndoIndex > 0;
}

BOOL CProject::CanRedo() const { return m_nUndoIndex < m_UndoLevelArray.GetSize() - 1; }

void CProject::Undo()
{
    if (!CanUndo())
        return;
    --m_nUndoIndex;
    CUndoLevel* level = m_UndoLevelArray[m_nUndoIndex];
    level->Undo();
    if (level->ContainsKindOf(RUNTIME_CLASS(CUndoProjectModify)) && m_pHost)
        m_pHost->RefreshAllViews();
}

void CProject::Redo()
{
    if (!CanRedo())
        return;
    CUndoLevel* level = m_UndoLevelArray[m_nUndoIndex];
    level->Redo();
    if (level->ContainsKindOf(RUNTIME_CLASS(CUndoProjectModify)) && m_pHost)
        m_pHost->RefreshAllViews();
    ++m_nUndoIndex;
}

void CProject::UndoAndDiscard()
{
    if (CanUndo()) {
        Undo();
        m_UndoLevelArray.DeleteAt(m_nUndoIndex);
        if (m_nUndoIndex >= m_UndoLevelArray.GetSize())
            m_UndoLevelArray.Add(new CUndoLevel(this));  // the spare must exist
    }
    m_bStartNewUndoLevel = 1;
}

BOOL CProject::IsCurrentUndoLevelEmpty() const
{
    if (m_bStartNewUndoLevel || m_nUndoIndex <= 0)
        return TRUE;
    return m_UndoLevelArray[m_nUndoIndex - 1]->GetCount() == 0;
}

void CProject::RecordModify(CProjectDispObj* object)
{
    if (m_nUndoSuspend == 0 && object && object->IsKindOf(RUNTIME_CLASS(CComponent)))
        AddUndoItem(new CUndoComponentModify(static_cast<CComponent*>(object)));
}

void CProject::RecordComponentModify(CComponent* component)
{
    if (m_nUndoSuspend == 0 && component)
        AddUndoItem(new CUndoComponentModify(component));
}
