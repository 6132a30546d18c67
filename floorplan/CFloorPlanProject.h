// What the floor-plan objects, the room detection and the CLTD calculator ask
// of the project that holds them.
//
// The floor plan sits below the project in the layers, so it reaches the
// project through this interface; `CProject` implements it, tests implement
// it with plain arrays. A floor-plan object finds it by asking its
// CProjectServices for this interface (GetFloorPlanProject); outside a
// project every question gets a neutral answer.
//
// Geometry the project hands over is in inches, y downwards; "drawing units"
// are inches times the floor-plan zoom.
#pragma once

#include "model/display/CProjectServices.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CASHRAECLTDDataProject;
class CFloorPlanObj;
class CFloorPlanRoom;
class CFloorPlanWall;
class CProjectDispObj;
class CPsychrometricData;

// The value of an unset floor-plan coordinate or level.
constexpr double kFloorPlanUnset = -999999.0;
constexpr int kFloorPlanUnsetLevel = -999999;

using CFloorPlanObjList = CArray<CFloorPlanObj*, CFloorPlanObj*>;

class CFloorPlanProject : public CProjectServices {
public:
    // --- drawing coordinates ---------------------------------------------
    double GetFloorPlanZoom() const { return ApplyFloorPlanZoom(1.0); }
    double RemoveFloorPlanZoom(double v) const;
    CPointD ApplyFloorPlanZoomToPoint(const CPointD& p) const;
    CPointD RemoveFloorPlanZoomFromPoint(const CPointD& p) const;
    CRectD ApplyFloorPlanZoomToRect(const CRectD& r) const;
    CRectD RemoveFloorPlanZoomFromRect(const CRectD& r) const;
    // Each coordinate to the nearest multiple of the grid step when snapping
    // is on, else to the nearest whole inch.
    CPointD SnapFloorPlanPoint(const CPointD& p) const;
    virtual bool IsFloorPlanSnapOn() const { return false; }
    virtual double GetFloorPlanSnapIncrement() const { return 12.0; }

    // --- levels ------------------------------------------------------------
    virtual int GetLevelAtPoint(const CPointD& p) const { return 0; }
    virtual int GetLevelsAbove() const { return 0; }
    virtual int GetLevelsBelow() const { return 0; }
    // Height of one level band in drawing units.
    virtual double GetLevelSpacing() const { return 0.0; }
    bool IsTopLevel(int level) const { return level != kFloorPlanUnsetLevel && level == GetLevelsAbove(); }
    bool IsGroundLevel(int level) const { return level == 0; }
    bool IsLowestLevel(int level) const { return level != kFloorPlanUnsetLevel && level == -GetLevelsBelow(); }

    // --- objects -------------------------------------------------------------
    virtual int GetFloorPlanWallCount() const { return 0; }
    virtual CFloorPlanWall* GetFloorPlanWall(int i) const { return nullptr; }
    virtual int GetFloorPlanRoomCount() const { return 0; }
    virtual CFloorPlanRoom* GetFloorPlanRoom(int i) const { return nullptr; }
    // Doors, windows and skylights.
    virtual int GetFloorPlanObjCount() const { return 0; }
    virtual CFloorPlanObj* GetFloorPlanObj(int i) const { return nullptr; }
    // Appends a wall to the wall list (the project records its insertion).
    virtual void AddFloorPlanWall(CFloorPlanWall* wall) {}
    virtual void InsertFloorPlanRoomAt(int index, CFloorPlanRoom* room) {}
    virtual void RemoveFloorPlanRoomAt(int index) {}
    // Takes the object out of the project with its annotations, attached
    // objects and physical connections (its undo record keeps it); rooms lose
    // their assigned equipment entry.
    virtual void RemoveObject(CProjectDispObj* object) {}
    // Tells the views that these objects left the project.
    virtual void NotifyObjectsRemoved(const CFloorPlanObjList& objects) {}

