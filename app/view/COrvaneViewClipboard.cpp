// COrvaneView: Delete, Copy, Cut and Paste.
#include "app/view/COrvaneView.h"

#include "app/view/CViewDocument.h"
#include "app/view/IViewClipboard.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "model/connectors/CConnector.h"
#include "model/display/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/project/ProjectImage.h"
#include "platform/CException.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <limits>

namespace {

CMemoryViewClipboard g_MemoryClipboard;
IViewClipboard* g_pClipboard = nullptr;

// The objects of the open project are lent to the project that is written
// to the clipboard; whatever happens while it is written, they go back to
// the open project (their project pointer included) when this ends.
class CLentObjects {
public:
    CLentObjects(CProject& owner) : m_Owner(owner), m_Clip(owner.GetDocument())
    {
        m_Clip.SuspendGraph();
        m_Clip.SuspendUndo();
        m_Clip.SetBorrowedObjects(TRUE);
        m_Clip.CopySettings(owner);
    }
    ~CLentObjects()
    {
        // The borrowing project frees none of the objects; their physical
        // connections made for the copy are its own.
        m_Clip.m_ComponentArray.RemoveAll();
        m_Clip.m_ConnectorArray.RemoveAll();
        m_Clip.m_AnnotationArray.RemoveAll();
        m_Clip.m_ProjectShapeArray.RemoveAll();
        m_Clip.m_FloorPlanWallArray.RemoveAll();
        m_Clip.m_FloorPlanRoomArray.RemoveAll();
        m_Clip.m_FloorPlanObjArray.RemoveAll();
        m_Clip.m_ControlsViewportArray.RemoveAll();
        m_Owner.ReattachObjects();
    }
    CProject& Clip() { return m_Clip; }

private:
    CProject& m_Owner;
    CProject m_Clip;
};

}  // namespace

IViewClipboard& GetViewClipboard() { return g_pClipboard ? *g_pClipboard : g_MemoryClipboard; }

IViewClipboard* SetViewClipboard(IViewClipboard* clipboard)
{
    IViewClipboard* previous = g_pClipboard;
    g_pClipboard = clipboard;
    return previous;
}

void COrvaneView::OnEditDelete()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    p->StartNewUndoLevel();
    OnUpdate(this, HintClearMarks, nullptr);
    if (m_pDocument) {
        m_pDocument->UpdateAllViews(this, HintClearMarks, nullptr);
        m_pDocument->UpdateAllViews(this, HintObjectsRemoved, &m_Selection);
    }
    OnUpdate(nullptr, HintRedrawObjects, nullptr);
    p->SuspendGraph();
    bool modelChanged = false;
    // Objects other than components first: removing a component takes its
    // connectors and annotations with it.
    CProjectDispObjArray selection;
    for (CProjectDispObj* obj : m_Selection)
        selection.Add(obj);
    m_Selection.RemoveAll();
    for (INT_PTR i = selection.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = selection[i];
        if (!obj->IsDeletable() || dynamic_cast<CComponent*>(obj) || obj->IsFloorPlanRoom())
            continue;
        // A dependant of an object removed before has gone with it.
        if (p->IndexOfObject(obj) < 0)
            continue;
        if (!dynamic_cast<CAnnotation*>(obj) && !dynamic_cast<CProjectShape*>(obj))
            modelChanged = true;
        p->RemoveObjectWithDependants(obj);
    }
    for (INT_PTR i = selection.GetSize() - 1; i >= 0; --i) {
        CProjectDispObj* obj = selection[i];
        if (!obj->IsDeletable() || !dynamic_cast<CComponent*>(obj) || p->IndexOfObject(obj) < 0)
            continue;
        modelChanged = true;
        p->RemoveObjectWithDependants(obj);
    }
    p->ResumeGraph();
    if (modelChanged) {
        p->PurgeInvalidComponents();
        p->RebuildConnectionGraph(FALSE);
    }
    RedrawAllViews();
}

