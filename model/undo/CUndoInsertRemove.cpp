#include "model/undo/CUndoInsertRemove.h"

#include "model/component/CComponent.h"
#include "model/display/CPhysicalConnection.h"
#include "model/display/CProjectDispObj.h"
#include "model/shapes/CProjectShape.h"
#include "model/viewports/CControlsViewport.h"

// --- insert and remove --------------------------------------------------------

CUndoInsertRemoveItem::CUndoInsertRemoveItem(UndoArray array, BOOL insert, CObject* object, int index, int fileIndex)
    : m_array(array), m_bInsert(insert), m_pObject(object), m_nIndex(index), m_nFileIndex(fileIndex),
      m_bOwned(insert ? 0 : 1)
{
}

CUndoInsertRemoveItem::~CUndoInsertRemoveItem()
{
    if (m_bOwned)
        delete m_pObject;
}

void CUndoInsertRemoveItem::PutBack(CUndoServices* project)
{
    if (project)
        project->InsertObjectAt(m_array, m_nIndex, m_pObject, m_nFileIndex);
    m_bOwned = 0;
}

void CUndoInsertRemoveItem::TakeOut(CUndoServices* project)
{
    if (project)
        project->RemoveObjectAt(m_array, m_nIndex, m_nFileIndex);
    m_bOwned = 1;
}

void CUndoInsertRemoveItem::Undo(CUndoServices* project)
{
    // Without a project nothing moves, so ownership must not change either.
    if (!project)
        return;
    if (m_bInsert)
        TakeOut(project);
    else
        PutBack(project);
}

void CUndoInsertRemoveItem::Redo(CUndoServices* project)
{
    if (!project)
        return;
    if (m_bInsert)
        PutBack(project);
    else
        TakeOut(project);
}

#define ORVANE_IMPLEMENT_INSERT_REMOVE(Name, ObjectType, Array, Insert, Opposite)                                 \
    IMPLEMENT_DYNAMIC(Name, CUndoItem)                                                                           \
    Name::Name(ObjectType* object, int index) : CUndoInsertRemoveItem(UndoArray::Array, Insert, object, index) {} \
    const CRuntimeClass* Name::GetOppositeKind() const { return RUNTIME_CLASS(Opposite); }

ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoAnnotationInsert, CProjectDispObj, Annotations, TRUE, CUndoAnnotationRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoAnnotationRemove, CProjectDispObj, Annotations, FALSE, CUndoAnnotationInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoComponentInsert, CComponent, Components, TRUE, CUndoComponentRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoComponentRemove, CComponent, Components, FALSE, CUndoComponentInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoConnectorInsert, CProjectDispObj, Connectors, TRUE, CUndoConnectorRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoConnectorRemove, CProjectDispObj, Connectors, FALSE, CUndoConnectorInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoControlsViewportInsert, CControlsViewport, ControlsViewports, TRUE,
                               CUndoControlsViewportRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoControlsViewportRemove, CControlsViewport, ControlsViewports, FALSE,
                               CUndoControlsViewportInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoFloorPlanObjInsert, CProjectDispObj, FloorPlanObjects, TRUE,
                               CUndoFloorPlanObjRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoFloorPlanObjRemove, CProjectDispObj, FloorPlanObjects, FALSE,
                               CUndoFloorPlanObjInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoFloorPlanRoomInsert, CProjectDispObj, FloorPlanRooms, TRUE,
                               CUndoFloorPlanRoomRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoFloorPlanRoomRemove, CProjectDispObj, FloorPlanRooms, FALSE,
                               CUndoFloorPlanRoomInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoFloorPlanWallInsert, CProjectDispObj, FloorPlanWalls, TRUE,
                               CUndoFloorPlanWallRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoFloorPlanWallRemove, CProjectDispObj, FloorPlanWalls, FALSE,
                               CUndoFloorPlanWallInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoLinkedFileInsert, CObject, LinkedFiles, TRUE, CUndoLinkedFileRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoLinkedFileRemove, CObject, LinkedFiles, FALSE, CUndoLinkedFileInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoPhysicalConnectionInsert, CPhysicalConnection, PhysicalConnections, TRUE,
                               CUndoPhysicalConnectionRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoPhysicalConnectionRemove, CPhysicalConnection, PhysicalConnections, FALSE,
                               CUndoPhysicalConnectionInsert)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoProjectShapeInsert, CProjectShape, ProjectShapes, TRUE, CUndoProjectShapeRemove)
ORVANE_IMPLEMENT_INSERT_REMOVE(CUndoProjectShapeRemove, CProjectShape, ProjectShapes, FALSE, CUndoProjectShapeInsert)

IMPLEMENT_DYNAMIC(CUndoLinkedDataInsert, CUndoItem)
CUndoLinkedDataInsert::CUndoLinkedDataInsert(CObject* data, int index, int fileIndex)
    : CUndoInsertRemoveItem(UndoArray::LinkedData, TRUE, data, index, fileIndex)
{
}
const CRuntimeClass* CUndoLinkedDataInsert::GetOppositeKind() const { return RUNTIME_CLASS(CUndoLinkedDataRemove); }

IMPLEMENT_DYNAMIC(CUndoLinkedDataRemove, CUndoItem)
CUndoLinkedDataRemove::CUndoLinkedDataRemove(CObject* data, int index, int fileIndex)
    : CUndoInsertRemoveItem(UndoArray::LinkedData, FALSE, data, index, fileIndex)
{
}
const CRuntimeClass* CUndoLinkedDataRemove::GetOppositeKind() const { return RUNTIME_CLASS(CUndoLinkedDataInsert); }

// --- renumber -------------------------------------------------------------------

CUndoRenumberItem::CUndoRenumberItem(UndoArray array, CObject* object, int index)
    : m_array(array), m_pObject(object), m_nIndex(index)
{
}

void CUndoRenumberItem::Undo(CUndoServices* project)
{
    if (!project)
        return;
    const int current = project->IndexOfObject(m_array, m_pObject);
    if (current < 0)
        return;  // no longer in its array: nothing to put back
    project->RemoveObjectAt(m_array, current, -1);
    project->InsertObjectAt(m_array, m_nIndex, m_pObject, -1);
    m_nIndex = current;
}

#define ORVANE_IMPLEMENT_RENUMBER(Name, ObjectType, Array) \
    IMPLEMENT_DYNAMIC(Name, CUndoItem)                     \
    Name::Name(ObjectType* object, int index) : CUndoRenumberItem(UndoArray::Array, object, index) {}

ORVANE_IMPLEMENT_RENUMBER(CUndoComponentRenumber, CComponent, Components)
ORVANE_IMPLEMENT_RENUMBER(CUndoConnectorRenumber, CProjectDispObj, Connectors)
ORVANE_IMPLEMENT_RENUMBER(CUndoFloorPlanObjRenumber, CProjectDispObj, FloorPlanObjects)
ORVANE_IMPLEMENT_RENUMBER(CUndoFloorPlanRoomRenumber, CProjectDispObj, FloorPlanRooms)
ORVANE_IMPLEMENT_RENUMBER(CUndoFloorPlanWallRenumber, CProjectDispObj, FloorPlanWalls)
ORVANE_IMPLEMENT_RENUMBER(CUndoProjectShapeRenumber, CProjectShape, ProjectShapes)
