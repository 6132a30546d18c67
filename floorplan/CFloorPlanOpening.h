// Openings of the floor plan: doors and windows, segments that lie on a wall
// (their host through a physical connection) and are kept on its line by the
// wall; and skylights, free rectangles over a room.
//
// Doors and windows share their geometry and editing in CFloorPlanOpening;
// each kind adds its load records, texts, colours and stored form.
//
// Stored forms:
//   CFloorPlanDoor 0x2003
//     version 2: start, end, height, the CLTD door record, the Manual J door
//                record.
//     version 1: start, end, CLTD type (byte), height, CLTD U, CLTD R.
//     version 0: as 1 without the CLTD R (taken as 1/U).
//   CFloorPlanWindow 0x2002
//     version 2: start, end, height, the CLTD and Manual J window records.
//     version 1: start, end, height, CLTD U, CLTD R, glass type (byte),
//                shading (byte), overhang (double).
//     version 0: as 1 without the CLTD R (taken as 1/U).
//   CFloorPlanSkylight 0x2005, version 0: centre, length, width, the Manual J
//                skylight record.
// Derived widths and areas are not stored.
#pragma once

#include "floorplan/CASHRAECLTDData.h"
#include "floorplan/CFloorPlanObj.h"
#include "floorplan/CManualJData.h"

class CFloorPlanOpening : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanOpening)

public:
    CFloorPlanOpening(CProjectServices* project, const CPointD& end, double height);
    CFloorPlanOpening(const CFloorPlanOpening& other);

    CString GetTypeAbbreviation() override;
    int GetHandleCount() override { return 2; }
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& point) override;
    BOOL Intersects(const CRectD& rect) override;
    void Calculate() override;
    void UpdateCostData() override {}

    void RebuildDisplayObjects() override;
    CRectD GetModelBounds() const override;
    void OffsetModel(const CSizeD& delta) override;
    void RotateFlip(int mode, const CRectD& rect) override;
    double GetLineWidth() const override { return Zoom(GetWidthInches()); }

    // Both points into the host's model rectangle; onto the line of a
    // horizontal or vertical wall.
    void ClampToHost(CFloorPlanObj* host);
    // The end placed width away from the start (along start to end, +x when
    // they coincide), clamped; when the wall ends too soon the start slides
    // back towards the wall start.
    void SetWidth(double width, CFloorPlanObj* host);
    void SetStart(const CPointD& p);
    void SetEnd(const CPointD& p);

    CPointD m_ptStart{0.0, 0.0};
    CPointD m_ptEnd{0.0, 0.0};
    double m_dHeight = 0.0;  // in
    double m_dWidth = 0.0;   // in, derived
    double m_dArea = 0.0;    // ft2, derived

protected:
    // Line width in inches, colour and identification prefix type code of the kind.
    virtual double GetWidthInches() const = 0;
    virtual COLORREF GetLineColour() const = 0;
    virtual WORD GetPrefixTypeCode() const = 0;
    virtual void SyncRecords(bool inputU) = 0;
    void CopyOpening(const CFloorPlanOpening& o);
    bool DiffersInGeometry(const CFloorPlanOpening* o) const;
    void SerializeOpeningPoints(CArchive& ar);
};

class CFloorPlanDoor : public CFloorPlanOpening {
    DECLARE_DYNAMIC(CFloorPlanDoor)

public:
    static constexpr WORD ClassId = 0x2003;
    static constexpr WORD CurrentVersion = 2;

    explicit CFloorPlanDoor(CProjectServices* project = nullptr);
    CFloorPlanDoor(const CFloorPlanDoor& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CString GetTypeName() override { return "Door"; }
    CFloorPlanObj* Clone() const override { return new CFloorPlanDoor(*this); }
    CFloorPlanObj* CopyFrom(const CProjectDispObj* src) override;
    BOOL ConfirmInsert() override;
    bool Differs(const CFloorPlanDoor* other) const;

    CASHRAECLTDDataDoor m_ASHRAECLTDData;
    CManualJDataDoor m_ManualJData;

protected:
    double GetWidthInches() const override { return 4.0; }
    COLORREF GetLineColour() const override { return RGB(128, 0, 0); }
    WORD GetPrefixTypeCode() const override { return 257; }
    void SyncRecords(bool inputU) override { m_ASHRAECLTDData.SyncUR(inputU); }
};

class CFloorPlanWindow : public CFloorPlanOpening {
    DECLARE_DYNAMIC(CFloorPlanWindow)

public:
    static constexpr WORD ClassId = 0x2002;
    static constexpr WORD CurrentVersion = 2;

    explicit CFloorPlanWindow(CProjectServices* project = nullptr);
    CFloorPlanWindow(const CFloorPlanWindow& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CString GetTypeName() override { return "Window"; }
    CFloorPlanObj* Clone() const override { return new CFloorPlanWindow(*this); }
    CFloorPlanObj* CopyFrom(const CProjectDispObj* src) override;
    // Sets both records' overhangs by whether the wall under the window lies
    // on the top level, then opens the sheet as a door does.
    BOOL ConfirmInsert() override;
    bool Differs(const CFloorPlanWindow* other) const;

    CASHRAECLTDDataWindow m_ASHRAECLTDData;
    CManualJDataWindow m_ManualJData;

protected:
    double GetWidthInches() const override { return 2.0; }
    COLORREF GetLineColour() const override { return RGB(255, 255, 0); }
    WORD GetPrefixTypeCode() const override { return 261; }
    void SyncRecords(bool inputU) override { m_ASHRAECLTDData.SyncUR(inputU); }
};

class CFloorPlanSkylight : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanSkylight)

public:
    static constexpr WORD ClassId = 0x2005;
    static constexpr WORD CurrentVersion = 0;

    explicit CFloorPlanSkylight(CProjectServices* project = nullptr);
    CFloorPlanSkylight(const CFloorPlanSkylight& other) = default;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CString GetTypeName() override { return "Skylight"; }
    CString GetTypeAbbreviation() override;
    int GetHandleCount() override { return 8; }
    CPointD GetHandle(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& point) override;
    BOOL Intersects(const CRectD& rect) override;
    void Calculate() override { m_dArea = m_dWidth * m_dLength / 144.0; }
    void UpdateCostData() override {}

    CFloorPlanObj* Clone() const override { return new CFloorPlanSkylight(*this); }
    CFloorPlanObj* CopyFrom(const CProjectDispObj* src) override;
    BOOL ConfirmInsert() override;
    void RebuildDisplayObjects() override;
    CRectD GetModelBounds() const override;
    void OffsetModel(const CSizeD& delta) override { m_ptCenter += delta; }
    void RotateFlip(int mode, const CRectD& rect) override;
    double GetLineWidth() const override { return Zoom(1.0); }
    bool Differs(const CFloorPlanSkylight* other) const;

    CPointD m_ptCenter{0.0, 0.0};
    double m_dLength = 24.0;  // in, along y
    double m_dWidth = 24.0;   // in, along x
    CManualJDataSkylight m_ManualJData;
    double m_dArea = 0.0;     // ft2, derived
};
