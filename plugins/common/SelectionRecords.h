// Records exchanged between Orvane and its selection plug-ins.
//
// Both sides compile this one header, and the records are also stored byte for
// byte in project files, so every field sits at a fixed offset. The layouts are
// the natural little-endian layouts of these plain structs (doubles on 8-byte
// boundaries, explicit padding arrays where a gap must stay zero); the
// static_asserts below pin every size and offset so that a field added or moved
// by mistake stops the build instead of corrupting files and plug-in calls.
//
// Plain C: no constructors, so a record is cleared with memset before it is
// filled and compared field by field (never with memcmp over padding).
#pragma once

#ifdef __cplusplus
#include <cstddef>
#include <cstdint>
#else
#include <stddef.h>
#include <stdint.h>
#endif

#define ORVN_SELECTION_MAX_CONDITIONS 24

#pragma pack(push, 8)

// ---- pumps (type key "Pump", interface version 7) ----------------------------------

typedef struct PumpSelectionData {
    uint8_t ConditionCount;           // 0: number of operating conditions, 0..24
    uint8_t PumpType;                 // 1: pump type code of the pump component
    uint8_t FluidType;                // 2: fluid kind
    uint8_t Reserved3[5];             // 3
    double Concentration;             // 8: secondary fluid concentration, percent
    double SpecificGravity[24];       // 16
    double MaxTemperature[24];        // 208: degF
    double SystemPressure;            // 400: psi
    double Flow[24];                  // 408: gpm
    double FlowPercentage[24];        // 600: percent of the system flow this pump carries
    double Head[24];                  // 792: ft
    double MotorSpeed;                // 984: rpm, 0 = any
    uint8_t Circulator;               // 992
    uint8_t Hz50;                     // 993
    uint8_t Construction;             // 994: 0 = any, 1..4
    uint8_t DiffuserSuction;          // 995
    uint8_t DiffuserDischarge;        // 996
    uint8_t DiffuserSuctionSmall;     // 997: grooved / small diffuser, limit 8 in
    uint8_t DiffuserDischargeSmall;   // 998
    uint8_t Reserved999;              // 999
    double SuctionPipeSize;           // 1000: in
    double DischargePipeSize;         // 1008: in
    uint8_t IgnoreDifferential;       // 1016: design fallback
    uint8_t CheckValveSuffix;         // 1017: integral flow check wanted
    uint8_t CheckValveModels;         // 1018: check-valve (3-speed) models wanted
    uint8_t PreferSeries;             // 1019
    uint8_t VariableSpeed;            // 1020: 0 none, 1..4
    uint8_t FlangeType;               // 1021: 0 none, 1 shut-off, 2 standard
    uint8_t ConnectionType;           // 1022: 1 thread, 5 sweat
    uint8_t Reserved1023;             // 1023
} PumpSelectionData;

#define ORVN_PUMP_CURVE_POINTS 50

typedef struct PumpSpecificationData {
    char Manufacturer[50];            // 0
    char Model[50];                   // 50
    char DiffuserSuctionModel[50];    // 100
    char DiffuserDischargeModel[50];  // 150
    char FlangeModel[50];             // 200
    uint8_t Priority;                 // 250: 1 first choice, 0 none
    uint8_t Reserved251[5];           // 251
    double Efficiency;                // 256: percent
    double Speed;                     // 264: rpm
    double BrakeHorsepower;           // 272: hp at the design point
    double NonOverloadingHorsepower;  // 280: hp
    double MotorSize;                 // 288: hp
    double MotorSizeNonOverloading;   // 296: hp
    double NPSHR;                     // 304: ft
    double Length;                    // 312: in
    double Width;                     // 320: in
    double Height;                    // 328: in
    double Weight;                    // 336: lb
    double SuctionSize;               // 344: in
    double DischargeSize;             // 352: in
    uint8_t Construction;             // 360
    uint8_t Reserved361[7];           // 361
    double ImpellerTrimmed;           // 368: in (head curve 1)
    double ImpellerSmallest;          // 376: in (head curve 2)
    double ImpellerLargest;           // 384: in (head curve 3)
    double CurveFlow[50];             // 392: gpm; a point of flow 0 ends the curves
    double CurveHeadTrimmed[50];      // 792: ft
    double CurveHeadSmallest[50];     // 1192: ft
    double CurveHeadLargest[50];      // 1592: ft
    double CurvePower[50];            // 1992: hp
    double CurveNPSHR[50];            // 2392: ft
    double CurveEfficiency[50];       // 2792: percent
} PumpSpecificationData;

// ---- heat exchangers (type key "HeatExchanger", interface version 5) ----------------

