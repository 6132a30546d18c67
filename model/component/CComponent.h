// The base of every component kind of the schematic and of the plain parts
// that kinds attach to themselves. On top of the equipment it adds what makes
// an object a placed symbol with connect points: position and scales,
// orientation, the two symbol-variant flags (floor plan, top view), the owner
// of a part, the connect points, and the display objects, listed points,
// bounds and annotations rebuilt from the drawing master of its shape id.
//
// Stored form (class id 0x1000), after the CEquipment part:
//   version 9: position (two doubles), horizontal and vertical scale,
//              floor-plan flag, top-view flag, part code, viewport-copy,
//              show-control-points and networked-controls flags, orientation
//              (BYTEs), owner (DWORD global index, -1 none), own hidden fields
//              flag (BYTE), then when set the field count (DWORD) and the
//              fields (WORDs)
//   version 8: no hidden fields
//   version 7: part code first, the three option flags, then the top-view
//              flag and the orientation; part codes 8 and 9 were floor-plan
//              symbols (now 0 and 3 with the floor-plan flag)
//   version 5-6: no symbol-variant flags; added points were numbered after
//              the kind points (MapStoredConnectionIndex)
//   version 3-4: no option flags; version 3 stored the top-left corner of
//              the drawing as the position
//   version 2: the position as two int32 hundredths
//   version 0-1: an old orientation byte before the part code; version 0
//              counted quarter turns and mirrors apart
#pragma once

#include "model/display/CConnectPoint.h"
#include "model/equipment/CEquipment.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"


class CAnnotationComponent;
class CComponentMaster;
class CComponentServices;
class CConnector;
class CDispObj;
class CInsertNextArray;
class CVariableSpeedDrive;
class CVoltPhase;

// Connect point indexes: 0 to n-1 the kind points, 0x80000000 + k added point k.
constexpr int ADDED_POINT_FLAG = static_cast<int>(0x80000000u);
inline int AddedPointIndex(int k) { return ADDED_POINT_FLAG | k; }
// -1 (none) is not an added point.
inline bool IsAddedPointIndex(int index) { return index != -1 && (index & ADDED_POINT_FLAG) != 0; }

// Shape ids outside the drawing symbols.
constexpr WORD SHAPE_BUILT_AT_RUN_TIME = 0xFFFD;
constexpr WORD SHAPE_FREE = 0xFFFE;
constexpr WORD SHAPE_NONE = 0xFFFF;
constexpr WORD SHAPE_COUNT = 8818;

class CComponent : public CEquipment {
    DECLARE_DYNAMIC(CComponent)

public:
    static constexpr WORD ClassId = 0x1000;
    static constexpr WORD CurrentVersion = 9;

    // Part codes the base itself interprets.
    enum : BYTE {
        Part_None = 0,
        Part_Moveable = 11,   // one handle that moves the part
        Part_Network = 12,    // the network part of a networked component
    };

    explicit CComponent(CProjectServices* project = nullptr);
    CComponent(CProjectServices* project, CComponent* owner, BYTE partCode);
    CComponent(const CComponent& other);
    CComponent& operator=(const CComponent& other);
    ~CComponent() override;

    BOOL IsDifferent(const CComponent& other) const;

