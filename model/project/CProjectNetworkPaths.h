// The project's connection graph, components and connectors as the path
// bookkeeping (pump heads, domestic pressure drops, steam back pressure and
// drip-trap flows) sees them.
#pragma once

#include "model/paths/CNetworkPathServices.h"

class CProject;

class CProjectNetworkPaths : public CNetworkPathServices {
public:
    explicit CProjectNetworkPaths(CProject& project) : m_Project(project) {}

    int FindConnectInfo(const CProjectDispObj* component, int connection) const override;
    void AdvancePath(CMyArray<int>& path, int index) override;
    void AdvancePathAtBranch(CMyArray<int>& path, int index, int scenario, int filter, int flag) override;
    CProjectDispObj* GetConnectInfoComponent(int ref) const override;
    CProjectDispObj* GetConnectInfoConnector(int ref) const override;
    CProjectDispObj* GetConnectInfoObject(int ref) const override;
    int GetConnectInfoOwnerIndex(int ref) const override;
    BYTE GetFlowCode(int ref, int scenario) const override;
    int QueryAt(int ref, void* out, DWORD code, int scenario) override;
    BOOL IsMajorEquipment(const CProjectDispObj* component) const override;
    void Recalculate(CProjectDispObj* object) override;
    ObjectKind GetObjectKind(const CProjectDispObj* object) const override;
    BOOL TeeSplitsOrJoins(const CProjectDispObj* tee, int scenario) const override;
    BOOL StopsHeadPathAtNextPump(const CProjectDispObj* component) const override;
    BYTE GetPipeServiceCode(const CProjectDispObj* pipe) const override;
    BYTE GetPipeScenarioState(const CProjectDispObj* pipe, int scenario) const override;
    int QueryConnector(CProjectDispObj* connector, void* out, DWORD code, int scenario) override;

private:
    CProject& m_Project;
};
