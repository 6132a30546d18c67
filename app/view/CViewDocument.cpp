#include "app/view/CViewDocument.h"

#include "app/view/COrvaneView.h"
#include "app/view/IViewEditors.h"

#include <algorithm>

void CViewDocument::AddView(COrvaneView* view)
{
    if (view && std::find(m_Views.begin(), m_Views.end(), view) == m_Views.end())
        m_Views.push_back(view);
}

void CViewDocument::RemoveView(COrvaneView* view)
{
    m_Views.erase(std::remove(m_Views.begin(), m_Views.end(), view), m_Views.end());
}

void CViewDocument::UpdateAllViews(COrvaneView* sender, int hint, CObject* pHint)
{
    // Opening the properties is one dialog, not one per scenario tab: the
    // active view answers, or the first one when none is active.
    if (hint == COrvaneView::HintOpenProperties) {
        COrvaneView* target = nullptr;
        for (COrvaneView* view : m_Views)
            if (view != sender && (!target || (view->IsActive() && !target->IsActive())))
                target = view;
        if (target)
            target->OnUpdate(sender, hint, pHint);
        return;
    }
    // A copy: a view may close while it handles the hint.
    const std::vector<COrvaneView*> views = m_Views;
    for (COrvaneView* view : views)
        if (view != sender)
            view->OnUpdate(sender, hint, pHint);
}

IViewEditors& CViewDocument::GetEditors() const
{
    static IViewEditors cancelled;
    return m_pEditors ? *m_pEditors : cancelled;
}