void COrvaneView::OnEditCopy()
{
    CProject* p = GetProject();
    if (!p)
        return;
    std::vector<BYTE> data;
    {
        CLentObjects lent(*p);
        CProject& clip = lent.Clip();
        const bool several = m_Selection.GetSize() > 1;
        for (CProjectDispObj* obj : m_Selection) {
            if (!obj->IsDeletable())
                continue;
            if (auto* component = dynamic_cast<CComponent*>(obj)) {
                if (component->IsViewportCopy())
                    continue;
                // A part travels with its owner.
                if (CComponent* owner = component->GetOwner(); owner && !IsSelected(owner))
                    clip.AddComponent(owner);
                // Hosts come along only with other objects, each with the
                // connection that holds the object below it (made for the
                // clipboard's project, which owns it). A cycle of hosts in a
                // damaged project ends the walk.
                if (several) {
                    CProjectDispObj* attached = component;
                    for (int depth = 0; depth < 64; ++depth) {
                        auto* host = dynamic_cast<CComponent*>(p->GetPhysicalHost(attached));
                        if (!host)
                            break;
                        if (!IsSelected(host))
                            clip.AddComponent(host);
                        clip.AddPhysicalConnection(new CPhysicalConnection(&clip, host, attached));
                        attached = host;
                    }
                }
                clip.AddComponent(component);
            } else if (auto* connector = dynamic_cast<CConnector*>(obj)) {
                // Only a connector whose ends both travel with it.
                auto qualifies = [&](CProjectDispObj* end) { return !end || IsSelected(end); };
                if (connector->IsViewportCopy() || !connector->GetStartObject() ||
                    !qualifies(connector->GetStartObject()) || !qualifies(connector->GetEndObject()))
                    continue;
                clip.AddConnector(connector);
            } else if (dynamic_cast<CAnnotationText*>(obj)) {
                clip.AddAnnotation(obj);
            } else if (auto* shape = dynamic_cast<CProjectShape*>(obj)) {
                clip.AddProjectShape(shape);
            } else if (dynamic_cast<CFloorPlanWall*>(obj)) {
                clip.AddFloorPlanWall(obj);
            } else if (obj->IsFloorPlanRoom()) {
                clip.AddFloorPlanRoom(obj);
            } else if (obj->IsFloorPlanObject()) {
                clip.AddFloorPlanObj(obj);
            }
        }
        clip.OrderPartsAfterHosts();
        try {
            data = WriteProjectImage(clip);
        } catch (const std::exception&) {
            // Nothing goes to the clipboard; the objects go back below.
            data.clear();
        }
    }
    if (data.empty())
        return;
    CRectD bounds = GetDrawBoundsUnion(m_Selection);
    if (bounds.Width() == 0.0 || bounds.Height() == 0.0)
        bounds = CRectD();
    CProjectDispObjArray objects;
    for (CProjectDispObj* obj : m_Selection)
        if (obj->IsDeletable())
            objects.Add(obj);
    GetViewClipboard().PutProject(data, bounds, [objects, bounds](CDC* dc, double zoom) {
        CMyDC mdc(dc, zoom);
        const CPoint origin = mdc.ToDevice(bounds.TopLeft());
        mdc.SetWindowOrg(origin);
        for (CProjectDispObj* obj : objects)
            obj->Draw(&mdc);
    });
}

void COrvaneView::OnEditCut()
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return;
    OnEditCopy();
    OnEditDelete();
}

void COrvaneView::OnEditPaste()
{
    CProject* p = GetProject();
    std::vector<BYTE> data;
    if (!p || !p->IsEditable() || !GetViewClipboard().GetProject(data))
        return;
    CProject source(p->GetDocument());
    try {
        ReadProjectImage(source, data);
    } catch (const std::exception& e) {
        // Outside data the reader refused: the open project stays as it was.
        AfxMessageBox(e.what(), MB_OK);
        return;
    }
    if (source.HasObjects())
        InsertProject(source);
}

