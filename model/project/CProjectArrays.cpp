// The owning object arrays: index-level primitives (also used by the undo
// items), the adders with their undo items, removal with dependants, and the
// maintenance walks.
#include "model/project/CProject.h"

#include "floorplan/CFloorPlanObj.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponent.h"
#include "model/document/CLinkedData.h"
#include "model/display/CPhysicalConnection.h"
#include "model/project/ProjectObjectTypes.h"
#include "model/shapes/CProjectShape.h"
#include "model/undo/CUndoInsertRemove.h"
#include "model/undo/CUndoModify.h"
#include "model/viewports/CControlsViewport.h"

namespace {

// Nesting depth of removals: only the outermost one finishes the work of the
// nested ones (deleting what no undo item keeps).
int g_nRemoveDepth = 0;

template <class Array>
INT_PTR FindFromEnd(const Array& array, const void* obj)
{
    for (INT_PTR i = array.GetSize() - 1; i >= 0; --i)
        if (array.GetAt(i) == obj)
            return i;
    return -1;
}

}  // namespace

// ---- primitives ----------------------------------------------------------------------

#define ORVANE_PROJECT_DISP_PRIMITIVES(Name, Array, Type)                          \
    void CProject::Insert##Name##At(Type* obj, int index)                         \
    {                                                                             \
        Array.InsertAt(index, obj);                                               \
        SetModifiedFlag();                                                        \
        InvalidateObject(obj);                                                    \
    }                                                                             \
    void CProject::Remove##Name##At(int index)                                    \
    {                                                                             \
        InvalidateObject(Array.GetAt(index));                                     \
        Array.RemoveAt(index);                                                    \
        SetModifiedFlag();                                                        \
    }

ORVANE_PROJECT_DISP_PRIMITIVES(Component, m_ComponentArray, CComponent)
ORVANE_PROJECT_DISP_PRIMITIVES(Connector, m_ConnectorArray, CProjectDispObj)
ORVANE_PROJECT_DISP_PRIMITIVES(FloorPlanWall, m_FloorPlanWallArray, CProjectDispObj)
ORVANE_PROJECT_DISP_PRIMITIVES(FloorPlanObj, m_FloorPlanObjArray, CProjectDispObj)
ORVANE_PROJECT_DISP_PRIMITIVES(Annotation, m_AnnotationArray, CProjectDispObj)

void CProject::InsertFloorPlanRoomAt(CProjectDispObj* obj, int index)
{
    m_FloorPlanRoomArray.InsertAt(index, obj);
    SetModifiedFlag();
    InvalidateObject(obj);
}

void CProject::RemoveFloorPlanRoomAt(int index)
{
    InvalidateObject(m_FloorPlanRoomArray.GetAt(index));
    m_FloorPlanRoomArray.RemoveAt(index);
    SetModifiedFlag();
}

void CProject::InsertProjectShapeAt(CProjectDispObj* obj, int index)
{
    m_ProjectShapeArray.InsertAt(index, static_cast<CProjectShape*>(obj));
    SetModifiedFlag();
    InvalidateObject(obj);
}

void CProject::RemoveProjectShapeAt(int index)
{
    InvalidateObject(m_ProjectShapeArray.GetAt(index));
    m_ProjectShapeArray.RemoveAt(index);
    SetModifiedFlag();
}

void CProject::InsertControlsViewportAt(CProjectDispObj* obj, int index)
{
    m_ControlsViewportArray.InsertAt(index, static_cast<CControlsViewport*>(obj));
    SetModifiedFlag();
    InvalidateObject(obj);
}

void CProject::RemoveControlsViewportAt(int index)
{
    InvalidateObject(m_ControlsViewportArray.GetAt(index));
    m_ControlsViewportArray.RemoveAt(index);
    SetModifiedFlag();
}