typedef struct HeatExchangerSelectionData {
    uint8_t ConditionCount;               // 0
    uint8_t SeriesCode;                   // 1: 1 shell and tube, 2 plate and frame
    uint8_t SourceInTubes;                // 2
    uint8_t TransferFluidKind;            // 3
    uint8_t SourceFluidKind;              // 4: 16 steam
    uint8_t Reserved5[3];                 // 5
    double TransferConcentration;         // 8: percent
    double SourceConcentration;           // 16: percent
    double PassedOn24;                    // 24
    double PassedOn32;                    // 32
    double TransferFoulingFactor;         // 40: h ft2 F / Btu
    double SourceFoulingFactor;           // 48
    double TransferMaxVelocity;           // 56: ft/s
    double SourceMaxVelocity;             // 64: ft/s
    double PassedOn72[24];                // 72
    double PassedOn264[24];               // 264
    double PassedOn456[24];               // 456
    double PassedOn648[24];               // 648
    double TransferMaxHeadLoss[24];       // 840: ft
    double SourceMaxHeadLoss[24];         // 1032: ft
    double TransferFlow[24];              // 1224: gpm
    double SourceFlow[24];                // 1416: gpm
    double TransferEnteringTemperature[24]; // 1608: degF
    double SourceEnteringTemperature[24];   // 1800
    double TransferLeavingTemperature[24];  // 1992
    double SourceLeavingTemperature[24];    // 2184
    double SourceSteamPressure[24];       // 2376: psig, 0 for a liquid
    double MaxTubeLength;                 // 2568: ft
    uint8_t TubeType;                     // 2576: 1..11
    uint8_t PassedOn2577;                 // 2577
    uint8_t DoubleWallTubes;              // 2578
    uint8_t Reserved2579[5];              // 2579
} HeatExchangerSelectionData;

typedef struct HeatExchangerSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    uint8_t Flag;                         // 100
    uint8_t Reserved101[3];               // 101
    double Length;                        // 104: in
    double Width;                         // 112: in
    double Height;                        // 120: in
    double Weight;                        // 128: lb
    int32_t Passes;                       // 136
    int32_t Reserved140;                  // 140
    double Surface;                       // 144: ft2
    double ShellDiameter;                 // 152: in
    double TubeVolume;                    // 160: gal
    double ShellVolume;                   // 168: gal
    double TransferWorkingPressure;       // 176: psig
    double SourceWorkingPressure;         // 184: psig
    double TransferPressureDrop[24];      // 192: ft
    double SourcePressureDrop[24];        // 384: ft
} HeatExchangerSpecificationData;

// ---- expansion tanks (type key "ExpansionTank", interface version 3) ----------------

typedef struct ExpansionTankSelectionData {
    uint8_t ConditionCount;               // 0: 1
    uint8_t TankType;                     // 1
    uint8_t Reserved2[6];                 // 2
    double MinTankVolume;                 // 8: gal
    double MinAcceptanceVolume;           // 16: gal
    double MaxTemperature;                // 24: degF
    double ReliefValvePressure;           // 32: psig
    uint8_t ASMERequired;                 // 40
    uint8_t Reserved41[7];                // 41
} ExpansionTankSelectionData;

typedef struct ExpansionTankSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    uint8_t Reserved100[4];               // 100
    double TankVolume;                    // 104: gal
    double AcceptanceVolume;              // 112: gal
    double Diameter;                      // 120: in
    double Height;                        // 128: in
    double ShippingWeight;                // 136: lb
    double FittingSize;                   // 144: in, NPT
    double PressureRating;                // 152: psig
    uint8_t ASMECertified;                // 160
    uint8_t Reserved161[7];               // 161
} ExpansionTankSpecificationData;

// ---- glycol feed systems (type key "GlycolFeedSystem", interface version 0) ----------

typedef struct GlycolFeedSystemSelectionData {
    uint8_t ConditionCount;               // 0: 1
    uint8_t FeederType;                   // 1
    uint8_t FluidType;                    // 2: 0 water, 1-2 ethylene, 3-4 propylene glycol
    uint8_t Reserved3[5];                 // 3
    double Concentration;                 // 8: percent
    double SystemVolume;                  // 16: gal
    double FillPressure;                  // 24: psig
    uint8_t AlarmPanel;                   // 32
    uint8_t Reserved33[7];                // 33
} GlycolFeedSystemSelectionData;

typedef struct GlycolFeedSystemSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    char AlarmPanelModel[50];             // 100
    uint8_t Reserved150[2];               // 150
    double TankSize;                      // 152: gal
    double Length;                        // 160: in
    double Width;                         // 168: in
    double Height;                        // 176: in
    double Weight;                        // 184: lb
    double FittingSize;                   // 192: in, NPT
    double PressureRating;                // 200: psig
} GlycolFeedSystemSpecificationData;

// ---- mechanical condensate pumps (type key "PumpCondensateMechanical", version 2) ----

