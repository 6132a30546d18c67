// Layouts of the compiled-in Kavo pump catalogue (PumpCatalogue.inc, generated
// from the CSV tables beside it). Units: gpm, ft, hp, in, rpm, percent.
#pragma once

#include <cstdint>

// One pump model of a curve table: 984 bytes, polynomials c0..c5 of flow.
struct PumpCurveRecord {
    char Code[8];              // variant digit and model number; empty ends a table
    int32_t NpshSets;          // 1 or 2
    int32_t Impellers;         // 1..7, largest first
    double NpshLow[2];         // lower flow bound per NPSH set; the first is the model's minimum flow
    double NpshHigh[2];
    double Npsh[2][6];         // all six 1: no NPSH data
    double MinFlow[7];
    double Diameter[7];
    double MaxFlow[7];
    double Head[7][6];
    double Efficiency[7][6];
};
static_assert(sizeof(PumpCurveRecord) == 984);

struct PumpCurveTable {
    int Digit;                 // speed digit 1, 2, 3
    const char* Label;         // "HN", "JR", "SY", "MP", "RW"
    const PumpCurveRecord* Records;
};

struct PumpModelCodeRow {
    const char* Number;        // four-digit internal model number; null ends
    int WholeCode;             // 1: Rewrite replaces the whole code
    const char* Rewrite;       // else: the characters after the number
    int EndSuctionOnly;        // only under an end-suction label
};

struct PumpCodePair {
    const char* Catalogue;
    const char* Internal;
};

// Fixed-curve circulator: H(Q) = a0 - a1 Q - a2 Q^2; 72 bytes.
struct PumpCirculatorRow {
    char Code[16];
    double ShutOff;            // a0
    double A1;
    double A2;
    double Spare;
    double MaxFlow;
    double PowerDivisor;       // motor power 1/m hp
    int32_t Speed;
    int32_t Preference;
};
static_assert(sizeof(PumpCirculatorRow) == 72);

struct PumpImpellerRow {
    const char* Code;
    double Diameter;
};

struct PumpVariableSpeedModel {
    const char* Code;
    int Degree;
    double MaxFlow;
    double ShutOff;
    double Power;
    int Speed;
    double Curve[11];          // maximum-speed head, polynomial of flow
    double Limits[10];         // flow limit per head setting
};

// Motor rows: 88 bytes; rows of one model and speed rise in power.
struct PumpMotorRow {
    char Code[16];
    int32_t Speed;
    int32_t Reserved;
    double Power;
    double Dimensions[3];
    double Suction;
    double Discharge;
    double Weight;
    uint8_t Construction;
};
static_assert(sizeof(PumpMotorRow) == 88);

struct PumpDiffuserRow {
    char Code[16];
    double PipeSize;
    double ConnectionSize;
    uint8_t Small;
};
static_assert(sizeof(PumpDiffuserRow) == 40);

struct PumpFlangeRow {
    char Code[16];
    double Size;
    uint8_t Reserved;
    uint8_t ConnectionType;
    uint8_t FlangeType;
    char Models[205];          // pump codes the set fits, blank separated
};
static_assert(sizeof(PumpFlangeRow) == 232);

namespace PumpCatalogue {
extern const PumpCurveTable CurveTables[14];
extern const PumpModelCodeRow* ModelCodes;
extern const PumpCodePair* SplitCaseCodes;
extern const PumpCirculatorRow* Elm;
extern const PumpCirculatorRow* Fir;
extern const PumpCirculatorRow* Alder;
extern const PumpCirculatorRow* CheckValve;
extern const PumpImpellerRow* const ImpellerTables[4];
extern const PumpVariableSpeedModel VariableSpeed[4];
extern const double VariableSpeedSettings[10];
extern const PumpMotorRow* Motors;
extern const PumpDiffuserRow* Diffusers;
extern const PumpFlangeRow* Flanges;
extern const char* BirchPrefix;
extern const char* MarkedInLine;
extern const char* const* ExcludedAlder;
}  // namespace PumpCatalogue
