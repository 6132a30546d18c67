// What the path bookkeeping (pump heads, domestic pressure drops, steam back
// pressure and drip-trap flows) asks of the project's connection graph.
//
// A path is a list of connection references. A reference names one node of
// the graph (its low 30 bits) and says from which side the node is seen: bit
// 31 set, from the node's component (a component end); bit 30 set, from its
// connector (a connector end). The two nodes at the two ends of one connector
// differ only in their lowest bit.
//
// The project implements this interface over its graph, its components and its
// connectors; tests implement it over a small hand-made network. Objects are
// only compared and handed back, never looked into, by the bookkeeping.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

class CProjectDispObj;

constexpr int CONNECT_REF_COMPONENT = static_cast<int>(0x80000000u);
constexpr int CONNECT_REF_CONNECTOR = 0x40000000;
constexpr int CONNECT_REF_NODE_MASK = 0x3FFFFFFF;

inline int ComponentEndRef(int node) { return (node & CONNECT_REF_NODE_MASK) | CONNECT_REF_COMPONENT; }
// The component end of the node at the other end of the connector.
inline int PairedComponentEndRef(int ref) { return ComponentEndRef((ref & CONNECT_REF_NODE_MASK) ^ 1); }
inline bool IsConnectorEndRef(int ref) { return (ref & CONNECT_REF_CONNECTOR) != 0 && (ref & CONNECT_REF_COMPONENT) == 0; }

// Value-request codes (group << 24 | item << 16) the bookkeeping asks.
enum : DWORD {
    UPDATE_HydronicFlow = 0x06010000,
    UPDATE_HydronicHead = 0x060B0000,
    UPDATE_HydronicCriticalPath = 0x060C0000,
    UPDATE_HydronicHeadInfo = 0x06150000,
    UPDATE_DomesticPressure = 0x0B030000,
    UPDATE_DomesticPressureDrop = 0x0B0E0000,
    UPDATE_DomesticCriticalPath = 0x0B0F0000,
    UPDATE_DomesticInfo = 0x0B180000,
    UPDATE_SteamBackPressure = 0x080A0000,
    UPDATE_SteamBackPressureNotice = 0x080B0000,
    UPDATE_SteamDripTrapFlow = 0x08110000,
    UPDATE_SteamDripTrapNotice = 0x08120000,
    UPDATE_SteamBackPressureInfo = 0x08170000,
    UPDATE_SteamDripTrapInfo = 0x08180000,
    UPDATE_SteamQuestion0 = 0x07000000,
    UPDATE_SteamQuestion1 = 0x07010000,
    UPDATE_SteamQuestion4 = 0x07040000,
    UPDATE_SteamQuestion5 = 0x07050000,
};

// The answer of an object that did not answer a value request.
constexpr int QUERY_NOT_ANSWERED = 1;
// The answer of an object that is not part of the path (it ends the path).
constexpr int QUERY_NOT_ON_PATH = 8;

class CNetworkPathServices {
public:
    virtual ~CNetworkPathServices() = default;

    // --- the graph ----------------------------------------------------------
    // The node of (component, connection) when exactly one node matches; -1.
    virtual int FindConnectInfo(const CProjectDispObj* component, int connection) const = 0;
    // Appends the next step of the path from its element at index.
    virtual void AdvancePath(CMyArray<int>& path, int index) = 0;
    // Like AdvancePath, but appends every continuation that the scenario's
    // flow directions allow; appends nothing at a dead end.
    virtual void AdvancePathAtBranch(CMyArray<int>& path, int index, int scenario, int filter, int flag) = 0;

    // The component of a component end (null for any other reference).
    virtual CProjectDispObj* GetConnectInfoComponent(int ref) const = 0;
    // The connector of a connector end (null for any other reference).
    virtual CProjectDispObj* GetConnectInfoConnector(int ref) const = 0;
    // The component or the connector the reference names; null for none.
    virtual CProjectDispObj* GetConnectInfoObject(int ref) const = 0;
    // The connection index of the node on its component; -1 out of range.
    virtual int GetConnectInfoOwnerIndex(int ref) const = 0;
    // The node's flow direction in the scenario, seen from its component:
    // 0 unknown, 1 in, 2 out, 3 both, 4 none.
    virtual BYTE GetFlowCode(int ref, int scenario) const = 0;

    // --- the objects --------------------------------------------------------
    // Asks the object at the reference a value request: a component end asks
    // the component at the node's connection, a connector end asks the
    // connector with the node's component and connection. Returns the answer
    // code, QUERY_NOT_ANSWERED when nothing answered.
    virtual int QueryAt(int ref, void* out, DWORD code, int scenario) = 0;
    virtual BOOL IsMajorEquipment(const CProjectDispObj* component) const = 0;
    // Recalculates the object and its cost data.
    virtual void Recalculate(CProjectDispObj* object) = 0;

    // Kinds of object some passes treat apart.
    enum ObjectKind { Kind_Other, Kind_TeePipeHydronic, Kind_HeaderHydronic, Kind_ManifoldHydronic,
                      Kind_TeePipeDomestic, Kind_PipeDomestic, Kind_PipeSteam, Kind_TeePipeSteam,
                      Kind_ValveControl2Way, Kind_ValvePressureReducing };
    virtual ObjectKind GetObjectKind(const CProjectDispObj* object) const = 0;
    // A tee with, in the scenario, one inflow and two outflow ports or two
    // inflow ports and one outflow port: it splits or joins the flow.
    virtual BOOL TeeSplitsOrJoins(const CProjectDispObj* tee, int scenario) const = 0;
    // A pump whose option "Stop series pump head loss path at the next pump" is on.
    virtual BOOL StopsHeadPathAtNextPump(const CProjectDispObj* component) const = 0;
    // The service code of a domestic or steam pipe.
    virtual BYTE GetPipeServiceCode(const CProjectDispObj* pipe) const { return 0; }
    // The per-scenario state byte of a domestic pipe.
    virtual BYTE GetPipeScenarioState(const CProjectDispObj* pipe, int scenario) const { return 0; }
    // Asks a connector a value request without a node (no component, no
    // connection).
    virtual int QueryConnector(CProjectDispObj* connector, void* out, DWORD code, int scenario) { return QUERY_NOT_ANSWERED; }
};