typedef struct PumpCondensateMechanicalSelectionData {
    uint8_t ConditionCount;               // 0: 0..24
    uint8_t PumpType;                     // 1
    uint8_t Reserved2[6];                 // 2
    double Flow[24];                      // 8: condensate, lb/h
    double MaxOperatingPressure[24];      // 200: psig
    double BackPressure[24];              // 392: total back pressure, psig
    double MotivePressure[24];            // 584: psig
    double MaxSystemPressure;             // 776: psig
    double MaxFillingHead;                // 784: in, 0 = no limit
    uint8_t BodyConstruction;             // 792: 0 = any
    uint8_t Reserved793[7];               // 793
} PumpCondensateMechanicalSelectionData;

typedef struct PumpCondensateMechanicalSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    uint8_t Reserved100[4];               // 100
    double Length;                        // 104: in
    double Width;                         // 112: in
    double Height;                        // 120: in
    double Weight;                        // 128: lb
    double ConnectionCondensateIn;        // 136: in
    double ConnectionCondensateOut;       // 144: in
    double ConnectionMotive;              // 152: in
    double ConnectionExhaust;             // 160: in
    uint8_t BodyConstruction;             // 168
    uint8_t Reserved169[7];               // 169
    double AverageDischargeFlow;          // 176: gpm
    double DischargePerCycle;             // 184: gal
    double MinFillingHead;                // 192: in
    double PressureRating;                // 200: psig
} PumpCondensateMechanicalSpecificationData;

// ---- fluid filters (type key "FluidFilter", interface version 1) ---------------------

typedef struct FluidFilterSelectionData {
    uint8_t ConditionCount;               // 0: active scenarios, 0..24
    uint8_t FilterType;                   // 1
    uint8_t FluidType;                    // 2
    uint8_t Reserved3[5];                 // 3
    double Concentration;                 // 8: percent
    double Flow[24];                      // 16: gpm
    double HeadLoss[24];                  // 208: ft
    double MaxSystemPressure;             // 400: psi
    double PipeSize;                      // 408: in
} FluidFilterSelectionData;

typedef struct FluidFilterSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    uint8_t Reserved100[4];               // 100
    double Length;                        // 104: in
    double Width;                         // 112: in
    double Height;                        // 120: in
    double FluidVolume;                   // 128: gal
    double ConnectionSize;                // 136: in
    double PressureRating;                // 144: psig
    double HeadLoss[24];                  // 152: ft per condition
} FluidFilterSpecificationData;

// ---- flash vessels (type key "FlashVessel", interface version 1) ---------------------

typedef struct FlashVesselSelectionData {
    uint8_t ConditionCount;               // 0: scenarios with flash steam, 0..24
    uint8_t VesselType;                   // 1
    uint8_t Reserved2[6];                 // 2
    double CondensateFlow[24];            // 8: lb/h
    double FlashSteamFlow[24];            // 200: lb/h
    double MaxOperatingPressure[24];      // 392: psig
    double MaxSystemPressure;             // 584: psig
} FlashVesselSelectionData;

typedef struct FlashVesselSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    uint8_t Reserved100[4];               // 100
    double Diameter;                      // 104: in
    double Height;                        // 112: in
    double Weight;                        // 120: lb
    double PressureRating;                // 128: psig
} FlashVesselSpecificationData;

// ---- hydraulic separators (type key "HydraulicSeparator", interface version 1) ------

typedef struct HydraulicSeparatorSelectionData {
    uint8_t ConditionCount;               // 0: scenarios with both flows, 0..24
    uint8_t MicroBubbleType;              // 1
    uint8_t AsmeRequired;                 // 2
    uint8_t ConnectionType;               // 3: pipe-joint code, 0 any
    uint8_t FluidType;                    // 4
    uint8_t Reserved5[3];                 // 5
    double Concentration;                 // 8: percent
    double PrimaryPipeSize;               // 16: in
    double SecondaryPipeSize;             // 24: in
    double MaxSystemPressure;             // 32: psi
    double PrimaryFlow[24];               // 40: gpm
    double SecondaryFlow[24];             // 232: gpm
    double PrimaryHeadLoss[24];           // 424: ft
    double SecondaryHeadLoss[24];         // 616: ft
} HydraulicSeparatorSelectionData;

typedef struct HydraulicSeparatorSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    uint8_t Reserved100[4];               // 100
    double Length;                        // 104: in
    double Width;                         // 112: in
    double Height;                        // 120: in
    double Weight;                        // 128: lb
    double ConnectionSize;                // 136: in, both loops
    uint8_t ConnectionType;               // 144: pipe-joint code
    uint8_t Reserved145[7];               // 145
    double DrainSize;                     // 152: in
    uint8_t AsmeCertified;                // 160
    uint8_t Reserved161[7];               // 161
    double PrimaryHeadLoss[24];           // 168: ft per condition
    double SecondaryHeadLoss[24];         // 360: ft per condition
} HydraulicSeparatorSpecificationData;

// ---- deaerators (type key "Deaerator", interface version 4) -------------------------

