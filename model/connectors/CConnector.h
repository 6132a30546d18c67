// The common base of every line that joins two components on a drawing: the
// pipe kinds, the duct and the control-wiring kinds. It owns the polyline (in
// drawing inches, y growing downwards), the attachment of each end to a
// connect point, one small record per design scenario with the flow direction
// the user set and the flow state the project's flow pass found, and the
// display options the kinds switch on or off.
//
// A plain CConnector (not a kind) exists only as the mirror copy a controls
// viewport makes of a connector it shows; it answers its identity, medium and
// scale from its master.
//
// Stored form (class id 0x210), after the CEquipment part:
//   version 7: start index, end index (project serial indexes, -1 none), start
//              connection, end connection, override flag, override colour,
//              solid-lines flag, any-angle flag, one flow-direction byte per
//              project scenario, point count, points (two doubles each),
//              viewport-copy flag, master index
//   version 6: the same (6 added the any-angle flag, 7 changed nothing the
//              reader must know)
//   version 5: no any-angle flag
//   version 4: no viewport-copy flag or master
//   version 3: no override colour or solid-lines flag
//   version 2: points as two 32-bit integers in hundredths of an inch
//   version 1: as 2 with a single flow-direction byte for the first two
//              scenarios
#pragma once

#include "model/annotations/CAnnotationConnector.h"
#include "model/connectors/CConnectorRenderData.h"
#include "model/display/CConnectPoint.h"
#include "model/equipment/CEquipment.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

#include <vector>

class CComponent;
class CMyDC;

// The words for a flow-direction setting of a connector: "Automatic", "Dual",
// "None", or for a fixed direction the way it runs on the drawing ("Flow Left
// to Right" ...); empty for an unknown code.
CString GetFlowDirectionText(BYTE code, const CConnector& connector);

// Reference-label field codes: the label at the start or end whose connect
// point faces sideways, and the same facing up or down.
enum : WORD {
    ConnectorField_ReferenceStartSide = 614,
    ConnectorField_ReferenceEndSide = 615,
    ConnectorField_ReferenceStartUpDown = 616,
    ConnectorField_ReferenceEndUpDown = 617,
};

// Flow direction the user sets, per scenario.
enum : BYTE {
    FlowDirection_Automatic = 0,
    FlowDirection_Forward = 1,   // start to end
    FlowDirection_Backward = 2,  // end to start
    FlowDirection_Dual = 3,
    FlowDirection_None = 4,
};

// Flow state the project's flow pass finds, per scenario.
enum : BYTE {
    FlowState_Unknown = 0,
    FlowState_Forward = 1,
    FlowState_Backward = 2,
    FlowState_Dual = 3,
    FlowState_None = 4,
    FlowState_Conflict = 5,
};

// Sizes a kind's own per-scenario records to n, giving new records their
// defaults and keeping the existing ones.
template <class RECORD>
void ResizeRecords(CMyArray<RECORD>& records, INT_PTR n)
{
    const INT_PTR old = records.GetSize();
    records.SetSize(n);
    for (INT_PTR i = old; i < n; ++i)
        records[i] = RECORD{};
}

// Keeps a per-scenario record array in step with the project's scenario
// list: (-1, i) removes record i, (-2, i) inserts a fresh record at i, (-3, i,
// j) inserts at i a copy of record j, (-4, i, j) moves record i to j. Any
// other entry is skipped by itself; indexes out of range do nothing.
template <class RECORD>
void ApplyRecordEdits(CMyArray<RECORD>& records, const CArray<int>& ops)
{
    INT_PTR k = 0;
    const INT_PTR n = ops.GetSize();
    auto valid = [&](int i, bool inserting) { return i >= 0 && i <= records.GetSize() - (inserting ? 0 : 1); };
    while (k < n) {
        const int op = ops[k];
        if (op == -1 && k + 1 < n) {
            if (valid(ops[k + 1], false))
                records.RemoveAt(ops[k + 1]);
            k += 2;
        } else if (op == -2 && k + 1 < n) {
            if (valid(ops[k + 1], true))
                records.InsertAt(ops[k + 1], RECORD{});
            k += 2;
        } else if ((op == -3 || op == -4) && k + 2 < n) {
            const int i = ops[k + 1], j = ops[k + 2];
            if (op == -3 && valid(i, true) && valid(j, false)) {
                const RECORD copy = records[j];
                records.InsertAt(i, copy);
            } else if (op == -4 && valid(i, false)) {
                const RECORD moved = records[i];
                records.RemoveAt(i);
                if (valid(j, true))
                    records.InsertAt(j, moved);
                else
                    records.Add(moved);
            }
            k += 3;
        } else {
            ++k;
        }
    }
}

