// What a component asks of its project beyond CProjectServices and
// CEquipmentServices: its insert settings, hidden annotation fields, the
// connectors at its points and the re-routing of those connectors. The
// project implements it; without it a component gets the neutral answers.
#pragma once

#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CComponent;
class CProjectDispObj;
class CProjectServices;

class CComponentServices {
public:
    virtual ~CComponentServices() = default;

    // The settings new components take their symbol-variant flags from.
    virtual BOOL GetFloorPlanInsertSetting() const { return FALSE; }
    virtual BOOL GetTopViewInsertSetting() const { return FALSE; }
    // The project's hidden annotation fields of the kind of a component.
    virtual BOOL IsAnnotationFieldHidden(WORD objectType, WORD field) const { return FALSE; }
    // The component is in the project's component array.
    virtual BOOL ContainsComponent(const CComponent* component) const { return FALSE; }
    // The lengths of the symbol scaled by the floor-plan or the schematic zoom.
    virtual double ApplyZoom(double length, BOOL floorPlan) const { return length; }
    // Every connector whose start or end is attached at (object, index).
    virtual void GetConnectorsAt(CObArray& out, const CProjectDispObj* object, int index) const {}
    virtual BOOL IsConnectPointConnected(const CProjectDispObj* object, int index) const { return FALSE; }
    // Moves the connector ends attached at (component, index) to a point.
    virtual void MoveConnectorEnds(CComponent* component, int index, const CPointD& point) {}
    // Re-routes the connectors attached to the component.
    virtual void UpdateConnectorRoutes(CComponent* component) {}
    // The first component whose owner is owner and whose part code is partCode.
    virtual CComponent* FindContainedComponent(const CComponent* owner, BYTE partCode) const { return nullptr; }
    // The colour of the first connector attached at (object, index), 0x00C000
    // while the view is drawing it; FALSE when none is attached.
    virtual BOOL GetConnectorColorAt(const CProjectDispObj* object, int index, COLORREF& colour) const { return FALSE; }
    // The unconnected-components finder's wish for the component: -1 no
    // highlight, 0 every open point, 1 only the point it names.
    virtual int GetUnconnectedHighlight(const CComponent* component, int& point) const { return -1; }
    // Every component physically attached to host (and, recursively, to
    // those), sorted by position.
    virtual void GetAttachedComponentsSorted(CObArray& out, const CProjectDispObj* host, BOOL recursive) const {}
    // Records an undo item that keeps the component's state before a change.
    virtual void RecordComponentModify(CComponent* component) {}
    // Records an undo item that keeps the component's position.
    virtual void RecordComponentMove(CComponent* component) {}
    // Every object physically attached to host (the attached objects of the
    // physical connections whose host it is).
    virtual void GetAttachedObjects(CObArray& out, const CProjectDispObj* host) const {}
    // The component the object is physically mounted on; null for none.
    virtual CComponent* GetPhysicalHostComponent(const CProjectDispObj* object) const { return nullptr; }
    // --- connectors (opaque here: the project drives them) ----------------------
    // The single connector attached at (object, index); null for none or more.
    virtual CProjectDispObj* FindConnectorAt(const CProjectDispObj* object, int index) const { return nullptr; }
    // The connector's start (not its end) is attached at (object, index).
    virtual BOOL IsConnectorStartAt(const CProjectDispObj* connector, const CProjectDispObj* object, int index) const { return FALSE; }
    // The connector's start or end object is the object.
    virtual BOOL IsConnectorAttachedTo(const CProjectDispObj* connector, const CProjectDispObj* object) const { return FALSE; }
    // Attaches the connector's start (or end) at (object, index), bringing
    // both up to date.
    virtual void SetConnectorEnd(CProjectDispObj* connector, BOOL start, CProjectDispObj* object, int index) {}
    virtual void RecordConnectorModify(CProjectDispObj* connector) {}
    // The computed flow of a scenario: 1 start to end, 2 end to start.
    virtual BYTE GetConnectorComputedFlow(const CProjectDispObj* connector, int scenario) const { return 0; }
    // Clears the stored flow setting of a scenario.
    virtual void ClearConnectorFlowSetting(CProjectDispObj* connector, int scenario) {}
    virtual BYTE GetConnectorMedium(const CProjectDispObj* connector) const { return 0xFE; }
    // The side toward which the connector leaves (component, index); 0 when it
    // is not attached there.
    virtual BYTE GetDepartureSide(const CProjectDispObj* connector, const CComponent* component, int index) const { return 0; }
    // The connection-graph nodes of (object, index), and their flow by scenario.
    virtual void GetConnectInfoIndexes(CMyArray<int>& out, const CProjectDispObj* object, int index) const {}
    virtual void SetConnectInfoFlow(int node, int scenario, BYTE code) {}
    // Merges c2 into c1 where both meet at the component.
    virtual void JoinConnectors(CProjectDispObj* c1, CProjectDispObj* c2, CComponent* at) {}
    // The polyline point at which the connector ends at the object.
    virtual CPointD GetConnectorEndPointAt(const CProjectDispObj* connector, const CProjectDispObj* object) const { return CPointD(); }
    // A new tee of the connector's medium; the caller owns it.
    virtual CComponent* CreateTee(CProjectDispObj* connector) { return nullptr; }
    // A new connector copied from this one, joining two tees; owned by the project.
    virtual CProjectDispObj* AddConnectorCopy(CProjectDispObj* connector, CComponent* startTee, CComponent* endTee) { return nullptr; }
    virtual void AddComponent(CComponent* component) {}
    // Moves whichever end of the connector is attached to from onto (to, index).
    virtual void ReattachConnectorEnd(CProjectDispObj* connector, CProjectDispObj* from, CProjectDispObj* to, int index) {}
    virtual void RemoveObject(CProjectDispObj* object) {}
    // Every component whose owner is owner.
    virtual void GetParts(CObArray& out, const CComponent* owner) const {}
    // The project's ventilation systems' verdict on a space: check 1 TRUE
    // when its system flags a problem for the space, check 2 the second test
    // of the space's system results.
    virtual BOOL GetASHRAE62SpaceCheck(const CComponent* space, int check) const { return FALSE; }
    // The outermost component host of the object by physical connections.
    virtual CComponent* GetOutermostHost(const CProjectDispObj* object) const { return nullptr; }
    // Slides connect point index of a floor-plan detail's marker or drawing
    // (drawn) by delta, so that a connector end dragged on the floor plan
    // takes the point with it; FALSE when nothing moved.
    virtual BOOL MoveFloorPlanDetailPoint(CComponent* drawn, int index, const CSizeD& delta) { return FALSE; }
};

// The component services of a project, or null.
CComponentServices* GetComponentServices(CProjectServices* project);