typedef struct DeaeratorSelectionData {
    uint8_t ConditionCount;               // 0: scenarios with a minimum boiler load and flow, 0..24
    uint8_t DeaeratorType;                // 1
    uint8_t Reserved2[6];                 // 2
    double MinBoilerFlow[24];             // 8: lb/h, without the safety factor
    double MinBoilerLoad[24];             // 200: Btu/h, with the safety factor
    double Reserved392[24];               // 392: written as 0
    double MaxSystemPressure;             // 584: psig
    uint8_t MotorCycles;                  // 592: 0 for 60 Hz, 1 for 50 Hz
    uint8_t Construction;                 // 593: 0 any
    uint8_t Reserved594[6];               // 594
} DeaeratorSelectionData;

typedef struct DeaeratorSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    uint8_t Reserved100[4];               // 100
    double MotorSize;                     // 104: hp
    double MotorSpeed;                    // 112: rpm
    double AverageDischargeFlow;          // 120: gpm
    double TankSize;                      // 128: gal
    uint8_t Construction;                 // 136
    uint8_t Reserved137[7];               // 137
    double Length;                        // 144: in
    double Width;                         // 152: in
    double Height;                        // 160: in
    double OperatingWeight;               // 168: lb
    double PressureRating;                // 176: psig
} DeaeratorSpecificationData;

// ---- air vents (type key "AirVent", interface version 0) ----------------------------

typedef struct AirVentSelectionData {
    uint8_t ConditionCount;               // 0: 1
    uint8_t VentType;                     // 1
    uint8_t Reserved2[6];                 // 2
    double MaxSystemPressure;             // 8: psi
} AirVentSelectionData;

typedef struct AirVentSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    uint8_t Reserved100[4];               // 100
    double Length;                        // 104: in
    double Width;                         // 112: in
    double Height;                        // 120: in
    double FittingSize;                   // 128: in, NPT
    double PressureRating;                // 136: psi
} AirVentSpecificationData;

// ---- chemical feed systems (type key "ChemicalFeedSystem", interface version 0) -----

typedef struct ChemicalFeedSystemSelectionData {
    uint8_t ConditionCount;               // 0: 1
    uint8_t ChemicalFeedSystemType;       // 1
    uint8_t FluidType;                    // 2: 0 water, 1-2 ethylene, 3-4 propylene glycol
    uint8_t Reserved3[5];                 // 3
    double FluidConcentration;            // 8: percent
    double SystemVolume;                  // 16: gal
    double MaximumSystemPressure;         // 24: psi
    double ColdStaticFillPressure;        // 32: psi
    uint8_t AlarmPanel;                   // 40
    uint8_t Reserved41[7];                // 41
} ChemicalFeedSystemSelectionData;

typedef struct ChemicalFeedSystemSpecificationData {
    char Manufacturer[50];                // 0
    char Model[50];                       // 50
    char AlarmPanelModel[50];             // 100
    uint8_t Reserved150[2];               // 150
    double TankSize;                      // 152: gal
    double Length;                        // 160: in
    double Width;                         // 168: in
    double Height;                        // 176: in
    double NPTFitting;                    // 184: in
    double PressureRating;                // 192: psi
} ChemicalFeedSystemSpecificationData;

#pragma pack(pop)

#ifdef __cplusplus
#define ORVN_RECORD_AT(T, f, o) static_assert(offsetof(T, f) == (o), #T "::" #f " moved")

static_assert(sizeof(PumpSelectionData) == 1024, "PumpSelectionData must be 1024 bytes");
ORVN_RECORD_AT(PumpSelectionData, PumpType, 1);
ORVN_RECORD_AT(PumpSelectionData, FluidType, 2);
ORVN_RECORD_AT(PumpSelectionData, Concentration, 8);
ORVN_RECORD_AT(PumpSelectionData, SpecificGravity, 16);
ORVN_RECORD_AT(PumpSelectionData, MaxTemperature, 208);
ORVN_RECORD_AT(PumpSelectionData, SystemPressure, 400);
ORVN_RECORD_AT(PumpSelectionData, Flow, 408);
ORVN_RECORD_AT(PumpSelectionData, FlowPercentage, 600);
ORVN_RECORD_AT(PumpSelectionData, Head, 792);
ORVN_RECORD_AT(PumpSelectionData, MotorSpeed, 984);
ORVN_RECORD_AT(PumpSelectionData, Circulator, 992);
ORVN_RECORD_AT(PumpSelectionData, Hz50, 993);
ORVN_RECORD_AT(PumpSelectionData, Construction, 994);
ORVN_RECORD_AT(PumpSelectionData, DiffuserSuction, 995);
ORVN_RECORD_AT(PumpSelectionData, DiffuserDischarge, 996);
ORVN_RECORD_AT(PumpSelectionData, DiffuserSuctionSmall, 997);
ORVN_RECORD_AT(PumpSelectionData, DiffuserDischargeSmall, 998);
ORVN_RECORD_AT(PumpSelectionData, SuctionPipeSize, 1000);
ORVN_RECORD_AT(PumpSelectionData, DischargePipeSize, 1008);
ORVN_RECORD_AT(PumpSelectionData, IgnoreDifferential, 1016);
ORVN_RECORD_AT(PumpSelectionData, CheckValveSuffix, 1017);
ORVN_RECORD_AT(PumpSelectionData, CheckValveModels, 1018);
ORVN_RECORD_AT(PumpSelectionData, PreferSeries, 1019);
ORVN_RECORD_AT(PumpSelectionData, VariableSpeed, 1020);
ORVN_RECORD_AT(PumpSelectionData, FlangeType, 1021);
ORVN_RECORD_AT(PumpSelectionData, ConnectionType, 1022);
ORVN_RECORD_AT(PumpSelectionData, Reserved1023, 1023);

