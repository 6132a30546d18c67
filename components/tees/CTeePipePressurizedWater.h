// The tee of the pressurized-water lines that feed humidifier generators (the
// sources) and their dispersion grids (the consumers): joins three
// CPipePressurizedWater connectors. Per scenario it gathers, through update
// records, the source share, the flow fraction and the flow at each
// connection, carries them across the tee and answers them to its
// neighbours. A path analysis tells which consumers and sources lie beyond
// each connection; the rules use it to tell branches of one part of the
// network from branches that lead elsewhere.
//
// It stores nothing of its own (see CTee.h): the records are rebuilt by the
// calculation.
//
// Status words: 1 not answered, 2 a given value, 4 ORed into an estimate, 8
// does not apply, 0x10 requested and not yet answered. A value carries a
// changed flag (a new answer arrived in this pass) and a settled flag (final
// for this calculation: later records for it are acknowledged, not taken).
#pragma once

#include "components/tees/CTee.h"

class CUpdateInfo;

class CTeePipePressurizedWater : public CTee {
    DECLARE_DYNAMIC(CTeePipePressurizedWater)

public:
    // One value at the three connections with its status and flags.
    struct CValue3 {
        double m_Value[3] = {0, 0, 0};
        DWORD m_Status[3] = {0, 0, 0};
        BYTE m_Changed[3] = {0, 0, 0};
        BYTE m_Settled[3] = {0, 0, 0};
    };

    struct CScenarioData {
        CValue3 m_SourceShare;   // share of the flow carried from the sources
        CValue3 m_FlowFraction;  // at most 1; scales the flow into the factored flow
        CValue3 m_Flow;
        double m_FactoredFlow[3] = {0, 0, 0};
        DWORD m_FactoredFlowStatus[3] = {0, 0, 0};
        BYTE m_PathsAnalyzed = 0;
        BYTE m_ConsumerReachable[3] = {0, 0, 0};
        BYTE m_SourceReachable[3] = {0, 0, 0};
        // (i, j) set: connections i and j lead to the same consumers (sources).
        BYTE m_SameConsumers[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameSources[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    };

    explicit CTeePipePressurizedWater(CProjectServices* project = nullptr);
    CTeePipePressurizedWater(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipePressurizedWater(const CTeePipePressurizedWater& other);
    CTeePipePressurizedWater& operator=(const CTeePipePressurizedWater& other);

    CScenarioData& GetWaterData(int scenario) { return m_WaterDataArray[CheckScenario(scenario)]; }
    int GetWaterDataCount() const { return static_cast<int>(m_WaterDataArray.GetSize()); }
    double GetPipeSize(int connection) const { return m_PipeSize[connection]; }

    void ResetWaterData(int scenario);
    void UpdateFactoredFlow(int scenario, int connection);
    // Walks from each connection to the consumers and sources beyond it; with
    // firstOnly only the reachability, without it also the same-set matrices.
    void AnalyzePaths(BOOL firstOnly, int scenario);
    // Both same-set matrices have (x, y) set.
    BOOL IsSameNetworkPart(int scenario, int x, int y);

    // Value operations; a forced one settles the target, otherwise the target
    // settles when its resulting status is exactly 2.
    void CopyFlow(int scenario, int to, int from, BOOL force, DWORD extra);
    void SumFlows(int scenario, int to, int x, int y, BOOL force);
    void ZeroFlow(int scenario, int x);
    // The rules across the tee for one scenario.
    void PropagateSourceShare(int scenario);
    void PropagateFlowFraction(int scenario);
    void PropagateFlow(int scenario);

    // --- overrides ---------------------------------------------------------------
    CComponent* Clone() const override { return new CTeePipePressurizedWater(*this); }
    void CopyFrom(const CComponent& other) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    void UpdateCostData() override;
    int ApplyUpdateInfo(CUpdateInfo* info) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;

private:
    void InitDefaults();
    void CopyMembers(const CTeePipePressurizedWater& other);
    void SyncWaterRecords();
    // The record was answered by another pressurized-water tee whose flow
    // changed at the connection it answered by.
    BOOL IsAnsweredByChangedTee(const CUpdateInfo& info) const;

    CMyArray<CScenarioData> m_WaterDataArray;
    double m_PipeSize[3] = {0, 0, 0};  // in
    DWORD m_PipeSizeStatus[3] = {1, 1, 1};
};
