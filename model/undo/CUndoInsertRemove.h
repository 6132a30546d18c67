// Undo items of inserts, removes and renumberings of the project's objects.
//
// An insert or a remove item alternates between two states with every undo
// and redo: the object in the project (owned flag 0) and the object held by
// the item (owned flag 1). While the item holds it, the item owns it and
// deletes it with itself. Insert items start with the object in the project,
// remove items hold it (the project takes the pointer out of its array right
// after recording). Renumber items keep the index the object had before and
// own nothing.
#pragma once

#include "model/undo/CUndoItem.h"
#include "model/undo/CUndoServices.h"

class CComponent;
class CControlsViewport;
class CPhysicalConnection;
class CProjectDispObj;
class CProjectShape;

// The common body of the insert and remove kinds.
class CUndoInsertRemoveItem : public CUndoItem {
public:
    ~CUndoInsertRemoveItem() override;

    void Undo(CUndoServices* project) override;
    void Redo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pObject; }

    CObject* GetObject() const { return m_pObject; }
    int GetIndex() const { return m_nIndex; }
    int GetFileIndex() const { return m_nFileIndex; }
    BOOL OwnsObject() const { return m_bOwned != 0; }

protected:
    CUndoInsertRemoveItem(UndoArray array, BOOL insert, CObject* object, int index, int fileIndex = -1);

private:
    void PutBack(CUndoServices* project);
    void TakeOut(CUndoServices* project);

    UndoArray m_array;
    BOOL m_bInsert;
    CObject* m_pObject;
    int m_nIndex;
    int m_nFileIndex;  // the linked file of a linked-data record
    BYTE m_bOwned;
};

// The common body of the renumber kinds.
class CUndoRenumberItem : public CUndoItem {
public:
    void Undo(CUndoServices* project) override;
    const void* GetMatchKey() const override { return m_pObject; }
    int GetIndex() const { return m_nIndex; }

protected:
    CUndoRenumberItem(UndoArray array, CObject* object, int index);

private:
    UndoArray m_array;
    CObject* m_pObject;
    int m_nIndex;
};

#define ORVANE_UNDO_INSERT_REMOVE(Name, ObjectType, Array, Insert, Opposite)                      \
    class Name : public CUndoInsertRemoveItem {                                                  \
        DECLARE_DYNAMIC(Name)                                                                    \
    public:                                                                                      \
        Name(ObjectType* object, int index);                                                     \
        const CRuntimeClass* GetOppositeKind() const override;                                   \
    };

#define ORVANE_UNDO_RENUMBER(Name, ObjectType)        \
    class Name : public CUndoRenumberItem {           \
        DECLARE_DYNAMIC(Name)                         \
    public:                                           \
        Name(ObjectType* object, int index);          \
    };

// Annotations, connectors and floor-plan objects are inserted and removed
// through their common base.
ORVANE_UNDO_INSERT_REMOVE(CUndoAnnotationInsert, CProjectDispObj, Annotations, TRUE, CUndoAnnotationRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoAnnotationRemove, CProjectDispObj, Annotations, FALSE, CUndoAnnotationInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoComponentInsert, CComponent, Components, TRUE, CUndoComponentRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoComponentRemove, CComponent, Components, FALSE, CUndoComponentInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoConnectorInsert, CProjectDispObj, Connectors, TRUE, CUndoConnectorRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoConnectorRemove, CProjectDispObj, Connectors, FALSE, CUndoConnectorInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoControlsViewportInsert, CControlsViewport, ControlsViewports, TRUE,
                          CUndoControlsViewportRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoControlsViewportRemove, CControlsViewport, ControlsViewports, FALSE,
                          CUndoControlsViewportInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoFloorPlanObjInsert, CProjectDispObj, FloorPlanObjects, TRUE, CUndoFloorPlanObjRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoFloorPlanObjRemove, CProjectDispObj, FloorPlanObjects, FALSE, CUndoFloorPlanObjInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoFloorPlanRoomInsert, CProjectDispObj, FloorPlanRooms, TRUE, CUndoFloorPlanRoomRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoFloorPlanRoomRemove, CProjectDispObj, FloorPlanRooms, FALSE, CUndoFloorPlanRoomInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoFloorPlanWallInsert, CProjectDispObj, FloorPlanWalls, TRUE, CUndoFloorPlanWallRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoFloorPlanWallRemove, CProjectDispObj, FloorPlanWalls, FALSE, CUndoFloorPlanWallInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoLinkedFileInsert, CObject, LinkedFiles, TRUE, CUndoLinkedFileRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoLinkedFileRemove, CObject, LinkedFiles, FALSE, CUndoLinkedFileInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoPhysicalConnectionInsert, CPhysicalConnection, PhysicalConnections, TRUE,
                          CUndoPhysicalConnectionRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoPhysicalConnectionRemove, CPhysicalConnection, PhysicalConnections, FALSE,
                          CUndoPhysicalConnectionInsert)
ORVANE_UNDO_INSERT_REMOVE(CUndoProjectShapeInsert, CProjectShape, ProjectShapes, TRUE, CUndoProjectShapeRemove)
ORVANE_UNDO_INSERT_REMOVE(CUndoProjectShapeRemove, CProjectShape, ProjectShapes, FALSE, CUndoProjectShapeInsert)

// Linked files and their data records are taken as CObject (a CLinkedFile
// or a CLinkedData).
// Linked data: the index in the linked file's data list and the index of
// that linked file in the project's list.
class CUndoLinkedDataInsert : public CUndoInsertRemoveItem {
    DECLARE_DYNAMIC(CUndoLinkedDataInsert)
public:
    CUndoLinkedDataInsert(CObject* data, int index, int fileIndex);
    const CRuntimeClass* GetOppositeKind() const override;
};
class CUndoLinkedDataRemove : public CUndoInsertRemoveItem {
    DECLARE_DYNAMIC(CUndoLinkedDataRemove)
public:
    CUndoLinkedDataRemove(CObject* data, int index, int fileIndex);
    const CRuntimeClass* GetOppositeKind() const override;
};

ORVANE_UNDO_RENUMBER(CUndoComponentRenumber, CComponent)
ORVANE_UNDO_RENUMBER(CUndoConnectorRenumber, CProjectDispObj)
ORVANE_UNDO_RENUMBER(CUndoFloorPlanObjRenumber, CProjectDispObj)
ORVANE_UNDO_RENUMBER(CUndoFloorPlanRoomRenumber, CProjectDispObj)
ORVANE_UNDO_RENUMBER(CUndoFloorPlanWallRenumber, CProjectDispObj)
ORVANE_UNDO_RENUMBER(CUndoProjectShapeRenumber, CProjectShape)
