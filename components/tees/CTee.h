// The base of every tee: a component with exactly three connections that
// joins three connectors of one medium at one point of the schematic.
//
// It owns what all tees share: the three connect points and their labels,
// the per-scenario flow state of each connection (copied from the project's
// connection graph), the port-order matching by which tees and 3-way valves
// find their inlet and outlet connections, the leg directions of the free
// shape and the repair of a tee that has lost connectors. What differs
// between the media (object-type code, medium of the points, type name,
// connector kind, report words) is one row of the tee-kind table
// (TeeKinds.h); the kinds with a calculation add their own records.
//
// Stored form: none of its own. A tee is written as its object-type code and
// its CComponent part; the flow states, the connector cache and every member
// of the medium kinds are rebuilt from the connection graph and the next
// calculation after loading.
#pragma once

#include "model/component/CComponent.h"
#include "model/defaults/PipeMaterialRules.h"
#include "model/project/CFlowPassHooks.h"
#include "platform/Collections.h"

#include <functional>
#include <stdexcept>

class CConnector;
class CNetworkPathServices;
struct STeeKind;

class CTee : public CComponent, public ITeePortUpdate {
    DECLARE_DYNAMIC(CTee)

public:
    // Object-type code of a bare tee; never stored, every kind puts its own.
    static constexpr WORD ObjectType = 0x103D;

    // Flow states of a connection in a scenario, the codes of the graph's
    // nodes: 3 and 4 are states of the flow-direction pass that count as
    // neither inlet nor outlet.
    enum : BYTE { State_Undetermined = 0, State_Inlet = 1, State_Outlet = 2 };

    struct CScenarioData {
        BYTE m_FlowState[3] = {0, 0, 0};
    };

    explicit CTee(CProjectServices* project = nullptr);
    // With the three leg directions (1 left, 2 right, 3 up, 4 down), as the
    // assembly builders place tees.
    CTee(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);
    CTee(const CTee& other);
    CTee& operator=(const CTee& other);
    ~CTee() override;

    // The kind row of the tee; null for a bare tee.
    const STeeKind* GetKind() const { return m_pKind; }

    // --- flow states (scenario -1 stands for scenario 0; any other index
    // outside the records throws std::invalid_argument) ----------------------
    int GetScenarioRecordCount() const { return static_cast<int>(m_ScenarioDataArray.GetSize()); }
    BYTE GetFlowState(int scenario, int connection) const;
    // Three distinct connections a, b, c that carry the states s1, s2, s3;
    // the outputs are written only on success. Assignments are tried in the
    // order (0,1,2), (0,2,1), (1,0,2), (1,2,0), (2,0,1), (2,1,0), so a pair
    // of like states comes out in ascending connection order.
    BOOL FindPortOrder(int scenario, BYTE s1, BYTE s2, BYTE s3, int& a, int& b, int& c) const;
    // Merge: inlets a and b, outlet c.
    BOOL FindPortOrderPairAndOne(int scenario, int& a, int& b, int& c) const;
    // Division: inlet a, outlets b and c.
    BOOL FindPortOrderOneAndPair(int scenario, int& a, int& b, int& c) const;
    BOOL HasPortOrderPairAndOne(int scenario) const;
    BOOL HasPortOrderOneAndPair(int scenario) const;
    // One inlet, one outlet and the third connection in state 0, 3 or 4:
    // inlet a, outlet b, third c.
    BOOL FindPassThrough(int scenario, int& a, int& b, int& c) const;
    // Refreshes the states, then TRUE when some scenario is neither a merge
    // nor a division.
    BOOL HasUnresolvedFlowPattern();
    // The connector cache and every scenario's states from the project's
    // connection graph (0 where a node is missing).
    void RefreshConnectionStates();
    // Writes the state into the tee's graph node of the connection in every
    // scenario, the mirrored state into the attached connector's node, and
    // into the records; raises the program's tee-flow-changed flag so that
    // the project runs another settling round. -1 when the connection has no
    // graph node (nothing changes), else 0.
    int SetConnectionFlowState(int connection, BYTE state);
    // The three leg directions, for a free shape only.
    void SetConnectionStates(BYTE d0, BYTE d1, BYTE d2);
    void ResetScenarioData(int scenario);
    // The record's state alone, as a 3-way valve settles its own ports.
    void SetFlowState(int scenario, int connection, BYTE state);
    // The connector found at a connection by the last refresh; null for none
    // or more than one.
    CConnector* GetCachedConnector(int connection) const
    {
        return connection >= 0 && connection < 3 ? m_Connectors[connection] : nullptr;
    }

    // --- virtual operations of tees -------------------------------------------------
    // The connector kind the tee joins; null for a bare tee.
    virtual const CRuntimeClass* GetConnectorClass() const;
    // Queues the update records that the medium needs while the project
    // settles the flow states of its tees; nothing by default.
    virtual void RequestConnectionUpdates() {}