void CProject::InsertPhysicalConnectionAt(CPhysicalConnection* pc, int index)
{
    m_PhysicalConnectionArray.InsertAt(index, pc);
    if (pc && pc->GetHost() && pc->GetHost()->IsKindOf(RUNTIME_CLASS(CComponent)))
        static_cast<CComponent*>(pc->GetHost())->RecalcGeometry(TRUE, FALSE);
    SetModifiedFlag();
}

void CProject::RemovePhysicalConnectionAt(int index)
{
    CPhysicalConnection* pc = m_PhysicalConnectionArray.GetAt(index);
    m_PhysicalConnectionArray.RemoveAt(index);
    if (pc && pc->GetHost() && pc->GetHost()->IsKindOf(RUNTIME_CLASS(CComponent)))
        static_cast<CComponent*>(pc->GetHost())->RecalcGeometry(TRUE, FALSE);
    SetModifiedFlag();
}

void CProject::InsertLinkedFileAt(CLinkedFile* file, int index)
{
    m_LinkedFileArray.InsertAt(index, file);
    SetModifiedFlag();
}

void CProject::RemoveLinkedFileAt(int index)
{
    m_LinkedFileArray.RemoveAt(index);
    SetModifiedFlag();
}

// ---- the undo items' access ------------------------------------------------------------

void CProject::InsertObjectAt(UndoArray array, int index, CObject* object, int fileIndex)
{
    // Placed objects only: physical connections and linked files are not
    // display objects.
    auto disp = [object] { return static_cast<CProjectDispObj*>(object); };
    switch (array) {
    case UndoArray::Components: InsertComponentAt(static_cast<CComponent*>(object), index); break;
    case UndoArray::Connectors: InsertConnectorAt(disp(), index); break;
    case UndoArray::FloorPlanWalls: InsertFloorPlanWallAt(disp(), index); break;
    case UndoArray::FloorPlanRooms: InsertFloorPlanRoomAt(disp(), index); break;
    case UndoArray::FloorPlanObjects: InsertFloorPlanObjAt(disp(), index); break;
    case UndoArray::Annotations: InsertAnnotationAt(disp(), index); break;
    case UndoArray::ProjectShapes: InsertProjectShapeAt(disp(), index); break;
    case UndoArray::ControlsViewports: InsertControlsViewportAt(disp(), index); break;
    case UndoArray::PhysicalConnections:
        InsertPhysicalConnectionAt(static_cast<CPhysicalConnection*>(object), index);
        break;
    case UndoArray::LinkedFiles: InsertLinkedFileAt(static_cast<CLinkedFile*>(object), index); break;
    case UndoArray::LinkedData:
        if (fileIndex >= 0 && fileIndex < m_LinkedFileArray.GetSize()) {
            m_LinkedFileArray[fileIndex]->GetLinkedData().InsertAt(index, static_cast<CLinkedData*>(object));
            SetModifiedFlag();
        }
        break;
    }
}

void CProject::RemoveObjectAt(UndoArray array, int index, int fileIndex)
{
    switch (array) {
    case UndoArray::Components: RemoveComponentAt(index); break;
    case UndoArray::Connectors: RemoveConnectorAt(index); break;
    case UndoArray::FloorPlanWalls: RemoveFloorPlanWallAt(index); break;
    case UndoArray::FloorPlanRooms: RemoveFloorPlanRoomAt(index); break;
    case UndoArray::FloorPlanObjects: RemoveFloorPlanObjAt(index); break;
    case UndoArray::Annotations: RemoveAnnotationAt(index); break;
    case UndoArray::ProjectShapes: RemoveProjectShapeAt(index); break;
    case UndoArray::ControlsViewports: RemoveControlsViewportAt(index); break;
    case UndoArray::PhysicalConnections: RemovePhysicalConnectionAt(index); break;
    case UndoArray::LinkedFiles: RemoveLinkedFileAt(index); break;
    case UndoArray::LinkedData:
        if (fileIndex >= 0 && fileIndex < m_LinkedFileArray.GetSize()) {
            m_LinkedFileArray[fileIndex]->GetLinkedData().RemoveAt(index);
            SetModifiedFlag();
        }
        break;
    }
}

