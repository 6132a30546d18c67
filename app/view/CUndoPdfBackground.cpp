#include "app/view/CUndoPdfBackground.h"

IMPLEMENT_DYNAMIC(CUndoPdfBackground, CUndoItem)

CUndoPdfBackground::CUndoPdfBackground(CPDF* background) : m_pBackground(background)
{
    if (background)
        m_Saved = *background;
}

void CUndoPdfBackground::Undo(CUndoServices*)
{
    if (!m_pBackground)
        return;
    CPDF current(*m_pBackground);
    *m_pBackground = m_Saved;
    m_Saved = current;
}