static_assert(sizeof(PumpSpecificationData) == 3192, "PumpSpecificationData must be 3192 bytes");
ORVN_RECORD_AT(PumpSpecificationData, Model, 50);
ORVN_RECORD_AT(PumpSpecificationData, DiffuserSuctionModel, 100);
ORVN_RECORD_AT(PumpSpecificationData, DiffuserDischargeModel, 150);
ORVN_RECORD_AT(PumpSpecificationData, FlangeModel, 200);
ORVN_RECORD_AT(PumpSpecificationData, Priority, 250);
ORVN_RECORD_AT(PumpSpecificationData, Efficiency, 256);
ORVN_RECORD_AT(PumpSpecificationData, Speed, 264);
ORVN_RECORD_AT(PumpSpecificationData, BrakeHorsepower, 272);
ORVN_RECORD_AT(PumpSpecificationData, NonOverloadingHorsepower, 280);
ORVN_RECORD_AT(PumpSpecificationData, MotorSize, 288);
ORVN_RECORD_AT(PumpSpecificationData, MotorSizeNonOverloading, 296);
ORVN_RECORD_AT(PumpSpecificationData, NPSHR, 304);
ORVN_RECORD_AT(PumpSpecificationData, Length, 312);
ORVN_RECORD_AT(PumpSpecificationData, Width, 320);
ORVN_RECORD_AT(PumpSpecificationData, Height, 328);
ORVN_RECORD_AT(PumpSpecificationData, Weight, 336);
ORVN_RECORD_AT(PumpSpecificationData, SuctionSize, 344);
ORVN_RECORD_AT(PumpSpecificationData, DischargeSize, 352);
ORVN_RECORD_AT(PumpSpecificationData, Construction, 360);
ORVN_RECORD_AT(PumpSpecificationData, ImpellerTrimmed, 368);
ORVN_RECORD_AT(PumpSpecificationData, ImpellerSmallest, 376);
ORVN_RECORD_AT(PumpSpecificationData, ImpellerLargest, 384);
ORVN_RECORD_AT(PumpSpecificationData, CurveFlow, 392);
ORVN_RECORD_AT(PumpSpecificationData, CurveHeadTrimmed, 792);
ORVN_RECORD_AT(PumpSpecificationData, CurveHeadSmallest, 1192);
ORVN_RECORD_AT(PumpSpecificationData, CurveHeadLargest, 1592);
ORVN_RECORD_AT(PumpSpecificationData, CurvePower, 1992);
ORVN_RECORD_AT(PumpSpecificationData, CurveNPSHR, 2392);
ORVN_RECORD_AT(PumpSpecificationData, CurveEfficiency, 2792);

static_assert(sizeof(HeatExchangerSelectionData) == 2584, "HeatExchangerSelectionData must be 2584 bytes");
ORVN_RECORD_AT(HeatExchangerSelectionData, SeriesCode, 1);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceInTubes, 2);
ORVN_RECORD_AT(HeatExchangerSelectionData, TransferFluidKind, 3);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceFluidKind, 4);
ORVN_RECORD_AT(HeatExchangerSelectionData, TransferConcentration, 8);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceConcentration, 16);
ORVN_RECORD_AT(HeatExchangerSelectionData, PassedOn24, 24);
ORVN_RECORD_AT(HeatExchangerSelectionData, PassedOn32, 32);
ORVN_RECORD_AT(HeatExchangerSelectionData, TransferFoulingFactor, 40);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceFoulingFactor, 48);
ORVN_RECORD_AT(HeatExchangerSelectionData, TransferMaxVelocity, 56);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceMaxVelocity, 64);
ORVN_RECORD_AT(HeatExchangerSelectionData, PassedOn72, 72);
ORVN_RECORD_AT(HeatExchangerSelectionData, PassedOn264, 264);
ORVN_RECORD_AT(HeatExchangerSelectionData, PassedOn456, 456);
ORVN_RECORD_AT(HeatExchangerSelectionData, PassedOn648, 648);
ORVN_RECORD_AT(HeatExchangerSelectionData, TransferMaxHeadLoss, 840);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceMaxHeadLoss, 1032);
ORVN_RECORD_AT(HeatExchangerSelectionData, TransferFlow, 1224);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceFlow, 1416);
ORVN_RECORD_AT(HeatExchangerSelectionData, TransferEnteringTemperature, 1608);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceEnteringTemperature, 1800);
ORVN_RECORD_AT(HeatExchangerSelectionData, TransferLeavingTemperature, 1992);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceLeavingTemperature, 2184);
ORVN_RECORD_AT(HeatExchangerSelectionData, SourceSteamPressure, 2376);
ORVN_RECORD_AT(HeatExchangerSelectionData, MaxTubeLength, 2568);
ORVN_RECORD_AT(HeatExchangerSelectionData, TubeType, 2576);
ORVN_RECORD_AT(HeatExchangerSelectionData, PassedOn2577, 2577);
ORVN_RECORD_AT(HeatExchangerSelectionData, DoubleWallTubes, 2578);