class CConnector : public CEquipment {
    DECLARE_DYNAMIC(CConnector)

public:
    static constexpr WORD ClassId = 0x210;
    static constexpr WORD CurrentVersion = 7;

    struct CScenarioData {
        BYTE m_nFlowDirection = FlowDirection_Automatic;
        BYTE m_nFlowState = FlowState_Unknown;
    };

    explicit CConnector(CProjectServices* project = nullptr);
    CConnector(const CConnector& other);
    // Starts a new line at a connect point of start.
    CConnector(CProjectServices* project, CProjectDispObj* start, int connection);
    CConnector& operator=(const CConnector&) = delete;
    ~CConnector() override;

    // --- attachment --------------------------------------------------------
    int SetStart(CProjectDispObj* obj, int connection, BOOL tidy);
    int SetEnd(CProjectDispObj* obj, int connection, BOOL tidy);
    void SetEnds(CProjectDispObj* start, int startConnection, CProjectDispObj* end, int endConnection);
    void Detach();
    void SetMaster(CConnector* master);
    void MarkViewportCopy() { m_bViewportCopy = TRUE; }

    CProjectDispObj* GetStartObject() const { return m_pStartObject; }
    CProjectDispObj* GetEndObject() const { return m_pEndObject; }
    int GetStartConnection() const { return m_nStartConnection; }
    int GetEndConnection() const { return m_nEndConnection; }
    CConnector* GetMaster() const { return m_pMaster; }
    BOOL IsViewportCopy() const { return m_bViewportCopy != 0; }

    BOOL IsStartAttachedTo(const CProjectDispObj* obj, int connection) const;
    BOOL IsEndAttachedTo(const CProjectDispObj* obj, int connection) const;
    BOOL IsAttachedTo(const CProjectDispObj* obj, int connection) const;

    // --- geometry ------------------------------------------------------------
    CPointDArray& GetPoints() { return m_PointArray; }
    const CPointDArray& GetPoints() const { return m_PointArray; }
    int GetPointCount() const { return static_cast<int>(m_PointArray.GetSize()); }
    // Negative indexes count from the end; any index is clamped into the line.
    CPointD GetPointAt(int i) const;
    CPointD GetEndPointAt(const CProjectDispObj* obj) const;
    CPointD GetSegmentMidpoint(int i) const;
    BOOL IsTwoPointLine() const { return m_PointArray.GetSize() == 2; }
    BOOL IsOnFloorPlan() const;
    double GetUnitLength() const;
    double GetStubLength() const { return 4.0 * GetUnitLength(); }
    double GetMinSegmentLength() const;
    double GetHalfExtent() const;
    // The level change of a segment on the floor plan; 0 elsewhere.
    int GetLevelChange(const CPointD& p1, const CPointD& p2) const;
    BOOL IsRiserSegment(int i) const;
    // The segment at the end attached to obj crosses from one level band of
    // the floor plan into another; only lines between two floor-plan symbols
    // have level bands.
    BOOL EndSegmentSpansLevels(const CProjectDispObj* obj) const;
    // The segment that ends at point i.
    BOOL IsSegmentVertical(int i) const;
    BOOL IsMostlyVertical() const;
    BOOL AreEndsLevel() const;
    BOOL IsStartMovable() const;
    BOOL IsEndMovable() const;
    double GetTotalLength();
    int CountBends(double angle) const;
    // 1 left, 2 right, 3 top, 4 bottom: the side of obj the attached end leaves.
    int GetConnectionSide(const CProjectDispObj* obj, int connection) const;

    // --- hit testing -------------------------------------------------------------
    // The 1-based number of the first segment whose band the rectangle
    // touches; 0 for none.
    int HitTestSegment(const CRectD& rect);
    int HitTestSegmentAt(const CPointD& point);
    BOOL HitsSegment(const CRectD& rect, const CPointD& p1, const CPointD& p2);