    // --- overrides ---------------------------------------------------------------------
    void QueuePortUpdates() override { RequestConnectionUpdates(); }
    void ApplyScenarioEdits(const CArray<int>& edits) override;
    CString GetTypeAbbreviation() override { return "TEE"; }
    CString GetTypeName() override;
    void PrepareCalculation() override;
    void AddToBillOfMaterials(CBillOfMaterials& bill) override;
    int GetConnectionCount() override { return 3; }
    // "Connection 1" to "Connection 3"; any other index throws
    // std::invalid_argument.
    void NameConnectPoint(int index) override;
    CComponent* Clone() const override { return new CTee(*this); }
    void CopyFrom(const CComponent& other) override;
    BOOL IsMajorEquipment() override { return FALSE; }
    void ApplyOrientationOp(BYTE op) override;
    void Reorient(BYTE op) override;
    void UpdateFromConnectors() override;
    WORD GetShapeId(const CComponent& drawn) override { return SHAPE_FREE; }
    int TidyConnections() override;

    // Edits a kind's per-scenario records by the project's scenario edit list:
    // (-1, i) remove i; (-2, i) insert a new record at i and reset it;
    // (-3, i, j) insert at i a copy of j (read before the insertion); (-4, i,
    // j) move i to j. Other values are skipped one by one. An operation that
    // runs past the list or an index outside the records throws
    // std::invalid_argument.
    template <class T, class RESET>
    static void EditScenarioRecords(CMyArray<T>& records, const CArray<int>& edits, RESET reset);

    // The direction a leg turns to under an orientation operation (1 to 7);
    // 0 and codes outside 1 to 4 stay.
    static BYTE TurnDirection(BYTE direction, BYTE op);

protected:
    // Writes the kind's medium, object-type code and report words, then
    // prices the tee; the kinds call it from their defaults.
    void ApplyKind(const STeeKind& kind);
    int CheckScenario(int scenario) const;
    // Walks from the connection along the network, through components that
    // answer the flow code with "not answered" and along a single path only,
    // and tells whether it meets a component at a connection that matches.
    BOOL WalkMeetsTee(int scenario, int connection, DWORD flowCode,
                      const std::function<bool(CProjectDispObj*, int)>& matches);
    // The walks along the project's connection graph; null without a project.
    CNetworkPathServices* GetNetworkPaths() const;
    // Prices the tee as a pipe tee of the service from the sizes (in) of the
    // pipes at its connections: the tee joins the bill of materials when one
    // of its pipes does; with three pipes attached its cost line becomes the
    // project's tee fitting of the largest pipe's material and size, raised
    // by the project's multiplier for reducing tees, described by its sizes
    // largest first. With fewer pipes the cost line stays as it was.
    void PriceAsPipeTee(EPipeService service, const double pipeSizes[3]);
    // Keeps a kind's per-scenario records one per scenario record of the tee,
    // also when the project's list changed without telling the tee; records
    // added start fresh.
    template <class T>
    void SyncScenarioRecords(CMyArray<T>& records) const;

    CMyArray<CScenarioData> m_ScenarioDataArray;
    CConnector* m_Connectors[3] = {nullptr, nullptr, nullptr};
    const STeeKind* m_pKind = nullptr;

private:
    void InitDefaults();
    BYTE m_bInMirror = 0;
};

template <class T>
void CTee::SyncScenarioRecords(CMyArray<T>& records) const
{
    const int wanted = GetScenarioRecordCount();
    const int had = static_cast<int>(records.GetSize());
    if (had == wanted)
        return;
    records.SetSize(wanted);
    for (int s = had; s < wanted; ++s)
        records[s] = T();
}

template <class T, class RESET>
void CTee::EditScenarioRecords(CMyArray<T>& records, const CArray<int>& edits, RESET reset)
{
    const INT_PTR n = edits.GetSize();
    const auto arg = [&](INT_PTR k) {
        if (k >= n)
            throw std::invalid_argument("scenario edit list ends inside an operation");
        return edits[k];
    };
    const auto check = [&](int i, INT_PTR limit) {
        if (i < 0 || i > limit)
            throw std::invalid_argument("scenario edit index out of range");
        return static_cast<INT_PTR>(i);
    };
    for (INT_PTR k = 0; k < n;) {
        switch (edits[k]) {
        case -1:
            records.RemoveAt(check(arg(k + 1), records.GetSize() - 1));
            k += 2;
            break;
        case -2: {
            const INT_PTR i = check(arg(k + 1), records.GetSize());
            records.InsertAt(i, T());
            reset(records[i], static_cast<int>(i));
            k += 2;
            break;
        }
        case -3: {
            const INT_PTR i = check(arg(k + 1), records.GetSize());
            const T copy = records[check(arg(k + 2), records.GetSize() - 1)];
            records.InsertAt(i, copy);
            k += 3;
            break;
        }
        case -4: {
            const INT_PTR i = check(arg(k + 1), records.GetSize() - 1);
            const INT_PTR j = check(arg(k + 2), records.GetSize() - 1);
            const T moved = records[i];
            records.RemoveAt(i);
            records.InsertAt(j, moved);
            k += 3;
            break;
        }
        default:
            ++k;
            break;
        }
    }
}