static_assert(sizeof(HeatExchangerSpecificationData) == 576, "HeatExchangerSpecificationData must be 576 bytes");
ORVN_RECORD_AT(HeatExchangerSpecificationData, Model, 50);
ORVN_RECORD_AT(HeatExchangerSpecificationData, Flag, 100);
ORVN_RECORD_AT(HeatExchangerSpecificationData, Length, 104);
ORVN_RECORD_AT(HeatExchangerSpecificationData, Width, 112);
ORVN_RECORD_AT(HeatExchangerSpecificationData, Height, 120);
ORVN_RECORD_AT(HeatExchangerSpecificationData, Weight, 128);
ORVN_RECORD_AT(HeatExchangerSpecificationData, Passes, 136);
ORVN_RECORD_AT(HeatExchangerSpecificationData, Reserved140, 140);
ORVN_RECORD_AT(HeatExchangerSpecificationData, Surface, 144);
ORVN_RECORD_AT(HeatExchangerSpecificationData, ShellDiameter, 152);
ORVN_RECORD_AT(HeatExchangerSpecificationData, TubeVolume, 160);
ORVN_RECORD_AT(HeatExchangerSpecificationData, ShellVolume, 168);
ORVN_RECORD_AT(HeatExchangerSpecificationData, TransferWorkingPressure, 176);
ORVN_RECORD_AT(HeatExchangerSpecificationData, SourceWorkingPressure, 184);
ORVN_RECORD_AT(HeatExchangerSpecificationData, TransferPressureDrop, 192);
ORVN_RECORD_AT(HeatExchangerSpecificationData, SourcePressureDrop, 384);

static_assert(sizeof(ExpansionTankSelectionData) == 48, "ExpansionTankSelectionData must be 48 bytes");
ORVN_RECORD_AT(ExpansionTankSelectionData, TankType, 1);
ORVN_RECORD_AT(ExpansionTankSelectionData, MinTankVolume, 8);
ORVN_RECORD_AT(ExpansionTankSelectionData, MinAcceptanceVolume, 16);
ORVN_RECORD_AT(ExpansionTankSelectionData, MaxTemperature, 24);
ORVN_RECORD_AT(ExpansionTankSelectionData, ReliefValvePressure, 32);
ORVN_RECORD_AT(ExpansionTankSelectionData, ASMERequired, 40);

static_assert(sizeof(ExpansionTankSpecificationData) == 168, "ExpansionTankSpecificationData must be 168 bytes");
ORVN_RECORD_AT(ExpansionTankSpecificationData, Model, 50);
ORVN_RECORD_AT(ExpansionTankSpecificationData, TankVolume, 104);
ORVN_RECORD_AT(ExpansionTankSpecificationData, AcceptanceVolume, 112);
ORVN_RECORD_AT(ExpansionTankSpecificationData, Diameter, 120);
ORVN_RECORD_AT(ExpansionTankSpecificationData, Height, 128);
ORVN_RECORD_AT(ExpansionTankSpecificationData, ShippingWeight, 136);
ORVN_RECORD_AT(ExpansionTankSpecificationData, FittingSize, 144);
ORVN_RECORD_AT(ExpansionTankSpecificationData, PressureRating, 152);
ORVN_RECORD_AT(ExpansionTankSpecificationData, ASMECertified, 160);

static_assert(sizeof(GlycolFeedSystemSelectionData) == 40, "GlycolFeedSystemSelectionData must be 40 bytes");
ORVN_RECORD_AT(GlycolFeedSystemSelectionData, FeederType, 1);
ORVN_RECORD_AT(GlycolFeedSystemSelectionData, FluidType, 2);
ORVN_RECORD_AT(GlycolFeedSystemSelectionData, Concentration, 8);
ORVN_RECORD_AT(GlycolFeedSystemSelectionData, SystemVolume, 16);
ORVN_RECORD_AT(GlycolFeedSystemSelectionData, FillPressure, 24);
ORVN_RECORD_AT(GlycolFeedSystemSelectionData, AlarmPanel, 32);

