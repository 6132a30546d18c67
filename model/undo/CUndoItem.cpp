#include "model/undo/CUndoItem.h"

#include "model/undo/CUndoServices.h"

IMPLEMENT_DYNAMIC(CUndoItem, CObject)

int CUndoItem::Match(CUndoItem* later)
{
    const void* key = GetMatchKey();
    if (!later || !key || later->GetMatchKey() != key)
        return MatchNone;
    if (later->GetRuntimeClass() == GetRuntimeClass())
        return MatchRepeat;
    const CRuntimeClass* opposite = GetOppositeKind();
    if (opposite && later->GetRuntimeClass() == opposite)
        return MatchOpposite;
    return MatchNone;
}

// Without a project that keeps levels the change cannot be taken back.
void CUndoServices::AddUndoItem(CUndoItem* item) { delete item; }
