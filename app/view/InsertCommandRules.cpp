// Generated once from the insert-command block list and kept by hand since:
// the blocks of insert command ids (first id, last id, class) and the rules
// that give each accepted id its codes. Ids in a block that no rule covers are
// refused.
#include "app/view/CInsertCommandTable.h"

namespace {

// Pump types of the domestic menus.
const BYTE kDomesticPumpTypes[] = {0, 3, 5, 6, 8, 9};
// Air-path purposes of louvers, hoods and areaways in menu order: intake,
// relief, exhaust, combustion natural draft, combustion forced draft.
const BYTE kPurposes[] = {1, 2, 5, 3, 4};
// Stacks number their purposes differently.
const BYTE kStackPurposes[] = {3, 1, 2, 4, 5};
// Expansion tank types in menu order.
const BYTE kHydronicTanks[] = {0, 2, 1, 6, 5, 4, 3, 7, 9, 8, 11, 10};
const BYTE kDomesticTanks[] = {0, 6, 7};
// Glycol feed systems of Axiom.
const BYTE kAxiomGlycolFeeders[] = {2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

}  // namespace

extern const CInsertBlock kInsertBlocks[] = {
    {41310, 41319, "CAirHandler"},
    {41320, 41329, "CRooftopUnit"},
    {41330, 41349, "CPlenum"},
    {41350, 41739, "CCoil"},
    {41750, 41759, "CPanelRadiatorGroup"},
    {41940, 41969, "CLouver"},
    {41970, 41999, "CHood"},
    {42000, 42039, "CPump"},
    {42040, 42069, "CChillerWC"},
    {42070, 42099, "CChillerAC"},
    {42100, 42109, "CHeatSourceSink"},
    {42110, 42119, "CCoolingTower"},
    {42120, 42129, "CCoolingTowerSump"},
    {42130, 42159, "CExpansionTank"},
    {42160, 42179, "CAirSeparator"},
    {42180, 42189, "CChemicalFeedSystem"},
    {42190, 42209, "CGlycolFeedSystem"},
    {42210, 42219, "CJointExpansionDuct"},
    {42220, 42229, "CIndicatorAir"},
    {42230, 42309, "CSensorAir"},
    {42310, 42319, "CTwinTee"},
    {42320, 42329, "CValveBalancing"},
    {42330, 42339, "CValveMultiplePurpose"},
    {42340, 42359, "CValveBackflowPreventer"},
    {42360, 42379, "CValveControl3Way"},
    {42380, 42409, "CValveManual"},
    {42410, 42439, "CValveControl2Way"},
    {42440, 42459, "CValveControlPressureIndependent"},
    {42460, 42489, "CValveCheck"},
    {42490, 42519, "CValveRelief"},
    {42520, 42549, "CValvePressureReducing"},
    {42550, 42579, "CStrainer"},
    {42580, 42609, "CJointExpansionPipe"},
    {42610, 42699, "CSensorFluid"},
    {42700, 42709, "CPumpCondensateMechanical"},
    {42710, 42729, "CSteamTrap"},
    {42730, 42739, "CAutomaticPumpTrap"},
    {42740, 42749, "CCondensateReceiver"},
    {42750, 42789, "CDeaerator"},
    {42790, 42819, "CBoilerFeed"},
    {42820, 42829, "CSurgeTank"},
    {42830, 42849, "CCondensateReturn"},
    {42850, 42859, "CFlashVessel"},
    {42860, 42869, "CStack"},
    {42870, 42879, "CAreaway"},
    {42880, 42889, "CDamperFire"},
    {42890, 42899, "CDamperFireSmoke"},
    {42900, 42909, "CDamperSmoke"},
    {42910, 43119, "CDamper"},
    {43120, 43159, "CPassiveChilledBeam"},
    {43160, 43169, "CSteamFilter"},
    {43170, 43199, "CEvaporativeCooler"},
    {43200, 43219, "CStorageTankHolding"},
    {43310, 43319, "CDryCooler"},
    {43320, 43329, "CBlowdownSeparator"},
    {43330, 43359, "CHeatPumpFF"},
    {43360, 43409, "CTerminalUnitSingleDuct"},
    {43410, 43419, "CTerminalUnitSingleDuctGroup"},
    {43420, 43549, "CUnitHeater"},
    {43550, 43559, "CUnitHeaterGroup"},
    {43660, 43789, "CHeatPumpFA"},
    {43790, 43799, "CHeatPumpFAGroup"},
    {43800, 43809, "CRadiantMixingBlock"},
    {43810, 43819, "CQuadrelBlock"},
    {43820, 43849, "CSoundTrap"},
    {43850, 43869, "CStorageTankMixing"},
    {43870, 43879, "CHydraulicSeparator"},
    {43880, 43889, "CValveZone2Way"},
    {43890, 43899, "CValveZone3Way"},
    {43900, 43909, "CValveMixing2Way"},
    {43910, 43919, "CValveMixing3Way"},
    {43920, 43929, "CValveMixing4Way"},
    {43930, 43939, "CAirVent"},
    {43940, 43949, "CSteamSeparator"},
    {43950, 43969, "CTerminalUnitDualDuct"},
    {43970, 43979, "CTerminalUnitDualDuctGroup"},
    {43980, 44059, "CTerminalUnitFanPowered"},
    {44060, 44069, "CTerminalUnitFanPoweredGroup"},
    {44070, 44089, "CHeatPumpAF"},
    {44090, 44109, "CHeatPumpAFHR"},
    {44110, 44119, "CVestraMixingBlock"},
    {44120, 44179, "CTankHeaterIndirect"},
    {44180, 44229, "CDiffuser"},
    {44230, 44279, "CGrille"},
    {44280, 44329, "CRegister"},
    {44330, 44409, "CFlowmeter"},
    {44410, 44419, "CFlowSwitch"},
    {44420, 44429, "CValveDifferentialBypass"},
    {44430, 44489, "CController"},
    {44490, 44509, "CControlsCommunicationInterface"},
    {44510, 44549, "CControlAccessory"},
    {44550, 44559, "CControlPanel"},
    {44560, 44579, "CFloorPlanDetail"},
    {44590, 44799, "CValveControlAirflow"},
    {44800, 44809, "CLowWaterCutoff"},
    {44810, 44819, "CSolarCollector"},
    {44820, 46199, "CFilter"},
    {46200, 46209, "CSensorMiscellaneous"},
    {46210, 46329, "CWaterHeaterIndirect"},
    {46370, 46399, "CChillerWCHR"},
    {46400, 46419, "CChillerACHR"},
    {46420, 46429, "CFluidFilter"},
    {46430, 46489, "CImposedFixtures"},
    {46490, 46499, "CDomesticWaterSource"},
    {46500, 46519, "CWaterHeaterBoiler"},
    {46520, 46529, "CSanitarySewer"},
    {46530, 46539, "CVentThroughRoof"},
    {46540, 46549, "CWaterSoftener"},
    {46550, 46559, "CWaterMeter"},
    {46560, 46599, "CManifoldDomestic"},
    {46600, 46619, "CHeaderHydronic"},
    {46620, 46639, "CHeatPumpFFHR"},
    {46640, 46679, "CHeatPumpAFSimultaneous"},
    {46680, 46719, "CHeatPumpFFSimultaneous"},
    {46720, 46729, "CMixingCenter"},
    {46730, 46759, "CMixingCenterIndirect"},
    {46760, 46769, "CCondensingUnitAC"},
    {46770, 46779, "CCondensingUnitWC"},
    {46780, 46789, "CHeatPumpAR"},
    {46790, 46799, "CHeatPumpFR"},
    {46800, 46809, "COutdoorUnitHeatPumpARVRF"},
    {46810, 46819, "COutdoorUnitHeatPumpFRVRF"},
    {46820, 46839, "COutdoorUnitHeatRecoveryARVRF"},
    {46840, 46859, "COutdoorUnitHeatRecoveryFRVRF"},
    {46860, 47219, "CActiveChilledBeam"},
    {47220, 47249, "CTerminalUnitFanPoweredDOA"},
    {47250, 47289, "CHeatExchanger"},
    {47310, 47659, "CImposedLoad"},
    {47660, 48859, "CFanCoil"},
    {48860, 48899, "CFanCoilGroup"},
    {48900, 48959, "CIndoorUnitVRF"},
    {48960, 48979, "CIndoorUnitVRFGroup"},
    {48980, 49039, "CFittingPipe"},
    {49040, 49069, "CIndicatorFluid"},
    {49070, 49099, "CTestPortFluid"},
    {49100, 49399, "CBoiler"},
    {49430, 51249, "CFan"},
    {51260, 51369, "CFinnedRadiator"},
    {51370, 51379, "CFinnedRadiatorGroup"},
    {51380, 51419, "CPanelRadiator"},
    {51420, 51479, "CFurnace"},
    {51480, 51489, "CHeatPumpAFF"},
    {51500, 51539, "CDiffuserDisplacement"},
    {51560, 51589, "CEnergyRecoveryAASingle"},
    {51600, 51669, "CWaterHeater"},
    {51670, 51849, "CEnergyRecoveryAADual"},
    {51850, 51889, "CBranchUnitHRVRF"},
    {51890, 51929, "CManifoldHydronic"},
    {51930, 51939, "CBranchUnitHydronicSimultaneousUsage"},
    {51940, 51949, "CBranchUnitHydronicSingleUsage"},
    {51950, 51959, "CMixingValveDomestic"},
    {51960, 52169, "CSpace"},
    {52170, 52199, "CHumidifierDispersionGrid"},
    {52200, 52209, "CHumidifierSteamGenerator"},
    {52210, 52219, "CHumidifierSteamSteamGenerator"},
    {52220, 52229, "CCondensateCooler"},
    {52230, 52249, "CCondensateNeutralizer"},
    {52250, 52259, "CHumidifierPWGenerator"},
    {52260, 52269, "CHumidifierPWCAGenerator"},
};
extern const int kInsertBlockCount = sizeof(kInsertBlocks) / sizeof(kInsertBlocks[0]);

#define NO_ITEM CInsertRule::kNoItemCode
#define LIST(a) 0, a, sizeof(a)

extern const CInsertRule kInsertRules[] = {
    // Kinds built from the project alone: their block's first id only.
    {41310, 41310, "CAirHandler", {}, 0, NO_ITEM, nullptr, 0},
    {41320, 41320, "CRooftopUnit", {}, 0, NO_ITEM, nullptr, 0},
    {42310, 42310, "CTwinTee", {}, 0, NO_ITEM, nullptr, 0},
    {42740, 42740, "CCondensateReceiver", {}, 0, NO_ITEM, nullptr, 0},
    {43310, 43310, "CDryCooler", {}, 0, NO_ITEM, nullptr, 0},
    {43320, 43320, "CBlowdownSeparator", {}, 0, NO_ITEM, nullptr, 0},
    {43800, 43800, "CRadiantMixingBlock", {}, 0, NO_ITEM, nullptr, 0},
    {43810, 43810, "CQuadrelBlock", {}, 0, NO_ITEM, nullptr, 0},
    {43870, 43870, "CHydraulicSeparator", {}, 0, NO_ITEM, nullptr, 0},
    {43970, 43970, "CTerminalUnitDualDuctGroup", {}, 0, NO_ITEM, nullptr, 0},
    {44110, 44110, "CVestraMixingBlock", {}, 0, NO_ITEM, nullptr, 0},
    {46520, 46520, "CSanitarySewer", {}, 0, NO_ITEM, nullptr, 0},
    {46530, 46530, "CVentThroughRoof", {}, 0, NO_ITEM, nullptr, 0},
    {52210, 52210, "CHumidifierSteamSteamGenerator", {}, 0, NO_ITEM, nullptr, 0},
    {52250, 52250, "CHumidifierPWGenerator", {}, 0, NO_ITEM, nullptr, 0},
    {52260, 52260, "CHumidifierPWCAGenerator", {}, 0, NO_ITEM, nullptr, 0},

    // Plenums: placement, then variant.
    {41330, 41331, "CPlenum", {1}, 1, 0, nullptr, 0},
    {41340, 41341, "CPlenum", {7}, 1, 0, nullptr, 0},

    // Louvers and hoods: placement (AH, RTU, Air), then purpose.
    {41940, 41944, "CLouver", {1}, 1, LIST(kPurposes)},
    {41950, 41954, "CLouver", {7}, 1, LIST(kPurposes)},
    {41960, 41964, "CLouver", {2}, 1, LIST(kPurposes)},
    {41970, 41974, "CHood", {1}, 1, LIST(kPurposes)},
    {41980, 41984, "CHood", {7}, 1, LIST(kPurposes)},
    {41990, 41994, "CHood", {2}, 1, LIST(kPurposes)},

    // Pumps: medium, recirculation flag, type. 42011 (an integral drive)
    // is no pump type.
    {42000, 42010, "CPump", {0, 0}, 2, 0, nullptr, 0},
    {42020, 42025, "CPump", {18, 1}, 2, LIST(kDomesticPumpTypes)},
    {42030, 42035, "CPump", {18, 0}, 2, LIST(kDomesticPumpTypes)},

    // Expansion tanks: medium, type.
    {42130, 42141, "CExpansionTank", {0}, 1, LIST(kHydronicTanks)},
    {42150, 42152, "CExpansionTank", {18}, 1, LIST(kDomesticTanks)},
    {42190, 42191, "CGlycolFeedSystem", {}, 0, 0, nullptr, 0},
    {42192, 42204, "CGlycolFeedSystem", {}, 0, LIST(kAxiomGlycolFeeders)},

    {42210, 42212, "CJointExpansionDuct", {}, 0, 0, nullptr, 0},
    {42700, 42707, "CPumpCondensateMechanical", {}, 0, 0, nullptr, 0},
    // Deaerators: four pump counts for each of the eight series.
    {42750, 42781, "CDeaerator", {}, 0, 0, nullptr, 0},
    {42850, 42852, "CFlashVessel", {}, 0, 0, nullptr, 0},
    {42860, 42864, "CStack", {}, 0, LIST(kStackPurposes)},
    {42870, 42874, "CAreaway", {}, 0, LIST(kPurposes)},
    {42880, 42882, "CDamperFire", {}, 0, 1, nullptr, 0},
    {42890, 42894, "CDamperFireSmoke", {}, 0, 0, nullptr, 0},
    {42900, 42904, "CDamperSmoke", {}, 0, 0, nullptr, 0},

    // Dampers: placement, air-path position 1-7, type.
#define DAMPERS(first, placement)                                  \
    {first, first + 4, "CDamper", {placement, 1}, 2, 0, nullptr, 0},      \
    {first + 10, first + 14, "CDamper", {placement, 2}, 2, 0, nullptr, 0}, \
    {first + 20, first + 24, "CDamper", {placement, 3}, 2, 0, nullptr, 0}, \
    {first + 30, first + 34, "CDamper", {placement, 4}, 2, 0, nullptr, 0}, \
    {first + 40, first + 44, "CDamper", {placement, 5}, 2, 0, nullptr, 0}, \
    {first + 50, first + 54, "CDamper", {placement, 6}, 2, 0, nullptr, 0}, \
    {first + 60, first + 64, "CDamper", {placement, 7}, 2, 0, nullptr, 0}
    DAMPERS(42910, 1),
    DAMPERS(42980, 7),
    DAMPERS(43050, 2),
#undef DAMPERS

    // Evaporative coolers: placement, type (direct 1, indirect 2).
    {43170, 43171, "CEvaporativeCooler", {1}, 1, 1, nullptr, 0},
    {43180, 43181, "CEvaporativeCooler", {7}, 1, 1, nullptr, 0},
    {43190, 43191, "CEvaporativeCooler", {2}, 1, 1, nullptr, 0},

    // Sound traps: placement, type.
    {43820, 43823, "CSoundTrap", {1}, 1, 0, nullptr, 0},
    {43830, 43833, "CSoundTrap", {7}, 1, 0, nullptr, 0},
    {43840, 43843, "CSoundTrap", {2}, 1, 0, nullptr, 0},

    {44810, 44812, "CSolarCollector", {}, 0, 0, nullptr, 0},
    {46200, 46209, "CSensorMiscellaneous", {}, 0, 0, nullptr, 0},
    {46420, 46422, "CFluidFilter", {}, 0, 0, nullptr, 0},
    {46780, 46785, "CHeatPumpAR", {}, 0, 0, nullptr, 0},
    {46800, 46805, "COutdoorUnitHeatPumpARVRF", {}, 0, 0, nullptr, 0},
    {46790, 46796, "CHeatPumpFR", {}, 0, 0, nullptr, 0},
    {46810, 46816, "COutdoorUnitHeatPumpFRVRF", {}, 0, 0, nullptr, 0},

    // Grilles, registers and diffusers: air-path position, type.
#define AIR_DEVICES(first, cls)                                  \
    {first, first + 4, cls, {2}, 1, 0, nullptr, 0},              \
    {first + 10, first + 14, cls, {3}, 1, 0, nullptr, 0},        \
    {first + 20, first + 24, cls, {6}, 1, 0, nullptr, 0},        \
    {first + 30, first + 34, cls, {8}, 1, 0, nullptr, 0},        \
    {first + 40, first + 44, cls, {9}, 1, 0, nullptr, 0}
    AIR_DEVICES(44180, "CDiffuser"),
    AIR_DEVICES(44230, "CGrille"),
    AIR_DEVICES(44280, "CRegister"),
#undef AIR_DEVICES

    // Panel radiators: heating medium, heating usage, cooling usage, type.
    {51380, 51382, "CPanelRadiator", {0, 1, 0}, 3, 0, nullptr, 0},
    {51390, 51392, "CPanelRadiator", {2, 1, 0}, 3, 0, nullptr, 0},
    {51400, 51402, "CPanelRadiator", {2, 11, 0}, 3, 0, nullptr, 0},
    {51410, 51412, "CPanelRadiator", {7, 1, 0}, 3, 0, nullptr, 0},
};
extern const int kInsertRuleCount = sizeof(kInsertRules) / sizeof(kInsertRules[0]);
