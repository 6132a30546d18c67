// The answers of the steam generation wizard: the steam boiler, the valves
// and meter on its header and how condensate comes back. One program-wide
// record keeps them between runs.
#pragma once

#include "assemblies/CDataEquipment.h"

class CProject;

class CDataSteamGeneration {
public:
    // Condensate return options; -1 none chosen.
    enum : int {
        ReturnNone = -1,
        ReturnDeaerator = 0,
        ReturnDeaeratorWithSurgeTank = 1,
        ReturnBoilerFeed = 2,
        ReturnCondensateReturn = 3,
    };

    CProject* m_pProject = nullptr;  // bound at each wizard start, not owned
    CDataBoilerSteam m_Boiler;
    bool m_IncludePressureReducingValve = true;
    bool m_IncludeControlValve2Way = false;
    bool m_IncludeFlowmeter = false;
    bool m_IncludeCondensatePump = false;
    int m_CondensateReturnOption = ReturnNone;
    bool m_OutletGateValve = true;
    bool m_OutletControlValve = true;
    CDataValvePressureReducing m_PressureReducingValve;
    CDataValveControl2Way m_ControlValve2Way;
    CDataFlowmeter m_Flowmeter;
    CDataPumpCondensateMechanical m_CondensatePump;
    CDataDeaerator m_Deaerator;
    CDataBoilerFeed m_BoilerFeed;
    CDataCondensateReturn m_CondensateReturn;
};
