// The tee of hydronic piping: joins three CPipeHydronic connectors. For every
// scenario it holds, per connection, what the hydronic calculation carries
// through the network (flow share, flow fraction, temperature, flow and
// factored flow), asks its neighbours for them through update records,
// derives the missing ones across the tee and answers its neighbours. A path
// analysis tells which loads and sources lie beyond each connection; the
// rules use it to tell branches of one part of the network from branches
// that lead elsewhere. The 3-way valves build on it.
//
// It stores nothing of its own (see CTee.h): every record is rebuilt by the
// calculation.
//
// Units: gpm, degF. Temperatures of -999 are not set. Status words: 1 not
// answered, 2 a given value, 4 ORed into a value derived across a shared
// branch, 8 does not apply, 0x10 requested and not yet answered. A value
// carries a changed byte (a new answer arrived in this pass; 2 and 3 for
// flows the tee derived itself) and a settled byte (final for this
// calculation: later records for it are acknowledged, not taken).
#pragma once

#include "components/tees/CTee.h"
#include "model/values/CFluid.h"

class CUpdateInfo;

class CTeePipeHydronic : public CTee {
    DECLARE_DYNAMIC(CTeePipeHydronic)

public:
    static constexpr double kUnset = -999.0;

    struct CValue3 {
        double m_Value[3] = {0, 0, 0};
        DWORD m_Status[3] = {0, 0, 0};
        BYTE m_Changed[3] = {0, 0, 0};
        BYTE m_Settled[3] = {0, 0, 0};
    };

    struct CScenarioData {
        CScenarioData();

        double m_FluidTemperature = kUnset;
        DWORD m_FluidTemperatureStatus = 0;
        double m_HeatFactor = 0.0;  // Btu/h per gpm and degF
        DWORD m_HeatFactorStatus = 0;
        BYTE m_SubsetMark[3] = {0, 0, 0};   // the pair member that carries no flow of its own
        BYTE m_ThroughMark[3] = {0, 0, 0};  // the pair member that the flow passes straight through
        CValue3 m_FlowShare;
        CValue3 m_FlowFraction;
        CValue3 m_Temperature;
        BYTE m_TemperatureNoAnswer[3] = {0, 0, 0};
        CValue3 m_Flow;
        double m_FactoredFlow[3] = {0, 0, 0};
        DWORD m_FactoredFlowStatus[3] = {0, 0, 0};
        BYTE m_PathsAnalyzed = 0;
        BYTE m_LoadReachable[3] = {0, 0, 0};
        BYTE m_SourceReachable[3] = {0, 0, 0};
        BYTE m_SameLoads[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameSources[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_LoadGivesFlow[3] = {0, 0, 0};
        BYTE m_SourceGivesFlow[3] = {0, 0, 0};
        BYTE m_LoadMarked[3] = {0, 0, 0};
        BYTE m_SourceMarked[3] = {0, 0, 0};
    };

    explicit CTeePipeHydronic(CProjectServices* project = nullptr);
    CTeePipeHydronic(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeHydronic(const CTeePipeHydronic& other);
    CTeePipeHydronic& operator=(const CTeePipeHydronic& other);

    CScenarioData& GetHydronicData(int scenario) { return m_HydronicDataArray[CheckScenario(scenario)]; }
    int GetHydronicDataCount() const { return static_cast<int>(m_HydronicDataArray.GetSize()); }
    const CFluid& GetFluid() const { return m_Fluid; }
    double GetPipeSize(int connection) const { return m_PipeSize[connection]; }

    void ResetHydronicData(int scenario);
    void UpdateFactoredFlow(int scenario, int connection);
    // Walks from each connection to the loads and sources beyond it; with
    // firstOnly only the reachability, without it also the same-set matrices.
    void AnalyzePaths(BOOL firstOnly, int scenario);
    // The mark of a kind (1 subset, 0 through); FALSE above connection 2.
    BOOL GetBranchMark(int scenario, int connection, int kind);
    BOOL IsSameNetworkPart(int scenario, int a, int b);
    BOOL HasSubsetMarkOnly(int scenario, int a, int b);
    BOOL HasThroughMarkOnly(int scenario, int a, int b);
    // The changed byte of the value the code names; FALSE for other codes.
    BOOL IsChangedInUpdate(DWORD code, int scenario, int connection);

    // Value operations; "settle" settles the target, which otherwise settles
    // when its resulting status is exactly 2.
    void CopyShare(int scenario, int to, int from, BOOL settle);
    void MergeShare(int scenario, int to, int a, int b, BOOL settle);
    void CopyFraction(int scenario, int to, int from, BOOL settle);
    void MergeFraction(int scenario, int to, int a, int b, BOOL settle);
    void CopyTemperature(int scenario, int to, int from, DWORD extra, BOOL settle);
    void MixTemperature(int scenario, int to, int a, int b, BOOL settle);
    void CopyFlow(int scenario, int to, int from, DWORD extra, BOOL settle);
    void MergeFlow(int scenario, int to, int a, int b, BOOL settle);
    void SubtractFlow(int scenario, int to, int total, int other, BOOL settle);
    void RaiseFlowByShare(int scenario, int to, int from);

    // The rules across the tee for one scenario.
    void PropagateFlowShare(int scenario);
    void PropagateFlowFraction(int scenario);
    void PropagateTemperature(int scenario);
    void PropagateFlow(int scenario);

    // --- overrides ---------------------------------------------------------------
    CComponent* Clone() const override { return new CTeePipeHydronic(*this); }
    void CopyFrom(const CComponent& other) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    void UpdateCostData() override;
    int ApplyUpdateInfo(CUpdateInfo* info) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    void ResetFlowSplit() override;
    void ComputeFlowSplit() override;

    // Marks, per scenario, the member of the tee's pair that carries no flow
    // of its own (subset mark) or that the flow passes straight through
    // (through mark), from the loads and sources beyond each connection.
    void ResetBranchMarks(int scenario);
    // Keeps a mark of the kind at the connection only when a walk from it,
    // through objects without a flow of their own along a single path,
    // meets a hydronic tee with the same mark.
    void ConfirmBranchMark(int scenario, int connection, int kind);

private:
    void InitDefaults();
    void CopyMembers(const CTeePipeHydronic& other);
    void SyncHydronicRecords();
    BOOL IsAnsweredByChangedHydronicTee(const CUpdateInfo& info, DWORD code);
    void FlowRulesOfMerge(int s, int a, int b, int c);
    // The analysis with the load and source lists of each connection.
    void AnalyzePaths(BOOL firstOnly, int scenario, CMyArray<int> loads[3], CMyArray<int> sources[3]);
    void FlowRulesOfDivision(int s, int a, int b, int c);

    CMyArray<CScenarioData> m_HydronicDataArray;
    CFluid m_Fluid;
    DWORD m_FluidStatus = 0;
    double m_PipeSize[3] = {0, 0, 0};  // in
    DWORD m_PipeSizeStatus[3] = {0, 0, 0};
};
