// The numeric project defaults: option flags, codes, counts, colours and
// reals that new projects copy, each with its settings section and entry and
// its factory value. A row without a section is a default kept for the run
// only (never stored). One table, read by CProjectDefaults for building,
// storing and reading, and by the project for its default initialisation.
#pragma once

#include "platform/Types.h"

#include <span>

struct SOptionDefaultRow {
    enum Kind : BYTE { Flag, Byte, Integer, Colour, Real };
    const char* pszSection;  // null: not stored
    const char* pszEntry;
    Kind eKind;
    double dFactory;
};

namespace ProjectOptionDefaults {

// Rows in this order; the names give the project setting each one starts.
enum Index : int {
    // option word bits
    ConnectorArrowsShow,
    KavoTwinTee,
    BothUnits,
    Motor50Hz,
    MetricUnits,
    PairvaneDesign,
    ManualRecalculation,
    PathsRelative,
    HydronicActualHeadLossComponent,
    HydronicActualHeadLossPipe,
    AirActualStaticPressureComponent,
    AirActualStaticPressureDuct,
    SteamActualPressureDropComponent,
    SteamActualPressureDropPipe,
    CoordinationDisableAll,
    SteamIgnoreTrapPressureDrop,
    ExhaustDataInSpace,
    MetricSI,
    DisableFluidHeadFactor,
    AutoSizeDripTraps,
    CoordinationReadWrite,
    CalcTerminalFanExternalSP,
    IgnoreNegativeLatentLoads,
    BalancingValveHeadLossAndPipeSize,
    PumpIgnoreScenarioDifferential,
    CalcTerminalDownstreamSP,
    VestraDesign,
    // second option word bits
    DomesticActualPressureDropComponent,
    DomesticActualPressureDropPipe,
    AirMaxVentilationAllScenarios,
    // display and drawing
    ShowSchematicGrid,
    ShowAnnotationColors,
    AnnotationColorHeating,
    AnnotationColorCooling,
    AnnotationColorHeatingCooling,
    ConnectorArrowMinimumSegment,
    ConnectorArrowSpacing,
    WiringIndicatorsShow,
    WiringIndicatorMinimumSegment,
    WiringIndicatorSpacing,
    ControlPointTypeDeviceRelative,
    ControlsWiringAsReference,
    IDInControlsReference,
    CoordinationDXFSeparateSheets,
    // supplies, air, water, fuels
    LargeMotorMinimumSize,
    AirDistributionHeating,
    AirDistributionCooling,
    HunterCurveSystemType,
    DrainageSlope,
    HydronicCalloutsAutomatic,
    HydronicCalloutMinimumSegment,
    HydronicCalloutSpacing,
    HeatingValueNaturalGas,
    HeatingValuePropane,
    RefrigerantCalloutsAutomatic,
    RefrigerantCalloutMinimumSegment,
    RefrigerantCalloutSpacing,
    SteamWarmUpTime,
    VRFCalloutsAutomatic,
    VRFCalloutMinimumSegment,
    VRFCalloutSpacing,
    RevitConsolidateRelated,
    // location and weather
    UseASHRAEWeatherData,
    WinterMeanGroundTemperature,
    SummerMeanDailyRange,
    EconomizerMeanDailyRange,
    Altitude,
    Latitude,
    LatitudeNorth,
    Longitude,
    LongitudeEast,
    // printer
    PageOrientation,
    PaperSizeNumber,
    // equipment selection preferences
    ActiveChilledBeamIgnoreDesignHeadLoss,
    DuctWasteAllowance,
    FanCoilFanSpeed,
    FanCoilAllowedLoadDeficiency,
    FanCoilAllowedAirflowDeficiency,
    FanCoilIgnoreDesignHeadLoss,
    FinnedRadiatorAllowedLoadDeficiency,
    FinnedRadiatorIgnoreDesignHeadLoss,
    HeatPumpFAFanSpeed,
    HeatPumpFAAllowedLoadDeficiency,
    HeatPumpFAAllowedAirflowDeficiency,
    HeatPumpFAIgnoreDesignHeadLoss,
    PassiveChilledBeamIgnoreDesignHeadLoss,
    UnitHeaterAllowedLoadDeficiency,
    UnitHeaterAllowedAirflowDeficiency,
    UnitHeaterIgnoreDesignHeadLoss,
    WiringAnalogWasteAllowance,
    WiringDigitalWasteAllowance,
    WiringNetworkWasteAllowance,
    WiringPowerWasteAllowance,
    // kept for the run only
    ShowFloorPlanGrid,
    SnapToFloorPlanGrid,
    SchematicGridSpacing,
    SchematicGridDivisions,
    FloorPlanScaling,
    GuideVerticalStart,
    GuideHorizontalStart,
    GuideHorizontalSpacing,
    LevelsAbove,
    LevelsBelow,
    Count
};

std::span<const SOptionDefaultRow> Rows();

}  // namespace ProjectOptionDefaults
