// COrvaneView: the insertion process and the placement rules.
#include "app/view/COrvaneView.h"

#include "app/ComponentButtons.h"
#include "app/view/CInsertCommandTable.h"
#include "app/view/CViewDocument.h"
#include "model/component/CComponent.h"
#include "model/display/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/undo/CUndoModify.h"
#include "platform/Prompt.h"

#include <cstring>

CComponent* COrvaneView::GetInsertedComponent() const
{
    if (m_Mode != ModeInsertComponent || m_InsertObjects.GetSize() != 1)
        return nullptr;
    return dynamic_cast<CComponent*>(m_InsertObjects[0]);
}

void COrvaneView::SetInsertObject(CProjectDispObj* obj)
{
    ClearInsertObjects();
    if (obj)
        m_InsertObjects.Add(obj);
}

void COrvaneView::SetHoverObjects(const CProjectDispObjArray& objects)
{
    m_HoverObjects.RemoveAll();
    for (CProjectDispObj* obj : objects)
        m_HoverObjects.Add(obj);
    InvalidateAll();
}

void COrvaneView::ClearHoverObjects()
{
    if (m_HoverObjects.GetSize() == 0)
        return;
    m_HoverObjects.RemoveAll();
    InvalidateAll();
}

void COrvaneView::StartComponentInsertion(CComponent* component)
{
    CProject* p = GetProject();
    if (!component || !p || !p->IsEditable()) {
        // The view owns what it was handed.
        delete component;
        SetMode(ModeSelect);
        return;
    }
    // Whatever insertion ran is undone first.
    CancelCurrentMode();
    p->StartNewUndoLevel();
    SetMode(ModeInsertComponent);
    p->AddComponent(component);
    component->UpdateAnnotations();
    SetInsertObject(component);
    component->RecordMoveUndo();
    component->MoveTo(LogicalToDrawing(m_DragStart));
    InvalidateObject(component);
    QueueMissingParts(component);
}

void COrvaneView::RecordInsertCommand(UINT id)
{
    m_LastInsertCommand = id;
    // The pressed component button repeats this variant from now on; the
    // main frame keeps which button was pressed (0 none).
    if (s_pPressedComponentButton && *s_pPressedComponentButton != 0) {
        if (int* current = GetComponentButtonCommand(*s_pPressedComponentButton))
            *current = static_cast<int>(id);
        *s_pPressedComponentButton = 0;
    }
}

BOOL COrvaneView::RunPlacementRule(CComponent* component, BOOL preview, const CPointD& point)
{
    const BYTE part = component->GetPartType();
    if (part == 1 || part == 7)
        return PlaceInCabinet(part, preview, component, point);
    if (part == 4)
        return PlaceInSpace(preview, component, point);
    // Components dropped on pipes, ducts and wires are wired in by the
    // connectors' splitting; until then they stay where they are dropped.
    return FALSE;
}

void COrvaneView::OnInsertMouseMove(const CPointD& point)
{
    CComponent* component = GetInsertedComponent();
    if (!component)
        return;
    InvalidateObject(component);
    component->RecordMoveUndo();
    component->MoveTo(point);
    InvalidateObject(component);
    ClearHoverObjects();
    RunPlacementRule(component, TRUE, point);
}

void COrvaneView::OnInsertClick(const CPointD& point)
{
    CComponent* component = GetInsertedComponent();
    if (!component) {
        SetMode(ModeSelect);
        return;
    }
    RunPlacementRule(component, FALSE, point);
    // A refused placement has cancelled the insertion and removed the
    // component; a placed one is finished here.
    if (GetInsertedComponent()) {
        component->CalculateAndUpdateCostData();
        if (CProject* p = GetProject())
            p->RebuildConnectionGraph(FALSE);
    }
    // The parts it still lacks follow, group by group.
    if (!InsertNextGroup())
        SetMode(ModeSelect);
}

