// The pump choice of the plant wizards: how many pumps, which type, which
// share of the loop flow each carries, and the accessories around them.
// Embedded by value in the unit records (a unit's own pump) and in the
// wizards' source choices (the loop pumps).
#pragma once

#include "platform/Types.h"

class CDataPump {
public:
    CDataPump() = default;
    virtual ~CDataPump() = default;
    CDataPump(const CDataPump&) = default;
    CDataPump& operator=(const CDataPump&) = default;

    DWORD m_Quantity = 1;     // "Number of pumps:"
    BYTE m_Medium = 0;        // medium handed to the pump (0 hydronic)
    BYTE m_Type = 6;          // "Vertical Inline"
    double m_FlowPortion = 1.0;  // fraction of the loop flow per pump, 0..1
    bool m_SuctionDiffuserSuction = false;
    bool m_SuctionDiffuserDischarge = false;
    bool m_InletButterflyValve = true;
    bool m_OutletMultiplePurposeValve = true;
    bool m_SideStreamFilter = false;
    bool m_BypassChemicalFeed = false;
};
