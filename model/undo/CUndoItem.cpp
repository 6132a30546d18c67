#include "model/undo/CUndoItem.h"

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
