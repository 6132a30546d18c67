// One change the user can take back: an object of a kind CUndo<Object><Action>
// that knows one object and enough saved state to revert the change and to
// apply it again. Items of one user action form a level (CUndoLevel).
//
// Items that record an insert or a remove own the object whenever it is
// outside the project; modify items keep a full copy and undo by swapping, so
// undo and redo are one operation; move and renumber items keep the old
// position or index and swap it the same way.
#pragma once

#include "platform/CObject.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CUndoServices;

class CUndoItem : public CObject {
    DECLARE_DYNAMIC(CUndoItem)

public:
    // Answers of Match.
    enum : int { MatchNone = 0, MatchRepeat = 1, MatchOpposite = 2 };

    CUndoItem() = default;
    CUndoItem(const CUndoItem&) = delete;
    CUndoItem& operator=(const CUndoItem&) = delete;
    ~CUndoItem() override = default;

    // Whether the item may be recorded.
    virtual BOOL IsValid() { return TRUE; }
    virtual void Undo(CUndoServices* project) {}
    virtual void Redo(CUndoServices* project) { Undo(project); }
    // This (earlier) item against a later one: MatchRepeat when the later one
    // is the same kind on the same object, MatchOpposite when it is the
    // opposite action (insert against remove) on the same object.
    virtual int Match(CUndoItem* later);

    // The object the item is about, compared by identity; null for an item
    // that never repeats another. Two items repeat each other exactly when
    // they are of one kind and have the same key, which lets a level drop
    // repeats through an index instead of comparing every pair.
    virtual const void* GetMatchKey() const { return nullptr; }
    // The kind of the opposite action on the same object; null when none.
    virtual const CRuntimeClass* GetOppositeKind() const { return nullptr; }
};

// Owning array of items (deleted by their level).
class CUndoItemArray : public CMyPtrArray<CUndoItem> {};
