// Working state and steps of the Kavo pump selection. All state is static:
// the plug-in is loaded for one selection and serves one caller at a time.
#pragma once

#include "PumpCatalogue.h"
#include "plugins/common/SelectionRecords.h"

#include <cstdint>

namespace PumpEngine {

constexpr int MaxCandidates = 100;
constexpr int CodeLength = 21;   // 20 characters and the terminator

// Status codes of the pump plug-in (the pump component's message table).
enum : uint32_t {
    TypeNotSelectable = 0x80000000u,
    VariableSpeedNotSelectable = 0x80000003u,
    FlowBelowMinimum = 0x80000007u,
    FlowAboveMaximum = 0x80000008u,
    NoModel = 0x80000009u,
    HeadBelowMinimum = 0x8000000Au,
    HeadAboveMaximum = 0x8000000Bu,
    TemperatureAboveMaximum = 0x80000012u,
    SpeedNotSelectable = 0x80000013u,
    FlowDifferential = 0x80000014u,
    ConstructionNotSelectable = 0x80000016u,
    SuctionDiffuserNotSelectable = 0x80000018u,
    DischargeDiffuserNotSelectable = 0x80000019u,
    SuctionPipeInvalid = 0x8000001Cu,
    SuctionPipeBelow = 0x8000001Du,
    SuctionPipeAbove = 0x8000001Eu,
    DischargePipeInvalid = 0x8000001Fu,
    DischargePipeAbove = 0x80000021u,
};

struct Requirement {
    bool Hz50 = false;
    int SpeedCode = 0;          // 0 any, 1 low, 2 middle, 3 high
    double MinEfficiency = 0;
    int PumpType = 0;
    bool CheckValveModels = false;
    bool Circulator = false;
    double Flow = 0;            // gpm
    double Head = 0;            // ft
    double Percentage = 100;
    double FullFlow = 0;
};

struct Candidate {
    char Code[CodeLength];
    char Flange[CodeLength];
    double Efficiency;
    int Speed;
    double Bhp;
    double NonOverloadingBhp;
    double FullFlowBhp;
    double Npshr;
    double Trimmed;
    double Largest;
    double Smallest;
    int Preference;
};

struct Options {
    bool CheckValveSuffix, CheckValveModels, PreferSeries, Circulator, Hz50;
    int VariableSpeed, FlangeType, ConnectionType, Construction;
    double SuctionPipe;
};

struct State {
    Requirement Req;
    double SpecificGravity = 1;
    double FluidFactor = 1;
    Options Opt {};
    Candidate Blocks[2][MaxCandidates] {};   // 0: the selection, 1: scratch of the re-check
    int BlockCount[2] {};
    Candidate Results[MaxCandidates] {};
    int ResultCount = 0;
    uint32_t WorstError = 0;
};
State& GetState();

// Catalogue search (the curve tables and the fixed-curve circulators).
void SetFluid(double specificGravity);
int BuildCandidates();
// The same model at another condition; false when it cannot serve it.
bool CheckModelAtCondition(const char* code, int speed, double flow, double head, double specificGravity);

// Acceptance rules.
bool PrepareRequirement(const PumpSelectionData& request, int condition);
bool MatchesPumpType(char* code, int pumpType);
bool MatchesFamily(const char* code, int pumpType);
bool MatchesConstruction(const char* code, int construction);

// Code shapes of the catalogue.
bool IsElm(const char* code);
bool IsFir(const char* code);
bool IsAlder(const char* code);
bool IsExcludedAlder(const char* code);
bool IsCheckValveCirculator(const char* code);
bool IsVariableSpeedCirculator(const char* code);
bool IsBirch(const char* code);
bool IsCedar(const char* code);
bool IsCedarBirch(const char* code);
bool IsMarkedInLine(const char* code);

// Specification record.
int FindMotorRow(const char* code, int speed, double power);
const char* FindFlangeSet(const char* code);
void FillSpecification(unsigned index, const PumpSelectionData& request, PumpSpecificationData& record);

// Text helpers over the fixed code fields.
void SetCode(char* field, const char* text);
bool Contains(const char* text, const char* part);

}  // namespace PumpEngine