BOOL COrvaneView::InsertProject(CProject& source)
{
    CProject* p = GetProject();
    if (!p || !p->IsEditable())
        return FALSE;
    ClearInsertNext();
    OnUpdate(nullptr, HintClearSelection, nullptr);
    p->StartNewUndoLevel();
    try {
        p->MergeScenarios(source);
    } catch (const CProjectMergeRefused&) {
        if (!p->IsCurrentUndoLevelEmpty())
            p->UndoAndDiscard();
        return FALSE;
    }
    // The objects change owner, with their insert undo items.
    CProjectDispObjArray taken;
    p->SuspendGraph();
    for (CComponent* c : source.m_ComponentArray)
        if (c) {
            p->AddComponent(c);
            taken.Add(c);
        }
    auto move = [&](auto& array, auto add) {
        for (INT_PTR i = 0; i < array.GetSize(); ++i)
            if (auto* obj = array.GetAt(i)) {
                (p->*add)(obj);
                taken.Add(obj);
            }
        array.RemoveAll();
    };
    source.m_ComponentArray.RemoveAll();
    move(source.m_ConnectorArray, static_cast<void (CProject::*)(CProjectDispObj*)>(&CProject::AddConnector));
    move(source.m_AnnotationArray, static_cast<void (CProject::*)(CProjectDispObj*)>(&CProject::AddAnnotation));
    for (CProjectShape* s : source.m_ProjectShapeArray)
        if (s) {
            p->AddProjectShape(s);
            taken.Add(s);
        }
    source.m_ProjectShapeArray.RemoveAll();
    for (CProjectDispObj* w : source.m_FloorPlanWallArray)
        if (w) {
            p->AddFloorPlanWall(w);
            taken.Add(w);
        }
    source.m_FloorPlanWallArray.RemoveAll();
    for (CProjectDispObj* r : source.m_FloorPlanRoomArray)
        if (r) {
            p->AddFloorPlanRoom(r);
            taken.Add(r);
        }
    source.m_FloorPlanRoomArray.RemoveAll();
    for (CProjectDispObj* o : source.m_FloorPlanObjArray)
        if (o) {
            p->AddFloorPlanObj(o);
            taken.Add(o);
        }
    source.m_FloorPlanObjArray.RemoveAll();
    // The connections are made anew for this project; the source's own go
    // with the source (they name it as their project).
    for (CPhysicalConnection* pc : source.m_PhysicalConnectionArray)
        if (pc && pc->GetHost() && pc->GetAttached())
            p->AddPhysicalConnection(new CPhysicalConnection(p, pc->GetHost(), pc->GetAttached()));
    p->ResumeGraph();
    p->RebuildConnectionGraph(FALSE);

    // The objects come to the mouse: the top-left of their joint bounds on
    // the point of the last button-down.
    double left = std::numeric_limits<double>::max(), top = left;
    for (CProjectDispObj* obj : taken) {
        const CRectD b = obj->GetBounds();
        left = std::min(left, b.left);
        top = std::min(top, b.top);
    }
    const CPointD at = LogicalToDrawing(m_DragStart);
    p->SuspendRoutes();
    for (CProjectDispObj* obj : taken)
        if (!p->GetPhysicalHost(obj) && left != std::numeric_limits<double>::max())
            obj->MoveBy(CSizeD(at.x - left, at.y - top));
    p->ResumeRoutes();
    for (CProjectDispObj* obj : taken)
        if (auto* connector = dynamic_cast<CConnector*>(obj))
            connector->Route(FALSE);
    for (CProjectDispObj* obj : taken)
        Select(obj, TRUE);
    NotifyProjectMoved();
    RedrawAllViews();
    m_InsertObjects.RemoveAll();
    for (CProjectDispObj* obj : taken)
        m_InsertObjects.Add(obj);
    const bool oneComponent = taken.GetSize() == 1 && dynamic_cast<CComponent*>(taken[0]);
    m_Mode = oneComponent ? ModeInsertComponent : ModeInsertSystem;
    UpdateCursor();
    return TRUE;
}