    // --- render data -----------------------------------------------------------------
    // Lays out the straight pieces to draw, with a gap of one stub length on
    // each side of a crossing where this line is the more horizontal one.
    void RebuildRenderData();
    const CArray<CConnectorRenderData>& GetRenderData() const { return m_RenderDataArray; }
    const CArray<CConnectorArrowRenderData>& GetArrowRenderData() const { return m_ArrowRenderDataArray; }
    const CMyPtrArray<CConnectorMultipleWiresIndicatorRenderData>& GetWireIndicators() const
    {
        return m_WiresIndicatorArray;
    }
    // The points with every listed crossing inserted along its segment
    // (risers excepted): arrows and wire marks keep clear of the jumps.
    void GetCrossingSplitPoints(CPointDArray& points);
    // Drops the kept crossings (the line moved, or a neighbour did).
    void InvalidateCrossings() { m_bCrossingsValid = FALSE; }

    // --- routing ---------------------------------------------------------------
    void Route(BOOL dragDetails);
    void PlaceStart(const CPointD& a);
    void PlaceEnd(const CPointD& a);
    // Height of one floor-plan level band, drawing inches (0 without a project).
    double LevelHeight() const;
    int AddPoint(const CPointD& p);
    void InsertPoint(int index, const CPointD& p);
    void Reverse();

    // --- editing ----------------------------------------------------------------
    // Removes short jogs and collinear points, adds the stubs that make the
    // line leave each component in its connect point's direction and puts the
    // segments back at right angles; moved is the object the user is moving.
    // Answers the number of points left.
    int TidyPath(CProjectDispObj* moved);
    // Adds a bend while the user draws by clicks.
    void ExtendTo(const CPointD& p);
    // Removes the end point at the end attached to (obj, connection).
    void DropEndPoint(const CProjectDispObj* obj, int connection);
    // Adds the connect point's position beyond the end attached to it.
    void ExtendToConnectPoint(CProjectDispObj* obj, int connection);
    // The two halves of a line cut where a component is dropped on it; side
    // is the side (1 left, 2 right, 3 top, 4 bottom) of the new component's
    // connect point the cut end goes to.
    void CutAfter(int index, int side);
    void CutBefore(int index, int side);
    // Absorbs other, which meets this line at shared (null: two free ends);
    // the project removes other. A line of the same kind first adds its
    // entered length and its user fittings to this one's.
    virtual void JoinWith(CConnector* other, CProjectDispObj* shared);
    // Cuts the line where inserted was dropped on the segment that ends at
    // point (1 ... count - 1): this line keeps the part before and ends at
    // connection first of inserted, the returned new line (not yet in the
    // project; the caller adds it) starts at connection second and keeps the
    // former end. The entered length and user fittings stay with this line.
    // Null for a line of no kind or a point outside the line.
    virtual CProjectDispObj* Split(int point, CComponent* inserted, int firstConnection, int secondConnection);
    // A new tee of the line's kind (the caller owns it), drawn as a floor-plan
    // symbol when the line is on the floor plan; a viewport copy asks its
    // master. Null when the tee kind is not registered.
    virtual CComponent* CreateTee();
    // A copy of this line with no entered length and no user fittings: the
    // new part of a split.
    CConnector* CreateSplitPart() const;
    // Adds the entered length and user fittings of a line of the same kind;
    // a line whose fitting method is the fitting factor takes the other's
    // method and counts instead. Lines of other kinds add nothing.
    void AddJoinedValues(CConnector& other);
    void RotateFlip(BYTE mode, const CRectD& bounds);
    void ScaleXY(double sx, double sy);
    BOOL DragStartObject();
    BOOL DragEndObject();

    // --- floor-plan details and riser handles (CConnectorDrag.cpp) -------------------
    // Slides the connect point of a floor-plan detail (the detail itself or
    // its drawing) at the start / end onto the line's end point.
    BOOL DragStartDetail();
    BOOL DragEndDetail();