static_assert(sizeof(GlycolFeedSystemSpecificationData) == 208, "GlycolFeedSystemSpecificationData must be 208 bytes");
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, Model, 50);
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, AlarmPanelModel, 100);
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, TankSize, 152);
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, Length, 160);
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, Width, 168);
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, Height, 176);
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, Weight, 184);
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, FittingSize, 192);
ORVN_RECORD_AT(GlycolFeedSystemSpecificationData, PressureRating, 200);

static_assert(sizeof(PumpCondensateMechanicalSelectionData) == 800, "PumpCondensateMechanicalSelectionData must be 800 bytes");
ORVN_RECORD_AT(PumpCondensateMechanicalSelectionData, PumpType, 1);
ORVN_RECORD_AT(PumpCondensateMechanicalSelectionData, Flow, 8);
ORVN_RECORD_AT(PumpCondensateMechanicalSelectionData, MaxOperatingPressure, 200);
ORVN_RECORD_AT(PumpCondensateMechanicalSelectionData, BackPressure, 392);
ORVN_RECORD_AT(PumpCondensateMechanicalSelectionData, MotivePressure, 584);
ORVN_RECORD_AT(PumpCondensateMechanicalSelectionData, MaxSystemPressure, 776);
ORVN_RECORD_AT(PumpCondensateMechanicalSelectionData, MaxFillingHead, 784);
ORVN_RECORD_AT(PumpCondensateMechanicalSelectionData, BodyConstruction, 792);

static_assert(sizeof(PumpCondensateMechanicalSpecificationData) == 208, "PumpCondensateMechanicalSpecificationData must be 208 bytes");
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, Model, 50);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, Length, 104);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, Weight, 128);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, ConnectionCondensateIn, 136);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, ConnectionExhaust, 160);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, BodyConstruction, 168);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, AverageDischargeFlow, 176);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, DischargePerCycle, 184);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, MinFillingHead, 192);
ORVN_RECORD_AT(PumpCondensateMechanicalSpecificationData, PressureRating, 200);

static_assert(sizeof(FluidFilterSelectionData) == 416, "FluidFilterSelectionData must be 416 bytes");
ORVN_RECORD_AT(FluidFilterSelectionData, FilterType, 1);
ORVN_RECORD_AT(FluidFilterSelectionData, FluidType, 2);
ORVN_RECORD_AT(FluidFilterSelectionData, Concentration, 8);
ORVN_RECORD_AT(FluidFilterSelectionData, Flow, 16);
ORVN_RECORD_AT(FluidFilterSelectionData, HeadLoss, 208);
ORVN_RECORD_AT(FluidFilterSelectionData, MaxSystemPressure, 400);
ORVN_RECORD_AT(FluidFilterSelectionData, PipeSize, 408);

static_assert(sizeof(FluidFilterSpecificationData) == 344, "FluidFilterSpecificationData must be 344 bytes");
ORVN_RECORD_AT(FluidFilterSpecificationData, Model, 50);
ORVN_RECORD_AT(FluidFilterSpecificationData, Length, 104);
ORVN_RECORD_AT(FluidFilterSpecificationData, Width, 112);
ORVN_RECORD_AT(FluidFilterSpecificationData, Height, 120);
ORVN_RECORD_AT(FluidFilterSpecificationData, FluidVolume, 128);
ORVN_RECORD_AT(FluidFilterSpecificationData, ConnectionSize, 136);
ORVN_RECORD_AT(FluidFilterSpecificationData, PressureRating, 144);
ORVN_RECORD_AT(FluidFilterSpecificationData, HeadLoss, 152);

static_assert(sizeof(HydraulicSeparatorSelectionData) == 808, "HydraulicSeparatorSelectionData must be 808 bytes");
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, FluidType, 4);
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, Concentration, 8);
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, PrimaryPipeSize, 16);
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, SecondaryPipeSize, 24);
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, MaxSystemPressure, 32);
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, PrimaryFlow, 40);
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, SecondaryFlow, 232);
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, PrimaryHeadLoss, 424);
ORVN_RECORD_AT(HydraulicSeparatorSelectionData, SecondaryHeadLoss, 616);

static_assert(sizeof(HydraulicSeparatorSpecificationData) == 552,
              "HydraulicSeparatorSpecificationData must be 552 bytes");
ORVN_RECORD_AT(HydraulicSeparatorSpecificationData, Length, 104);
ORVN_RECORD_AT(HydraulicSeparatorSpecificationData, Weight, 128);
ORVN_RECORD_AT(HydraulicSeparatorSpecificationData, ConnectionSize, 136);
ORVN_RECORD_AT(HydraulicSeparatorSpecificationData, ConnectionType, 144);
ORVN_RECORD_AT(HydraulicSeparatorSpecificationData, DrainSize, 152);
ORVN_RECORD_AT(HydraulicSeparatorSpecificationData, AsmeCertified, 160);
ORVN_RECORD_AT(HydraulicSeparatorSpecificationData, PrimaryHeadLoss, 168);
ORVN_RECORD_AT(HydraulicSeparatorSpecificationData, SecondaryHeadLoss, 360);

