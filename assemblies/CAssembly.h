// Assemblies: working groups of schematic objects built in one go by the
// layout builders, the system generators and the wizards. Every object an
// assembly creates enters the project at once (with its undo item) and is
// owned by the project from then on; the assembly keeps only lists of what
// it made, the physical links, an insertion point and a rectangle. Nothing
// here is stored in the project file, and deleting an assembly never deletes
// an object of the project.
#pragma once

#include "model/component/CComponentConnection.h"
#include "model/display/CPhysicalConnection.h"
#include "model/display/CProjectDispObj.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

#include <initializer_list>

class CAnnotationConnector;
class CAnnotationText;
class CComponent;
class CConnector;
class CDeaerator;
class CDuct;
class CExpansionTank;
class CFlashVessel;
class CFluidFilter;
class CGlycolFeedSystem;
class CHydraulicSeparator;
class CInsertNextArray;
class COrvaneFont;
class CPipeHydronic;
class CPipeSteam;
class CPipeVRF;
class CPump;
class CPumpCondensateMechanical;
class CTeeDuct;
class CTeePipeHydronic;
class CTeePipeSteam;
class CTeePipeVRF;
class CProject;

class CAssembly {
public:
    // bSymbolVariant: every component made through the assembly takes it as
    // its floor-plan flag. bAlternateSize: every hydronic pipe made through it
    // is sized by the alternate (higher) unit head loss.
    CAssembly(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize);
    CAssembly(const CAssembly&) = delete;
    CAssembly& operator=(const CAssembly&) = delete;
    // Frees the lists only; the listed objects stay with the project.
    virtual ~CAssembly() = default;

    // Whether the group is complete enough to be joined: at least one
    // component for a plain group.
    virtual BOOL IsConnected() const { return m_Components.GetSize() > 0; }
    // The rectangle of the listed objects (plain or drawing bounds), widened
    // by the end points of the kind's set runs. All sides 0 when nothing is
    // listed and no run is set.
    virtual CRectD GetBounds() const;
    virtual CRectD GetDrawBounds() const { return GetDrawBoundsExcept(nullptr); }
    virtual CRectD GetDrawBoundsExcept(const CProjectDispObj* excluded) const;
    // Moves the whole group: runs (absolute moves only), objects not carried
    // by a listed host, and the recorded rectangle.
    virtual void MoveBy(const CSizeD& delta);
    // Moves the group so that the anchor (0 centre, 1-8 clockwise from the
    // top left) of m_rcBounds lands on the origin; other codes do nothing.
    virtual void MoveAnchorToOrigin(int anchor);

    // TRUE when the first object list (the components) is not empty.
    BOOL HasObjects() const { return m_Components.GetSize() > 0; }

    void MoveEndToOrigin(const CComponentConnection& run);
    void MovePointToOrigin(const CPointD& pt) { MovePointToOrigin(pt.x, pt.y); }
    void MovePointToOrigin(double x, double y) { MoveBy(CSizeD(-x, -y)); }
    // Reorders a listed component; anything else does nothing.
    void MoveComponentToFront(CProjectDispObj* object);
    void MoveComponentToBack(CProjectDispObj* object);
    // Turns or mirrors the whole group (orientation operation 1-7) about its
    // rectangle; a lone component turns in place. Connectors that leave the
    // group and annotations other than texts follow their objects.
    void Reorient(BYTE op);

    // Adds a new object to the project (with its undo item) and to the list
    // of its kind: components (placed at the origin with the group's symbol
    // variant), connectors or annotations; an object of any other kind is
    // deleted. With a host, the object is linked to it by a physical
    // connection. The project owns the object from here on. FALSE when the
    // object was not taken (no project, or deleted).
    BOOL AddObject(CProjectDispObj* object, CProjectDispObj* host = nullptr);
    // Links attached to host in the project and lists the link; a null or
    // equal pair makes nothing. Returns the link or null.
    CPhysicalConnection* AddPhysicalConnection(CProjectDispObj* host, CProjectDispObj* attached);
    // Links every listed object to host: components, connectors, annotations.
    void AttachAllTo(CProjectDispObj* host);
    // Takes over the lists of a finished sub-assembly, which is left empty.
    void Absorb(CAssembly& sub);

