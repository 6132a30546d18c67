// Undo item of a property sheet or tool dialog write: keeps the object's
// state from before the write and swaps it back on undo, so redo is the same
// swap. Type-erased so that one item serves every edited class.
#pragma once

#include "model/undo/CUndoItem.h"

#include <functional>

class CUndoEditedObject : public CUndoItem {
    DECLARE_DYNAMIC(CUndoEditedObject)
public:
    // swap exchanges the saved state with the object's current one.
    CUndoEditedObject(const void* object, std::function<void()> swap) : m_pObject(object), m_Swap(std::move(swap)) {}
    BOOL IsValid() override { return m_pObject != nullptr && static_cast<bool>(m_Swap); }
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pObject; }

private:
    const void* m_pObject;
    std::function<void()> m_Swap;
};
