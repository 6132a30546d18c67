// A node of the project's connection graph: one per end of every connector
// and one per connect point that no connector end covers. It knows its
// object, connect point and connector, the nodes it is joined to, and the
// flow direction at that point in every scenario. The nodes of connector k
// are 2k (start) and 2k + 1 (end). Nothing of a node is stored.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

class CProjectDispObj;

class CConnectInfo {
public:
    struct CScenarioData {
        BYTE m_flow = 0;
    };

    CConnectInfo() = default;
    // The connector is the connector object (a CConnector) or null.
    CConnectInfo(CProjectDispObj* owner, int index, CProjectDispObj* connector) { Init(owner, index, connector); }
    CConnectInfo(const CConnectInfo&) = default;
    CConnectInfo& operator=(const CConnectInfo&) = default;

    // Takes the scenario count from the owner's (else the connector's)
    // project, the flows from the owner's connect point, overridden by the
    // connector's flow codes; clears the links.
    void Init(CProjectDispObj* owner, int index, CProjectDispObj* connector);

    // The flow of a scenario; -1 means scenario 0. Flow_Unknown (0) outside
    // the array, so that a project without scenarios never fails here.
    BYTE GetScenarioData(int scenario) const;
    void SetScenarioData(int scenario, BYTE flow);
    // The flow of scenario 0 when every scenario has it, else 0.
    BYTE GetCommonScenarioData() const;
    int GetScenarioCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }

    void AddSibling(int node);
    // The connector when there is one, else the owner.
    CProjectDispObj* GetObject() const;
    // Owner, index or connector differ.
    bool IsDifferent(const CConnectInfo& other) const;

    CProjectDispObj* m_pOwner = nullptr;      // not owned
    int m_connectionIndex = 0;
    CProjectDispObj* m_pConnector = nullptr;  // not owned
    int m_pairedNode = -1;
    int m_network = -1;
    CMyArray<int> m_siblings;

private:
    CArray<CScenarioData> m_ScenarioDataArray;
};

using CConnectInfoArray = CArray<CConnectInfo, CConnectInfo&>;
