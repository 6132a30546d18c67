// COrvaneView: the mouse and the keyboard.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/display/CConnectPoint.h"
#include "model/project/CProject.h"

#include <algorithm>

void COrvaneView::OnLButtonDown(UINT flags, CPoint client)
{
    if (!IsActive())
        return;
    CProject* p = GetProject();
    const CPoint logical = ToLogical(client);
    const bool shiftOrCtrl = (flags & (MK_SHIFT | MK_CONTROL)) != 0;

    m_HandleObjects.RemoveAll();
    m_HandleNumbers.RemoveAll();
    if (m_Mode == ModeSelect && p && p->IsEditable()) {
        for (CProjectDispObj* obj : m_Selection) {
            if (!obj->IsDeletable() || obj->IsPositionLocked())
                continue;
            if (const int handle = HitTestHandle(obj, logical)) {
                m_Mode = ModeDragHandles;
                m_HandleObjects.Add(obj);
                m_HandleNumbers.Add(handle);
            }
        }
    }

    // A free connect point under the mouse starts a connector.
    if (m_Mode == ModeSelect && p && p->IsEditable()) {
        const CPointD at = LogicalToDrawing(logical);
        CComponent* component = p->HitTestComponent(at);
        if (component && component->HitTestConnectPoint(at, 0xFE, FALSE) >= 0) {
            p->StartNewUndoLevel();
            SetMode(ModeConnect90);
        }
    }

    switch (m_Mode) {
    case ModeInsertComponent:
        m_DragStart = m_DragPoint = logical;
        OnInsertClick(LogicalToDrawing(logical));
        return;
    case ModeInsertAnnotation:
        // The annotation stays where the mouse left it.
        m_DragStart = m_DragPoint = logical;
        SetMode(ModeSelect);
        return;
    case ModeInsertFloorPlanObject:
        m_DragStart = m_DragPoint = logical;
        OnFloorPlanObjectClick();
        return;
    case ModeViewportSource:
    case ModeViewportDestination:
        if (m_pWindow)
            m_pWindow->SetMouseCapture(true);
        m_DragStart = m_DragPoint = logical;
        OnViewportPress(LogicalToDrawing(logical));
        return;
    case ModeDrawWall:
    case ModeDrawWallAlternate:
        if (m_pWindow)
            m_pWindow->SetMouseCapture(true);
        m_DragStart = m_DragPoint = logical;
        OnWallPress(LogicalToDrawing(logical));
        return;
    case ModeLine:
    case ModeLineArrow:
    case ModeSquare:
    case ModeRoundSquare:
    case ModeRectangle:
    case ModeRoundRectangle:
    case ModeCircle:
    case ModeEllipse:
    case ModePolygon:
    case ModePolyline:
    case ModePolylineArrow:
        if (m_pWindow)
            m_pWindow->SetMouseCapture(true);
        m_DragStart = m_DragPoint = logical;
        OnShapePress(LogicalToDrawing(logical));
        return;
    case ModeInsertSystem:
        // A group is placed where it is: what was merged tidies itself.
        m_DragStart = m_DragPoint = logical;
        if (p) {
            p->PurgeInvalidComponents();
            p->RebuildConnectionGraph(FALSE);
        }
        if (!InsertNextGroup())
            SetMode(ModeSelect);
        return;
    case ModeConnect90:
    case ModeConnectAnyAngle:
        if (m_pWindow)
            m_pWindow->SetMouseCapture(true);
        m_DragStart = m_DragPoint = logical;
        OnConnectClick(LogicalToDrawing(logical), flags);
        return;
    case ModeSelect: {
        CProjectDispObj* hit = p ? p->HitTestObject(LogicalToDrawing(logical), FALSE) : nullptr;
        if (hit && !hit->IsFloorPlanRoom()) {
            p->StartNewUndoLevel();
            m_Mode = ModeMove;
            if (!IsSelected(hit))
                Select(hit, shiftOrCtrl);
            else if (shiftOrCtrl)
                Deselect(hit);
        } else {
            if (!(flags & MK_SHIFT))
                OnUpdate(nullptr, HintClearSelection, nullptr);
            m_Mode = ModeRubberBand;
            m_RubberBand = CRect(logical.x, logical.y, logical.x, logical.y);
        }
        break;
    }
    case ModeDragHandles:
        p->StartNewUndoLevel();
        break;
    case ModePan:
        m_Mode = ModePanDrag;
        break;
    case ModePdfMove:
        m_Mode = ModePdfMoveDrag;
        m_bPdfMoveRecorded = false;
        break;
    case ModeZoomArea:
        m_Mode = ModeZoomAreaDrag;
        m_rectZoom = CRect(logical.x, logical.y, logical.x, logical.y);
        InvalidateZoomRect();
        break;
    default:
        break;
    }
    UpdateCursor();
    if (m_pWindow)
        m_pWindow->SetMouseCapture(true);
    m_DragStart = m_DragPoint = logical;
}

