// The equipment answer records of the plant wizards: per kind of plant
// equipment how many units, which type, which preferred manufacturer, which
// share of the load, which fluid and temperatures, and the options around
// them. They are plain values embedded in the wizards' answer records, so the
// answers outlive each wizard run. The trailing "working" fields of each
// unit record are written only by the plant builders right before building.
//
// Temperatures are degrees Fahrenheit (-999 not set); portions are fractions
// (1.0 is 100 %); WORD manufacturer codes use 0xFFFF for none.
#pragma once

#include "assemblies/CDataPump.h"
#include "model/defaults/SCatalogueLookups.h"
#include "model/values/CFluid.h"
#include "platform/Types.h"

constexpr WORD kNoManufacturer = 0xFFFF;

// The first manufacturer offering a default type: the boiler, neutralizer and
// glycol feed catalogues answer from their built-in lists when no catalogue
// is installed; other kinds answer through the installed lookup (none until
// their family is built).
WORD DefaultHydronicBoilerManufacturer(BYTE type);
WORD DefaultCondensateNeutralizerManufacturer(BYTE type);
WORD DefaultGlycolFeedSystemManufacturer(BYTE type);
BOOL IsDefaultBoilerTypeCondensing(BYTE type);
WORD DefaultManufacturerOfType(ECatalogueKind kind, BYTE medium, BYTE type);

// The working fields every decoupling unit record ends with.
struct CDataUnitWorking {
    bool m_DedicatedPump = false;
    CDataPump m_Pump;
    bool m_Decoupled = false;
    BYTE m_FlowCodeHeating = 3;
    BYTE m_FlowCodeCooling = 3;
    bool m_HydraulicSeparator = false;
    bool m_InletMultiplePurposeValve = false;
    bool m_InletBalancingValve = false;
    bool m_InletControlValve = false;
};

class CDataBoilerHydronic {
public:
    CDataBoilerHydronic();
    virtual ~CDataBoilerHydronic() = default;

    DWORD m_Quantity = 1;
    BYTE m_Type = 21;  // "Condensing, Forced"
    WORD m_Manufacturer;
    double m_LoadPortion = 1.0;
    CFluid m_Fluid;
    bool m_OwnTemperatures = true;
    double m_EnteringTemperature = 150.0;
    double m_LeavingTemperature = 180.0;
    bool m_IncludeNeutralizer;
    BYTE m_NeutralizerType = 3;  // "Standard"
    WORD m_NeutralizerManufacturer;
    CDataUnitWorking m_Working;
    bool m_InjectionLoop = false;
};

// Air-cooled chiller (plain and heat-recovery have one layout).
class CDataChillerAC {
public:
    explicit CDataChillerAC(ECatalogueKind kind = ECatalogueKind::ChillerAC);
    virtual ~CDataChillerAC() = default;

    DWORD m_Quantity = 1;
    BYTE m_Type = 1;
    WORD m_Manufacturer;
    double m_LoadPortion = 1.0;
    CFluid m_Fluid;
    bool m_OwnTemperatures = true;
    double m_EnteringTemperature = 52.0;
    double m_LeavingTemperature = 42.0;
    CDataUnitWorking m_Working;
};

class CDataChillerACHR : public CDataChillerAC {
public:
    CDataChillerACHR() : CDataChillerAC(ECatalogueKind::ChillerACHR) {}
};

// Water-cooled chiller (plain and heat-recovery have one layout).
class CDataChillerWC {
public:
    explicit CDataChillerWC(ECatalogueKind kind = ECatalogueKind::ChillerWC);
    virtual ~CDataChillerWC() = default;

