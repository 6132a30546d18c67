// One straight wall segment of the floor plan. Walls are the skeleton of the
// plan: rooms are traced from closed chains of them, doors and windows hang
// on them and are kept on the wall's line whenever it moves, and the wall
// draws itself with gaps where its openings are.
//
// Stored form (class id 0x2004):
//   version 5: start, end (two doubles each), virtual flag (byte), height,
//              height below grade, level (int), the CLTD record, the Manual J
//              record.
//   version 4: start, end, virtual, CLTD construction, height, height below
//              grade, CLTD U, CLTD R, CLTD mass, level.
//   version 3: as 4 with the old mass byte (1-3) instead of the mass class.
//   version 2: as 3 without the virtual flag.
//   version 1: as 2 without the level.
//   version 0: as 1 without the CLTD R (taken as 1/U).
// The derived length and areas and the exterior flag are not stored.
#pragma once

#include "floorplan/CASHRAECLTDData.h"
#include "floorplan/CFloorPlanObj.h"
#include "floorplan/CManualJData.h"

class CFloorPlanWall : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanWall)

public:
    static constexpr WORD ClassId = 0x2004;
    static constexpr WORD CurrentVersion = 5;

    explicit CFloorPlanWall(CProjectServices* project = nullptr);
    CFloorPlanWall(CProjectServices* project, const CPointD& start, const CPointD& end);
    CFloorPlanWall(const CFloorPlanWall& other);
    ~CFloorPlanWall() override = default;

    // --- placed object ------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CString GetTypeName() override { return "Wall"; }
    CString GetFullTypeName() override;
    CString GetTypeAbbreviation() override;
    int GetHandleCount() override { return 2; }
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override { return GetStandardCursor(StandardCursor::SizeAll); }
    int MoveHandleTo(int handle, const CPointD& point) override;
    BOOL Intersects(const CRectD& rect) override;
    void ArrangeContents() override;
    void Calculate() override;
    void UpdateCostData() override {}

    // --- floor-plan object ----------------------------------------------------
    CFloorPlanObj* Clone() const override { return new CFloorPlanWall(*this); }
    CFloorPlanObj* CopyFrom(const CProjectDispObj* src) override;
    void RebuildDisplayObjects() override;
    CRectD GetModelBounds() const override;
    void OffsetModel(const CSizeD& delta) override;
    void RotateFlip(int mode, const CRectD& rect) override;
    double GetLineWidth() const override;
    void AddLegacyAnnotationFields(CArray<WORD>& fields, BYTE legacyKind) override;
    const WORD* GetAnnotationFieldIds() const override;
    // Field "Dimensions": the horizontal extent of the wall as a length.
    void AddAnnotationField(WORD field, CAnnotationLineWriter& writer) override;

    // --- wall -------------------------------------------------------------------
    // Merges other, which meets this wall at shared, into this one: this wall's
    // shared end moves to other's far end, other's openings move over and
    // other leaves the project.
    virtual void JoinWall(CFloorPlanWall* other, const CPointD& shared);
    // Cuts the wall in two at point; the second half is appended to the
    // project's walls. Nothing at either end.
    virtual void SplitAt(const CPointD& point);

    void SetStart(const CPointD& p);
    void SetEnd(const CPointD& p);
    void SetExterior(BOOL exterior);
    void SetLevel(int level);
    BOOL IsDegenerate() const;
    // Degrees counter-clockwise on the screen from +x, in [0, 360).
    double GetAngleFromStart() const;
    double GetAngleFromEnd() const;
    double GetAngleAt(const CPointD& point) const;
    double GetAzimuth(BOOL fromStart) const;
    bool Differs(const CFloorPlanWall* other) const;
    bool DiffersInData(const CFloorPlanWall* other) const;

    const CPointD& GetStart() const { return m_ptStart; }
    const CPointD& GetEnd() const { return m_ptEnd; }
    bool IsExterior() const { return m_bExterior != 0; }
    int GetLevel() const { return m_nLevel; }

    CPointD m_ptStart{kFloorPlanUnset, kFloorPlanUnset};
    CPointD m_ptEnd{kFloorPlanUnset, kFloorPlanUnset};
    BYTE m_bVirtual = 0;
    double m_dHeight = 96.0;
    double m_dHeightBelowGrade = 0.0;
    int m_nLevel = kFloorPlanUnsetLevel;
    CASHRAECLTDDataWall m_ASHRAECLTDData;
    CManualJDataWall m_ManualJData;
    double m_dLength = 0.0;           // in, derived
    double m_dArea = 0.0;             // ft2, derived
    double m_dAreaBelowGrade = 0.0;   // ft2, derived
    BYTE m_bExterior = 1;
};

using CFloorPlanWallArray = CTypedPtrArray<CObArray, CFloorPlanWall*>;

// Points equal for the wall's layout rules: within 0.1 in in both coordinates.
inline bool FloorPlanPointsEqual(const CPointD& a, const CPointD& b)
{
    return a.IsNear(b, 0.1);
}