int CProject::IndexOfObject(UndoArray array, const CObject* object) const
{
    switch (array) {
    case UndoArray::Components: return static_cast<int>(FindFromEnd(m_ComponentArray, object));
    case UndoArray::Connectors: return static_cast<int>(FindFromEnd(m_ConnectorArray, object));
    case UndoArray::FloorPlanWalls: return static_cast<int>(FindFromEnd(m_FloorPlanWallArray, object));
    case UndoArray::FloorPlanRooms: return static_cast<int>(FindFromEnd(m_FloorPlanRoomArray, object));
    case UndoArray::FloorPlanObjects: return static_cast<int>(FindFromEnd(m_FloorPlanObjArray, object));
    case UndoArray::Annotations: return static_cast<int>(FindFromEnd(m_AnnotationArray, object));
    case UndoArray::ProjectShapes: return static_cast<int>(FindFromEnd(m_ProjectShapeArray, object));
    case UndoArray::ControlsViewports: return static_cast<int>(FindFromEnd(m_ControlsViewportArray, object));
    case UndoArray::PhysicalConnections: return static_cast<int>(FindFromEnd(m_PhysicalConnectionArray, object));
    case UndoArray::LinkedFiles: return static_cast<int>(FindFromEnd(m_LinkedFileArray, object));
    case UndoArray::LinkedData: return -1;
    }
    return -1;
}

// ---- adders -------------------------------------------------------------------------------

void CProject::AddComponent(CComponent* obj, CComponent* before)
{
    obj->SetProject(this);
    if (m_bBorrowedObjects && FindFromEnd(m_ComponentArray, obj) >= 0)
        return;
    INT_PTR index = before ? FindFromEnd(m_ComponentArray, before) : -1;
    if (index < 0)
        index = m_ComponentArray.GetSize();
    if (!m_nUndoSuspend)
        AddUndoItem(new CUndoComponentInsert(obj, static_cast<int>(index)));
    InsertComponentAt(obj, static_cast<int>(index));
    RebuildConnectionGraph(FALSE);
}

void CProject::AddConnector(CProjectDispObj* obj)
{
    obj->SetProject(this);
    const int index = static_cast<int>(m_ConnectorArray.GetSize());
    if (!m_nUndoSuspend)
        AddUndoItem(new CUndoConnectorInsert(obj, index));
    InsertConnectorAt(obj, index);
    RebuildConnectionGraph(FALSE);
}

#define ORVANE_PROJECT_ADDER(Name, Array, Type, UndoItem)                  \
    void CProject::Add##Name(Type* obj, Type* before)                     \
    {                                                                     \
        obj->SetProject(this);                                            \
        if (m_bBorrowedObjects && FindFromEnd(Array, obj) >= 0)           \
            return;                                                       \
        INT_PTR index = before ? FindFromEnd(Array, before) : -1;         \
        if (index < 0)                                                    \
            index = Array.GetSize();                                      \
        if (!m_nUndoSuspend)                                              \
            AddUndoItem(new UndoItem(obj, static_cast<int>(index)));      \
        Insert##Name##At(obj, static_cast<int>(index));                   \
    }

ORVANE_PROJECT_ADDER(FloorPlanWall, m_FloorPlanWallArray, CProjectDispObj, CUndoFloorPlanWallInsert)
ORVANE_PROJECT_ADDER(FloorPlanRoom, m_FloorPlanRoomArray, CProjectDispObj, CUndoFloorPlanRoomInsert)
ORVANE_PROJECT_ADDER(FloorPlanObj, m_FloorPlanObjArray, CProjectDispObj, CUndoFloorPlanObjInsert)
ORVANE_PROJECT_ADDER(ProjectShape, m_ProjectShapeArray, CProjectShape, CUndoProjectShapeInsert)
ORVANE_PROJECT_ADDER(ControlsViewport, m_ControlsViewportArray, CControlsViewport, CUndoControlsViewportInsert)