static_assert(sizeof(DeaeratorSelectionData) == 600, "DeaeratorSelectionData must be 600 bytes");
ORVN_RECORD_AT(DeaeratorSelectionData, MinBoilerFlow, 8);
ORVN_RECORD_AT(DeaeratorSelectionData, MinBoilerLoad, 200);
ORVN_RECORD_AT(DeaeratorSelectionData, Reserved392, 392);
ORVN_RECORD_AT(DeaeratorSelectionData, MaxSystemPressure, 584);
ORVN_RECORD_AT(DeaeratorSelectionData, MotorCycles, 592);
ORVN_RECORD_AT(DeaeratorSelectionData, Construction, 593);

static_assert(sizeof(DeaeratorSpecificationData) == 184, "DeaeratorSpecificationData must be 184 bytes");
ORVN_RECORD_AT(DeaeratorSpecificationData, MotorSize, 104);
ORVN_RECORD_AT(DeaeratorSpecificationData, TankSize, 128);
ORVN_RECORD_AT(DeaeratorSpecificationData, Construction, 136);
ORVN_RECORD_AT(DeaeratorSpecificationData, Length, 144);
ORVN_RECORD_AT(DeaeratorSpecificationData, PressureRating, 176);

static_assert(sizeof(FlashVesselSelectionData) == 592, "FlashVesselSelectionData must be 592 bytes");
ORVN_RECORD_AT(FlashVesselSelectionData, VesselType, 1);
ORVN_RECORD_AT(FlashVesselSelectionData, CondensateFlow, 8);
ORVN_RECORD_AT(FlashVesselSelectionData, FlashSteamFlow, 200);
ORVN_RECORD_AT(FlashVesselSelectionData, MaxOperatingPressure, 392);
ORVN_RECORD_AT(FlashVesselSelectionData, MaxSystemPressure, 584);

static_assert(sizeof(FlashVesselSpecificationData) == 136, "FlashVesselSpecificationData must be 136 bytes");
ORVN_RECORD_AT(FlashVesselSpecificationData, Model, 50);
ORVN_RECORD_AT(FlashVesselSpecificationData, Diameter, 104);
ORVN_RECORD_AT(FlashVesselSpecificationData, Height, 112);
ORVN_RECORD_AT(FlashVesselSpecificationData, Weight, 120);
ORVN_RECORD_AT(FlashVesselSpecificationData, PressureRating, 128);

static_assert(sizeof(AirVentSelectionData) == 16, "AirVentSelectionData must be 16 bytes");
ORVN_RECORD_AT(AirVentSelectionData, VentType, 1);
ORVN_RECORD_AT(AirVentSelectionData, MaxSystemPressure, 8);

static_assert(sizeof(AirVentSpecificationData) == 144, "AirVentSpecificationData must be 144 bytes");
ORVN_RECORD_AT(AirVentSpecificationData, Model, 50);
ORVN_RECORD_AT(AirVentSpecificationData, Length, 104);
ORVN_RECORD_AT(AirVentSpecificationData, Width, 112);
ORVN_RECORD_AT(AirVentSpecificationData, Height, 120);
ORVN_RECORD_AT(AirVentSpecificationData, FittingSize, 128);
ORVN_RECORD_AT(AirVentSpecificationData, PressureRating, 136);

static_assert(sizeof(ChemicalFeedSystemSelectionData) == 48, "ChemicalFeedSystemSelectionData must be 48 bytes");
ORVN_RECORD_AT(ChemicalFeedSystemSelectionData, FluidType, 2);
ORVN_RECORD_AT(ChemicalFeedSystemSelectionData, FluidConcentration, 8);
ORVN_RECORD_AT(ChemicalFeedSystemSelectionData, SystemVolume, 16);
ORVN_RECORD_AT(ChemicalFeedSystemSelectionData, MaximumSystemPressure, 24);
ORVN_RECORD_AT(ChemicalFeedSystemSelectionData, ColdStaticFillPressure, 32);
ORVN_RECORD_AT(ChemicalFeedSystemSelectionData, AlarmPanel, 40);

static_assert(sizeof(ChemicalFeedSystemSpecificationData) == 200,
              "ChemicalFeedSystemSpecificationData must be 200 bytes");
ORVN_RECORD_AT(ChemicalFeedSystemSpecificationData, AlarmPanelModel, 100);
ORVN_RECORD_AT(ChemicalFeedSystemSpecificationData, TankSize, 152);
ORVN_RECORD_AT(ChemicalFeedSystemSpecificationData, Length, 160);
ORVN_RECORD_AT(ChemicalFeedSystemSpecificationData, NPTFitting, 184);
ORVN_RECORD_AT(ChemicalFeedSystemSpecificationData, PressureRating, 192);

#undef ORVN_RECORD_AT
#endif
