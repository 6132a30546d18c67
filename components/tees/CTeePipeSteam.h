// The tee of steam and condensate piping: joins three CPipeSteam connectors.
// It gathers, per connection, the steam type of the line and the pipe size,
// and per scenario the source share, the flow fraction, the pressure and the
// steam flow; carries them across the tee by merge, division and
// pass-through rules and answers them to its neighbours. A path analysis
// tells which steam users (loads), sources, traps and other endpoints lie
// beyond each connection, so that parallel branches of one loop are not
// counted twice.
//
// It stores nothing of its own (see CTee.h): the records are rebuilt by the
// calculation.
//
// Units: lb/h, psi (-998: no pressure). Status words: 1 not answered, 2 a
// given value, 4 a default or estimate, 8 does not apply, 0x10 requested and
// not yet answered.
#pragma once

#include "components/tees/CTee.h"

class CUpdateInfo;

class CTeePipeSteam : public CTee {
    DECLARE_DYNAMIC(CTeePipeSteam)

public:
    static constexpr double kNoPressure = -998.0;

    struct CValue3 {
        double m_Value[3] = {0, 0, 0};
        DWORD m_Status[3] = {0, 0, 0};
        BYTE m_Changed[3] = {0, 0, 0};
        BYTE m_Settled[3] = {0, 0, 0};
    };

    struct CScenarioData {
        CScenarioData();

        CValue3 m_SourceShare;
        CValue3 m_FlowFraction;
        CValue3 m_Pressure;
        BYTE m_PressureNoAnswer[3] = {0, 0, 0};
        CValue3 m_Flow;
        double m_FactoredFlow[3] = {0, 0, 0};
        DWORD m_FactoredFlowStatus[3] = {0, 0, 0};
        BYTE m_LoadReachable[3] = {0, 0, 0};
        BYTE m_SourceReachable[3] = {0, 0, 0};
        BYTE m_OtherEndpointReachable[3] = {0, 0, 0};
        BYTE m_TrapReachable[3] = {0, 0, 0};
        BYTE m_SameLoads[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameSources[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameOtherEndpoints[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameTraps[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    };

    explicit CTeePipeSteam(CProjectServices* project = nullptr);
    CTeePipeSteam(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeSteam(const CTeePipeSteam& other);
    CTeePipeSteam& operator=(const CTeePipeSteam& other);

    CScenarioData& GetSteamData(int scenario) { return m_SteamDataArray[CheckScenario(scenario)]; }
    int GetSteamDataCount() const { return static_cast<int>(m_SteamDataArray.GetSize()); }
    BYTE GetSteamType(int connection) const { return m_SteamType[connection]; }
    DWORD GetSteamTypeStatus(int connection) const { return m_SteamTypeStatus[connection]; }
    void SetSteamType(int connection, BYTE type, DWORD status)
    {
        m_SteamType[connection] = type;
        m_SteamTypeStatus[connection] = status;
    }

    void ResetSteamData(int scenario);
    void UpdateFactoredFlow(int scenario, int connection);
    void AnalyzePaths(int scenario);
    // Same loads and sources, and besides loads beyond one of them or the
    // same other endpoints and traps.
    BOOL IsSameNetworkPart(int scenario, int a, int b);
    BOOL IsChangedInUpdate(DWORD code, int scenario, int connection);
    // The steam type that connection c takes (or keeps) from the two others
    // p and s: t are the flow states of c, p, s, types their types, and the
    // two flags tell whether c leads to the same part of the network as p
    // and as s.
    static BYTE InferSteamType(const BYTE t[3], const BYTE types[3], BOOL sameAsP, BOOL sameAsS);

    void CombinePressure(int scenario, int to, int x, int y);
    void CopyFlow(int scenario, int to, int from, BOOL force, DWORD extra);
    void SumFlow(int scenario, int to, int x, int y, BOOL force);
    void ZeroFlow(int scenario, int x);
    void PropagateSourceShare(int scenario);
    void PropagateFlowFraction(int scenario);
    void PropagatePressure(int scenario);
    void PropagateFlow(int scenario);

    // --- overrides ---------------------------------------------------------------
    CComponent* Clone() const override { return new CTeePipeSteam(*this); }
    void CopyFrom(const CComponent& other) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    void UpdateCostData() override;
    int ApplyUpdateInfo(CUpdateInfo* info) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;

private:
    void InitDefaults();
    void CopyMembers(const CTeePipeSteam& other);
    void SyncSteamRecords();
    BOOL IsAnsweredByChangedSteamTee(const CUpdateInfo& info);
    void CopyPressure(int scenario, int to, int from);

    CMyArray<CScenarioData> m_SteamDataArray;
    BYTE m_SteamType[3] = {0, 0, 0};
    DWORD m_SteamTypeStatus[3] = {0, 0, 0};
    double m_PipeSize[3] = {0, 0, 0};  // in
    DWORD m_PipeSizeStatus[3] = {0, 0, 0};
};