void COrvaneView::MoveSelectionBy(const CSizeD& delta)
{
    CProject* p = GetProject();
    if (!p)
        return;
    p->SuspendRoutes();
    for (CProjectDispObj* obj : m_Selection) {
        if (!obj->IsDeletable() || obj->IsPositionLocked() || IsSelected(p->GetPhysicalHost(obj)))
            continue;
        auto* component = dynamic_cast<CComponent*>(obj);
        auto* connector = dynamic_cast<CConnector*>(obj);
        if ((component && component->IsViewportCopy()) || (connector && connector->IsViewportCopy()))
            continue;
        InvalidateObject(obj);
        if (obj->IsFloorPlanRoom())
            continue;
        if (component)
            component->RecordMoveUndo();
        else
            obj->PushUndoModify();
        obj->MoveBy(delta);
        InvalidateObject(obj);
    }
    p->ResumeRoutes();
    for (INT_PTR i = 0; i < m_HandleObjects.GetSize(); ++i) {
        CProjectDispObj* obj = m_HandleObjects[i];
        obj->PushUndoModify();
        const CPointD h = obj->GetHandle(m_HandleNumbers[i]);
        InvalidateObject(obj);
        m_HandleNumbers[i] = obj->MoveHandleTo(m_HandleNumbers[i], CPointD(h.x + delta.cx, h.y + delta.cy));
        InvalidateObject(obj);
    }
    for (CProjectDispObj* obj : m_Selection) {
        if (!obj->IsDeletable() || IsSelected(p->GetPhysicalHost(obj)))
            continue;
        if (auto* component = dynamic_cast<CComponent*>(obj))
            p->UpdateConnectorRoutes(component);
        else if (auto* connector = dynamic_cast<CConnector*>(obj))
            connector->Route(FALSE);
    }
    NotifyProjectMoved();
}

void COrvaneView::NotifyProjectMoved()
{
    CProject* p = GetProject();
    if (!p)
        return;
    const int across = p->m_nPagesAcross, down = p->m_nPagesDown;
    p->UpdatePageLayout(FALSE);
    if (across != p->m_nPagesAcross || down != p->m_nPagesDown) {
        UpdateScrollBars(false);
        RedrawAllViews();
    }
}

void COrvaneView::SetHotConnectPoint(CProjectDispObj* component, int index)
{
    if (component == m_pHotComponent && index == m_HotConnectPoint)
        return;
    InvalidateObject(m_pHotComponent);
    m_pHotComponent = component;
    m_HotConnectPoint = component ? index : -1;
    InvalidateObject(m_pHotComponent);
}

