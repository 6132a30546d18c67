// Coil-order lists of the air-system wizards: in which order the coils of
// the systems sit along the supply and return headers, with breaks where a
// new column or a new VRF branch unit starts.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

class CComponent;

class CDataCoilEntry {
public:
    CDataCoilEntry() = default;
    explicit CDataCoilEntry(int kind) : m_Kind(kind) {}
    CDataCoilEntry(int kind, int system, int zone, int space) : m_Kind(kind), m_System(system), m_Zone(zone), m_Space(space) {}

    // Kinds 0 (cabinet coil) and 1 (terminal coil); -1 is none.
    bool IsCoil() const { return static_cast<unsigned>(m_Kind) <= 1u; }
    // Kinds 3 to 18 start a branch unit of kind - 2 branches.
    bool IsBranchUnitBreak() const { return m_Kind >= 3 && m_Kind <= 18; }
    int GetBranchCount() const { return IsBranchUnitBreak() ? m_Kind - 2 : 0; }

    int m_Kind = -1;    // 0 cabinet coil, 1 terminal coil, 2 new column, 3-18 branch unit
    int m_System = -1;  // 0-based system index
    int m_Zone = -1;    // zone within the system; -1 for a cabinet coil
    int m_Space = -1;   // space within the zone; -1 when not per space
    // Working, written by the coil builders.
    CComponent* m_Coil = nullptr;
    int m_InletConnectPoint = -1;
    int m_OutletConnectPoint = -1;
    BYTE m_Control = 0;
    bool m_ValveOnOutlet = false;
};

// A coil-order list; it owns its entries.
class CDataCoil : public CMyPtrArray<CDataCoilEntry> {
public:
    CDataCoil() = default;
    CDataCoil(const CDataCoil& other) { CopyEntries(other); }
    CDataCoil& operator=(const CDataCoil& other)
    {
        if (this != &other) {
            DeleteAll();
            CopyEntries(other);
        }
        return *this;
    }
    ~CDataCoil() { DeleteAll(); }

private:
    void CopyEntries(const CDataCoil& other)
    {
        for (INT_PTR i = 0; i < other.GetSize(); ++i)
            Add(other.GetAt(i) ? new CDataCoilEntry(*other.GetAt(i)) : nullptr);
    }
};
