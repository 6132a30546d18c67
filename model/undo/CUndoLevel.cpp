#include "model/undo/CUndoLevel.h"

#include "model/undo/CUndoServices.h"

#include <vector>

namespace {

// Keeps the undo-in-progress count raised for as long as a level runs, also
// when an item throws.
class UndoInProgress {
public:
    explicit UndoInProgress(CUndoServices* project) : m_pProject(project)
    {
        if (m_pProject)
            m_pProject->BeginUndoInProgress();
    }
    ~UndoInProgress()
    {
        if (m_pProject)
            m_pProject->EndUndoInProgress();
    }
    UndoInProgress(const UndoInProgress&) = delete;
    UndoInProgress& operator=(const UndoInProgress&) = delete;

private:
    CUndoServices* m_pProject;
};

}  // namespace

CUndoLevel::CUndoLevel(CUndoServices* project) : m_pProject(project) {}

CUndoLevel::~CUndoLevel() { DeleteAll(); }

void CUndoLevel::Add(CUndoItem* item, BOOL compact)
{
    if (!item)
        return;
    if (compact && m_bHasRepeats) {
        // Repeats recorded while merging was suspended go now as well.
        m_Items.Add(item);
        Compact();
        return;
    }
    const void* key = item->GetMatchKey();
    if (key) {
        const bool repeat = !m_Keys.insert(Key(item->GetRuntimeClass(), key)).second;
        if (repeat && compact) {
            delete item;
            return;
        }
        if (repeat)
            m_bHasRepeats = true;
    }
    m_Items.Add(item);
}

void CUndoLevel::Compact()
{
    // One pass in recording order: the first item of each (kind, object)
    // stays, every later one goes.
    m_Keys.clear();
    std::vector<CUndoItem*> kept;
    kept.reserve(static_cast<size_t>(m_Items.GetSize()));
    for (CUndoItem* item : m_Items) {
        const void* key = item->GetMatchKey();
        if (key && !m_Keys.insert(Key(item->GetRuntimeClass(), key)).second) {
            delete item;
            continue;
        }
        kept.push_back(item);
    }
    m_Items.RemoveAll();
    for (CUndoItem* item : kept)
        m_Items.Add(item);
    m_bHasRepeats = false;
}

BOOL CUndoLevel::ContainsKindOf(const CRuntimeClass* kind) const
{
    for (const CUndoItem* item : m_Items)
        if (item->IsKindOf(kind))
            return TRUE;
    return FALSE;
}

void CUndoLevel::Undo()
{
    {
        UndoInProgress quiet(m_pProject);
        for (INT_PTR i = m_Items.GetSize() - 1; i >= 0; --i)
            m_Items.GetAt(i)->Undo(m_pProject);
        if (m_pProject)
            m_pProject->CalculateAfterUndo();
    }
}

void CUndoLevel::Redo()
{
    {
        UndoInProgress quiet(m_pProject);
        for (INT_PTR i = 0; i < m_Items.GetSize(); ++i)
            m_Items.GetAt(i)->Redo(m_pProject);
        if (m_pProject)
            m_pProject->CalculateAfterUndo();
    }
}

void CUndoLevel::DeleteAll()
{
    m_Items.DeleteAll();
    m_Keys.clear();
    m_bHasRepeats = false;
}
