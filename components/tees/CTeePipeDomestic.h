// The tee of domestic-water piping: joins three CPipeDomestic connectors. It
// gathers, per connection, the domestic service of the line (cold, hot,
// recirculation) and the pipe size, and per scenario the fixture-flow factor,
// the flow fraction, the water temperature and the pressure; carries them
// across the tee by merge, division and pass-through rules and answers them
// to its neighbours. The service rule may also decide which way water runs
// through a connection still undecided, which makes the project settle its
// tees again. A path analysis tells which hot and cold consumers and sources
// lie beyond each connection.
//
// It stores nothing of its own (see CTee.h): the records are rebuilt by the
// calculation.
//
// Units: degF (-999 not set), psi (-998 no pressure), gpm. Status words: 1
// not answered, 2 a given value, 4 a default or estimate, 8 does not apply,
// 0x10 requested and not yet answered.
#pragma once

#include "components/tees/CTee.h"

class CUpdateInfo;

class CTeePipeDomestic : public CTee {
    DECLARE_DYNAMIC(CTeePipeDomestic)

public:
    static constexpr double kUnsetTemperature = -999.0;
    static constexpr double kNoPressure = -998.0;
    enum : BYTE { Service_None = 0, Service_Cold = 1, Service_Hot = 2, Service_Recirculation = 3 };

    struct CValue3 {
        double m_Value[3] = {0, 0, 0};
        DWORD m_Status[3] = {1, 1, 1};
        BYTE m_Changed[3] = {0, 0, 0};
        BYTE m_Settled[3] = {0, 0, 0};
    };

    struct CScenarioData {
        CScenarioData();

        double m_MaxTemperature = kUnsetTemperature;
        DWORD m_MaxTemperatureStatus = 1;
        double m_HeatFactor = 0.0;
        DWORD m_HeatFactorStatus = 1;
        BYTE m_HotLoopMark[3] = {0, 0, 0};
        BYTE m_ColdIntoHotMark[3] = {0, 0, 0};
        CValue3 m_FixtureFlowFactor;
        CValue3 m_FlowFraction;
        CValue3 m_Temperature;
        BYTE m_TemperatureNoAnswer[3] = {0, 0, 0};
        CValue3 m_Pressure;
        BYTE m_PressureNoAnswer[3] = {0, 0, 0};
        double m_Flow[3] = {0, 0, 0};
        DWORD m_FlowStatus[3] = {8, 8, 8};
        double m_FactoredFlow[3] = {0, 0, 0};
        DWORD m_FactoredFlowStatus[3] = {8, 8, 8};
        BYTE m_PathsAnalyzed = 0;
        BYTE m_HotConsumerReachable[3] = {0, 0, 0};
        BYTE m_HotSourceReachable[3] = {0, 0, 0};
        BYTE m_ColdConsumerReachable[3] = {0, 0, 0};
        BYTE m_ColdSourceReachable[3] = {0, 0, 0};
        BYTE m_SameHotConsumers[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameHotSources[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameColdConsumers[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameColdSources[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    };

    explicit CTeePipeDomestic(CProjectServices* project = nullptr);
    CTeePipeDomestic(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeePipeDomestic(const CTeePipeDomestic& other);
    CTeePipeDomestic& operator=(const CTeePipeDomestic& other);

    CScenarioData& GetDomesticData(int scenario) { return m_DomesticDataArray[CheckScenario(scenario)]; }
    int GetDomesticDataCount() const { return static_cast<int>(m_DomesticDataArray.GetSize()); }
    BYTE GetService(int connection) const { return m_Service[connection]; }
    DWORD GetServiceStatus(int connection) const { return m_ServiceStatus[connection]; }
    // For a rule's input: the service with its changed flag.
    void SetServiceAnswer(int connection, BYTE service, DWORD status, BOOL changed)
    {
        m_Service[connection] = service;
        m_ServiceStatus[connection] = status;
        m_ServiceChanged[connection] = changed ? 1 : 0;
    }
    BOOL IsServiceSettled(int connection) const { return m_ServiceSettled[connection] != 0; }

    void ResetDomesticData(int scenario);
    void UpdateFactoredFlow(int scenario, int connection);
    void AnalyzePaths(BOOL firstOnly, int scenario);
    // All four same-set matrices have (x, y) set.
    BOOL IsSameNetworkPart(int scenario, int x, int y);

    // Marks the loop branches of a scenario: a hot-loop mark (kind 1) on the
    // pair member that brings hot water back round a recirculation loop, a
    // cold-into-hot mark (kind 0) on one that feeds cold water into a hot
    // line.
    void ResetBranchMarks(int scenario);
    // Keeps the mark only when a walk along a single path meets a domestic
    // tee with the same mark.
    void ConfirmBranchMark(int scenario, int connection, int kind);
    BOOL GetBranchMark(int scenario, int connection, int kind);

    void PropagateService(BOOL redirect);
    void PropagateFixtureFlowFactor(int scenario);
    void PropagateFlowFraction(int scenario);
    void PropagateTemperature(int scenario);
    void PropagatePressure(int scenario);

    // --- overrides ---------------------------------------------------------------
    CComponent* Clone() const override { return new CTeePipeDomestic(*this); }
    void CopyFrom(const CComponent& other) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    void UpdateCostData() override;
    int ApplyUpdateInfo(CUpdateInfo* info) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    void RequestConnectionUpdates() override;
    void ResetFlowSplit() override;
    void ComputeFlowSplit() override;

private:
    void InitDefaults();
    void CopyMembers(const CTeePipeDomestic& other);
    void SyncDomesticRecords();
    void QueueServiceRequests(DWORD code);
    BOOL IsAnsweredByChangedDomesticTee(const CUpdateInfo& info);
    void CopyService(int to, int from, BOOL force, DWORD extra);
    void SetService(int x, BYTE service, DWORD status, BOOL force);
    void SettleService(int x);
    // Sets the connection's flow state everywhere and runs the rule again.
    void Redirect(int connection, BYTE state);
    void MixTemperature(int scenario, int to, int x, int y);
    void CombinePressure(int scenario, int to, int x, int y);

    CMyArray<CScenarioData> m_DomesticDataArray;
    BYTE m_Service[3] = {0, 0, 0};
    DWORD m_ServiceStatus[3] = {1, 1, 1};
    BYTE m_ServiceChanged[3] = {0, 0, 0};
    BYTE m_ServiceSettled[3] = {0, 0, 0};
    double m_PipeSize[3] = {0, 0, 0};  // in
    DWORD m_PipeSizeStatus[3] = {1, 1, 1};
    // Bounds the service rule's repetitions after redirecting a connection.
    int m_RedirectDepth = 0;
};