    DWORD m_Quantity = 1;
    BYTE m_Type = 1;
    WORD m_Manufacturer;
    double m_LoadPortion = 1.0;
    CFluid m_Fluid;
    bool m_OwnTemperatures = true;
    double m_EnteringTemperature = 52.0;
    double m_LeavingTemperature = 42.0;
    double m_CondenserTemperatureChange = 10.0;
    bool m_DedicatedEvaporatorPump = false;
    CDataPump m_EvaporatorPump;
    bool m_DedicatedCondenserPump = false;
    CDataPump m_CondenserPump;
    bool m_Decoupled = false;
    BYTE m_FlowCodeHeating = 3;
    BYTE m_FlowCodeCooling = 3;
    bool m_HydraulicSeparator = false;
    bool m_Economizer = false;
    double m_EconomizerPortion = 0.75;
    bool m_FluidSeparation = false;
    bool m_EvaporatorInletValves[3] = {false, false, false};
    bool m_CondenserInletValves[3] = {false, false, false};
};

class CDataChillerWCHR : public CDataChillerWC {
public:
    CDataChillerWCHR() : CDataChillerWC(ECatalogueKind::ChillerWCHR) {}
};

class CDataCoolingTower {
public:
    CDataCoolingTower() = default;
    virtual ~CDataCoolingTower() = default;
    // Types 6 and 7 are the closed-circuit towers.
    bool IsClosedCircuit() const { return m_Type == 6 || m_Type == 7; }

    DWORD m_Quantity = 1;
    BYTE m_Type = 2;  // "Open Circuit, Counterflow, Centrifugal Fan"
    BYTE m_ScenarioCode = 10;
    double m_LoadPortion = 1.0;
    CFluid m_Fluid;
    bool m_OwnTemperaturesHeating = true;
    double m_EnteringHeating = 51.0, m_LeavingHeating = 41.0;
    bool m_OwnTemperaturesCooling = true;
    double m_EnteringCooling = 90.0, m_LeavingCooling = 80.0;
    CDataUnitWorking m_Working;
};

// Air-to-fluid heat pump (plain and heat-recovery have one layout).
class CDataHeatPumpAF {
public:
    explicit CDataHeatPumpAF(ECatalogueKind kind = ECatalogueKind::HeatPumpAF);
    virtual ~CDataHeatPumpAF() = default;

    DWORD m_Quantity = 1;
    BYTE m_Type = 1;
    WORD m_Manufacturer;
    double m_LoadPortionHeating = 1.0, m_LoadPortionCooling = 1.0;
    CFluid m_Fluid;
    bool m_OwnTemperaturesHeating = true;
    double m_EnteringHeating = 110.0, m_LeavingHeating = 120.0;
    bool m_OwnTemperaturesCooling = true;
    double m_EnteringCooling = 54.0, m_LeavingCooling = 44.0;
    bool m_ServesHeating = false, m_ServesCooling = false;
    CDataUnitWorking m_Working;
};

class CDataHeatPumpAFHR : public CDataHeatPumpAF {
public:
    CDataHeatPumpAFHR() : CDataHeatPumpAF(ECatalogueKind::HeatPumpAFHR) {}
};

class CDataHeatSourceSink {
public:
    CDataHeatSourceSink() = default;
    virtual ~CDataHeatSourceSink() = default;
    // Types 0, 1, 2 and 7 are the closed-loop sources.
    bool IsClosedLoop() const { return m_Type <= 2 || m_Type == 7; }

    DWORD m_Quantity = 1;
    BYTE m_Type = 1;  // "Closed Loop Well Ground Source"
    double m_LoadPortionHeating = 1.0, m_LoadPortionCooling = 1.0;
    CFluid m_Fluid;
    bool m_OwnTemperaturesHeating = true;
    double m_EnteringHeating = 32.0, m_LeavingHeating = 40.0;
    bool m_OwnTemperaturesCooling = true;
    double m_EnteringCooling = 90.0, m_LeavingCooling = 80.0;
    bool m_ServesHeating = false, m_ServesCooling = false;
    CDataUnitWorking m_Working;
};