void CProject::AddAnnotation(CProjectDispObj* obj)
{
    obj->SetProject(this);
    const int index = static_cast<int>(m_AnnotationArray.GetSize());
    if (!m_nUndoSuspend)
        AddUndoItem(new CUndoAnnotationInsert(obj, index));
    InsertAnnotationAt(obj, index);
}

void CProject::AddDefaultRoomAnnotation(CFloorPlanRoom* room)
{
    // One label per room: a second annotation of the same kind is refused.
    for (CProjectDispObj* obj : m_AnnotationArray) {
        auto* existing = dynamic_cast<CAnnotationFloorPlanObj*>(obj);
        if (existing && existing->m_pFloorPlanObj == room)
            return;
    }
    // Identification and load data centred in the room; the position is
    // relative to the top-left corner of the room's bounds.
    const CRectD bounds = room->GetBounds();
    CMyArray<WORD> fields;
    fields.Add(kFieldIdentification);
    fields.Add(kFieldLoadData);
    AddAnnotation(new CAnnotationFloorPlanObj(this, CPointD(bounds.Width() / 2, bounds.Height() / 2), Align_Centre,
                                              nullptr, room, fields));
}

void CProject::InvalidateFloorPlanAnnotations(CFloorPlanObj* obj)
{
    for (CProjectDispObj* annotation : m_AnnotationArray) {
        auto* label = dynamic_cast<CAnnotationFloorPlanObj*>(annotation);
        if (label && label->m_pFloorPlanObj == obj)
            label->Invalidate();
    }
}

void CProject::RotateFlipFloorPlanAnnotations(CFloorPlanObj* obj, int mode, const CRectD& rect)
{
    for (CProjectDispObj* annotation : m_AnnotationArray) {
        auto* label = dynamic_cast<CAnnotationFloorPlanObj*>(annotation);
        if (label && label->m_pFloorPlanObj == obj)
            label->TransformWithObject(BYTE(mode), rect);
    }
}

void CProject::AddPhysicalConnection(CPhysicalConnection* pc)
{
    if (m_bBorrowedObjects) {
        for (CPhysicalConnection* existing : m_PhysicalConnectionArray)
            if (existing && existing->GetHost() == pc->GetHost() && existing->GetAttached() == pc->GetAttached()) {
                delete pc;
                return;
            }
    }
    const int index = static_cast<int>(m_PhysicalConnectionArray.GetSize());
    if (!m_nUndoSuspend)
        AddUndoItem(new CUndoPhysicalConnectionInsert(pc, index));
    InsertPhysicalConnectionAt(pc, index);
    RebuildConnectionGraph(FALSE);
}

void CProject::AddLinkedFile(CLinkedFile* file)
{
    const int index = static_cast<int>(m_LinkedFileArray.GetSize());
    if (!m_nUndoSuspend)
        AddUndoItem(new CUndoLinkedFileInsert(file, index));
    InsertLinkedFileAt(file, index);
}

// The floor-plan interface.
void CProject::AddFloorPlanWall(CFloorPlanWall* wall) { AddFloorPlanWall(static_cast<CProjectDispObj*>(wall), nullptr); }
void CProject::InsertFloorPlanRoomAt(int index, CFloorPlanRoom* room) { InsertFloorPlanRoomAt(room, index); }
void CProject::AddUndoFloorPlanRoomRenumber(CFloorPlanRoom* room, int oldIndex)
{
    if (!m_nUndoSuspend)
        AddUndoItem(new CUndoFloorPlanRoomRenumber(room, oldIndex));
}
void CProject::AddUndoFloorPlanRoomInsert(CFloorPlanRoom* room, int index)
{
    if (!m_nUndoSuspend)
        AddUndoItem(new CUndoFloorPlanRoomInsert(room, index));
}
CFloorPlanWall* CProject::GetFloorPlanWall(int i) const
{
    return dynamic_cast<CFloorPlanWall*>(m_FloorPlanWallArray.GetAt(i));
}
CFloorPlanRoom* CProject::GetFloorPlanRoom(int i) const
{
    return dynamic_cast<CFloorPlanRoom*>(m_FloorPlanRoomArray.GetAt(i));
}
CFloorPlanObj* CProject::GetFloorPlanObj(int i) const
{
    return dynamic_cast<CFloorPlanObj*>(m_FloorPlanObjArray.GetAt(i));
}

