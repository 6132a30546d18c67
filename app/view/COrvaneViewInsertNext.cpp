// COrvaneView: the queue of groups inserted one after another - the parts a
// new component still lacks, and the duplicates of the selected components.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/display/CAnnotation.h"
#include "model/display/CPhysicalConnection.h"
#include "model/project/CProject.h"

#include <climits>

void COrvaneView::QueueMissingParts(CComponent* component)
{
    CProject* p = GetProject();
    if (!component || !p)
        return;
    // Asking for the parts changes nothing the user could undo.
    p->SuspendUndo();
    if (CComponent* owner = component->GetTopOwner())
        owner->AddMissingParts(m_InsertNext);
    p->ResumeUndo();
}

void COrvaneView::ClearInsertNext() { m_InsertNext.DeleteAll(); }

BOOL COrvaneView::InsertNextGroup()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable() || m_InsertNext.GetSize() == 0) {
        SetMode(ModeSelect);
        return FALSE;
    }
    // The group, with the physical connections queued behind it (the parts
    // list them as groups of their own).
    CInsertNext group;
    group.Append(m_InsertNext[0]);
    m_InsertNext.RemoveAt(0);
    while (m_InsertNext.GetSize() > 0 && m_InsertNext[0].m_Objects.GetSize() == 0) {
        group.Append(m_InsertNext[0]);
        m_InsertNext.RemoveAt(0);
    }
    p->StartNewUndoLevel();
    ClearInsertObjects();
    p->SuspendUndoMerge();
    p->SuspendGraph();
    for (CProjectDispObj* obj : group.m_Objects) {
        if (auto* component = dynamic_cast<CComponent*>(obj)) {
            p->AddComponent(component);
            component->UpdateAnnotations();
        } else if (dynamic_cast<CFloorPlanWall*>(obj)) {
            p->AddFloorPlanWall(obj);
        } else if (dynamic_cast<CFloorPlanRoom*>(obj)) {
            p->AddFloorPlanRoom(obj);
        } else if (dynamic_cast<CFloorPlanObj*>(obj)) {
            p->AddFloorPlanObj(obj);
        } else if (dynamic_cast<CConnector*>(obj)) {
            p->AddConnector(obj);
        } else if (dynamic_cast<CAnnotation*>(obj)) {
            p->AddAnnotation(obj);
        } else {
            delete obj;
            continue;
        }
        m_InsertObjects.Add(obj);
    }
    for (CPhysicalConnection* connection : group.m_PhysicalConnections)
        if (connection)
            p->AddPhysicalConnection(connection);
    p->ResumeGraph();
    p->ResumeUndoMerge();
    p->RebuildConnectionGraph(FALSE);
    if (m_InsertObjects.GetSize() == 0) {
        SetMode(ModeSelect);
        return FALSE;
    }
    int mode = ModeInsertSystem;
    if (m_InsertObjects.GetSize() == 1 && dynamic_cast<CComponent*>(m_InsertObjects[0]))
        mode = ModeInsertComponent;
    else if (m_InsertObjects.GetSize() == 1 && dynamic_cast<CFloorPlanObj*>(m_InsertObjects[0]))
        mode = ModeInsertFloorPlanObject;
    if (mode == ModeInsertSystem) {
        // The group moves as a whole: its top-left corner to the mouse.
        const CPointD at = ClientToDrawing(m_DragStart);
        CPointD topLeft(INT_MAX, INT_MAX);
        for (CProjectDispObj* obj : m_InsertObjects) {
            const CRectD b = obj->GetBounds();
            topLeft.x = std::min(topLeft.x, b.left);
            topLeft.y = std::min(topLeft.y, b.top);
        }
        for (CProjectDispObj* obj : m_InsertObjects) {
            obj->Offset(CSizeD(at.x - topLeft.x, at.y - topLeft.y));
            InvalidateObject(obj);
        }
    }
    // SetMode must not empty the list it is about to work on.
    m_Mode = mode;
    m_bInsertAssembly = false;
    UpdateCursor();
    OnUpdate(nullptr, HintClearSelection, nullptr);
    return TRUE;
}

void COrvaneView::OnInsertDuplicate()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    ClearInsertNext();
    for (CProjectDispObj* obj : m_Selection)
        if (auto* component = dynamic_cast<CComponent*>(obj))
            if (CComponent* owner = component->GetTopOwner())
                owner->AddMissingParts(m_InsertNext);
    if (m_InsertNext.GetSize() == 0)
        return;
    // Groups of parts of one kind (code 15) become one group, each duplicate
    // where the component it duplicates is, so that they keep their layout.
    auto allDuplicates = [](CInsertNext& g) {
        if (g.m_Objects.GetSize() == 0)
            return false;
        for (CProjectDispObj* o : g.m_Objects) {
            auto* c = dynamic_cast<CComponent*>(o);
            if (!c || c->GetPartType() != 15)
                return false;
        }
        return true;
    };
    INT_PTR first = -1;
    for (INT_PTR i = 0; i < m_InsertNext.GetSize() && first < 0; ++i)
        if (allDuplicates(m_InsertNext[i]))
            first = i;
    if (first >= 0) {
        for (INT_PTR i = first + 1; i < m_InsertNext.GetSize(); ++i)
            if (allDuplicates(m_InsertNext[i])) {
                m_InsertNext[first].Append(m_InsertNext[i]);
                m_InsertNext[i].RemoveAll();
            }
        for (CProjectDispObj* o : m_InsertNext[first].m_Objects) {
            auto* c = static_cast<CComponent*>(o);
            if (c->GetOwner())
                c->SetPositionRaw(c->GetOwner()->GetPosition());
        }
    }
    for (INT_PTR i = m_InsertNext.GetSize() - 1; i >= 0; --i)
        if (m_InsertNext[i].m_Objects.GetSize() == 0 && m_InsertNext[i].m_PhysicalConnections.GetSize() == 0)
            m_InsertNext.RemoveAt(i);
    InsertNextGroup();
}

BOOL COrvaneView::CanInsertDuplicate()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return FALSE;
    // Asked without keeping anything: whether a selected component's owner
    // has parts to offer.
    for (CProjectDispObj* obj : m_Selection) {
        auto* component = dynamic_cast<CComponent*>(obj);
        CComponent* owner = component ? component->GetTopOwner() : nullptr;
        if (!owner)
            continue;
        CInsertNextArray probe;
        p->SuspendUndo();
        owner->AddMissingParts(probe);
        p->ResumeUndo();
        const bool any = probe.GetSize() > 0;
        probe.DeleteAll();
        if (any)
            return TRUE;
    }
    return FALSE;
}