void COrvaneView::OnSelectHover(const CPointD& point)
{
    CProject* p = GetProject();
    if (!p)
        return;
    CProjectDispObj* hit = p->HitTestObject(point, FALSE);
    if (m_HoverObjects.GetSize() != (hit ? 1 : 0) || (hit && m_HoverObjects[0] != hit)) {
        for (CProjectDispObj* obj : m_HoverObjects)
            InvalidateObject(obj);
        m_HoverObjects.RemoveAll();
        if (hit) {
            m_HoverObjects.Add(hit);
            InvalidateObject(hit);
        }
    }
    CComponent* component = p->HitTestComponent(point);
    int hot = -1;
    if (component) {
        // Any connect point within reach names itself; a free one also
        // offers to start a connector.
        const int any = component->HitTestConnectPoint(point, 0xFE, TRUE);
        if (const CConnectPoint* cp = any >= 0 ? component->GetConnectPoint(any) : nullptr)
            m_TipText = cp->GetName();
        hot = component->HitTestConnectPoint(point, 0xFE, FALSE);
    }
    SetHotConnectPoint(hot >= 0 ? component : nullptr, hot);
}

bool COrvaneView::AutoScroll(const CPoint& client)
{
    const CRect r = GetClientRect();
    CPoint scroll = GetScrollPosition();
    const CPoint before = scroll;
    if (client.x >= r.right)
        scroll.x += kAutoScrollStep;
    else if (client.x < r.left)
        scroll.x = std::max(0, static_cast<int>(scroll.x) - kAutoScrollStep);
    if (client.y >= r.bottom)
        scroll.y += kAutoScrollStep;
    else if (client.y < r.top)
        scroll.y = std::max(0, static_cast<int>(scroll.y) - kAutoScrollStep);
    if (scroll == before)
        return false;
    ScrollTo(scroll.x, scroll.y, false);
    return true;
}

void COrvaneView::HideMouseTip()
{
    if (m_pWindow && !m_LastTipText.IsEmpty())
        m_pWindow->HideMouseTip();
    m_LastTipText.Empty();
    m_LastTipPos = CPoint(-1, -1);
}

void COrvaneView::UpdateMouseTip()
{
    if (m_TipText.IsEmpty())
        if (CConnector* drawn = GetDrawnConnector())
            if (auto* start = dynamic_cast<CComponent*>(drawn->GetStartObject()))
                if (const CConnectPoint* cp = start->GetConnectPoint(drawn->GetStartConnection()))
                    m_TipText = cp->GetName();
    if (m_TipText.IsEmpty()) {
        HideMouseTip();
        return;
    }
    const CPoint at = LogicalToClient(m_DragPoint);
    // The same text at the same place is not sent again.
    if (m_TipText == m_LastTipText && at == m_LastTipPos)
        return;
    m_LastTipText = m_TipText;
    m_LastTipPos = at;
    if (m_pWindow)
        m_pWindow->ShowMouseTip(m_TipText, at);
}

