// The common base of the hydronic components that decouple a primary loop
// from a secondary loop through a short common pipe (the hydraulic separator,
// the twin tee, the 4-way mixing valve). It holds the whole hydronic model of
// such a decoupler: four connect points (0 Primary 1, 1 Primary 2,
// 2 Secondary 1, 3 Secondary 2), per-scenario flow kinds and connection
// roles, which side supplies the water, the flow balance through the common
// pipe (the bypass flow), the mixed outlet temperatures, the answers to the
// project's value requests, the flow-direction rule and the joining of the
// pipes when the component goes.
//
// A bypass is never placed by itself and stores nothing of its own: every
// value here is rebuilt by construction, the scenario edits and the next
// calculation, so a derived kind's Serialize calls CComponent's directly.
//
// Units: degF, gpm, in, Btu/h per gpm and degF.
//
// Status words are those of the update records: 2 fixed (given by the user),
// 4 a default, 8 not available, 0x10 flows that cannot be trusted.
#pragma once

#include "model/component/CComponent.h"
#include "model/project/CConsumptionLoadInfo.h"
#include "model/values/CFluid.h"

class CBypassHydronic : public CComponent {
    DECLARE_DYNAMIC(CBypassHydronic)

public:
    // Object-type code of a plain bypass; derived kinds put their own.
    static constexpr WORD ObjectType = 0x105A;
    static constexpr double kUnset = -999.0;  // degF: no temperature known
    static constexpr DWORD kFixed = 2;

    struct CScenarioData {
        BYTE m_FlowKind[4] = {0, 0, 0, 0};  // per point: 0 not set, 1 enters, 2 leaves
        int m_PrimaryIn = 0;
        int m_PrimaryOut = 1;
        int m_SecondaryIn = 2;
        int m_SecondaryOut = 3;
        BYTE m_bSecondarySupply = 0;  // the secondary side brings the source's water
        double m_SystemTemperature = kUnset;
        DWORD m_SystemTemperatureStatus = 0;
        double m_ThermodynamicFactor = 0.0;
        DWORD m_ThermodynamicFactorStatus = 0;
        double m_DownstreamTemperature = kUnset;
        DWORD m_DownstreamTemperatureStatus = 0;
        // The consumption loads the network reports at each point (Btu/h).
        CConsumptionLoadInfo m_LoadPrimaryIn;
        DWORD m_LoadPrimaryInStatus = 0;
        CConsumptionLoadInfo m_LoadPrimaryOut;
        DWORD m_LoadPrimaryOutStatus = 0;
        CConsumptionLoadInfo m_LoadSecondaryIn;
        DWORD m_LoadSecondaryInStatus = 0;
        CConsumptionLoadInfo m_LoadSecondaryOut;
        DWORD m_LoadSecondaryOutStatus = 0;
        double m_PrimaryEnteringTemp = kUnset;
        DWORD m_PrimaryEnteringTempStatus = 0;
        double m_PrimaryLeavingTemp = kUnset;
        DWORD m_PrimaryLeavingTempStatus = 0;
        double m_SecondaryEnteringTemp = kUnset;
        DWORD m_SecondaryEnteringTempStatus = 0;
        double m_SecondaryLeavingTemp = kUnset;
        DWORD m_SecondaryLeavingTempStatus = 0;
        double m_PrimaryInFlow = 0.0;  // what the network delivers at the primary inlet
        DWORD m_PrimaryInFlowStatus = 0;
        double m_SecondaryInFlow = 0.0;
        DWORD m_SecondaryInFlowStatus = 0;
        double m_PrimaryFlow = 0.0;
        DWORD m_PrimaryFlowStatus = 0;
        double m_SecondaryFlow = 0.0;
        DWORD m_SecondaryFlowStatus = 0;
        // Supply-side flow minus load-side flow; negative when load-side
        // water recirculates through the common pipe.
        double m_BypassFlow = 0.0;
        DWORD m_BypassFlowStatus = 0;
        BYTE m_bSupplySourcesFixDeltaT = 0;
    };

    explicit CBypassHydronic(CProjectServices* project = nullptr);
    CBypassHydronic(const CBypassHydronic& other);
    CBypassHydronic& operator=(const CBypassHydronic& other);
    ~CBypassHydronic() override;

    // --- offered to the derived kinds ---------------------------------------------------
    int GetBypassScenarioCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    CScenarioData& GetBypassData(int scenario) { return m_ScenarioDataArray[scenario]; }
    const CScenarioData& GetBypassData(int scenario) const { return m_ScenarioDataArray[scenario]; }
    // The primary flow of every scenario (gpm).
    void GetPrimaryFlows(CMyArray<double>* flows) const;
    // The scenario with the largest primary flow; the first on ties, 0 when none.
    int GetDesignScenario() const;
    void ComputeFlows(int scenario, BOOL takeSupplyFlow, BOOL takeLoadFlow);
    void ComputeTemperatures(int scenario);
    // Moves the loads across the common pipe: what the load side reports
    // beyond its points reaches the supply side's points, and the other way.
    void ExchangeLoads(int scenario);
    const CFluid& GetFluid() const { return m_Fluid; }
    double GetPrimaryPipeSize() const { return m_PrimaryPipeSize; }
    double GetSecondaryPipeSize() const { return m_SecondaryPipeSize; }

    // Which side supplies, from what the walks beyond each connect point met:
    // loads beyond both primary points and none beyond the secondary ones
    // make the secondary side the supply side, the mirror case the primary
    // side; otherwise the side with a source beyond it supplies. Sets the
    // record's supply flag and whether every source of the supply side fixes
    // its own temperature change.
    static void DecideSupplySide(CScenarioData& data, const BOOL loads[4], const BOOL sources[4],
                                 const BOOL fixesDeltaT[4]);
    // Connection roles from the flow kinds of the four points: (2, 1, 2, 1)
    // reverses both loops, anything else keeps 0, 1, 2, 3.
    static void AssignRoles(CScenarioData& data);
    // The flow kinds the direction rule gives four nodes (0 for a missing
    // node): nodes already set keep their kind. Returns how many it set.
    static int ResolveKinds(BYTE kinds[4], const BOOL present[4]);

    // --- overrides -------------------------------------------------------------------------------
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    // Binds the load records of a scenario to it; reset empties them.
    void InitScenarioData(int scenario, BOOL reset) override;
    CString GetTypeAbbreviation() override { return "BYPASS"; }
    CString GetTypeName() override { return "Bypass Hydronic"; }
    void PrepareCalculation() override;
    void FinishCalculation() override;
    void Calculate() override;
    void OnUpdateCode(DWORD updateCode, int scenario) override;
    int GetConnectionCount() override { return 4; }
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CBypassHydronic(*this); }
    void CopyFrom(const CComponent& other) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;
    int ResolveFlowDirections(int scenario, int node) override;
    int JoinConnectorsOnRemove() override;
    void ResetFlowSplit() override;

protected:
    // The bypass part of a copy: fluid, pipe sizes and every scenario record.
    void CopyBypass(const CBypassHydronic& other);
    static CScenarioData MakeDefaultScenario() { return CScenarioData(); }

    CMyArray<CScenarioData> m_ScenarioDataArray;
    CFluid m_Fluid;
    DWORD m_FluidStatus = 0;
    double m_PrimaryPipeSize = 0.0;    // in
    double m_SecondaryPipeSize = 0.0;  // in

private:
    void InitBypassDefaults();
    void ComputeBypassFlow(int scenario);
    // The supply flow follows the loads beyond the supply inlet when the
    // supply temperature is fixed and nothing else sets the flow.
    bool IsSupplyFlowFromLoads(int scenario);
};
