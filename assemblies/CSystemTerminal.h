// The answers of the airflow terminal wizard: the terminal systems and the
// choices per terminal kind. One program-wide record keeps them between runs.
#pragma once

#include "assemblies/CDataCoil.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <array>

class CProject;

class CSystemTerminal {
public:
    // One terminal system.
    class CSystem {
    public:
        explicit CSystem(BYTE remainder) : m_bRemainder(remainder) {}
        BYTE m_bRemainder;  // "Use data for remainder"
        CString m_strID;
        int m_nTerminalCount = 1;
    };

    static constexpr int kMaxSystems = 999;
    // Six duct-mounted and six space-mounted terminal kinds.
    static constexpr int kTerminalKinds = 12;
    enum : int { CoilOrderCount = 5 };

    // remainder: "Use data for remainder" of a terminal system made from
    // nothing.
    explicit CSystemTerminal(BYTE remainder);
    CSystemTerminal(const CSystemTerminal&) = delete;
    CSystemTerminal& operator=(const CSystemTerminal&) = delete;
    ~CSystemTerminal() { m_Systems.DeleteAll(); }

    void SetDocument(CProject* project);
    // As for the air systems: a new system into an empty list, copies of the
    // last after it, surplus ones from the end; the current system is then
    // the first.
    void SetSystemCount();
    BYTE GetRemainderFlag() const { return m_bRemainder; }

    CProject* m_pProject = nullptr;
    bool m_bHasHeatingScenario = false;
    bool m_bHasCoolingScenario = false;
    int m_nSystemCount = 1;  // "Number of terminal systems:"
    int m_nCurrentSystem = -1;
    CMyPtrArray<CSystem> m_Systems;
    int m_nSystemType = -1;    // heating only, cooling only, heating and cooling
    int m_nTerminalType = -1;  // one of the twelve terminal kinds
    std::array<CString, kTerminalKinds> m_strIDPrefix;  // "ID prefix:"
    std::array<CDataCoil, CoilOrderCount> m_CoilOrders;

private:
    BYTE m_bRemainder;
};