    // --- hosts -------------------------------------------------------------
    // The floor-plan host of obj through the physical connections, else null.
    virtual CFloorPlanObj* GetFloorPlanHost(const CFloorPlanObj* obj) const { return nullptr; }
    // Appends every floor-plan object whose physical connection names host.
    virtual void GetAttachedFloorPlanObjects(const CFloorPlanObj* host, CFloorPlanObjList& list) const {}
    // The same, optionally with the objects attached to those, ordered by the
    // left edge of their extent (smaller first).
    void GetAttachedFloorPlanObjectsSorted(CFloorPlanObjList& list, const CFloorPlanObj* host, bool recursive) const;
    // The last wall of the wall list that the drawing-unit rectangle touches.
    CFloorPlanWall* FindWallAt(const CRectD& drawRect) const;
    // Moves obj's physical connection onto the new host (recorded for undo)
    // and lets the new host arrange it.
    virtual void ReattachFloorPlanObject(CFloorPlanObj* obj, CFloorPlanObj* newHost) {}
    // Adds a physical connection of obj to host.
    virtual void AddPhysicalConnection(CFloorPlanObj* host, CFloorPlanObj* obj) {}

    // --- undo ----------------------------------------------------------------
    virtual void AddUndoFloorPlanObjModify(CFloorPlanObj* obj) {}
    virtual void AddUndoFloorPlanRoomRenumber(CFloorPlanRoom* room, int oldIndex) {}
    virtual void AddUndoFloorPlanRoomInsert(CFloorPlanRoom* room, int index) {}
    // Adds the room's label annotation (fields "Identification" and "Load
    // Data" at the centre of the room).
    virtual void AddDefaultRoomAnnotation(CFloorPlanRoom* room) {}
    // Redraws the annotations that name obj.
    virtual void InvalidateFloorPlanAnnotations(CFloorPlanObj* obj) {}
    // Turns or mirrors the annotations that name obj (mode and drawing-unit
    // rectangle as RotateFlip).
    virtual void RotateFlipFloorPlanAnnotations(CFloorPlanObj* obj, int mode, const CRectD& rect) {}
    virtual bool IsRedrawSuspended() const { return false; }

    // --- settings -------------------------------------------------------------
    // The identification prefix of a type code.
    virtual CString GetIDPrefix(WORD typeCode) const { return CString(); }
    // 1: ASHRAE CLTD.
    virtual int GetLoadMethod() const { return 0; }
    virtual const CASHRAECLTDDataProject* GetASHRAECLTDData() const { return nullptr; }
    // The project's default room-air states, entries 0 and 1; null for none.
    virtual const CPsychrometricData* GetDefaultRoomAir(int entry) const { return nullptr; }
    virtual bool IsHeatingLoadAllowed() const { return true; }
    virtual bool IsCoolingLoadAllowed() const { return true; }
    virtual double GetLatitude() const { return 40.0; }
    virtual bool IsNorthernHemisphere() const { return true; }
    // Eighths of a turn from the drawing's +x axis to east.
    virtual BYTE GetNorthRotation() const { return 0; }
    // The site's outdoor design conditions for the room loads: winter and
    // summer dry bulb (F), summer humidity ratio (lb/lb) and mean daily range
    // (F); false when the project has none to give.
    virtual bool GetOutdoorDesignConditions(double& winterDryBulb, double& summerDryBulb, double& summerHumidityRatio,
                                            double& dailyRange) const
    {
        return false;
    }
};

// The floor-plan interface of an object's project; null outside one.
CFloorPlanProject* GetFloorPlanProject(const CProjectDispObj* obj);

// Below grade: a set, negative level.
inline bool IsBelowGradeLevel(int level) { return level < 0 && level != kFloorPlanUnsetLevel; }
// The below-grade test as the object's project answers it.
bool IsFloorPlanBelowGradeLevel(const CProjectDispObj* obj, int level);
