// The base of the floor-plan kinds (walls, rooms, doors, windows, skylights).
//
// A floor plan is drawn in real dimensions: every coordinate and length is a
// double in inches (y downwards, areas in square feet) and reaches the view
// multiplied by the project's floor-plan zoom. Everything the view sees
// (bounds, handles, display primitives, hit tests) is in drawing units;
// everything stored is in inches. A door or window hangs on a wall through a
// physical connection: the wall is its host.
//
// The object draws from a list of display primitives rebuilt from the current
// geometry and zoom before every paint; the list is never stored or copied.
//
// Stored form (class id 0x2000, version 0): the placed-object part, nothing
// of its own. Each kind follows with its own part under its own class id.
#pragma once

#include "floorplan/CFloorPlanProject.h"
#include "model/display/CProjectDispObj.h"
#include "model/draw/CDispObj.h"
#include "model/draw/StandardCursor.h"
#include "platform/CStringArray.h"

class CAnnotationLineWriter;
class CFloorPlanWall;

// Annotation field ids of the floor plan.
enum : WORD { kFieldIdentification = 2, kFieldLoadData = 14, kFieldDimensions = 15 };

// The property sheets of the floor plan belong to the user interface, which
// installs a runner at start-up; the runner picks the sheet by the object's
// class and answers whether it ended with OK. Without one (tests, tools)
// nothing is edited and inserted objects are accepted as placed.
using FloorPlanSheetRunner = BOOL (*)(CFloorPlanObj* obj, CProjectDispObjArray* selection, CWnd* parent,
                                      DWORD flags);
void SetFloorPlanSheetRunner(FloorPlanSheetRunner runner);
FloorPlanSheetRunner GetFloorPlanSheetRunner();
// The flags of a sheet opened for a newly inserted object.
constexpr DWORD kFloorPlanInsertSheetFlags = 11;

class CFloorPlanObj : public CProjectDispObj {
    DECLARE_DYNAMIC(CFloorPlanObj)

public:
    static constexpr WORD ClassId = 0x2000;
    static constexpr WORD CurrentVersion = 0;

    explicit CFloorPlanObj(CProjectServices* project = nullptr);
    CFloorPlanObj(const CFloorPlanObj& other);
    CFloorPlanObj& operator=(const CFloorPlanObj&) = delete;
    ~CFloorPlanObj() override;

    // --- overrides of the placed object ------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CRectD GetBounds() override;
    CRectD GetDrawBounds(BOOL withoutAnnotations) override;
    void Draw(CMyDC* dc) override;
    void MoveBy(const CSizeD& delta) override;
    void Offset(const CSizeD& delta) override;
    void Invalidate() override;
    void PushUndoModify() override;
    // Runs the object's sheet over the selection, or over this object alone.
    BOOL EditProperties(CProjectDispObjArray* selection, CWnd* parent, DWORD flags) override;

    // --- floor-plan operations -------------------------------------------------
    virtual CFloorPlanObj* Clone() const;
    // Copies src into this when it is of this object's class; null otherwise.
    virtual CFloorPlanObj* CopyFrom(const CProjectDispObj* src);
    virtual void RebuildDisplayObjects() {}
    // Inches, normalized.
    virtual CRectD GetModelBounds() const { return CRectD(); }
    virtual void OffsetModel(const CSizeD& delta) {}
    // rect in drawing units; mode as ApplyOrientationOpToPoint.
    virtual void RotateFlip(int mode, const CRectD& rect) {}
    // Drawing units.
    virtual double GetLineWidth() const { return 0.0; }
    virtual double GetBoundsMargin() const;
    // The annotation fields an oldest-version annotation of this object shows.
    BOOL IsFloorPlanObject() override { return TRUE; }
    void AddLegacyAnnotationFields(CArray<WORD>& fields, BYTE legacyKind) override { fields.Add(kFieldIdentification); }
    // Ended by 0xFFFF.
    virtual const WORD* GetAnnotationFieldIds() const;
    // Writes one field of the object's annotation: "Identification" as a
    // line of text; fields the kind does not show add nothing.
    void AddAnnotationField(WORD field, CAnnotationLineWriter& writer) override;
    // Base: TRUE. Doors, windows and skylights open their sheet in insert mode.
    virtual BOOL ConfirmInsert() { return TRUE; }

    // --- helpers the kinds share -------------------------------------------------
    void DeleteDisplayObjects()
    {
        m_DisplayObjects.DeleteAll();
        m_DisplaySolid.RemoveAll();
    }
    // Takes ownership; a primitive that is not solid is drawn dashed and thin.
    void AddDisplayObject(CDispObj* prim, bool solid);
    bool IsDisplayObjectSolid(INT_PTR i) const { return i >= m_DisplaySolid.GetSize() || m_DisplaySolid[i] != 0; }
    const CDispObjArray& GetDisplayObjects() const { return m_DisplayObjects; }
    // ArrangeContents of this object, then of its host, the host's host ...
    void ArrangeWithHosts();
    // point in drawing units.
    void MoveTopLeftTo(const CPointD& point);
    void SetModifiedAndInvalidate();
    bool Differs(const CFloorPlanObj* other) const;

    CFloorPlanProject* GetFloorPlanProject() const;
    double Zoom(double inches) const;
    double Unzoom(double drawing) const;
    CPointD ZoomPoint(const CPointD& p) const;
    CPointD UnzoomPoint(const CPointD& p) const;
    CRectD ZoomRect(const CRectD& r) const;
    CRectD UnzoomRect(const CRectD& r) const;
    CPointD SnapPoint(const CPointD& p) const;
    CFloorPlanObj* GetHost() const;
    void ApplyRotateFlip(int mode, const CRectD& drawRect, CPointD& point) const;

protected:
    // The object of the drawing-unit rectangle test shared by walls, doors and
    // windows; defined with the wall.
    friend class CFloorPlanWall;
    CDispObjArray m_DisplayObjects;
    CArray<BYTE> m_DisplaySolid;
};

using CFloorPlanObjArray = CTypedPtrArray<CObArray, CFloorPlanObj*>;

// A new floor-plan object of the kind a stored class code names (0x2001 room,
// 0x2002 window, 0x2003 door, 0x2004 wall, 0x2005 skylight) with its project
// defaults, for the project's object factory; null for any other code.
CFloorPlanObj* CreateFloorPlanObject(WORD classCode, CProjectServices* project);

// Loading the projects' floor-plan objects: the shared handle move and segment
// hit test of walls, doors and windows.
int FloorPlanMoveSegmentHandle(CFloorPlanObj* obj, CPointD& start, CPointD& end, int handle, const CPointD& point,
                               bool clampToHost);
BOOL FloorPlanSegmentIntersects(CFloorPlanObj* obj, const CPointD& start, const CPointD& end, const CRectD& rect);
// A drawing-unit coordinate in whole thousandths, held within the range of an
// int so that a far-off coordinate from a damaged file cannot overflow.
int ToThousandths(double v);
// Whether the normalized rectangle rect lies in or touches the polygon (integer
// vertices, alternate filling); true when the polygon cannot be formed.
bool RectTouchesPolygon(const CRect& rect, const CArray<CPoint>& polygon);