    // --- fields --------------------------------------------------------------
    const CPointD& GetPosition() const { return m_Position; }
    void SetPositionRaw(const CPointD& p) { m_Position = p; }
    void ClearPosition();
    BOOL IsNotPlaced() const { return m_Position.x == -1.0 && m_Position.y == -1.0; }
    double GetHorizontalScale() const { return m_HorizontalScale; }
    double GetVerticalScale() const { return m_VerticalScale; }
    void SetScaleRaw(double h, double v) { m_HorizontalScale = h; m_VerticalScale = v; }
    BOOL IsFloorPlanSymbol() const { return m_FloorPlan != 0; }
    BOOL IsTopView() const { return m_TopView != 0; }
    BYTE GetPartType() const { return m_PartCode; }
    BOOL IsViewportCopy() const { return m_ViewportCopy != 0; }
    BOOL ShowsControlPoints() const { return m_ShowControlPoints != 0; }
    BOOL HasNetworkedControls() const { return m_NetworkedControls != 0; }
    void SetNetworkedControls(BOOL networked) { m_NetworkedControls = networked ? 1 : 0; m_GeometryDirty = TRUE; }
    BYTE GetOrientation() const { return m_Orientation; }
    CComponent* GetOwner() const { return m_pOwner; }
    BOOL HasOwnHiddenFields() const { return m_OwnHiddenFields != 0; }
    void SetOwnHiddenFields(BOOL own) { m_OwnHiddenFields = own ? 1 : 0; }
    const CMyArray<WORD>& GetHiddenFields() const { return m_HiddenFields; }
    CConnectPointArray& GetKindPoints() { return m_KindPoints; }
    CConnectPointArray& GetAddedPoints() { return m_AddedPoints; }
    BOOL IsGeometryDirty() const { return m_GeometryDirty; }
    void SetGeometryDirty() { m_GeometryDirty = TRUE; }
    BOOL HasLegacyPosition() const { return m_LegacyPosition != 0; }
    BOOL ControlPointsAllowed() const { return m_ControlPointsAllowed != 0; }
    const CRectD& GetSymbolBounds() const { return m_SymbolBounds; }
    const CMyArray<int>& GetListedPoints() const { return m_ListedPoints; }
    INT_PTR GetDisplayObjectCount() const { return m_DispObjArray.GetSize(); }
    INT_PTR GetAnnotationCount() const { return m_AnnotationArray.GetSize(); }
    CAnnotationComponent* GetAnnotation(INT_PTR i) const { return m_AnnotationArray[i]; }
    // Every annotation rebuilds its text, or recomputes its extent.
    void UpdateAnnotations();
    void RecalcAnnotationExtents();
    CDispObj* GetDisplayObject(INT_PTR i) const { return m_DispObjArray[i]; }

    // --- flags and small accessors -------------------------------------------
    void SetPartType(BYTE code) { m_PartCode = code; m_GeometryDirty = TRUE; }
    void SetOwner(CComponent* owner) { m_pOwner = owner; m_GeometryDirty = TRUE; }
    void SetSymbolVariant(BOOL floorPlan) { m_FloorPlan = floorPlan ? 1 : 0; m_GeometryDirty = TRUE; }
    void SetSymbolVariant2(BOOL topView) { m_TopView = topView ? 1 : 0; }
    void ToggleTopView();
    void SetShowControlPoints(BOOL show) { m_ShowControlPoints = show ? 1 : 0; m_GeometryDirty = TRUE; }
    void MakeViewportCopy();
    BOOL HasListedPoints() const { return m_ListedPoints.GetSize() > 0; }
    void ClearDerivedData();
    void OnChanged();
    // Redraws the component with a forced geometry update, re-routes its
    // connectors unless keepRoutes, lets its outermost host arrange its
    // contents and refreshes its parts.
    void RefreshAll(BOOL keepRoutes);
    // A forced geometry update, then the component and the chain of hosts it
    // is mounted on arrange their contents.
    void RecalcAllAttached();
    // Undo items for the component's position and for everything mounted on it.
    void RecordMoveUndo();
    BOOL IsAnnotationFieldHidden(WORD field);
    void SetAnnotationFieldHidden(WORD field, BOOL hide);
    CComponent* GetTopOwner();
    BOOL IsPartType1Or7() const { return m_PartCode == 1 || m_PartCode == 7; }
    BOOL IsPartType356() const { return m_PartCode == 3 || m_PartCode == 5 || m_PartCode == 6; }
    BOOL IsPartType1Or7Here() const { return IsPartType1Or7() || (m_pOwner && m_pOwner->IsPartType1Or7()); }
    BOOL IsViewportPartType() const { return m_PartCode >= 10 && m_PartCode <= 12; }
    static BOOL IsCodeOneToThree(const BYTE& code) { return code >= 1 && code <= 3; }

    // --- connect points (addressing) -----------------------------------------
    // The point, or null when the index addresses none.
    CConnectPoint* GetConnectPoint(int index);
    const CConnectPoint* GetConnectPoint(int index) const;
    BOOL SetFlowDirection(int index, BYTE code);
    // The n-th point (from 0), kind points first, with that pairing, medium
    // and common flow; -1 when there are not n + 1.
    int FindConnectPoint(BYTE pairing, BYTE medium, BYTE commonFlow, int n);
    BYTE GetConnectPointMedium(int index) const;
    BYTE GetConnectPointPairing(int index) const;
    void NameAllConnectPoints();

    // --- placement, bounds and handles ------------------------------------------
    void MoveTo(const CPointD& p);
    void ScalePosition(double fx, double fy);
    void SetScale(double h, double v);
    void SetOrientationAndUpdate(BYTE code);
    void MoveConnectPointTo(int index, const CPointD& p, BOOL byStubStart);
    void MoveAnchorTo(const CPointD& p, BYTE anchor, BOOL withAnnotations);
    CSizeD GetBoundsSize() const { return m_SymbolBounds.Size(); }
    void ResizeKeepingAnchor(const CSizeD& size, BYTE anchor);
    // Rebuilds the derived data from the master of the shape id when the
    // geometry is dirty or force is set; never inside a rebuild of the same
    // component.
    void RecalcGeometry(BOOL force, BOOL moveConnectorEnds);