void COrvaneView::OnMouseMove(UINT flags, CPoint client)
{
    if (!IsActive())
        return;
    CProject* p = GetProject();
    CPoint logical = ToLogical(client);
    m_TipText.Empty();
    // A drag that leaves the window scrolls it.
    const bool dragging = m_Mode == ModeRubberBand || m_Mode == ModeMove || m_Mode == ModeDragHandles ||
                          (m_Mode >= 15 && (!m_pWindow || m_pWindow->HasMouseCapture()));
    if (m_Mode >= 15 && m_pWindow && !m_pWindow->HasMouseCapture() && GetClientRect().PtInRect(client))
        m_pWindow->SetMouseCapture(true);
    if (dragging && AutoScroll(client))
        logical = ToLogical(client);
    switch (m_Mode) {
    case ModeSelect:
        OnSelectHover(LogicalToDrawing(logical));
        break;
    case ModeInsertComponent:
        OnInsertMouseMove(LogicalToDrawing(logical));
        break;
    case ModeLine:
    case ModeLineArrow:
    case ModeSquare:
    case ModeRoundSquare:
    case ModeRectangle:
    case ModeRoundRectangle:
    case ModeCircle:
    case ModeEllipse:
    case ModePolygon:
    case ModePolyline:
    case ModePolylineArrow:
        OnShapeMove(LogicalToDrawing(logical), flags);
        break;
    case ModeDrawWall:
    case ModeDrawWallAlternate:
        OnWallMove(LogicalToDrawing(logical));
        break;
    case ModeInsertSystem:
        if (p) {
            const CPointD from = LogicalToDrawing(m_DragPoint), to = LogicalToDrawing(logical);
            const CSizeD delta(to.x - from.x, to.y - from.y);
            if (delta.cx != 0.0 || delta.cy != 0.0) {
                p->SuspendRoutes();
                for (CProjectDispObj* obj : m_InsertObjects)
                    if (!p->GetPhysicalHost(obj)) {
                        InvalidateObject(obj);
                        obj->MoveBy(delta);
                        InvalidateObject(obj);
                    }
                p->ResumeRoutes();
                for (CProjectDispObj* obj : m_InsertObjects)
                    if (auto* connector = dynamic_cast<CConnector*>(obj))
                        connector->Route(FALSE);
            }
        }
        break;
    case ModeConnect90:
    case ModeConnectAnyAngle:
        OnConnectMouseMove(LogicalToDrawing(logical), flags);
        break;
    case ModeRubberBand: {
        if (m_pWindow) {
            CRect old = LogicalToClientRect(m_RubberBand);
            old.InflateRect(1, 1);
            m_pWindow->InvalidateClient(&old);
        }
        m_RubberBand = CRect(m_DragStart.x, m_DragStart.y, logical.x, logical.y);
        m_RubberBand.NormalizeRect();
        if (m_pWindow) {
            CRect now = LogicalToClientRect(m_RubberBand);
            now.InflateRect(1, 1);
            m_pWindow->InvalidateClient(&now);
        }
        break;
    }
    case ModeMove:
        if (p && p->IsEditable()) {
            const CPointD from = LogicalToDrawing(m_DragPoint), to = LogicalToDrawing(logical);
            const CSizeD delta(to.x - from.x, to.y - from.y);
            if (delta.cx != 0.0 || delta.cy != 0.0)
                MoveSelectionBy(delta);
        }
        break;
    case ModeDragHandles:
        if (p && p->IsEditable()) {
            const CPointD target = LogicalToDrawing(logical);
            for (INT_PTR i = 0; i < m_HandleObjects.GetSize(); ++i) {
                CProjectDispObj* obj = m_HandleObjects[i];
                obj->PushUndoModify();
                InvalidateObject(obj);
                m_HandleNumbers[i] = obj->MoveHandleTo(m_HandleNumbers[i], target);
                InvalidateObject(obj);
                if (auto* component = dynamic_cast<CComponent*>(obj))
                    p->UpdateConnectorRoutes(component);
            }
            NotifyProjectMoved();
        }
        break;
    case ModePanDrag:
    case ModeMiddlePan: {
        const CPoint d(m_DragPoint.x - logical.x, m_DragPoint.y - logical.y);
        if (d.x != 0 || d.y != 0) {
            ScrollTo(GetScrollPosition().x + d.x, GetScrollPosition().y + d.y, false);
            logical = ToLogical(client);
        }
        break;
    }
    case ModeZoomAreaDrag:
        InvalidateZoomRect();
        m_rectZoom = CRect(m_rectZoom.left, m_rectZoom.top, logical.x, logical.y);
        InvalidateZoomRect();
        break;
    case ModePdfMoveDrag:
    case ModeMiddlePdfMove:
        OnPdfMoveStep(logical);
        break;
    case ModeInsertAnnotation:
        OnAnnotationMouseMove(LogicalToDrawing(logical));
        break;
    case ModeInsertFloorPlanObject:
        OnFloorPlanObjectMouseMove(LogicalToDrawing(logical));
        break;
    case ModeViewportSource:
    case ModeViewportDestination:
        OnViewportMove(LogicalToDrawing(logical));
        break;
    default:
        break;
    }
    m_DragPoint = logical;
    UpdateCursor();
    if (m_pWindow && m_Mode != ModeSelect)
        m_pWindow->UpdateNow();
    UpdateMouseTip();
}