    // Creators: each makes one object of its kind in the project with the
    // codes the builder passes (their meaning is the kind's own), adds it
    // through AddObject and returns it. A creator with a host links the new
    // object to it.
    CPipeHydronic* NewPipeHydronic();
    CPipeSteam* NewPipeSteam();
    CPipeVRF* NewPipeVRF();
    CDuct* NewDuct();
    CPump* NewPump(BYTE c1, BYTE c2);
    CPumpCondensateMechanical* NewPumpCondensateMechanical(BYTE c1);
    CExpansionTank* NewExpansionTank(BYTE c1, BYTE c2);
    CFluidFilter* NewFluidFilter(BYTE c1);
    CGlycolFeedSystem* NewGlycolFeedSystem(BYTE c1);
    CFlashVessel* NewFlashVessel();
    CDeaerator* NewDeaerator(BYTE c1);
    CHydraulicSeparator* NewHydraulicSeparator();
    CTeeDuct* NewTeeDuct(BYTE c1, BYTE c2, BYTE c3);
    CTeePipeHydronic* NewTeePipeHydronic(BYTE c1, BYTE c2, BYTE c3);
    CTeePipeSteam* NewTeePipeSteam(BYTE c1, BYTE c2, BYTE c3);
    CTeePipeVRF* NewTeePipeVRF(BYTE c1, BYTE c2, BYTE c3);
    // A label on a connector at the middle of one of its segments (the last
    // one for an index outside them), shifted by (dx, dy).
    CAnnotationConnector* NewAnnotationConnector(CConnector* connector, int nSegment, BYTE placement, WORD fieldCode,
                                                 double dx, double dy);
    CAnnotationText* NewAnnotationText(const CPointD& position, BYTE placement, const CString& text,
                                       const COrvaneFont* font);

    // Moves the component so that anchor compAnchor of its plain bounds lies
    // on anchor rectAnchor of rect, shifted by (dx, dy).
    void PlaceAtRectAnchor(CComponent* comp, const CRectD& rect, int rectAnchor, int compAnchor, double dx,
                           double dy);
    // The same against ref's bounds; the outermost unit ref is hung on then
    // lays out its parts again.
    void PlaceAtObjectAnchor(CComponent* comp, CProjectDispObj* ref, int refAnchor, int compAnchor, double dx,
                             double dy);
    // A finished sub-assembly laid out around the origin: moved so that its
    // origin lands on pt, then absorbed.
    void PlaceSubAssembly(CAssembly& sub, const CPointD& pt);
    void PlaceSubAssemblyAtInsertPoint(CAssembly& sub) { PlaceSubAssembly(sub, CPointD(m_ptInsert)); }
    // Places sub-assemblies in a row: the cursor steps over the gap and the
    // sub-assembly's width, leftward or rightward; its y never changes.
    void PlaceSubAssemblySideways(CAssembly& sub, CPointD& cursor, double gap, BOOL leftward);

    // Joins two runs with a new connector (no points, no ends yet): the
    // start run's legs, then horizontal and vertical legs that step around
    // the boxes of the two objects, then the end run's legs backwards. A
    // start run without an object does nothing; without an end object the
    // connector follows the start run only and its end stays free.
    void RouteConnector(CConnector* connector, const CComponentConnection& start, const CComponentConnection& end);
    void RouteConnectorTo(CConnector* connector, const CComponentConnection& start, CComponent* end, int endIndex)
    {
        RouteConnector(connector, start, CComponentConnection(end, endIndex));
    }
    void RouteConnectorFrom(CConnector* connector, CComponent* start, int startIndex, const CComponentConnection& end)
    {
        RouteConnector(connector, CComponentConnection(start, startIndex), end);
    }
    void RouteConnectorBetween(CConnector* connector, CComponent* start, int startIndex, CComponent* end,
                               int endIndex)
    {
        RouteConnector(connector, CComponentConnection(start, startIndex), CComponentConnection(end, endIndex));
    }

    // Lengths between the schematic and the project's floor-plan scale.
    double ApplyFloorPlanZoom(double length) const;
    void ApplyFloorPlanZoomToPoint(CPointD& out, const CPointD& in) const;
    void ApplyFloorPlanZoomToRect(CRectD& out, const CRectD& in) const;
    double RemoveFloorPlanZoom(double length) const;
    void RemoveFloorPlanZoomFromPoint(CPointD& out, const CPointD& in) const;
    void RemoveFloorPlanZoomFromRect(CRectD& out, const CRectD& in) const;

    // When the assembly has objects: appends one insert step holding all of
    // them (components, connectors, annotations) and its physical links.
    void AppendInsertRecords(CInsertNextArray& list) const;
    // Takes the listed objects and links out of the project without deleting
    // them: from here on they belong to whoever holds the insert steps made
    // by AppendInsertRecords. The lists are emptied.
    void ReleaseObjects();
    // Removes every listed object from the project with its dependants (and
    // their undo items), annotations first, then connectors, then
    // components, each from the last to the first; then empties the lists.
    void RemoveFromProject();
    // Empties the four lists; the project is not touched.
    void RemoveAll();