// ---- removal -------------------------------------------------------------------------------

void CProject::DisposeRemoved(CObject* obj)
{
    // No undo item took the object over: it is deleted once the outermost
    // removal is done with it (nested steps may still compare pointers).
    if (obj)
        m_PendingDelete.push_back(obj);
}

BOOL CProject::TakeOut(UndoArray array, int index)
{
    CObject* obj = nullptr;
    CUndoItem* item = nullptr;
    switch (array) {
    case UndoArray::Components:
        obj = m_ComponentArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoComponentRemove(m_ComponentArray[index], index);
        break;
    case UndoArray::Connectors:
        obj = m_ConnectorArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoConnectorRemove(m_ConnectorArray[index], index);
        break;
    case UndoArray::FloorPlanWalls:
        obj = m_FloorPlanWallArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoFloorPlanWallRemove(m_FloorPlanWallArray[index], index);
        break;
    case UndoArray::FloorPlanRooms:
        obj = m_FloorPlanRoomArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoFloorPlanRoomRemove(m_FloorPlanRoomArray[index], index);
        break;
    case UndoArray::FloorPlanObjects:
        obj = m_FloorPlanObjArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoFloorPlanObjRemove(m_FloorPlanObjArray[index], index);
        break;
    case UndoArray::Annotations:
        obj = m_AnnotationArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoAnnotationRemove(m_AnnotationArray[index], index);
        break;
    case UndoArray::ProjectShapes:
        obj = m_ProjectShapeArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoProjectShapeRemove(m_ProjectShapeArray[index], index);
        break;
    case UndoArray::ControlsViewports:
        obj = m_ControlsViewportArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoControlsViewportRemove(m_ControlsViewportArray[index], index);
        break;
    case UndoArray::PhysicalConnections:
        obj = m_PhysicalConnectionArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoPhysicalConnectionRemove(m_PhysicalConnectionArray[index], index);
        break;
    case UndoArray::LinkedFiles:
        obj = m_LinkedFileArray[index];
        if (!m_nUndoSuspend)
            item = new CUndoLinkedFileRemove(m_LinkedFileArray[index], index);
        break;
    case UndoArray::LinkedData:
        return FALSE;
    }
    if (item)
        AddUndoItem(item);
    RemoveObjectAt(array, index, -1);
    if (!item && !m_bBorrowedObjects)
        DisposeRemoved(obj);
    return TRUE;
}

