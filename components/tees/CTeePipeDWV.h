// The tee of drain-waste-vent piping: joins three CPipeDWV connectors. It
// learns the drain-waste-vent kind of each line (drainage, vent and the finer
// kinds of the calculation) and decides, from the kinds met and from the
// drawing (which pipe leaves toward the smaller y, which is level), which
// branch of a junction drains and which vents; while the tees settle it may
// also give an undecided connection its direction. It prices itself as a
// pipe fitting.
//
// It stores nothing of its own (see CTee.h).
//
// Kinds: 0 none, 1 drainage, 2 vent, 3 a fixture's drain, 4 a roof vent,
// 5 to 7 branches toward the smaller y, 8 a vent set by the rules, 9 a sewer.
// For the path search 1, 3, 5, 6 and 7 count as fixtures, 9 as a sewer and
// 2, 4 and 8 as vents.
#pragma once

#include "components/tees/CTee.h"

#include <initializer_list>
#include <utility>

class CUpdateInfo;

class CTeePipeDWV : public CTee {
    DECLARE_DYNAMIC(CTeePipeDWV)

public:
    struct CScenarioData {
        BYTE m_FixturesReachable[3] = {0, 0, 0};
        BYTE m_SewerReachable[3] = {0, 0, 0};
        BYTE m_VentsReachable[3] = {0, 0, 0};
        BYTE m_SameFixtures[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameSewers[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameVents[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    };

    explicit CTeePipeDWV(CProjectServices* project = nullptr);
    CTeePipeDWV(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeDWV(const CTeePipeDWV& other);
    CTeePipeDWV& operator=(const CTeePipeDWV& other);

    CScenarioData& GetDWVData(int scenario) { return m_DWVDataArray[CheckScenario(scenario)]; }
    BYTE GetService(int connection) const { return m_Service[connection]; }
    DWORD GetServiceStatus(int connection) const { return m_ServiceStatus[connection]; }
    BOOL IsServiceSettled(int connection) const { return m_ServiceSettled[connection] != 0; }
    void SetServiceAnswer(int connection, BYTE kind, DWORD status, BOOL changed)
    {
        m_Service[connection] = kind;
        m_ServiceStatus[connection] = status;
        m_ServiceChanged[connection] = changed ? 1 : 0;
    }

    // Walks from each connection (filter 0 follows the flow directions, 1
    // goes on through every connection of the components met).
    void AnalyzePaths(int scenario, int branchFilter);
    // The geometry of the pipe at a connection: its far end lies toward the
    // smaller (larger) y, or it is level; FALSE without a pipe.
    BOOL ConnectorGoesToSmallerY(int connection) const;
    BOOL ConnectorGoesToLargerY(int connection) const;
    BOOL IsConnectorLevel(int connection) const;
    void PropagateService(BOOL redirect);

    // --- overrides ---------------------------------------------------------------
    CComponent* Clone() const override { return new CTeePipeDWV(*this); }
    void CopyFrom(const CComponent& other) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    void UpdateCostData() override { CTee::UpdateCostData(); }
    int ApplyUpdateInfo(CUpdateInfo* info) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    void RequestConnectionUpdates() override;

private:
    void InitDefaults();
    void CopyMembers(const CTeePipeDWV& other);
    void SyncDWVRecords();
    void QueueKindRequests(DWORD code);
    void SettleService(int x);
    void CopyService(int to, int from, BOOL force);
    void SetService(int x, BYTE kind, DWORD status, BOOL force);
    // Sets the connections' flow states everywhere and runs the rule again.
    void Redirect(std::initializer_list<std::pair<int, BYTE>> states, BOOL redirect);
    // The y of the far end minus that of the end at the tee; FALSE without a pipe.
    BOOL GetRise(int connection, double& rise) const;

    CMyArray<CScenarioData> m_DWVDataArray;
    BYTE m_Service[3] = {0, 0, 0};
    DWORD m_ServiceStatus[3] = {0, 0, 0};
    BYTE m_ServiceChanged[3] = {0, 0, 0};
    BYTE m_ServiceSettled[3] = {0, 0, 0};
    double m_PipeSize[3] = {0, 0, 0};  // in
    DWORD m_PipeSizeStatus[3] = {0, 0, 0};
    int m_RedirectDepth = 0;
};
