// The plant choices of the air-system wizards: how the hydronic loops that
// serve the systems' coils are supplied (CDataHydronicSource) and which VRF
// outdoor units serve them (CDataVRFSource).
#pragma once

#include "assemblies/CDataEquipment.h"
#include "assemblies/CDataHydronicGeneration.h"

#include <array>
#include <memory>

class CDataHydronicSource {
public:
    // Loop use, set from the systems by the wizard's settings.
    bool m_HeatingLoop = false;
    bool m_CoolingLoop = false;
    bool m_HeatPumpLoop = false;
    bool m_HeatPumpLoopHeating = false;
    bool m_HeatPumpLoopCooling = false;
    // Coil options: control equipment code and control valve on the outlet.
    BYTE m_CabinetHeatingControl = 0;
    bool m_CabinetHeatingValveOnOutlet = true;
    BYTE m_CabinetCoolingControl = 0;
    bool m_CabinetCoolingValveOnOutlet = true;
    BYTE m_CabinetHeatPumpControl = 0;
    bool m_CabinetHeatPumpValveOnOutlet = true;
    BYTE m_TerminalHeatingControl = 0;
    bool m_TerminalHeatingValveOnOutlet = true;
    BYTE m_TerminalCoolingControl = 0;
    bool m_TerminalCoolingValveOnOutlet = true;
    BYTE m_TerminalHeatPumpControl = 0;
    bool m_TerminalHeatPumpValveOnOutlet = true;
    // Sources: 0 boiler, 1 air-to-fluid heat pump, 2 air-cooled chiller, 3
    // water-cooled chiller and tower, 4 cooling tower, 5 heat source-sink.
    int m_HeatingSource = 0;
    int m_CoolingSource = 2;
    int m_HeatPumpLoopSource = 5;
    // Pump arrangements: 0 manifolded primary, 1 primary, 2 primary-secondary.
    int m_HeatingPumping = 2;
    bool m_HeatingHydraulicSeparator = false;
    int m_CoolingPumping = 0;
    bool m_CoolingHydraulicSeparator = false;
    int m_CondenserPumping = 0;
    int m_HeatPumpPumping = 0;
    bool m_HeatPumpHydraulicSeparator = false;
    bool m_InletMultiplePurposeValve = true;
    bool m_InletBalancingValve = false;
    bool m_InletControlValve = true;
    CDataBoilerHydronic m_Boiler;
    bool m_InjectionLoop = false;
    bool m_BuildingReturnGiven = true;
    double m_BuildingReturnTemperature = 140.0;  // F
    double m_BuildingSupplyTemperature = 170.0;  // F
    CDataHeatPumpAF m_HeatPumpAF;
    CDataChillerAC m_ChillerAC;
    CDataChillerWC m_ChillerWC;
    bool m_ManifoldedTowers = true;
    CDataCoolingTower m_TowerWithChiller;
    bool m_TowerLoopGlycolFeed = true;
    CDataGlycolFeedSystem m_TowerLoopGlycolFeedSystem;
    CDataExpansionTank m_TowerLoopExpansionTank;
    CDataAirSeparator m_TowerLoopAirSeparator;
    CDataCoolingTower m_CoolingTower;
    CDataHeatSourceSink m_HeatSourceSink;
    std::array<CDataPump, 8> m_Pumps;
    bool m_HeatingGlycolFeed = true;
    CDataGlycolFeedSystem m_HeatingGlycolFeedSystem;
    bool m_CoolingGlycolFeed = true;
    CDataGlycolFeedSystem m_CoolingGlycolFeedSystem;
    bool m_HeatPumpGlycolFeed = true;
    CDataGlycolFeedSystem m_HeatPumpGlycolFeedSystem;
    CDataExpansionTank m_HeatingExpansionTank, m_CoolingExpansionTank, m_HeatPumpExpansionTank;
    CDataAirSeparator m_HeatingAirSeparator, m_CoolingAirSeparator, m_HeatPumpAirSeparator;
};

class CDataVRFSource {
public:
    // "Source": 0 air-to-refrigerant heat pump, 1 air-to-refrigerant heat
    // recovery, 2 fluid-to-refrigerant heat pump, 3 fluid-to-refrigerant heat
    // recovery outdoor unit; -1 none.
    bool m_VRFHeating = false;
    bool m_VRFCooling = false;
    int m_SourceKind = 1;
    CDataOutdoorUnitHeatPumpARVRF m_HeatPumpAR;
    CDataOutdoorUnitHeatRecoveryARVRF m_HeatRecoveryAR;
    CDataOutdoorUnitHeatPumpFRVRF m_HeatPumpFR;
    CDataOutdoorUnitHeatRecoveryFRVRF m_HeatRecoveryFR;
    // The water-loop plant of the fluid-to-refrigerant units.
    std::unique_ptr<CDataHydronicGeneration> m_WaterLoop = std::make_unique<CDataHydronicGeneration>();
};
