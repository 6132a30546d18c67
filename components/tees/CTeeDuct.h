// The tee of air ducts: joins three CDuct connectors. For every scenario it
// carries, per connection, the airflow (cfm) and the air state, asks its
// neighbours for them through update records, derives the missing ones across
// the tee (sums and differences of airflows, adiabatic mixing at a merge,
// copies at a division or a straight pass-through) and answers its
// neighbours. Per connection and for all scenarios it also carries the
// air-stream kind, which it infers across the tee when a neighbour cannot
// tell it. Its cost line and bill-of-materials entries are the base's.
//
// It stores nothing of its own (see CTee.h): the records and kinds are
// rebuilt by the calculation.
//
// Status words: 2 a given value, 4 ORed into an estimate, 8 does not apply;
// a derived value takes the OR of the statuses it was derived from.
#pragma once

#include "components/tees/CTee.h"
#include "model/values/CPsychrometricData.h"

class CUpdateInfo;

class CTeeDuct : public CTee {
    DECLARE_DYNAMIC(CTeeDuct)

public:
    // Air-stream kinds the inference works with; 0 is undetermined and the
    // only kind the tee overwrites.
    enum : BYTE { Air_Undetermined = 0, Air_Outside = 1, Air_Supply = 2, Air_Return = 3, Air_ReturnRelief = 4,
                  Air_Relief = 5 };

    struct CScenarioData {
        double m_Airflow[3] = {0, 0, 0};  // cfm
        DWORD m_AirflowStatus[3] = {0, 0, 0};
        BYTE m_AirflowChanged[3] = {0, 0, 0};  // an answer changed it in this pass
        BYTE m_AirflowSettled[3] = {0, 0, 0};  // needs no more asking in this calculation
        CPsychrometricData m_AirState[3];
        DWORD m_AirStateStatus[3] = {0, 0, 0};
        BYTE m_AirStateChanged[3] = {0, 0, 0};
        BYTE m_AirStateSettled[3] = {0, 0, 0};
    };

    explicit CTeeDuct(CProjectServices* project = nullptr);
    CTeeDuct(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTeeDuct(const CTeeDuct& other);
    CTeeDuct& operator=(const CTeeDuct& other);

    CScenarioData& GetAirData(int scenario) { return m_AirDataArray[CheckScenario(scenario)]; }
    int GetAirDataCount() const { return static_cast<int>(m_AirDataArray.GetSize()); }
    BYTE GetAirType(int connection) const { return m_AirType[connection]; }
    DWORD GetAirTypeStatus(int connection) const { return m_AirTypeStatus[connection]; }
    void SetAirType(int connection, BYTE kind, DWORD status)
    {
        m_AirType[connection] = kind;
        m_AirTypeStatus[connection] = status;
    }

    // Airflows, statuses and flags to 0; the air states stay.
    void ResetAirData(int scenario);

    // The value operations; each settles the connection it writes.
    void AddAirflows(int scenario, int to, int a, int b);
    void SubtractAirflow(int scenario, int to, int a, int b);
    void CopyAirflow(int scenario, int to, int from);
    // Adiabatic mixing by airflow share (0.5 each without airflow); with an
    // unsolved inlet state the outlet keeps its state with status 4.
    void MixAirStates(int scenario, int to, int a, int b);
    void CopyAirState(int scenario, int to, int from, DWORD extra);
    // The derivation rules across the tee for one scenario.
    void PropagateAirflow(int scenario);
    void PropagateAirState(int scenario);
    // The kind that connection b takes from the two others, whose flow
    // states are o and t and kinds g and h, when its own flow state is m;
    // 0 when no rule gives one.
    static BYTE InferAirType(BYTE m, BYTE o, BYTE t, BYTE g, BYTE h);

    // --- overrides ---------------------------------------------------------------
    CComponent* Clone() const override { return new CTeeDuct(*this); }
    void CopyFrom(const CComponent& other) override;
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    void PrepareCalculation() override;
    int ApplyUpdateInfo(CUpdateInfo* info) override;
    int QueryValue(void* out, DWORD updateCode, int scenario, int position) override;

private:
    void InitDefaults();
    void CopyMembers(const CTeeDuct& other);
    void SolveAtAltitude(CPsychrometricData& state);
    // Lets the project answer the record now, writing into its result slots.
    void Fetch(CUpdateInfo& info);

    CMyArray<CScenarioData> m_AirDataArray;
    BYTE m_AirType[3] = {0, 0, 0};
    DWORD m_AirTypeStatus[3] = {0, 0, 0};
};