BOOL CProject::RemoveObjectWithDependants(CProjectDispObj* obj)
{
    if (!obj)
        return FALSE;
    ++g_nRemoveDepth;
    BOOL removed = FALSE;
    CProjectDispObj* host = nullptr;

    // 1 walls
    for (INT_PTR i = m_FloorPlanWallArray.GetSize() - 1; i >= 0; --i)
        if (m_FloorPlanWallArray[i] == obj) {
            removed |= TakeOut(UndoArray::FloorPlanWalls, static_cast<int>(i));
            break;
        }
    // 2 rooms: a room goes with one of its walls; a room forgets a removed
    // component
    for (INT_PTR i = m_FloorPlanRoomArray.GetSize() - 1; i >= 0; --i) {
        if (i >= m_FloorPlanRoomArray.GetSize())
            continue;
        CProjectDispObj* r = m_FloorPlanRoomArray[i];
        if (r == obj) {
            removed |= TakeOut(UndoArray::FloorPlanRooms, static_cast<int>(i));
            break;
        }
        auto* room = dynamic_cast<CFloorPlanRoom*>(r);
        if (!room)
            continue;
        if (auto* wall = dynamic_cast<CFloorPlanWall*>(obj); wall && room->HasWall(wall))
            removed |= RemoveObjectWithDependants(room);
        else if (obj->IsKindOf(RUNTIME_CLASS(CComponent)) && room->RemoveEquipment(obj))
            removed = TRUE;
    }
    // 3 floor-plan objects
    for (INT_PTR i = m_FloorPlanObjArray.GetSize() - 1; i >= 0; --i)
        if (m_FloorPlanObjArray[i] == obj) {
            removed |= TakeOut(UndoArray::FloorPlanObjects, static_cast<int>(i));
            break;
        }
    // 4 components, and the parts of a component with it
    for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
        if (i >= m_ComponentArray.GetSize())
            continue;
        CComponent* c = m_ComponentArray[i];
        if (c == obj) {
            CProjectDispObj* h = GetPhysicalHost(c);
            if (h && h->IsKindOf(RUNTIME_CLASS(CComponent)))
                host = h;
            removed |= TakeOut(UndoArray::Components, static_cast<int>(i));
            break;
        }
        if (c && c->GetOwner() == obj)
            removed |= RemoveObjectWithDependants(c);
    }
    // 5 connectors, and the connectors that end at the object
    for (INT_PTR i = m_ConnectorArray.GetSize() - 1; i >= 0; --i) {
        if (i >= m_ConnectorArray.GetSize())
            continue;
        CProjectDispObj* c = m_ConnectorArray[i];
        if (c == obj) {
            removed |= TakeOut(UndoArray::Connectors, static_cast<int>(i));
            break;
        }
        if (c && (c->GetConnectorEnd(TRUE) == obj || c->GetConnectorEnd(FALSE) == obj))
            removed |= RemoveObjectWithDependants(c);
    }
    // 6 annotations
    for (INT_PTR i = m_AnnotationArray.GetSize() - 1; i >= 0; --i)
        if (m_AnnotationArray[i] == obj) {
            removed |= TakeOut(UndoArray::Annotations, static_cast<int>(i));
            break;
        }
    // 7 drawing shapes
    for (INT_PTR i = m_ProjectShapeArray.GetSize() - 1; i >= 0; --i)
        if (m_ProjectShapeArray[i] == obj) {
            removed |= TakeOut(UndoArray::ProjectShapes, static_cast<int>(i));
            break;
        }
    // 8 physical connections: the object's own one goes, objects attached to
    // it go with it.
    for (INT_PTR i = m_PhysicalConnectionArray.GetSize() - 1; i >= 0; --i) {
        if (i >= m_PhysicalConnectionArray.GetSize())
            continue;
        CPhysicalConnection* pc = m_PhysicalConnectionArray[i];
        if (!pc)
            continue;
        if (pc->GetAttached() == obj) {
            if (!m_nUndoSuspend && pc->GetHost() && pc->GetHost()->IsKindOf(RUNTIME_CLASS(CComponent)))
                AddUndoItem(new CUndoComponentModify(static_cast<CComponent*>(pc->GetHost())));
            removed |= TakeOut(UndoArray::PhysicalConnections, static_cast<int>(i));
            break;
        }
        if (pc->GetHost() == obj && RemoveObjectWithDependants(pc->GetAttached()))
            i = m_PhysicalConnectionArray.GetSize();  // the array changed: start again from the end
    }
    // 9 controls viewports
    for (INT_PTR i = m_ControlsViewportArray.GetSize() - 1; i >= 0; --i)
        if (m_ControlsViewportArray[i] == obj) {
            removed |= TakeOut(UndoArray::ControlsViewports, static_cast<int>(i));
            break;
        }

    // 10 linked data of a component, and a linked file left without data
    if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
        for (INT_PTR f = m_LinkedFileArray.GetSize() - 1; f >= 0; --f) {
            CLinkedFile* file = m_LinkedFileArray[f];
            if (!file)
                continue;
            CLinkedDataArray& data = file->GetLinkedData();
            bool took = false;
            for (INT_PTR d = data.GetSize() - 1; d >= 0; --d) {
                CLinkedData* record = data[d];
                if (!record || record->GetTarget() != obj)
                    continue;
                if (!m_nUndoSuspend)
                    AddUndoItem(new CUndoLinkedDataRemove(record, static_cast<int>(d), static_cast<int>(f)));
                RemoveObjectAt(UndoArray::LinkedData, static_cast<int>(d), static_cast<int>(f));
                if (m_nUndoSuspend)
                    DisposeRemoved(record);
                removed = TRUE;
                took = true;
                break;
            }
            if (took && data.GetSize() == 0)
                TakeOut(UndoArray::LinkedFiles, static_cast<int>(f));
        }
    }
    // 11 references of related documents
    if (obj->IsKindOf(RUNTIME_CLASS(CEquipment)))
        for (INT_PTR i = m_RelatedDocumentArray.GetSize() - 1; i >= 0; --i) {
            CRelatedDocument* doc = m_RelatedDocumentArray[i];
            auto* equipment = static_cast<CEquipment*>(obj);
            if (doc && doc->ContainsEquipment(equipment)) {
                doc->RemoveEquipment(equipment);
                removed = TRUE;
            }
        }

    --g_nRemoveDepth;
    if (removed && host && FindFromEnd(m_ComponentArray, host) >= 0)
        host->ArrangeContents();
    if (g_nRemoveDepth == 0) {
        for (CObject* dead : m_PendingDelete)
            delete dead;
        m_PendingDelete.clear();
    }
    return removed;
}