void COrvaneView::OnLButtonUp(UINT flags, CPoint client)
{
    if (!IsActive())
        return;
    CProject* p = GetProject();
    const bool captured = !m_pWindow || m_pWindow->HasMouseCapture();
    if (captured && m_Mode != ModeSelect && m_Mode != ModeRubberBand && m_pDocument)
        m_pDocument->UpdateAllViews(this, HintRedrawAll, nullptr);
    if (m_Mode < 15 && m_pWindow)
        m_pWindow->SetMouseCapture(false);
    switch (m_Mode) {
    case ModeRubberBand: {
        CRect band = m_RubberBand;
        m_RubberBand = CRect(0, 0, 0, 0);
        InvalidateAll();
        m_Mode = ModeSelect;
        if (captured) {
            band.NormalizeRect();
            SelectInRect(DeviceRectToDrawing(band), TRUE);
        }
        break;
    }
    case ModeMove:
    case ModeDragHandles:
        if (p) {
            if (m_HandleObjects.GetSize() == 0) {
                for (CProjectDispObj* obj : m_Selection)
                    if (auto* component = dynamic_cast<CComponent*>(obj))
                        p->UpdateConnectorRoutes(component);
            } else {
                for (CProjectDispObj* obj : m_HandleObjects)
                    if (auto* connector = dynamic_cast<CConnector*>(obj))
                        connector->Route(FALSE);
            }
        }
        m_Mode = ModeSelect;
        m_HandleObjects.RemoveAll();
        m_HandleNumbers.RemoveAll();
        HideMouseTip();
        // A wall dragged across or onto another is split and joined with it,
        // so that the rooms can be traced again.
        if (p && p->MergeWalls())
            m_bRecalcPending = true;
        if (m_bRecalcPending) {
            m_bRecalcPending = false;
            if (p)
                p->Calculate(FALSE);
        }
        NotifyProjectMoved();
        break;
    case ModePanDrag:
        m_Mode = ModePan;
        UpdateCursor();
        break;
    case ModeZoomAreaDrag: {
        CRect r = m_rectZoom;
        r.NormalizeRect();
        m_Mode = (r.Width() == 0 || r.Height() == 0) ? ModeZoomArea : ModeSelect;
        UpdateCursor();
        ZoomToRect();
        break;
    }
    case ModePdfMoveDrag:
        m_Mode = ModePdfMove;
        UpdateCursor();
        break;
    case ModeViewportSource:
    case ModeViewportDestination:
        if (captured)
            OnViewportRelease(LogicalToDrawing(ToLogical(client)));
        break;
    case ModeLine:
    case ModeLineArrow:
    case ModeSquare:
    case ModeRoundSquare:
    case ModeRectangle:
    case ModeRoundRectangle:
    case ModeCircle:
    case ModeEllipse:
        OnShapeRelease();
        if (m_pWindow)
            m_pWindow->SetMouseCapture(false);
        break;
    default:
        if (m_Mode < 15)
            m_Mode = ModeSelect;
        break;
    }
}

void COrvaneView::OnLButtonDblClk(UINT flags, CPoint client)
{
    if (!IsActive())
        return;
    if (m_Mode == ModeConnect90 || m_Mode == ModeConnectAnyAngle)
        OnConnectDblClk(LogicalToDrawing(ToLogical(client)));
    else if (m_Mode >= ModePolygon && m_Mode <= ModePolylineArrow)
        OnShapeDblClk();
    // Elsewhere the double click opens the properties of the selection,
    // which the document's property sheets answer.
}

void COrvaneView::OnMButtonDown(UINT flags, CPoint client)
{
    if (!IsActive() || (flags & (MK_LBUTTON | MK_RBUTTON)))
        return;
    m_PrevMode = m_Mode;
    m_Mode = m_Mode == ModePdfMove ? ModeMiddlePdfMove : ModeMiddlePan;
    m_bPdfMoveRecorded = false;
    UpdateCursor();
    if (m_pWindow)
        m_pWindow->SetMouseCapture(true);
    m_DragPoint = ToLogical(client);
}

void COrvaneView::OnMButtonUp(UINT flags, CPoint client)
{
    if (!IsActive() || (m_Mode != ModeMiddlePan && m_Mode != ModeMiddlePdfMove))
        return;
    m_Mode = m_PrevMode;
    if (m_Mode < 15 && m_pWindow)
        m_pWindow->SetMouseCapture(false);
    UpdateCursor();
}

