// Records of the two plate-exchanger engines the adapter plug-ins drive: the
// plate-and-frame engine (interface version 4, one condition) and the older
// brazed-plate plug-in (interface version 3, one heating and one cooling slot).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 8)

struct PlateEngineRequest {           // version 4, 296 bytes
    uint8_t ConditionCount;           // 0: always 1
    uint8_t SeriesCode;               // 1
    uint8_t SourceInTubes;            // 2
    uint8_t TransferFluidKind;        // 3
    uint8_t SourceFluidKind;          // 4
    uint8_t Reserved5[3];
    double Doubles8[8];               // 8: the request's doubles at 8..71
    double Conditions[13][2];         // 72 + 16k: element i of the k-th array; [1] unused
    double MaxTubeLength;             // 280
    uint8_t TubeType;                 // 288
    uint8_t Byte289;                  // 289
    uint8_t DoubleWallTubes;          // 290
    uint8_t Reserved291[5];
};

// Indices into PlateEngineRequest::Conditions (the order of the per-condition arrays).
enum PlateEngineArray {
    PE_Passed72, PE_Passed264, PE_Passed456, PE_Passed648,
    PE_TransferMaxHeadLoss, PE_SourceMaxHeadLoss, PE_TransferFlow, PE_SourceFlow,
    PE_TransferEntering, PE_SourceEntering, PE_TransferLeaving, PE_SourceLeaving, PE_SourceSteamPressure,
};

struct PlateEngineResult {            // version 4, 224 bytes
    char Manufacturer[50];
    char Model[50];                   // 50: "<frame>-<plates>-<pattern>"
    uint8_t Flag;                     // 100
    uint8_t Reserved101[3];
    double Length, Width, Height, Weight;     // 104..128
    uint32_t Passes;                  // 136
    uint32_t Plates;                  // 140
    double Surface;                   // 144
    double ShellDiameter;             // 152
    double TransferVolume;            // 160
    double SourceVolume;              // 168
    double TransferWorkingPressure;   // 176
    double SourceWorkingPressure;     // 184
    double TransferPressureDrop;      // 192
    double Reserved200;               // 200
    double SourcePressureDrop;        // 208
    double Reserved216;               // 216
};

struct BrazedEngineRequest {          // version 3, 304 bytes
    uint8_t SlotCount;                // 0: 0, 1 or 2
    uint8_t SeriesCode;               // 1
    uint8_t SourceInTubes;            // 2
    uint8_t TransferFluidKind;        // 3
    uint8_t Reserved4[4];
    double TransferConcentration;     // 8
    double Passed72[2];               // 16
    double Passed456[2];              // 32
    double Passed24;                  // 48
    double TransferFlow[2];           // 56
    double TransferMaxHeadLoss[2];    // 72
    double TransferEntering[2];       // 88
    double TransferLeaving[2];        // 104
    double TransferFoulingFactor;     // 120
    double TransferMaxVelocity;       // 128
    uint8_t SourceFluidKind;          // 136
    uint8_t Reserved137[7];
    double SourceConcentration;       // 144
    double Passed264[2];              // 152
    double Passed648[2];              // 168
    double Passed32;                  // 184
    double SourceFlow[2];             // 192
    double SourceMaxHeadLoss[2];      // 208
    double SourceEntering[2];         // 224
    double SourceLeaving[2];          // 240
    double SourceSteamPressure[2];    // 256
    double SourceFoulingFactor;       // 272
    double SourceMaxVelocity;         // 280
    double MaxTubeLength;             // 288
    uint8_t TubeType;                 // 296
    uint8_t Byte297;                  // 297
    uint8_t DoubleWallTubes;          // 298
    uint8_t Reserved299[5];
};

struct BrazedEngineResult {           // version 3, 232 bytes
    char Manufacturer[50];            // 0
    char Model[50];                   // 50
    uint8_t Reserved100[4];
    double Length, Width, Height, Weight;     // 104..128
    double Diameter;                  // 136 -> 152
    uint32_t Passes;                  // 144 -> 136
    uint32_t Plates;                  // 148 -> 140
    double Surface;                   // 152 -> 144
    double TransferVolume;            // 160 -> 160
    double TransferWorkingPressure;   // 168 -> 176
    double SlotTransferDrop[2];       // 176: ft per slot (Orvane's own engine)
    double SourceVolume;              // 192 -> 168
    double SourceWorkingPressure;     // 200 -> 184
    double SlotSourceDrop[2];         // 208: ft per slot (Orvane's own engine)
    uint8_t Flag;                     // 224 -> 100
    uint8_t Reserved225[7];
};

#pragma pack(pop)

static_assert(sizeof(PlateEngineRequest) == 296);
static_assert(offsetof(PlateEngineRequest, Doubles8) == 8);
static_assert(offsetof(PlateEngineRequest, Conditions) == 72);
static_assert(offsetof(PlateEngineRequest, MaxTubeLength) == 280);
static_assert(offsetof(PlateEngineRequest, TubeType) == 288);
static_assert(offsetof(PlateEngineRequest, DoubleWallTubes) == 290);
static_assert(sizeof(PlateEngineResult) == 224);
static_assert(offsetof(PlateEngineResult, Flag) == 100);
static_assert(offsetof(PlateEngineResult, Length) == 104);
static_assert(offsetof(PlateEngineResult, Passes) == 136);
static_assert(offsetof(PlateEngineResult, Plates) == 140);
static_assert(offsetof(PlateEngineResult, Surface) == 144);
static_assert(offsetof(PlateEngineResult, SourceWorkingPressure) == 184);
static_assert(offsetof(PlateEngineResult, TransferPressureDrop) == 192);
static_assert(offsetof(PlateEngineResult, SourcePressureDrop) == 208);
static_assert(sizeof(BrazedEngineRequest) == 304);
static_assert(offsetof(BrazedEngineRequest, TransferConcentration) == 8);
static_assert(offsetof(BrazedEngineRequest, Passed24) == 48);
static_assert(offsetof(BrazedEngineRequest, TransferFlow) == 56);
static_assert(offsetof(BrazedEngineRequest, TransferLeaving) == 104);
static_assert(offsetof(BrazedEngineRequest, TransferMaxVelocity) == 128);
static_assert(offsetof(BrazedEngineRequest, SourceFluidKind) == 136);
static_assert(offsetof(BrazedEngineRequest, SourceConcentration) == 144);
static_assert(offsetof(BrazedEngineRequest, Passed32) == 184);
static_assert(offsetof(BrazedEngineRequest, SourceFlow) == 192);
static_assert(offsetof(BrazedEngineRequest, SourceSteamPressure) == 256);
static_assert(offsetof(BrazedEngineRequest, MaxTubeLength) == 288);
static_assert(offsetof(BrazedEngineRequest, TubeType) == 296);
static_assert(sizeof(BrazedEngineResult) == 232);
static_assert(offsetof(BrazedEngineResult, Diameter) == 136);
static_assert(offsetof(BrazedEngineResult, Passes) == 144);
static_assert(offsetof(BrazedEngineResult, Surface) == 152);
static_assert(offsetof(BrazedEngineResult, TransferWorkingPressure) == 168);
static_assert(offsetof(BrazedEngineResult, SourceVolume) == 192);
static_assert(offsetof(BrazedEngineResult, SourceWorkingPressure) == 200);
static_assert(offsetof(BrazedEngineResult, Flag) == 224);
