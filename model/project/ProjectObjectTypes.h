// Object-type codes of the component classes that the project's network
// walks and flow pass treat apart. Matching by the stored type code lets the
// project recognise a kind without depending on the kind's own class.
#pragma once

#include "platform/Types.h"

class CProjectDispObj;

namespace objtype {

enum : WORD {
    TeeDuct = 0x100A,
    Damper = 0x1009,
    TeePipeHydronic = 0x1010,
    Pump = 0x1012,
    ValveControl3Way = 0x103A,
    TwinTee = 0x103C,
    TeePipeSteam = 0x103E,
    SteamTrap = 0x1040,
    AutomaticPumpTrap = 0x1041,
    RadiantMixingBlock = 0x1057,
    QuadrelBlock = 0x1058,
    HydraulicSeparator = 0x105B,
    ValveZone3Way = 0x105D,
    ValveMixing3Way = 0x105F,
    VestraMixingBlock = 0x1068,
    FloorPlanDetail = 0x1078,
    TeeWiringControlAnalog = 0x107B,
    TeeWiringControlDigital = 0x107C,
    TeeWiringControlNetwork = 0x107D,
    TeeWiringControlPower = 0x1080,
    TeePipeDomestic = 0x1081,
    TeePipeDWV = 0x1082,
    ManifoldDomestic = 0x108F,
    ManifoldHydronic = 0x1096,
    HeaderHydronic = 0x1097,
    TeePipeRefrigerant = 0x10A0,
    TeePipeVRF = 0x10A2,
    EnergyRecoveryAASingle = 0x10AF,
    BranchUnitHydronicSingleUsage = 0x10B1,
    TeePipePressurizedWater = 0x10B6,
};

// The object's type code; 0 for null.
WORD TypeOf(const CProjectDispObj* obj);
inline bool Is(const CProjectDispObj* obj, WORD code) { return obj && TypeOf(obj) == code; }
// Any tee: of ducts, of every pipe medium and of control wiring.
bool IsTee(const CProjectDispObj* obj);
// The three-way valves whose third port the flow pass may take from their
// secondary-port setting.
bool IsThreeWayValve(const CProjectDispObj* obj);
// Blocks that stop the served-equipment searches.
bool IsCircuitBlock(const CProjectDispObj* obj);

}  // namespace objtype