    // --- orientation ---------------------------------------------------------------
    BYTE OrientConnectPoint(int index, BYTE side);
    void OrientPointPair(int a, int b, BYTE side);
    void OrientByBounds(BYTE side);

    // --- connect point geometry ----------------------------------------------------
    CPointD GetConnectPointStubStart(int index);
    CPointD GetConnectPointLocation(int index);
    CPointD GetConnectPointOffset(int index);
    CPointD GetConnectionOffset(int index);
    CSizeD GetConnectionVector(int a, int b);
    CSizeD GetConnectPointVector(int a, int b);
    BYTE GetConnectPointDirection(int index);
    BOOL SetConnectPointDirection(int index, BYTE side);
    double GetConnectPointLength(int index);
    // (found, position) of the index in the listed points; position is the
    // list's size when not found.
    BOOL FindPointInList(int index, int& position);
    int FindUniquePointOfMedium(BYTE medium);
    BOOL FindPointPair(BYTE medium, BYTE flowA, BYTE flowB, int& a, int& b);
    void GetUnconnectedListedPoints(CMyArray<int>& out);
    BOOL IsAnyListedPointConnected();
    int CountUndirectedPoints(BYTE medium);
    int HitTestConnectPoint(const CPointD& pt, BYTE medium, BOOL includeConnected);
    BOOL MatchConnectPoints(CComponent& other, CMyArray<int>& mine, CMyArray<int>& theirs);
    void CollectShownControlPoints(CMyArray<int>& out);
    void BuildAddedPoints();

    // --- connectors at the points ------------------------------------------------------
    void SwapConnectorsAtPoints(int a, int b);
    // Makes a the inlet and b the outlet; TRUE when the points were changed.
    BOOL MakeFlowThrough(int a, int b);
    void OrientToConnectors(int a, int b);
    void MirrorKeepingPoints(BYTE op, int a, int b);
    void AlignToComponent(int a, int b, CComponent* other, int c, int d);
    void RemoveConnectorsOnAddedPoints();
    // For a component drawn by itself (shape SHAPE_FREE): a connector other
    // than except, attached alone at one of its kind or added points, runs
    // through more than one level band in its segment at the component.
    // FALSE for every other component.
    BOOL HasOtherConnectorSpanningLevels(const CConnector* except);
    void JoinTwoConnectors(CProjectDispObj* c1, CProjectDispObj* c2);
    void JoinIntoTee(CProjectDispObj* c1, CProjectDispObj* c2, CProjectDispObj* c3);
    void JoinIntoTwoTees(CProjectDispObj* c1, CProjectDispObj* c2, CProjectDispObj* c3, CProjectDispObj* c4);

    // --- drawing ----------------------------------------------------------------------
    COLORREF GetConnectPointColor(int index);
    // 16 (short dashes) for demolished equipment, 17 (long dashes) for
    // existing equipment when asked, else 0 (solid).
    BYTE GetLineStyleCode(BOOL markExisting);

    // --- parts and schedules ------------------------------------------------------
    // The project holds a part of this component with its own part code that
    // is a controls-viewport copy.
    BOOL HasViewportCopy();
    // For a packaged unit: takes its attached components off the individual
    // schedules while it is on the packaged schedule, and back on otherwise.
    void PropagateScheduleInclusion(BOOL recordUndo);
    void SetScheduleInclusion(BOOL include, BOOL recordUndo);
    // Mode 2 selects automatically; other modes empty the maker and model.
    static BOOL RefreshEquipmentSelection(const BYTE& selectionMode, CEquipment* equipment);
    BOOL QueryFlagAnyScenario(DWORD code, int position);
    // Kinds with motors: adds a drive for driveIndex (and its physical
    // connection) as insert steps when the speed mode is variable (2), the
    // symbol is schematic and the component has a viewport copy; a drive
    // already attached for that index only adds its own missing parts.
    void EnsureVariableSpeedDrive(const BYTE& speedMode, int driveIndex, CInsertNextArray& steps);
    // Binds every drive physically attached to the component to it as host.
    void AttachVariableSpeedDrives();
    // Walks the network from the point for the scenario and collects the
    // equipment met: the loads (wantLoads) or the sources. A component of the
    // other kind ends its branch uncollected; any other object is walked
    // through unless it is of stopClass. fixesDeltaT is set when a collected
    // component fixes its own temperature change. With firstOnly the walk ends
    // at the first find. FALSE without a project, a graph node for the point
    // or a find.
    BOOL TraceToEquipment(BOOL firstOnly, int scenario, BOOL wantLoads, int point, CMyArray<CComponent*>& found,
                          BYTE& fixesDeltaT, const CRuntimeClass* stopClass = nullptr);

