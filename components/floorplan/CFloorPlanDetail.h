// A floor-plan detail marks a region of the floor plan and shows it enlarged
// elsewhere: the detail itself is the marker (a section line for a side view,
// a dashed box for a top view) and owns one part, the detail drawing (part
// code 13), a gridded rectangle scaled by the detail's zoom on which the user
// draws what the detail shows. Pipes pass from the drawing into the detail
// through pairs of connect points (2k on the marker, 2k + 1 on the drawing)
// that carry one name. The detail takes part in no report.
//
// Lengths of the local frame are drawing units before the component's scale
// and the floor-plan zoom, with the origin at the top-left corner of the
// unturned rectangle, x to the right and y downwards.
//
// Stored form (class id 0x1078, version 0), after the CComponent part: view
// kind (BYTE), zoom, In, Out and Other pairs in use (BYTEs), width, height,
// depth, the 105 pair names, then for each of the 210 connect points its
// side (BYTE) and offset.
#pragma once

#include "model/component/CComponent.h"
#include "model/component/IFloorPlanDetailPoints.h"

class CFloorPlanDetail : public CComponent, public IFloorPlanDetailPoints {
    DECLARE_DYNAMIC(CFloorPlanDetail)

public:
    static constexpr WORD ClassId = 0x1078;
    static constexpr WORD CurrentVersion = 0;
    static constexpr int kPointCount = 210;
    static constexpr int kPairCount = kPointCount / 2;
    static constexpr BYTE Part_Drawing = 13;
    // Sides of the unturned rectangle a connect point sits on.
    enum : BYTE { Side_Left = 1, Side_Right = 2, Side_Top = 3, Side_Bottom = 4, Side_Unplaced = 255 };

    explicit CFloorPlanDetail(CProjectServices* project = nullptr);
    CFloorPlanDetail(CProjectServices* project, BYTE topView, double width, double height);
    CFloorPlanDetail(const CFloorPlanDetail& other);
    CFloorPlanDetail& operator=(const CFloorPlanDetail& other);
    BOOL operator!=(const CFloorPlanDetail& other) const;

    // --- connect-point pairs ---------------------------------------------------------
    // The even index of every pair of a group, ended by -1.
    static const int* GetInPairs();
    static const int* GetOutPairs();
    static const int* GetOtherPairs();
    static int CountListEntries(const int* list);
    static int FindListIndex(int value, const int* list);
    // 1-based position of the point's pair in its group; 0 for no pair.
    int GetPairNumber(int index) const;
    // "In", "Out", "Other" or "??".
    CString GetGroupWord(int index) const;
    // The pair's name, else the group word and the pair number.
    CString GetPairLabel(int index) const;
    // A letter run for a side view (A ... Z, AA, BB ...), the number for a top view.
    CString GetLabel();

    void SetPairName(int index, const CString& name);
    const CString& GetPairName(int pair) const { return m_PairNames[pair]; }
    // Each takes the count when it fits its group and returns the group's size.
    int SetInPairCount(int n);
    int SetOutPairCount(int n);
    int SetOtherPairCount(int n);
    void SetConnectPointPlacement(int index, BYTE side, double offset);
    BYTE GetConnectPointSide(int index) const { return IsPointIndex(index) ? m_Sides[index] : Side_Unplaced; }
    double GetConnectPointOffset(int index) const { return IsPointIndex(index) ? m_Offsets[index] : 0.0; }
    // After the zoom member changed: what is drawn on the detail drawing is
    // rescaled to the new zoom.
    void ApplyZoomChange(double previousZoom);

    // --- geometry ------------------------------------------------------------------------
    // The rectangle of the marker or of the detail drawing: local, or placed
    // on the drawing (scaled, turned, its top-left corner at the position).
    CRectD GetDrawnRect(const CComponent& drawn, BOOL local) const;
    // Where a connect point meets its edge, in the local frame; turned by the
    // orientation (about the position) unless unturned.
    CPointD GetConnectPointEdgePoint(const CComponent& drawn, int index, BOOL unturned) const;
    // A connector end on a detail point was dragged by delta.
    BOOL MoveConnectPointBy(CComponent& drawn, int index, const CSizeD& delta) override;
    // Gives an unplaced point of a pair in use its place by the pairs before it.
    void PlaceByDefault(const CComponent& drawn, int index);

    // --- overrides ---------------------------------------------------------------------
    CComponent* Clone() const override { return new CFloorPlanDetail(*this); }
    void CopyFrom(const CComponent& other) override;
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CString GetTypeName() override { return "Floor Plan Detail"; }
    CString GetTypeAbbreviation() override;
    CString GetIdentification(int unit = -1) override;
    BOOL GetAnnotationFieldLine(WORD code, CString& text) override;
    BOOL HasSingleIdentification() override { return TRUE; }
    BOOL IsDeletable() override { return FALSE; }
    BOOL IsMajorEquipment() override { return TRUE; }
    BOOL UsesAnnotationDisplayOption(short) override { return FALSE; }
    int GetConnectionCount() override { return kPointCount; }
    void NameConnectPoint(int index) override;
    WORD GetShapeId(const CComponent&) override { return SHAPE_BUILT_AT_RUN_TIME; }
    void AddMissingParts(CInsertNextArray& steps) override;
    void PrepareCalculation() override;
    CComponentMaster* CreatePartMaster(const CComponent& part) override;
    int GetHandleCountFor(const CComponent& drawn) override;
    CPointD GetHandleFor(const CComponent& drawn, int handle) override;
    HCURSOR GetHandleCursorFor(const CComponent& drawn, int handle) override;
    int MoveHandleFor(CComponent& drawn, int handle, const CPointD& pt) override;

    BOOL m_bTopView = FALSE;  // FALSE: side view
    double m_dZoom = 2.0;     // enlargement of the detail drawing, 1 to 20
    BYTE m_nInPairs = 0, m_nOutPairs = 0, m_nOtherPairs = 0;
    double m_dWidth = 96.0;   // of marker and drawing
    double m_dHeight = 96.0;  // of the drawing and of a top-view marker
    double m_dDepth = 24.0;   // of a side-view marker

private:
    static BOOL IsPointIndex(int index) { return index >= 0 && index < kPointCount; }
    void InitConnectPoints();
    // The height of the drawn rectangle: H' of the marker or the drawing.
    double DrawnHeight(const CComponent& drawn) const;
    // The other component of the detail (the drawing for the marker).
    CComponent* Counterpart(const CComponent& drawn);
    // Removes the project's floor-plan zoom from a length.
    double RemoveZoom(double length) const;
    double ApplyFloorPlanZoom(double length) const;
    // The k-th pair in use (from 0), In pairs first; -1 beyond the last.
    int PairInUse(int k) const;

    CString m_PairNames[kPairCount];
    BYTE m_Sides[kPointCount];
    double m_Offsets[kPointCount];
};

// Lets project files and commands make floor-plan details by their type code.
BOOL RegisterFloorPlanDetailKind();