    CProject* GetProject() const { return m_pProject; }

    CProject* m_pProject;  // not owned
    BYTE m_bSymbolVariant;
    BYTE m_bAlternateSize;
    CProjectDispObjArray m_Components;
    CProjectDispObjArray m_Connectors;
    CProjectDispObjArray m_Annotations;
    CPhysicalConnectionArray m_PhysicalConnections;  // the project owns the links
    CPointD m_ptInsert;
    CRectD m_rcBounds;

protected:
    // Widens the rectangle by the end points of the set runs.
    static void IncludeRuns(CRectD& rect, std::initializer_list<const CComponentConnection*> runs,
                            const CProjectDispObj* excluded = nullptr);
    static void ShiftRun(CComponentConnection& run, const CSizeD& delta) { run.OffsetMoves(delta); }

private:
    double FloorPlanScaling() const;
    // The object when AddObject took it; otherwise it is gone and null.
    template <class T>
    T* Adopt(T* object, CProjectDispObj* host);
};

// A group joined at an inlet and an outlet run, and for some groups at a
// second pair.
class CAssemblyInOut : public CAssembly {
public:
    CAssemblyInOut(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize)
        : CAssembly(project, bSymbolVariant, bAlternateSize)
    {
    }
    // Inlet and outlet set; the second pair does not count.
    BOOL IsConnected() const override { return m_Inlet.IsValid() && m_Outlet.IsValid(); }
    CRectD GetBounds() const override;
    CRectD GetDrawBounds() const override;
    void MoveBy(const CSizeD& delta) override;
    virtual void MoveByX(double dx) { MoveBy(CSizeD(dx, 0.0)); }
    virtual void MoveByY(double dy) { MoveBy(CSizeD(0.0, dy)); }

    CComponentConnection m_Inlet;
    CComponentConnection m_Outlet;
    CComponentConnection m_Inlet2;
    CComponentConnection m_Outlet2;
};

// A group with a fixed number of inlet and outlet runs.
class CAssemblyInOutVariable : public CAssembly {
public:
    CAssemblyInOutVariable(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize, int nInlets, int nOutlets);
    // Every run set; a group without runs counts as joined.
    BOOL IsConnected() const override;
    CRectD GetBounds() const override;
    CRectD GetDrawBounds() const override { return GetDrawBoundsExcept(nullptr); }
    CRectD GetDrawBoundsExcept(const CProjectDispObj* excluded) const override;
    void MoveBy(const CSizeD& delta) override;

    CArray<CComponentConnection> m_Inlets;
    CArray<CComponentConnection> m_Outlets;

private:
    void IncludeAllRuns(CRectD& rect, const CProjectDispObj* excluded) const;
};

// A group joined at one run; the second is optional.
class CAssemblyOne : public CAssembly {
public:
    CAssemblyOne(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize)
        : CAssembly(project, bSymbolVariant, bAlternateSize)
    {
    }
    BOOL IsConnected() const override { return m_Connection1.IsValid(); }
    CRectD GetBounds() const override;
    CRectD GetDrawBounds() const override;
    void MoveBy(const CSizeD& delta) override;

    CComponentConnection m_Connection1;
    CComponentConnection m_Connection2;
};

// A plenum hung on a unit; the plenum itself is listed in the assembly that
// created it.
class CAssemblyPlenum : public CAssembly {
public:
    CAssemblyPlenum(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize)
        : CAssembly(project, bSymbolVariant, bAlternateSize)
    {
    }
    BOOL IsConnected() const override { return m_pPlenum != nullptr; }

    CComponent* m_pPlenum = nullptr;  // not owned
};

// A space with the runs from its connect points 0, 1 and 2.
class CAssemblySpace : public CAssembly {
public:
    CAssemblySpace(CProject* project, BYTE bSymbolVariant, BYTE bAlternateSize)
        : CAssembly(project, bSymbolVariant, bAlternateSize)
    {
    }
    BOOL IsConnected() const override
    {
        return m_Connection1.IsValid() && m_Connection2.IsValid() && m_Connection3.IsValid();
    }
    CRectD GetBounds() const override;
    CRectD GetDrawBounds() const override;
    void MoveBy(const CSizeD& delta) override;
    void SetSpace(CComponent* space) { m_pSpace = space; }

    CComponent* m_pSpace = nullptr;  // not owned
    CComponentConnection m_Connection1;
    CComponentConnection m_Connection2;
    CComponentConnection m_Connection3;
};

