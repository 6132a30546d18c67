// Undo item of a change to the PDF backgrounds: a copy of the whole list of
// files and mappings; undo swaps it with the current one, so redo is the same.
#pragma once

#include "model/document/CPDF.h"
#include "model/undo/CUndoItem.h"

class CUndoPdfBackground : public CUndoItem {
    DECLARE_DYNAMIC(CUndoPdfBackground)
public:
    explicit CUndoPdfBackground(CPDF* background);
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pBackground; }

private:
    CPDF* m_pBackground;  // lives with the document, outlives the undo levels
    CPDF m_Saved;
};