    // --- identification --------------------------------------------------------
    CString GetDriveIdentification(CProjectDispObj& drive, int driveIndex);
    DWORD GetThreeValueCalcPlan(BOOL given1, BOOL given2, BOOL given3, BOOL alternative) const;
    double CalcRelativeHumidity(double dryBulb, double wetBulb) const;
    static BOOL AllHavePartCode(const CObArray& objects, BYTE code);
    static void SortByIdentificationNatural(CObArray& objects);
    BYTE QueryFlag(DWORD code, int scenario, int position);
    static DWORD GetTypeBit(BYTE type) { return type <= 6 ? (1u << type) : 0; }

    // --- overrides ---------------------------------------------------------------
    void Serialize(CArchive& ar, COrvaneFile* file) override;
    BOOL IsDeletable() override;
    void SetProject(CProjectServices* project) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    CString GetIdentificationPrefix() override;
    CString GetTypeAbbreviation() override;
    CString GetTypeName() override;
    CString GetFullTypeName() override;
    CString GetIdentification(int unit = -1) override;
    BOOL IsKindOfClass(const CRuntimeClass* cls) override;
    void Calculate() override;
    void UpdateCostData() override;
    void CollectEquipment(CObArray& list) override;
    BYTE GetInstallationStatus() override;
    BOOL GetAnnotationFieldLine(WORD code, CString& text) override;
    BOOL IsControlPointOptionApplicable() override;
    BYTE GetConnectPointFlow(int scenario, int index) override;
    void PushUndoModify() override;

    CRectD GetBounds() override;
    CRectD GetDrawBounds(BOOL withoutAnnotations) override;
    void MoveBy(const CSizeD& delta) override;
    void Offset(const CSizeD& delta) override;
    void ScaleAbout(const CPointD& centre, const double& factor) override;
    BOOL Intersects(const CRectD& rect) override;
    int GetHandleCount() override { return GetHandleCountFor(*this); }
    CPointD GetHandle(int handle) override { return GetHandleFor(*this, handle); }
    HCURSOR GetHandleCursor(int handle) override { return GetHandleCursorFor(*this, handle); }
    int MoveHandleTo(int handle, const CPointD& pt) override { return MoveHandleFor(*this, handle, pt); }
    void Draw(CMyDC* dc) override;
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override;