void COrvaneView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CProject* p = GetProject();
    switch (key) {
    case VK_ESCAPE:
        CancelCurrentMode();
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (flags & (MK_CONTROL | MK_ALT)) {
            // With Ctrl or Alt the arrows scroll by a line.
            OnArrowKey(key == VK_LEFT ? KeyLeft : key == VK_UP ? KeyUp : key == VK_RIGHT ? KeyRight : KeyDown);
        } else if (p && p->IsEditable() && m_Selection.GetSize() > 0) {
            NudgeSelection(key, repeat, (flags & MK_SHIFT) != 0);
        }
        break;
    default:
        break;
    }
}

void COrvaneView::NudgeSelection(UINT key, UINT repeat, BOOL shift)
{
    double step = 0.01;
    if (repeat > 1)
        step *= repeat;
    if (shift)
        step *= 5.0;
    CSizeD delta(0.0, 0.0);
    switch (key) {
    case VK_LEFT: delta.cx = -step; break;
    case VK_UP: delta.cy = -step; break;
    case VK_RIGHT: delta.cx = step; break;
    case VK_DOWN: delta.cy = step; break;
    default: return;
    }
    MoveSelectionBy(delta);
    EnsureSelectionVisible();
}

BOOL COrvaneView::OnChar(UINT ch, UINT flags)
{
    if ((ch >= 16 && ch <= 18) || (flags & (MK_CONTROL | MK_ALT)))
        return FALSE;
    struct Key {
        UINT ch;
        UINT command;
    };
    static constexpr Key kKeys[] = {
        {'<', ID_MOVE_BACKWARD}, {'>', ID_MOVE_FORWARD},      {'L', ID_ROTATE_LEFT},
        {'M', ID_MIRROR_LEFT_RIGHT}, {'R', ID_ROTATE_RIGHT}, {'S', ID_SWAP_COMPONENTS},
        {'T', ID_MIRROR_TOP_BOTTOM}, {'V', ID_COMPONENT_TOP_VIEW},
    };
    const UINT upper = (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
    for (const Key& k : kKeys)
        if (k.ch == upper) {
            OnCommand(k.command);
            return TRUE;
        }
    return FALSE;
}

int COrvaneView::OnContextMenu(CPoint client)
{
    if (m_Mode >= 15) {
        CancelCurrentMode();
        return 0;
    }
    // The tool mode ends without emptying the selection.
    m_Mode = ModeSelect;
    UpdateCursor();
    const CPoint logical = ToLogical(client);
    m_DragPoint = logical;
    m_DragStart = logical;
    if (CProject* p = GetProject()) {
        CProjectDispObj* hit = p->HitTestObject(LogicalToDrawing(logical), FALSE);
        if (hit && !IsSelected(hit))
            Select(hit, FALSE);
    }
    if (m_pWindow)
        m_pWindow->UpdateNow();
    return kContextMenu;
}

void COrvaneView::OnGesturePan(CPoint from, CPoint to, CPoint first, UINT gestureFlags)
{
    if (!IsActive())
        return;
    const CPointD at = LogicalToDrawing(ToLogical(from));
    const CRectD pick(at.x, at.y, at.x + 0.01, at.y + 0.01);
    bool onSelection = false;
    for (CProjectDispObj* obj : m_Selection)
        onSelection = onSelection || obj->Intersects(pick);
    if (!onSelection) {
        CViewScrollZoom::OnGesturePan(from, to);
        return;
    }
    if (gestureFlags & (GestureBegin | GestureEnd)) {
        m_DragPoint = ToLogical(first);
        m_DragStart = ToLogical(from);
        OnLButtonDown(0, to);
    }
    OnMouseMove(MK_LBUTTON | MK_SHIFT, to);
    if (gestureFlags & GestureEnd)
        OnLButtonUp(0, to);
}

int COrvaneView::OnGestureTap(CPoint client) { return IsActive() ? OnContextMenu(client) : 0; }