void CProject::PurgeInvalidComponents()
{
    // A component that keeps answering "changed" would restart the walk
    // forever; the passes are bounded.
    int restarts = 0;
    INT_PTR i = m_ComponentArray.GetSize() - 1;
    while (i >= 0 && restarts < kMaxPurgePasses) {
        if (i >= m_ComponentArray.GetSize()) {
            i = m_ComponentArray.GetSize() - 1;
            continue;
        }
        CComponent* c = m_ComponentArray[i];
        const int answer = c ? c->TidyConnections() : 0;
        if (answer == 2) {
            RemoveObjectWithDependants(c);
            ++restarts;
            i = m_ComponentArray.GetSize() - 1;
        }
        else if (answer == 1) {
            ++restarts;
            i = m_ComponentArray.GetSize() - 1;
        }
        else {
            --i;
        }
    }
}

// ---- drawing order ----------------------------------------------------------------------

int CProject::FirstIndexAfterFloorPlanDetails() const
{
    // Floor-plan details and their drawings stay at the start of the array,
    // below everything else.
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        CComponent* c = m_ComponentArray.GetAt(i);
        if (!objtype::Is(c, objtype::FloorPlanDetail) && !(c && objtype::Is(c->GetOwner(), objtype::FloorPlanDetail)))
            return static_cast<int>(i);
    }
    return static_cast<int>(m_ComponentArray.GetSize());
}