    // --- virtual operations of components ----------------------------------------
    virtual CRectD GetBoundsWithConnections();
    virtual int GetHandleCountFor(const CComponent& drawn);
    virtual HCURSOR GetHandleCursorFor(const CComponent& drawn, int handle);
    virtual CPointD GetHandleFor(const CComponent& drawn, int handle);
    virtual int MoveHandleFor(CComponent& drawn, int handle, const CPointD& pt);
    virtual void ApplyOrientationOp(BYTE op);
    virtual void Reorient(BYTE op);
    virtual void ReorientInGroup(BYTE op, const CRectD& groupBounds, BOOL aboutGroup);
    virtual int GetConnectionCount();
    virtual void NameConnectPoint(int index);
    virtual CComponent* Clone() const { return new CComponent(*this); }
    virtual void CopyFrom(const CComponent& other) { *this = other; }
    virtual BOOL IsMajorEquipment();
    virtual BOOL UsesAnnotationDisplayOption(short fieldCode);
    virtual COLORREF GetConnectionColor(int index);
    virtual void PrepareFlowDirections() {}
    virtual int QueryValue(void* out, DWORD updateCode, int scenario, int position);
    virtual CVariableSpeedDrive* GetVariableSpeedDrive(int index) { return nullptr; }
    virtual CString GetPumpIdentification(int index) { return CString(); }
    virtual BOOL AfterInsert(CComponent* inserted);
    // Lets a component whose point at graph node `node` has no or more than
    // two siblings set flow kinds of its own nodes in a scenario; returns the
    // number of kinds it changed.
    virtual int ResolveFlowDirections(int scenario, int node) { return 0; }
    virtual void UpdateFromConnectors() {}
    virtual CString GetControlDeviceName() { return CString(); }
    // The shape id of the drawn component's current symbol: the owner answers
    // for its parts; 1184 on the floor plan, else 0.
    virtual WORD GetShapeId(const CComponent& drawn);
    virtual int TidyConnections() { return 0; }
    // Adds insert steps for the parts the component should have: the base adds
    // the network part of networked controls shown in a controls viewport.
    virtual void AddMissingParts(CInsertNextArray& steps);
    virtual BOOL CorrectFlowDirection() { return FALSE; }
    // Joins the connectors of each flow path before the component goes.
    virtual int JoinConnectorsOnRemove();
    virtual void ConvertMotorSpeeds() {}
    virtual BOOL ChangeKind(BYTE kind, int mode);
    virtual BYTE GetFlowDirection(int scenario, int index);
    virtual BYTE GetCommonFlowDirection(int index);
    virtual BOOL AutoOrientsOnInsert() { return FALSE; }
    virtual int MapStoredConnectionIndex(int index, COrvaneFile* file);
    virtual BOOL IsOnEmergencyPower() { return FALSE; }
    virtual BYTE GetPowerProvidedBy() { return 1; }
    virtual void ResetFlowSplit() {}
    virtual void ComputeFlowSplit() {}
    virtual void OnPumpInsertedAt(int index);
    virtual BOOL ShowsControlPoint(const CComponent& part, const CControlPoint& point);
    virtual COLORREF GetFillColor(BYTE colourCode, WORD shapeId);
    // Filters answer their rating code (0 none, 1 to 20 the rating number, 21
    // and 22 two further grades) for the filter colour code; other kinds FALSE.
    virtual BOOL GetFilterRatingCode(BYTE& code) { return FALSE; }
    // Spaces answer their space kind and top-view flag for the space colour
    // codes; other kinds FALSE.
    virtual BOOL GetSpaceDisplayData(BYTE& spaceKind, BOOL& topView) { return FALSE; }
    // Variable-speed drives answer the index of the motor they drive on their
    // host, and bind to a host; other kinds FALSE.
    virtual BOOL GetHostedDriveIndex(int& driveIndex) const { return FALSE; }
    virtual BOOL BindToDriveHost(CComponent* host, int driveIndex) { return FALSE; }
    virtual CProjectDispObj* GetServedEquipment() { return nullptr; }
    virtual CComponentMaster* CreatePartMaster(const CComponent& part) { return nullptr; }
    // A part read from a file whose owner is this component: groups take it
    // as one of their units.
    virtual void AdoptLoadedPart(CComponent* part) {}

protected:
    CComponentServices* GetComponentServices() const;
    void InitDefaults();

    CPointD m_Position{-1.0, -1.0};
    double m_HorizontalScale = 1.0;
    double m_VerticalScale = 1.0;
    BYTE m_FloorPlan = 0;
    BYTE m_TopView = 0;
    BYTE m_PartCode = 0;
    BYTE m_ViewportCopy = 0;
    BYTE m_ShowControlPoints = 0;
    BYTE m_NetworkedControls = 0;
    BYTE m_Orientation = 0;
    CComponent* m_pOwner = nullptr;
    BYTE m_OwnHiddenFields = 0;
    CMyArray<WORD> m_HiddenFields;
    CConnectPointArray m_KindPoints;
    CConnectPointArray m_AddedPoints;
    BOOL m_GeometryDirty = TRUE;
    int m_RebuildDepth = 0;
    // Set while the component walks what is mounted on it, so that mounting
    // cycles read from a damaged file end the walk.
    BYTE m_InAttachedWalk = 0;
    BYTE m_ControlPointsAllowed = 1;
    BYTE m_LegacyPosition = 0;
    CRectD m_SymbolBounds;
    CMyPtrArray<CDispObj> m_DispObjArray;
    CMyArray<int> m_ListedPoints;
    CMyPtrArray<CAnnotationComponent> m_AnnotationArray;

private:
    void CopyComponent(const CComponent& other);
    CConnectPointHost GetPointHost() const;
    // Runs f with the component placed at (0, 0) when it is not placed.
    template <class F> auto WithTemporaryPlacement(F&& f);
};

// The orientation code that results from applying orientation operation op
// (1 to 7) to a component of orientation code (0 to 7); anything outside
// those ranges leaves the code.
BYTE ComposeOrientation(BYTE code, BYTE op);
// The orientation code of a version-0 file from its quarter turns and its old
// mirror byte.
BYTE ConvertLegacyOrientation(BYTE quarterTurns, BYTE mirrorByte);
