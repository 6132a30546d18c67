// A room of the floor plan: the area closed by a chain of walls. Rooms are
// found, not drawn: the room detection hands each closed chain to a room in
// chain order and keeps the existing room whose wall set still matches, so
// that the user's room data (zone, air conditions, load inputs, equipment)
// survive wall edits. The room paints nothing itself; its walls draw it and
// its label annotation names it.
//
// Stored form (class id 0x2001):
//   version 9: calculate flag (byte), zone, level (int), room air 0 and 1,
//              wall count and global indices, component count and global
//              indices, the CLTD room record, the Manual J room record.
//   versions 0-8: the calculate flag, the zone (6-8), the CLTD room inputs
//              one by one (see Serialize), the level (2-8), the walls, the
//              components (4-8) and the room air.
//   version 8 added the roof mass, 7 the floor load and under-slab
//   insulation, 6 the zone, 4 the components, 3 the slab and basement
//   layout without ignored fields, 2 the level, 1 the roof R-value.
// The outline is derived from the walls and never stored.
#pragma once

#include "floorplan/CASHRAECLTDData.h"
#include "floorplan/CFloorPlanWall.h"
#include "floorplan/CManualJData.h"
#include "model/component/CComponent.h"
#include "model/values/CPsychrometricData.h"

// Components of a room; the room does not own them.
using CFloorPlanEquipmentArray = CTypedPtrArray<CObArray, CComponent*>;

class CFloorPlanRoom : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanRoom)

public:
    static constexpr WORD ClassId = 0x2001;
    static constexpr WORD CurrentVersion = 9;
    // More walls or components than this in one room is a damaged file.
    static constexpr int kMaxStoredCount = 100000;

    explicit CFloorPlanRoom(CProjectServices* project = nullptr);
    CFloorPlanRoom(const CFloorPlanRoom& other);
    ~CFloorPlanRoom() override = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CString GetTypeName() override { return "Room"; }
    BOOL IsFloorPlanRoom() override { return TRUE; }
    CString GetTypeAbbreviation() override;
    int GetHandleCount() override { return static_cast<int>(m_Outline.GetSize()); }
    CPointD GetHandle(int handle) override;
    BOOL Intersects(const CRectD& rect) override;
    void Calculate() override;
    void UpdateCostData() override {}

    CFloorPlanObj* Clone() const override { return new CFloorPlanRoom(*this); }
    CFloorPlanObj* CopyFrom(const CProjectDispObj* src) override;
    void RebuildDisplayObjects() override { DeleteDisplayObjects(); }
    CRectD GetModelBounds() const override;
    // The outline follows the walls; only the room's annotations turn.
    void RotateFlip(int mode, const CRectD& rect) override;
    void AddLegacyAnnotationFields(CArray<WORD>& fields, BYTE legacyKind) override;
    const WORD* GetAnnotationFieldIds() const override;

    // ft2: the shoelace area of the outline.
    double GetFloorArea() const;
    void SetWalls(const CObArray& walls);
    void SetWallsFrom(CFloorPlanRoom* other);
    void RebuildOutline();
    BOOL HasWall(const CFloorPlanWall* wall) const;
    // Every wall of one room is among the walls of the other.
    BOOL SharesWallSet(const CFloorPlanRoom* other) const;
    void AddDefaultAnnotation();
    // Takes obj off the automatic and the assigned lists; TRUE when it was on one.
    BOOL RemoveEquipment(CProjectDispObj* obj);
    bool Differs(const CFloorPlanRoom* other) const;

    BYTE m_bCalculateLoad = 1;
    CString m_strZone;
    CPsychrometricData m_RoomAir[2];
    int m_nLevel = kFloorPlanUnsetLevel;
    CFloorPlanWallArray m_WallArray;            // not owned, chain order
    CFloorPlanEquipmentArray m_EquipmentArray;  // not owned
    CASHRAECLTDDataRoom m_ASHRAECLTDData;
    CManualJDataRoom m_ManualJData;
    CPointDArray m_Outline;                     // in, one vertex per wall, derived
    CFloorPlanEquipmentArray m_AutoEquipmentArray;  // not owned, not stored

private:
    void CopyRoom(const CFloorPlanRoom& o);
};

using CFloorPlanRoomArray = CTypedPtrArray<CObArray, CFloorPlanRoom*>;