void CProject::ChangeDrawingOrder(CProjectDispObj* obj, BOOL forward, BOOL oneStep)
{
    if (!obj)
        return;
    if (obj->IsKindOf(RUNTIME_CLASS(CComponent))) {
        auto* c = static_cast<CComponent*>(obj);
        const INT_PTR index = FindFromEnd(m_ComponentArray, c);
        if (index < 0)
            return;
        const INT_PTR first = FirstIndexAfterFloorPlanDetails();
        const INT_PTR last = m_ComponentArray.GetSize() - 1;
        if ((!forward && index <= first) || (forward && index >= last))
            return;
        INT_PTR target;
        if (!forward) {
            target = oneStep ? index - 1 : first;
            const INT_PTR owner = c->GetOwner() ? FindFromEnd(m_ComponentArray, c->GetOwner()) : -1;
            if (owner >= target)
                target = owner + 1;
            CProjectDispObj* h = GetPhysicalHost(c);
            const INT_PTR hostIndex = h ? FindFromEnd(m_ComponentArray, h) : -1;
            if (hostIndex >= target)
                target = hostIndex + 1;
        }
        else {
            target = oneStep ? index + 1 : last;
            for (CPhysicalConnection* pc : m_PhysicalConnectionArray)
                if (pc && pc->GetHost() == c) {
                    const INT_PTR a = FindFromEnd(m_ComponentArray, pc->GetAttached());
                    if (a >= 0 && target >= a)
                        target = a - 1;
                }
        }
        if (target < 0 || target == index)
            return;
        if (!m_nUndoSuspend)
            AddUndoItem(new CUndoComponentRenumber(c, static_cast<int>(index)));
        RemoveComponentAt(static_cast<int>(index));
        InsertComponentAt(c, static_cast<int>(target));
        RefreshAnnotationTexts();
        return;
    }
    if (obj->IsKindOf(RUNTIME_CLASS(CProjectShape))) {
        auto* s = static_cast<CProjectShape*>(obj);
        const INT_PTR index = FindFromEnd(m_ProjectShapeArray, s);
        const INT_PTR last = m_ProjectShapeArray.GetSize() - 1;
        if (index < 0 || (!forward && index == 0) || (forward && index == last))
            return;
        INT_PTR target = -1;
        if (!oneStep)
            target = forward ? last : 0;
        else if (forward) {
            for (INT_PTR k = index + 1; k <= last && target < 0; ++k)
                if (m_ProjectShapeArray[k]->IsDisplayedOnTop() == s->IsDisplayedOnTop())
                    target = k;
        }
        else {
            for (INT_PTR k = index - 1; k >= 0 && target < 0; --k)
                if (m_ProjectShapeArray[k]->IsDisplayedOnTop() == s->IsDisplayedOnTop())
                    target = k;
        }
        if (target < 0)
            return;
        if (!m_nUndoSuspend)
            AddUndoItem(new CUndoProjectShapeRenumber(s, static_cast<int>(index)));
        RemoveProjectShapeAt(static_cast<int>(index));
        InsertProjectShapeAt(s, static_cast<int>(target));
    }
}

void CProject::OrderPartsAfterHosts()
{
    // Every move puts a component after an object that stood after it, so the
    // passes end; the bound guards against a cycle of owners or hosts read
    // from a damaged file.
    const INT_PTR maxPasses = m_ComponentArray.GetSize() + 1;
    for (INT_PTR pass = 0; pass < maxPasses; ++pass) {
        bool moved = false;
        for (INT_PTR i = m_ComponentArray.GetSize() - 1; i >= 0; --i) {
            CComponent* c = m_ComponentArray[i];
            if (!c)
                continue;
            auto moveAfter = [&](const CProjectDispObj* other) {
                const INT_PTR from = FindFromEnd(m_ComponentArray, c);
                const INT_PTR to = other ? FindFromEnd(m_ComponentArray, other) : -1;
                if (to <= from)
                    return;
                if (!m_nUndoSuspend)
                    AddUndoItem(new CUndoComponentRenumber(c, static_cast<int>(from)));
                RemoveComponentAt(static_cast<int>(from));
                InsertComponentAt(c, static_cast<int>(to));
                moved = true;
            };
            moveAfter(c->GetOwner());
            for (CPhysicalConnection* pc : m_PhysicalConnectionArray)
                if (pc && pc->GetAttached() == c)
                    moveAfter(pc->GetHost());
        }
        if (!moved)
            break;
    }
}

void CProject::ReattachObjects()
{
    for (CComponent* c : m_ComponentArray)
        if (c)
            c->SetProject(this);
    for (auto* arr : {&m_ConnectorArray, &m_AnnotationArray})
        for (CProjectDispObj* o : *arr)
            if (o)
                o->SetProject(this);
    for (CProjectShape* s : m_ProjectShapeArray)
        if (s)
            s->SetProject(this);
    for (CControlsViewport* v : m_ControlsViewportArray)
        if (v)
            v->SetProject(this);
    for (auto* arr : {&m_FloorPlanWallArray, &m_FloorPlanRoomArray, &m_FloorPlanObjArray})
        for (CProjectDispObj* o : *arr)
            if (o)
                o->SetProject(this);
    RefreshAnnotationTexts();
}
