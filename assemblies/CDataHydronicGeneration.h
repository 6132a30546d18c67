// The answers of the hydronic generation wizard: which sources heat and
// cool, how the pumps are arranged, which valves go on the unit inlets, and
// the equipment records of the plant. One program-wide record keeps them
// between runs; the wizard binds it to the project of each run.
#pragma once

#include "assemblies/CDataEquipment.h"

#include <array>

class CProject;

// Binding at wizard start: the project is stored and the two scenario flags
// are recomputed, heating for every heating scenario, cooling for every
// other one.
void BindWizardProject(CProject* project, CProject*& stored, bool& hasHeating, bool& hasCooling);

// The plant equipment records of a generated hydronic plant, as the
// generation wizard and the hydronic system wizard both hold them.
struct CDataHydronicPlantEquipment {
    CDataStorageTankMixing m_StorageTank;
    CDataBoilerHydronic m_Boiler;
    CDataHeatSourceSink m_HeatSourceSink;
    CDataHeatPumpAF m_HeatPumpAF;
    CDataHeatPumpAFHR m_HeatPumpAFHR;
    CDataChillerAC m_ChillerAC;
    CDataChillerACHR m_ChillerACHR;
    CDataChillerWC m_ChillerWC;
    CDataChillerWCHR m_ChillerWCHR;
    std::array<CDataCoolingTower, 2> m_CoolingTowers;
    CDataHeatPumpFF m_HeatPumpFF;
    CDataHeatPumpFFHR m_HeatPumpFFHR;
    CDataHeatSourceSink m_HeatSourceSink2;
    // Main loop, cooling-tower extra loop, heat source-sink extra loop.
    std::array<CDataGlycolFeedSystem, 3> m_GlycolFeedSystems;
    std::array<CDataExpansionTank, 3> m_ExpansionTanks;
    std::array<CDataAirSeparator, 3> m_AirSeparators;
    std::array<CDataPump, 10> m_Pumps;
};

class CDataHydronicGeneration {
public:
    // Choices not yet made are -1.
    enum : int { kNone = -1 };
    enum : BYTE { FlowRight = 0, FlowLeft = 1 };

    CProject* m_pProject = nullptr;  // bound at each wizard start, not owned
    int m_Usage = kNone;             // 0 heating only, 1 cooling only, 2 both
    bool m_PrimaryLoop = false;      // "Build for connecting loads to a primary generation loop"
    BYTE m_FlowDirection = FlowLeft; // mechanical room "Flow direction:"
    int m_HeatingSource = kNone;
    int m_CoolingSource = kNone;
    int m_HeatingPumping = kNone;
    int m_CoolingPumping = kNone;
    int m_CondenserPumping = kNone;
    int m_HeatPumpSourcePumping = kNone;
    int m_StorageTankPumping = kNone;
    bool m_HeatingHydraulicSeparator = false;
    bool m_CoolingHydraulicSeparator = false;
    bool m_InletMultiplePurposeValve = true;
    bool m_InletBalancingValve = false;
    bool m_InletControlValve = true;
    bool m_IncludeStorageTank = false;
    bool m_InjectionLoop = false;
    double m_BuildingSupplyTemperature = 170.0;  // F
    double m_BuildingReturnTemperature = 140.0;  // F
    bool m_ManifoldedTowers = true;
    // "Include glycol feed system" of the main loop, the cooling-tower extra
    // loop and the heat source-sink extra loop.
    std::array<bool, 3> m_IncludeGlycolFeed{true, true, true};
    CDataHydronicPlantEquipment m_Equipment;
};
