// What undo items and levels ask of the project: its object arrays (the
// pointers only: inserting or removing never creates or deletes an object),
// the undo-in-progress count that keeps recording quiet while a level runs,
// the recalculation after a level, and the saved project settings. The
// project implements this beside CProjectServices; tests implement what
// they need.
#pragma once

#include "platform/Types.h"

class CComponent;
class CObject;
class CUndoItem;

// The project arrays undo items work on.
enum class UndoArray : BYTE {
    Components,
    Connectors,
    FloorPlanWalls,
    FloorPlanRooms,
    FloorPlanObjects,
    Annotations,
    ProjectShapes,
    ControlsViewports,
    PhysicalConnections,
    LinkedFiles,
    LinkedData,  // the data list of the linked file at a file index
};

// A saved copy of the project's settings, owned by the undo item that keeps
// it; only the project knows what it holds.
class CUndoProjectState {
public:
    virtual ~CUndoProjectState() = default;
};

class CUndoServices {
public:
    virtual ~CUndoServices() = default;

    // Records a change: takes the item in every case. The project deletes it
    // at once while recording is suspended or when the item is not valid,
    // else adds it to the current level (opening a new one when asked).
    virtual void AddUndoItem(CUndoItem* item);

    // While the count is above zero the project records nothing.
    virtual void BeginUndoInProgress() {}
    virtual void EndUndoInProgress() {}
    // Recalculates after a level was undone or redone; nothing happens while
    // the project is in manual calculation.
    virtual void CalculateAfterUndo() {}
    virtual void SetModifiedFlag() {}

    // Insert or remove the pointer at index without creating or deleting the
    // object; the project redraws the object and marks itself modified.
    // fileIndex names the linked file for UndoArray::LinkedData, -1 otherwise.
    virtual void InsertObjectAt(UndoArray array, int index, CObject* object, int fileIndex) {}
    virtual void RemoveObjectAt(UndoArray array, int index, int fileIndex) {}
    // The object's index in the array; -1 when absent.
    virtual int IndexOfObject(UndoArray array, const CObject* object) const { return -1; }

    // A component whose state was restored: rebuild its geometry, re-route
    // the connectors at it, let its outermost host arrange its contents and do
    // the same for its parts.
    virtual void RefreshComponent(CComponent* component) {}

    // A copy of the project's settings (null when the project keeps none),
    // and putting such a copy back.
    virtual CUndoProjectState* SaveProjectSettings() { return nullptr; }
    virtual void RestoreProjectSettings(const CUndoProjectState& state) {}
};