    // --- handles (segments, or vertices in any-angle mode, then riser points) ---
    int GetHandleCount() override;
    CPointD GetHandle(int handle) override;
    COLORREF GetHandleColor(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int MoveHandleTo(int handle, const CPointD& pt) override;
    BOOL IsVertexHandle(int handle) const;
    CPointD GetDragAnchor(int handle) const;

    // --- scenario records ---------------------------------------------------------
    CMyArray<CScenarioData>& GetScenarioData() { return m_ScenarioDataArray; }
    const CMyArray<CScenarioData>& GetScenarioData() const { return m_ScenarioDataArray; }
    int GetScenarioRecordCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    // The flow state of a scenario; 0 (not determined) for a scenario without
    // a record.
    BYTE GetFlowState(int scenario) const;
    BYTE GetFlowDirection(int scenario) const;
    void SetAllFlowDirections(BYTE code);
    BOOL AnyFixedFlowDirection() const;
    void ResetDictatedFlowDirections();
    void MergeFlowState(int scenario, BYTE code, BYTE current);
    BOOL AnyFlowDirectionIs(BYTE code) const;
    BOOL AnyFlowStateIs(BYTE code) const;
    BOOL AllFlowStatesAre(BYTE code) const;
    BOOL FlowStatesAllEqual(BYTE a, BYTE b) const;
    // Sizes the records to the project's scenario count (new ones zero).
    void SyncScenarioRecords();

    // --- drawing ---------------------------------------------------------------
    // Colour and line style of the outermost master.
    COLORREF GetDrawColor();
    BYTE GetLineStyleCode(BOOL printing);
    // The colour the pen takes: the draw colour after the installation status
    // and the project's colour mode.
    COLORREF GetPenColor();
    // The integer mean of each colour component; black for an empty list.
    static COLORREF AverageColor(const CArray<COLORREF>& colours);
    void Draw(CMyDC* dc) override;
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override;
    void Invalidate() override;
    BOOL IsNearLastPoint(const CPointD& point);
    // Both ends on the floor plan: labels take the floor-plan text styles.
    BOOL IsAlternateSize() const;

    // --- labels ------------------------------------------------------------------
    void UpdateReferenceLabels();
    CAnnotationConnector* GetReferenceLabel(int end) const
    {
        return end == 0 || end == 1 ? m_pReferenceAnnotation[end] : nullptr;
    }
    CAnnotationConnectorArray& GetAnnotations() { return m_AnnotationArray; }
    void RebuildAnnotationTexts();
    void RecalcAnnotationExtents();
    // The project's labels hung on this line move with it.
    void UpdateAttachedAnnotations();
    BOOL SupportsAnnotationField(WORD code) override;
    BOOL GetAnnotationFieldLine(WORD code, CString& text) override;

    // --- what the kinds hand out (CConnectorOutput.cpp, from each kind's table) ---
    const WORD* GetAnnotationFields() override;
    void AddAnnotationFields(CMyArray<WORD>& fields, BYTE group) override;
    void UpdateCostData() override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    void AddToEquipmentSchedule(CEquipmentSchedule* schedule) override;
    void FillEquipmentSchedulePage(CEquipmentSchedulePage* page) override;
    void AddToDetailedReport(CDetailedReport* report) override;
    void WriteDetailedReport(CDetailedReportSection* section) override;
    void SetProject(CProjectServices* project) override;

    // --- display options ------------------------------------------------------
    BOOL m_bOverrideColor = FALSE;
    COLORREF m_OverrideColor = 0;
    BOOL m_bSolidLines = FALSE;
    BOOL m_bAllowAnyAngle = FALSE;
    BYTE m_bSingleLine = 1;
    BYTE m_bNoFlowColors = 0;
    BYTE m_bNoFlowLineStyles = 0;
    BYTE m_bFlowArrows = 1;
    BYTE m_bWireIndicators = 0;
    // Where a three-segment route bends: 0 half way, 1 a stub from the start,
    // 2 a stub from the end. Set by callers before routing; not stored.
    int m_nBendPosition = 0;
    BYTE m_bShowAsReference = 0;

    // --- copy and compare ----------------------------------------------------------
    void CopyFrom(const CConnector& other);
    // TRUE when different.
    BOOL Compare(const CConnector& other) const;

    // --- overrides --------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    CString GetIdentificationPrefix() override;
    CString GetTypeAbbreviation() override;
    CString GetTypeName() override;
    CString GetFullTypeName() override;
    CRectD GetBounds() override;
    // The points' rectangle inflated by the line's band (annotations are the
    // kinds' and are not added here).
    CRectD GetDrawBounds(BOOL withoutAnnotations) override;
    BOOL Intersects(const CRectD& rect) override;
    void Offset(const CSizeD& delta) override;
    void ScaleAbout(const CPointD& centre, const double& factor) override;
    void PushUndoModify() override;
    void CollectEquipment(CObArray& list) override;
    BYTE GetInstallationStatus() override;
    BOOL IsControlPointOptionApplicable() override { return TRUE; }
    // The direction the user (or the flow pass) set: the graph starts from it.
    BYTE GetConnectorFlowCode(int scenario) override { return GetFlowDirection(scenario); }
    CProjectDispObj* GetConnectorEnd(BOOL start) override { return start ? m_pStartObject : m_pEndObject; }
    int GetConnectorEndPoint(BOOL start) override { return start ? m_nStartConnection : m_nEndConnection; }

    // --- operations of the connector kinds --------------------------------------
    virtual CConnector* CreateCopy() const { return new CConnector(*this); }
    virtual CProjectDispObj* CopyProperties(const CEquipment* other);
    virtual BYTE GetMediumType();
    virtual BYTE GetWireCount() { return 0; }
    // The callouts the kind places along the line (CConnectorOutput.cpp).
    virtual void CreateAnnotations();
    // 1: nothing answered; otherwise the answer is written through value (its
    // type chosen by the update code) and its status word returned.
    virtual int QueryValue(void* value, DWORD updateCode, int scenario, CProjectDispObj* requester, int connection)
    {
        return 1;
    }
    virtual COLORREF GetWarningColor();
    virtual BYTE GetWarningState(BOOL printing);
    // The drawing scale of the line; hides the placed object's own scale.
    virtual double GetScale() const;
    // Room for the kind's own callouts around the line.
    virtual double GetExtraMargin();
    virtual void Refresh();
    // The drawn length of each segment in feet at the object's scale; kinds
    // append their extra lengths.
    virtual void GetSegmentLengths(CArray<double>& lengths);

    BYTE QueryFlag(DWORD updateCode, int scenario, CProjectDispObj* requester, int connection);

protected:
    // The records considered by the flow queries: all, or the current one
    // when the project shows only its current scenario.
    template <class F>
    BOOL AnyConsidered(F&& test) const;
    void ReadPoints(CArchive& ar, WORD version);
    CPointD ConnectPointPosition(CProjectDispObj* obj, int connection) const;
    BYTE ConnectPointDirection(CProjectDispObj* obj, int connection) const;
    void InvalidateObject(CProjectDispObj* obj);

    CMyArray<CScenarioData> m_ScenarioDataArray;
    CProjectDispObj* m_pStartObject = nullptr;
    CProjectDispObj* m_pEndObject = nullptr;
    int m_nStartConnection = -1;
    int m_nEndConnection = -1;
    CPointDArray m_PointArray;
    BOOL m_bViewportCopy = FALSE;
    CConnector* m_pMaster = nullptr;
    CArray<CConnectorRenderData> m_RenderDataArray;
    CArray<CConnectorArrowRenderData> m_ArrowRenderDataArray;
    CMyPtrArray<CConnectorMultipleWiresIndicatorRenderData> m_WiresIndicatorArray;
    CAnnotationConnectorArray m_AnnotationArray;
    // Labels at the start (0) and the end (1) while shown as a reference,
    // with what each names at the far side of its connect point.
    CAnnotationConnector* m_pReferenceAnnotation[2] = {nullptr, nullptr};
    CObArray m_ReferenceComponentArray[2];
    CArray<int> m_ReferenceConnectionArray[2];

private:
    // --- floor-plan details and riser handles (CConnectorDrag.cpp) -------------------
    BOOL DragDetail(CProjectDispObj* obj, int connection, const CPointD& linePoint);
    // Drags a riser handle standing for point i by dy; answers the handle
    // that stands for the dragged point afterwards.
    int MoveRiserHandle(int handle, int i, double dy);
    // The end object or floor-plan detail at an end follows the line, and
    // the project re-routes it.
    void DragEndsAlong(BOOL start, BOOL end);

    const std::vector<CConnectorIntersectDataArray>& GetCrossings();
    const CConnector* Outermost() const;
    void RebuildArrows(const CPointDArray& split);
    void RebuildWireIndicators(const CPointDArray& split);
    void DeleteReferenceLabels();
    // The scenarios the drawing looks at: all records, or the current one
    // alone when the project shows a single scenario.
    std::vector<int> GetConsideredScenarios(int records);
    // The text of a callout field of the kind's table; FALSE for a field the
    // table does not know.
    BOOL WriteKindAnnotationField(WORD code, CString& text);
    void ClearRenderData();

    // Crossings per segment, kept while the polyline and the project's
    // layout revision stay the same: redrawing does not search them again.
    std::vector<CConnectorIntersectDataArray> m_Crossings;
    CPointDArray m_CrossingPoints;
    DWORD m_nCrossingRevision = 0;
    BOOL m_bCrossingsValid = FALSE;
};
