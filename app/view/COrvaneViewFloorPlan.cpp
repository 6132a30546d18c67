// COrvaneView: inserting floor-plan doors and windows onto walls, and drawing
// controls viewports (a source frame dragged open, then its destination
// placed with a second click).
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "floorplan/CFloorPlanOpening.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/display/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/viewports/CControlsViewport.h"
#include "platform/Prompt.h"

CFloorPlanObj* COrvaneView::GetInsertedFloorPlanObject() const
{
    if (m_Mode != ModeInsertFloorPlanObject || m_InsertObjects.GetSize() != 1)
        return nullptr;
    return dynamic_cast<CFloorPlanObj*>(m_InsertObjects[0]);
}

void COrvaneView::StartFloorPlanObjectInsertion(CFloorPlanObj* object)
{
    CProject* p = GetProject();
    if (!object || !p || !p->IsEditable()) {
        delete object;
        SetMode(ModeSelect);
        return;
    }
    CancelCurrentMode();
    p->StartNewUndoLevel();
    SetMode(ModeInsertFloorPlanObject);
    p->AddFloorPlanObj(object);
    SetInsertObject(object);
    object->MoveTopLeftTo(ClientToDrawing(m_DragStart));
    InvalidateObject(object);
}

BOOL COrvaneView::PlaceOnWall(CFloorPlanObj* object)
{
    CProject* p = GetProject();
    if (!dynamic_cast<CFloorPlanDoor*>(object) && !dynamic_cast<CFloorPlanWindow*>(object))
        return TRUE;
    // The wall under the opening: the last drawn one that meets it. An
    // opening is a line, its bounds have no height or width: they are
    // widened by the pick tolerance.
    CRectD bounds = object->GetBounds();
    bounds.Normalize();
    bounds.Inflate(0.01, 0.01);
    CFloorPlanWall* wall = nullptr;
    for (INT_PTR i = p->m_FloorPlanWallArray.GetSize() - 1; i >= 0 && !wall; --i)
        if (auto* w = dynamic_cast<CFloorPlanWall*>(p->m_FloorPlanWallArray.GetAt(i)); w && w->Intersects(bounds))
            wall = w;
    if (!wall) {
        AfxMessageBox("This must be inserted onto a wall.", MB_OK);
        CancelCurrentMode();
        return FALSE;
    }
    p->AddPhysicalConnection(new CPhysicalConnection(p, wall, object));
    wall->ArrangeContents();
    return TRUE;
}

void COrvaneView::OnFloorPlanObjectMouseMove(const CPointD& point)
{
    CFloorPlanObj* object = GetInsertedFloorPlanObject();
    if (!object)
        return;
    InvalidateObject(object);
    object->PushUndoModify();
    // The floor plan snaps in its own inches, not in drawing units.
    object->MoveTopLeftTo(object->ZoomPoint(object->SnapPoint(object->UnzoomPoint(point))));
    InvalidateObject(object);
}

void COrvaneView::OnFloorPlanObjectClick()
{
    CProject* p = GetProject();
    CFloorPlanObj* object = GetInsertedFloorPlanObject();
    if (!p || !object) {
        SetMode(ModeSelect);
        return;
    }
    // A refused placement has cancelled the insertion already.
    if (PlaceOnWall(object) && !object->ConfirmInsert()) {
        ClearInsertObjects();
        if (!p->IsCurrentUndoLevelEmpty()) {
            OnUpdate(this, HintClearMarks, nullptr);
            p->UndoAndDiscard();
        }
    }
    p->Calculate(FALSE);
    SetMode(ModeSelect);
}

void COrvaneView::OnFloorPlanCommand(UINT id)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    switch (id) {
    case ID_INSERT_WINDOW: StartFloorPlanObjectInsertion(new CFloorPlanWindow(p)); break;
    case ID_INSERT_DOOR: StartFloorPlanObjectInsertion(new CFloorPlanDoor(p)); break;
    case ID_CONTROLS_VIEWPORT:
        p->StartNewUndoLevel();
        SetMode(ModeViewportSource);
        break;
    default: break;  // skylights are not inserted from the view
    }
}

void COrvaneView::OnUpdateFloorPlanCommand(UINT id, CCmdUIState& ui)
{
    const CProject* p = GetProject();
    const BOOL editable = p && p->IsEditable();
    CFloorPlanObj* inserted = GetInsertedFloorPlanObject();
    switch (id) {
    case ID_INSERT_WINDOW:
        ui.Enable(editable);
        ui.SetRadio(editable && dynamic_cast<CFloorPlanWindow*>(inserted) != nullptr);
        break;
    case ID_INSERT_DOOR:
        ui.Enable(editable);
        ui.SetRadio(editable && dynamic_cast<CFloorPlanDoor*>(inserted) != nullptr);
        break;
    case ID_CONTROLS_VIEWPORT:
        ui.Enable(editable);
        ui.SetRadio(m_Mode == ModeViewportSource);
        break;
    default: ui.Enable(FALSE); break;
    }
}

// ---- controls viewports --------------------------------------------------------------

void COrvaneView::OnViewportPress(const CPointD& point)
{
    CProject* p = GetProject();
    if (m_Mode != ModeViewportSource)
        return;
    if (!p || !p->IsEditable()) {
        SetMode(ModeSelect);
        return;
    }
    auto* source = new CControlsViewportSource(p, point);
    p->AddControlsViewport(source);
    SetInsertObject(source);
    InvalidateObject(source);
}

void COrvaneView::OnViewportMove(const CPointD& point)
{
    if (m_InsertObjects.GetSize() != 1)
        return;
    if (m_Mode == ModeViewportSource) {
        if (auto* source = dynamic_cast<CControlsViewportSource*>(m_InsertObjects[0])) {
            InvalidateObject(source);
            source->MoveHandleTo(5, point);
            InvalidateObject(source);
        }
    } else if (m_Mode == ModeViewportDestination) {
        if (auto* destination = dynamic_cast<CControlsViewportDestination*>(m_InsertObjects[0])) {
            InvalidateObject(destination);
            destination->PushUndoModify();
            destination->MoveTo(point);
            InvalidateObject(destination);
        }
    }
}

void COrvaneView::OnViewportRelease(const CPointD& point)
{
    CProject* p = GetProject();
    if (m_Mode == ModeViewportSource) {
        auto* source = m_InsertObjects.GetSize() == 1 ? dynamic_cast<CControlsViewportSource*>(m_InsertObjects[0]) : nullptr;
        if (!p || !source)
            return;
        auto* destination = new CControlsViewportDestination(p, point, source);
        source->SetDestination(destination);
        ClearInsertObjects();
        p->AddControlsViewport(destination);
        SetInsertObject(destination);
        InvalidateObject(destination);
        m_Mode = ModeViewportDestination;
        UpdateCursor();
    } else if (m_Mode == ModeViewportDestination) {
        ClearInsertObjects();
        if (p)
            p->StartNewUndoLevel();
        SetMode(ModeSelect);
    }
}
