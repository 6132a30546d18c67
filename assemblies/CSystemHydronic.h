// A generated hydronic system: its loops with their loads, the layout
// choices and, for the hydronic system wizard, the plant. Two program-wide
// records (the hydronic system wizard's and the subloop wizard's) keep their
// answers apart between runs.
#pragma once

#include "assemblies/CDataHydronicGeneration.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CProject;

class CSystemHydronic {
public:
    static constexpr BYTE kNone = 255;

    class CLoop {
    public:
        // One load on a loop; a new load is a fan coil.
        class CLoad {
        public:
            BYTE m_Type = 0;  // 0 fan coil ... 4; 255 none
            BYTE m_FanCoilType = 2;
            BYTE m_HeatPumpType = 1;
            BYTE m_ImposedLoadType = 1;
            BYTE m_ActiveBeamType = 2, m_ActiveBeamLength = 0;
            BYTE m_PassiveBeamType = 2, m_PassiveBeamLength = 0;
            BYTE m_UseMixingBlock = 0;
            BYTE m_HeatingControl = 0, m_CoolingControl = 0;  // 2-way valves
            BYTE m_HeatingValveAtOutlet = 1, m_CoolingValveAtOutlet = 1;
            CString m_strID;
            double m_HeatingLoad = 0, m_CoolingSensibleLoad = 0, m_CoolingLatentLoad = 0;
            double m_SensibleHeatRatio = 0.8;
            double m_COP = 3.5, m_EER = 10.0;
            double m_HeatingEnteringFluid = 120.0, m_CoolingEnteringFluid = 60.0;  // F
        };

        BYTE m_LoadOrientation = kNone;  // 0 left/above, 1 right/below, 2 alternating
        BYTE m_HeatingLeavingGiven = 0, m_CoolingLeavingGiven = 0;
        double m_HeatingLeaving = -999.0, m_CoolingLeaving = -999.0;
        BYTE m_RemainderOfLoads = 1;
        CArray<CLoad> m_Loads;
        BYTE m_Visited = 0;
        int m_nLoadCount = 0;
        int m_nCurrentLoad = -1;
        int m_nRemainderAppliedAt = -1;
    };

    // remainder: the initial state of "Use this data for remainder of loops".
    explicit CSystemHydronic(BYTE remainder);

    void SetDocument(CProject* project);

    CProject* m_pProject = nullptr;
    bool m_bHasHeatingScenario = false;
    bool m_bHasCoolingScenario = false;
    BYTE m_PipingDistribution = kNone;  // 0 single pipe, 1 reverse return, 2 direct return
    BYTE m_SystemUsage = kNone;
    BYTE m_UseBranchUnit = 0;           // "Use hydronic branch unit where applicable"
    BYTE m_LoopsHorizontal = 1;         // loop orientation "Horizontal"
    BYTE m_VerticalFlowUp = 0;          // vertical loops flow "Down"
    BYTE m_VerticalBuildLeft = 0;       // vertical loops built to the "Right"
    BYTE m_HorizontalFlowLeft = 0;      // horizontal loops flow "Right"
    BYTE m_HorizontalBuildUp = 0;       // horizontal loops built "Down"
    BYTE m_RemainderOfLoops;
    BYTE m_MechanicalRoomLocation = 0;  // "Top left"
    CArray<CLoop> m_Loops;
    int m_nLoopCount = 0;  // "Number of loops:"
    int m_nCurrentLoop = -1;
    int m_nRemainderAppliedAt = -1;
    BYTE m_HeatingSource = kNone, m_CoolingSource = kNone;
    BYTE m_HeatingPumping = kNone, m_CoolingPumping = kNone, m_CondenserPumping = kNone;
    BYTE m_HeatPumpSourcePumping = kNone, m_StorageTankPumping = kNone;
    BYTE m_HeatingHydraulicSeparator = 0, m_CoolingHydraulicSeparator = 0;
    BYTE m_InletMultiplePurposeValve = 1, m_InletBalancingValve = 0, m_InletControlValve = 1;
    BYTE m_IncludeStorageTank = 0;
    BYTE m_bChanged = 1;
    BYTE m_InjectionLoop = 0;
    double m_BuildingSupplyTemperature = 170.0;  // F
    double m_BuildingReturnTemperature = 140.0;  // F
    CDataHydronicPlantEquipment m_Equipment;
};