// Columns and rows of groups; DeleteAll owns the groups. The bounds are the
// plain union of the groups' rectangles, all 0 for an empty array.
class CAssemblyInOutArray : public CMyPtrArray<CAssemblyInOut> {
public:
    CRectD GetBounds() const;
    CRectD GetDrawBounds() const;
};
class CAssemblyInOutArrayArray : public CArray<CAssemblyInOutArray> {
public:
    void DeleteAll();
    CRectD GetBounds() const;
    CRectD GetDrawBounds() const;
};
class CAssemblyInOutVariableArray : public CMyPtrArray<CAssemblyInOutVariable> {
public:
    CRectD GetBounds() const;
    CRectD GetDrawBounds() const;
};
class CAssemblyInOutVariableArrayArray : public CArray<CAssemblyInOutVariableArray> {
public:
    void DeleteAll();
    CRectD GetBounds() const;
    CRectD GetDrawBounds() const;
};

// Placement of single components while a group is laid out. A reference is
// either the end of a run (moves applied; (0, 0) for a run that is not set)
// or a connect point of an object; a target is connect point n of a
// component, or the start of a run. A component without that connect point
// stays where it is.
struct CPlaceRef {
    CPlaceRef(const CComponentConnection& run) : m_pt(run.GetEndPoint(TRUE)) {}
    CPlaceRef(CComponent* object, int index) : m_pt(CComponentConnection(object, index).GetEndPoint(FALSE)) {}
    CPointD m_pt;
};

void PlaceConnectPoint(CComponent* comp, int n, const CPointD& pt);
inline void PlaceConnectPoint(const CComponentConnection& target, const CPointD& pt)
{
    PlaceConnectPoint(target.m_pComponent, target.m_Index, pt);
}
void PlaceConnectPointOffset(CComponent* comp, int n, const CPlaceRef& ref, double dx, double dy);
inline void PlaceConnectPointOffset(CComponent* comp, int n, CComponent* refObj, int refPoint, double dx, double dy)
{
    PlaceConnectPointOffset(comp, n, CPlaceRef(refObj, refPoint), dx, dy);
}
inline void PlaceConnectPointOffset(const CComponentConnection& target, const CPlaceRef& ref, double dx, double dy)
{
    PlaceConnectPointOffset(target.m_pComponent, target.m_Index, ref, dx, dy);
}
// x from the first reference, y from the second.
void PlaceConnectPointXY(CComponent* comp, int n, const CPlaceRef& refX, const CPlaceRef& refY, double dx, double dy);
inline void PlaceConnectPointXY(CComponent* comp, int n, CComponent* objX, int nX, CComponent* objY, int nY,
                                double dx, double dy)
{
    PlaceConnectPointXY(comp, n, CPlaceRef(objX, nX), CPlaceRef(objY, nY), dx, dy);
}
inline void PlaceConnectPointXY(CComponent* comp, int n, CComponent* objX, int nX, const CComponentConnection& refY,
                                double dx, double dy)
{
    PlaceConnectPointXY(comp, n, CPlaceRef(objX, nX), CPlaceRef(refY), dx, dy);
}
inline void PlaceConnectPointXY(CComponent* comp, int n, const CComponentConnection& refX, CComponent* objY, int nY,
                                double dx, double dy)
{
    PlaceConnectPointXY(comp, n, CPlaceRef(refX), CPlaceRef(objY, nY), dx, dy);
}
inline void PlaceConnectPointXY(const CComponentConnection& target, const CPlaceRef& refX, const CPlaceRef& refY,
                                double dx, double dy)
{
    PlaceConnectPointXY(target.m_pComponent, target.m_Index, refX, refY, dx, dy);
}
inline void PlaceConnectPointXY(const CComponentConnection& target, const CComponentConnection& refX,
                                CComponent* objY, int nY, double dx, double dy)
{
    PlaceConnectPointXY(target, CPlaceRef(refX), CPlaceRef(objY, nY), dx, dy);
}
inline void PlaceConnectPointXY(const CComponentConnection& target, CComponent* objX, int nX,
                                const CComponentConnection& refY, double dx, double dy)
{
    PlaceConnectPointXY(target, CPlaceRef(objX, nX), CPlaceRef(refY), dx, dy);
}
inline void PlaceConnectPointXY(const CComponentConnection& target, CComponent* objX, int nX, CComponent* objY,
                                int nY, double dx, double dy)
{
    PlaceConnectPointXY(target, CPlaceRef(objX, nX), CPlaceRef(objY, nY), dx, dy);
}
void PlaceDispObjAt(CComponent* obj, const CPointD& pt);
// Moves the run's component so that the run's end lands on connect point
// refPoint of refObj plus (dx, dy); exact for runs of relative moves.
void PlaceRunEndAt(const CComponentConnection& run, CComponent* refObj, int refPoint, double dx, double dy);
