// COrvaneView: mirror, rotate, align, space evenly and the drawing order.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/project/CProject.h"
#include "model/shapes/CProjectShape.h"

#include <algorithm>

namespace {

bool IsArrangeable(CProjectDispObj* obj)
{
    return dynamic_cast<CComponent*>(obj) || dynamic_cast<CProjectShape*>(obj);
}

CRectD NormalizedBounds(CProjectDispObj* obj)
{
    CRectD b = obj->GetBounds();
    b.Normalize();
    return b;
}

CRectD UnionOf(const std::vector<CProjectDispObj*>& list)
{
    CRectD r;
    bool first = true;
    for (CProjectDispObj* obj : list) {
        const CRectD b = NormalizedBounds(obj);
        if (first) {
            r = b;
            first = false;
        } else {
            r.left = std::min(r.left, b.left);
            r.top = std::min(r.top, b.top);
            r.right = std::max(r.right, b.right);
            r.bottom = std::max(r.bottom, b.bottom);
        }
    }
    return r;
}

// Moves a component or shape by a distance with its undo item.
void MoveObjectBy(CProjectDispObj* obj, const CSizeD& delta)
{
    if (auto* component = dynamic_cast<CComponent*>(obj)) {
        component->RecordMoveUndo();
        const CPointD p = component->GetPosition();
        component->MoveTo(CPointD(p.x + delta.cx, p.y + delta.cy));
    } else {
        obj->PushUndoModify();
        obj->Offset(delta);
    }
}

}  // namespace

void COrvaneView::ReorientSelection(BYTE operation)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    const bool fromSelection = m_Selection.GetSize() > 0;
    std::vector<CProjectDispObj*> list;
    for (CProjectDispObj* obj : fromSelection ? m_Selection : m_InsertObjects)
        list.push_back(obj);
    if (list.empty())
        return;
    if (fromSelection)
        p->StartNewUndoLevel();
    const CRectD group = UnionOf(list);
    auto listed = [&](CProjectDispObj* obj) { return std::find(list.begin(), list.end(), obj) != list.end(); };
    for (CProjectDispObj* obj : list) {
        if (!obj->IsDeletable())
            continue;
        InvalidateObject(obj);
        if (auto* component = dynamic_cast<CComponent*>(obj)) {
            component->ReorientInGroup(operation, group, list.size() > 1);
        } else if (auto* connector = dynamic_cast<CConnector*>(obj)) {
            // Only a connector that turns with both of its ends.
            if (!listed(connector->GetStartObject()) ||
                (connector->GetEndObject() && !listed(connector->GetEndObject())))
                continue;
            connector->PushUndoModify();
            for (CPointD& point : connector->GetPoints())
                ApplyOrientationOpToPoint(operation, group, point);
        } else if (auto* shape = dynamic_cast<CProjectShape*>(obj)) {
            shape->RotateFlip(operation, group);
        }
        InvalidateObject(obj);
    }
    for (CProjectDispObj* obj : list)
        if (auto* component = dynamic_cast<CComponent*>(obj)) {
            component->ArrangeContents();
            if (CComponent* host = p->GetOutermostHost(component))
                host->ArrangeContents();
            p->UpdateConnectorRoutes(component);
        }
    NotifyProjectMoved();
    RedrawAllViews();
}

void COrvaneView::OnAlign(UINT id)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable() || id > ID_ALIGN_FIRST + 5)
        return;
    std::vector<CProjectDispObj*> list;
    for (CProjectDispObj* obj : m_Selection)
        if (obj->IsDeletable() && IsArrangeable(obj))
            list.push_back(obj);
    if (list.size() < 2)
        return;
    p->StartNewUndoLevel();
    const CRectD r = UnionOf(list);
    for (CProjectDispObj* obj : list) {
        const CRectD b = NormalizedBounds(obj);
        CSizeD delta(0.0, 0.0);
        switch (id - ID_ALIGN_FIRST) {
        case 0: delta.cx = r.left - b.left; break;
        case 1: delta.cx = (r.left + r.right) / 2.0 - (b.left + b.right) / 2.0; break;
        case 2: delta.cx = r.right - b.right; break;
        case 3: delta.cy = r.top - b.top; break;
        case 4: delta.cy = (r.top + r.bottom) / 2.0 - (b.top + b.bottom) / 2.0; break;
        case 5: delta.cy = r.bottom - b.bottom; break;
        default: break;
        }
        InvalidateObject(obj);
        MoveObjectBy(obj, delta);
        InvalidateObject(obj);
    }
    NotifyProjectMoved();
    p->SetModifiedFlag();
}

void COrvaneView::OnSpaceEvenly(UINT id)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable() || id > ID_SPACE_EVENLY_FIRST + 1)
        return;
    const bool horizontal = id == ID_SPACE_EVENLY_FIRST;
    std::vector<CProjectDispObj*> list;
    for (CProjectDispObj* obj : m_Selection) {
        if (!obj->IsDeletable() || !IsArrangeable(obj))
            continue;
        // Ties keep the selection order.
        const double edge = horizontal ? NormalizedBounds(obj).left : NormalizedBounds(obj).top;
        auto at = std::find_if(list.begin(), list.end(), [&](CProjectDispObj* o) {
            return (horizontal ? NormalizedBounds(o).left : NormalizedBounds(o).top) > edge;
        });
        list.insert(at, obj);
    }
    if (list.size() < 3)
        return;
    p->StartNewUndoLevel();
    const CRectD r = UnionOf(list);
    double total = 0.0;
    for (CProjectDispObj* obj : list)
        total += horizontal ? NormalizedBounds(obj).Width() : NormalizedBounds(obj).Height();
    const double gap = ((horizontal ? r.Width() : r.Height()) - total) / static_cast<double>(list.size() - 1);
    double cursor = horizontal ? r.left : r.top;
    for (CProjectDispObj* obj : list) {
        const CRectD b = NormalizedBounds(obj);
        InvalidateObject(obj);
        MoveObjectBy(obj, horizontal ? CSizeD(cursor - b.left, 0.0) : CSizeD(0.0, cursor - b.top));
        InvalidateObject(obj);
        cursor += (horizontal ? b.Width() : b.Height()) + gap;
    }
    NotifyProjectMoved();
    p->SetModifiedFlag();
}

void COrvaneView::OnMoveInOrder(BOOL forward, BOOL allTheWay)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable() || m_Selection.GetSize() != 1 || !IsArrangeable(m_Selection[0]))
        return;
    p->StartNewUndoLevel();
    p->ChangeDrawingOrder(m_Selection[0], forward, !allTheWay);
    RedrawAllViews();
}
