// The common engine of the refrigerant and the VRF pipe tees. Both carry, per
// scenario and connection, the refrigerant phase of the line and the share of
// a source's output that the connection carries, gathered through update
// records, carried across the tee and answered to the neighbours; a path
// analysis tells which refrigerant users (loads) and sources lie beyond each
// connection. The two kinds differ only in their update codes, which their
// row of the code table gives.
//
// It stores nothing of its own (see CTee.h): the records are rebuilt by the
// calculation.
//
// Status words: 1 not answered, 2 a given value, 4 a default, 8 does not
// apply, 0x10 requested and not yet answered.
#pragma once

#include "components/tees/CTee.h"

class CUpdateInfo;

// The update codes of one refrigerant network.
struct SRefrigerantCodes {
    BYTE group;          // of the load and source questions (item 0 load, item 1 source)
    DWORD phase;         // asked and answered
    DWORD phaseAlso;     // answered too
    DWORD sourceShare;
    DWORD loads;         // the consumption loads
    DWORD pipeSize;
    EPipeService service;  // of the cost tables
    // VRF tees price themselves at every calculation of their own.
    BYTE pricedInCalculate;
};

class CTeeRefrigerantFamily : public CTee {
    DECLARE_DYNAMIC(CTeeRefrigerantFamily)

public:
    // Phases: 0 unknown, 1 to 3 high-pressure vapour, saturation and liquid,
    // 4 to 6 low-pressure liquid, saturation and vapour.
    struct CScenarioData {
        BYTE m_Phase[3] = {0, 0, 0};
        DWORD m_PhaseStatus[3] = {0, 0, 0};
        double m_SourceShare[3] = {0, 0, 0};
        DWORD m_SourceShareStatus[3] = {0, 0, 0};
        BYTE m_SourceShareChanged[3] = {0, 0, 0};
        BYTE m_SourceShareSettled[3] = {0, 0, 0};
        BYTE m_PathsAnalyzed = 0;
        BYTE m_LoadReachable[3] = {0, 0, 0};
        BYTE m_SourceReachable[3] = {0, 0, 0};
        BYTE m_SameLoads[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        BYTE m_SameSources[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    };

    CTeeRefrigerantFamily(const CTeeRefrigerantFamily& other);
    CTeeRefrigerantFamily& operator=(const CTeeRefrigerantFamily& other);

    const SRefrigerantCodes& GetCodes() const { return m_Codes; }
    CScenarioData& GetRefrigerantData(int scenario) { return m_RefrigerantDataArray[CheckScenario(scenario)]; }
    int GetRefrigerantDataCount() const { return static_cast<int>(m_RefrigerantDataArray.GetSize()); }
    double GetPipeSize(int connection) const { return m_PipeSize[connection]; }

    void ResetRefrigerantData(int scenario);
    void AnalyzePaths(BOOL firstOnly, int scenario);
    // The phase connection c takes from the two others when its own is
    // unknown; 0 when no rule gives one. states are the flow states of c, p
    // and s, phases those of p and s.
    static BYTE InferPhase(BYTE stateC, BYTE stateP, BYTE stateS, BYTE phaseP, BYTE phaseS);
    void PropagateSourceShare(int scenario);
    // The changed flag of the value the code names; FALSE for other codes.
    BOOL IsChangedInUpdate(DWORD code, int scenario, int connection);

    // --- overrides ---------------------------------------------------------------
    void CopyFrom(const CComponent& other) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    void Calculate() override;
    void UpdateCostData() override;
    int ApplyUpdateInfo(CUpdateInfo* info) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;

protected:
    CTeeRefrigerantFamily(CProjectServices* project, const SRefrigerantCodes& codes);
    CTeeRefrigerantFamily(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2, const SRefrigerantCodes& codes);
    // Sizes the records and takes the kind's row.
    void InitFamily(const STeeKind& kind);

private:
    void CopyMembers(const CTeeRefrigerantFamily& other);
    void SyncRefrigerantRecords();
    BOOL IsAnsweredByChangedTeeOfSameKind(const CUpdateInfo& info);

    SRefrigerantCodes m_Codes;
    CMyArray<CScenarioData> m_RefrigerantDataArray;
    double m_PipeSize[3] = {0, 0, 0};  // in
    DWORD m_PipeSizeStatus[3] = {0, 0, 0};
};
