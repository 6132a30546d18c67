// The items of one user action. The level owns its items, runs them back to
// front to undo and front to back to redo, and drops an item that repeats an
// earlier one of the same kind on the same object, so that it keeps the oldest
// saved state of each object.
#pragma once

#include "model/undo/CUndoItem.h"
#include "platform/Collections.h"

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>

class CUndoServices;

class CUndoLevel {
public:
    explicit CUndoLevel(CUndoServices* project);
    CUndoLevel(const CUndoLevel&) = delete;
    CUndoLevel& operator=(const CUndoLevel&) = delete;
    ~CUndoLevel();

    // The level owns the item from now on; with compact, an item repeating an
    // earlier one is deleted at once.
    void Add(CUndoItem* item, BOOL compact);
    // Deletes every item that repeats an earlier one.
    void Compact();
    INT_PTR GetCount() const { return m_Items.GetSize(); }
    CUndoItem* GetItem(INT_PTR i) const { return m_Items.GetAt(i); }
    BOOL ContainsKindOf(const CRuntimeClass* kind) const;
    // Runs the items with recording suspended, then recalculates the project.
    void Undo();
    void Redo();
    void DeleteAll();

    CUndoServices* GetProject() const { return m_pProject; }

private:
    using Key = std::pair<const CRuntimeClass*, const void*>;
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
        }
    };

    CUndoServices* m_pProject;  // not owned
    CUndoItemArray m_Items;
    // (kind, object) of every item held; a repeat is found without a scan.
    std::unordered_set<Key, KeyHash> m_Keys;
    // Set while a repeat added without compaction is still held.
    bool m_bHasRepeats = false;
};

// The project's levels, oldest first; owns them.
class CUndoLevelArray : public CMyPtrArray<CUndoLevel> {
public:
    CUndoLevelArray() = default;
    CUndoLevelArray(const CUndoLevelArray&) = delete;
    CUndoLevelArray& operator=(const CUndoLevelArray&) = delete;
    ~CUndoLevelArray() override { DeleteAll(); }
};