// Fluid-to-fluid heat pump (plain and heat-recovery have one layout).
class CDataHeatPumpFF {
public:
    explicit CDataHeatPumpFF(ECatalogueKind kind = ECatalogueKind::HeatPumpFF);
    virtual ~CDataHeatPumpFF() = default;

    DWORD m_Quantity = 1;
    BYTE m_Type = 1;
    WORD m_Manufacturer;
    double m_LoadPortionHeating = 1.0, m_LoadPortionCooling = 1.0;
    CFluid m_Fluid;  // transfer side
    bool m_OwnTemperaturesHeating = true, m_OwnTemperaturesCooling = true;
    // Transfer side, in the stored order: heating entering, cooling entering,
    // heating leaving, cooling leaving.
    double m_EnteringHeating = 70.0, m_EnteringCooling = 55.0;
    double m_LeavingHeating = 85.0, m_LeavingCooling = 45.0;
    double m_SourceTemperatureChangeHeating = -10.0, m_SourceTemperatureChangeCooling = 10.0;
    bool m_ServesHeating = false, m_ServesCooling = false;
    bool m_DedicatedLoadPump = false;
    CDataPump m_LoadPump;
    bool m_DedicatedSourcePump = false;
    CDataPump m_SourcePump;
    bool m_Decoupled = false;
    BYTE m_FlowCodeHeating = 3, m_FlowCodeCooling = 3;
    bool m_HydraulicSeparator = false;
    bool m_FluidSeparation = false;
    bool m_LoadInletValves[3] = {false, false, false};
    bool m_SourceInletValves[3] = {false, false, false};
};

class CDataHeatPumpFFHR : public CDataHeatPumpFF {
public:
    CDataHeatPumpFFHR() : CDataHeatPumpFF(ECatalogueKind::HeatPumpFFHR) {}
};

class CDataStorageTankMixing {
public:
    CDataStorageTankMixing() = default;
    virtual ~CDataStorageTankMixing() = default;

    DWORD m_Quantity = 1;
    BYTE m_Type = 1;  // "Closed, Vertical"
    double m_LoadPortionHeating = 1.0, m_LoadPortionCooling = 1.0;
    bool m_OwnTemperaturesHeating = true;
    double m_EnteringHeating = 110.0, m_LeavingHeating = 120.0;
    bool m_OwnTemperaturesCooling = true;
    double m_EnteringCooling = 54.0, m_LeavingCooling = 44.0;
    double m_SourceTemperatureChangeHeating = -30.0, m_SourceTemperatureChangeCooling = 10.0;
    bool m_ServesHeating = false, m_ServesCooling = false, m_DedicatedPump = false;
    CDataPump m_Pump;
    bool m_FirstInletValves[3] = {false, false, false};
    bool m_SecondInletValves[3] = {false, false, false};
};

class CDataGlycolFeedSystem {
public:
    CDataGlycolFeedSystem();
    virtual ~CDataGlycolFeedSystem() = default;

    DWORD m_Quantity = 1;
    BYTE m_Type = 2;  // "Standard"
    WORD m_Manufacturer;
    double m_VolumePortion = 1.0;
    double m_StaticHeight = 20.0;  // ft above the tank
};

class CDataExpansionTank {
public:
    CDataExpansionTank() = default;
    virtual ~CDataExpansionTank() = default;

    DWORD m_Quantity = 1;
    BYTE m_Type = 2;  // "Vertical Bladder, Full Expansion"
    double m_VolumePortion = 1.0;
    double m_StaticHead = 20.0;            // ft above the tank
    double m_ReliefValvePressure = 30.0;   // psi
};

class CDataAirSeparator {
public:
    CDataAirSeparator() = default;
    virtual ~CDataAirSeparator() = default;

    BYTE m_Type = 4;  // "Tank - High Efficiency (Air and Dirt)"
};