BOOL COrvaneView::PlaceInCabinet(BYTE partCode, BOOL preview, CComponent* component, const CPointD& point)
{
    CProject* p = GetProject();
    if (!p || component->ShowsControlPoints())
        return FALSE;
    if (partCode != 1 && partCode != 7)
        return FALSE;
    CComponent* cabinet = partCode == 1 ? p->FindContainingAirHandler(component) : p->FindContainingRooftopUnit(component);
    if (!cabinet || cabinet->IsViewportCopy()) {
        if (!preview) {
            AfxMessageBox(partCode == 1 ? "This component must be inserted into an air handler."
                                        : "This component must be inserted into a rooftop unit.",
                          MB_OK);
            CancelCurrentMode();
        }
        return FALSE;
    }
    CProjectDispObjArray target;
    target.Add(cabinet);
    if (preview) {
        SetHoverObjects(target);
        return TRUE;
    }
    p->AddPhysicalConnection(new CPhysicalConnection(p, cabinet, component));
    cabinet->ArrangeContents();
    return TRUE;
}

BOOL COrvaneView::PlaceInSpace(BOOL preview, CComponent* component, const CPointD& point)
{
    CProject* p = GetProject();
    if (!p || component->ShowsControlPoints())
        return FALSE;
    CComponent* space = p->FindContainingSpace(component);
    if (!space || space->IsViewportCopy()) {
        if (!preview) {
            AfxMessageBox("This component must be inserted into a space.", MB_OK);
            CancelCurrentMode();
        }
        return FALSE;
    }
    CProjectDispObjArray target;
    target.Add(space);
    if (preview) {
        SetHoverObjects(target);
        return TRUE;
    }
    p->AddPhysicalConnection(new CPhysicalConnection(p, space, component));
    space->ArrangeContents();
    return TRUE;
}

namespace {
bool IsOfClassNamed(const CObject* obj, const char* className)
{
    for (const CRuntimeClass* cls = obj ? obj->GetRuntimeClass() : nullptr; cls; cls = cls->m_pBaseClass)
        if (std::strcmp(cls->m_lpszClassName, className) == 0)
            return true;
    return false;
}
}  // namespace

void COrvaneView::OnInsertCommand(UINT id)
{
    CProject* p = GetProject();
    CInsertCodes codes;
    if (!p || !p->IsEditable() || !CInsertCommandTable::Decode(id, codes))
        return;
    const CInsertCommandTable::Factory* factory = CInsertCommandTable::FindFactory(codes.className);
    if (!factory)
        return;
    StartComponentInsertion((*factory)(p, codes));
    RecordInsertCommand(id);
}

void COrvaneView::OnUpdateInsertCommand(UINT id, CCmdUIState& ui)
{
    const CProject* p = GetProject();
    CInsertCodes codes;
    if (!p || !p->IsEditable() || !CInsertCommandTable::Decode(id, codes) ||
        !CInsertCommandTable::FindFactory(codes.className)) {
        ui.Enable(FALSE);
        ui.SetRadio(FALSE);
        return;
    }
    CComponent* inserted = GetInsertedComponent();
    bool mark = inserted && IsOfClassNamed(inserted, codes.className);
    if (mark)
        if (const CInsertCommandTable::Matcher* matcher = CInsertCommandTable::FindMatcher(codes.className))
            mark = (*matcher)(inserted, codes);
    ui.SetRadio(mark);
}

int COrvaneView::OnComponentButton(UINT id)
{
    const CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return 0;
    const int* current = GetComponentButtonCommand(static_cast<int>(id));
    const int command = current ? *current : static_cast<int>(id);
    if (const int menu = FindComponentButtonMenu(command))
        return menu;
    if (command != 0 && command != static_cast<int>(id))
        OnCommand(static_cast<UINT>(command));
    return 0;
}

void COrvaneView::OnUpdateComponentButton(UINT id, CCmdUIState& ui)
{
    const int* current = GetComponentButtonCommand(static_cast<int>(id));
    const int command = current ? *current : static_cast<int>(id);
    if (command == 0 || command == static_cast<int>(id))
        return;
    // The variant's handler answers a probe, preset enabled and unmarked.
    CCmdUIState probe;
    if (!OnUpdateCommand(static_cast<UINT>(command), probe))
        return;
    ui.Enable(probe.m_bEnabled);
    if (probe.m_nCheck >= 0)
        ui.SetCheck(probe.m_nCheck);
}