// The heat exchanger of the fluid-separation subsystem: no manufacturer, and
// a propylene glycol transfer fluid by default.
class CDataHeatExchanger {
public:
    DWORD m_Quantity = 1;
    BYTE m_Type = 1;
    double m_LoadPortionHeating = 1.0, m_LoadPortionCooling = 1.0;
    CFluid m_Fluid{3, 0.30};
    bool m_OwnTemperaturesHeating = false;
    double m_EnteringHeating = 100.0, m_LeavingHeating = 140.0;
    bool m_OwnTemperaturesCooling = false;
    double m_EnteringCooling = 58.0, m_LeavingCooling = 48.0;
    double m_SourceTemperatureChangeHeating = -30.0, m_SourceTemperatureChangeCooling = 10.0;
    bool m_ServesHeating = false, m_ServesCooling = false;
    bool m_InletMultiplePurposeValve = false, m_InletBalancingValve = false, m_InletControlValve = false;
};

// ---- steam plant --------------------------------------------------------------

class CDataBoilerSteam {
public:
    CDataBoilerSteam();
    DWORD m_Quantity = 1;
    BYTE m_Type = 11;  // "Cast Iron, Forced"
    WORD m_Manufacturer;
    double m_LoadPortion = 1.0;
    double m_OperatingPressure = 80.0;  // psi
    bool m_IncludeBlowdownSeparator = false;
    bool m_OutletGateValve = true;
    bool m_OutletControlValve = true;
};

class CDataValvePressureReducing {
public:
    CDataValvePressureReducing();
    int m_Arrangement = -1;  // 0 single, 1 dual parallel, 2 dual series
    BYTE m_Type = 4;         // "Pilot-Operated"
    WORD m_Manufacturer;
    double m_IntermediateLeavingPressure = 50.0;  // psi
    double m_FinalLeavingPressure = 15.0;         // psi
};

class CDataValveControl2Way {
public:
    CDataValveControl2Way();
    int m_Arrangement = -1;  // 0 single, 1 dual
    BYTE m_Type = 9;
    WORD m_Manufacturer;
};

class CDataFlowmeter {
public:
    CDataFlowmeter();
    WORD m_Medium = 2;
    BYTE m_Type = 15;
    WORD m_Manufacturer;
};

// Condensate handling units share one layout: quantity, type, manufacturer,
// load portion and vertical lift (ft).
class CDataCondensateUnit {
public:
    CDataCondensateUnit(BYTE type, WORD manufacturer) : m_Type(type), m_Manufacturer(manufacturer) {}
    DWORD m_Quantity = 1;
    BYTE m_Type;
    WORD m_Manufacturer;
    double m_LoadPortion = 1.0;
    double m_VerticalLift = 0.0;
};

class CDataPumpCondensateMechanical : public CDataCondensateUnit {
public:
    CDataPumpCondensateMechanical();
};

class CDataDeaerator : public CDataCondensateUnit {
public:
    CDataDeaerator();
    bool m_WithSurgeTank = false;
};

class CDataBoilerFeed : public CDataCondensateUnit {
public:
    CDataBoilerFeed();
};

class CDataCondensateReturn : public CDataCondensateUnit {
public:
    CDataCondensateReturn();
};

// ---- VRF outdoor units -----------------------------------------------------------

struct CDataOutdoorUnitHeatPumpARVRF {
    DWORD m_Quantity = 1;
    BYTE m_Type = 3;  // compressor "Rotary"
    double m_LoadPortionHeating = 1.0, m_LoadPortionCooling = 1.0;
};
struct CDataOutdoorUnitHeatPumpFRVRF : CDataOutdoorUnitHeatPumpARVRF {};
struct CDataOutdoorUnitHeatRecoveryARVRF {
    DWORD m_Quantity = 1;
    BYTE m_Type = 3;
    bool m_TwoPipe = false;  // "2-pipe" when set, "3-pipe" when clear
    double m_LoadPortionHeating = 1.0, m_LoadPortionCooling = 1.0;
};
struct CDataOutdoorUnitHeatRecoveryFRVRF : CDataOutdoorUnitHeatRecoveryARVRF {};
