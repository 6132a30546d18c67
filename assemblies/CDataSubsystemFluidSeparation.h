// The answers of the fluid-separation subsystem wizard: a heat exchanger
// bank that separates a transfer loop from a source loop, with optional
// source pumps, an air separator, an expansion tank with an optional glycol
// feed system, and transfer pumps. One program-wide record keeps them
// between runs; the checks here decide whether each wizard page may be left.
#pragma once

#include "assemblies/CDataEquipment.h"

class CProject;

class CDataSubsystemFluidSeparation {
public:
    // "Subsystem usage"; -1 after a failed check.
    enum : int { UsageFailed = -1, HeatingOnly = 0, CoolingOnly = 1, HeatingAndCooling = 2 };

    CDataSubsystemFluidSeparation();

    // Binds the project of a run and recomputes its scenario flags.
    void SetDocument(CProject* project);

    bool HasHeating() const { return m_Usage == HeatingOnly || m_Usage == HeatingAndCooling; }
    bool HasCooling() const { return m_Usage == CoolingOnly || m_Usage == HeatingAndCooling; }
    bool HasHeatingAndCooling() const { return m_Usage == HeatingAndCooling; }
    bool NeedsGlycolFeed() const { return m_HeatExchanger.m_Fluid.IsGlycol(); }
    // The valves page follows the heat-exchanger page only then.
    bool HasMultipleHeatExchangers() const { return m_HeatExchanger.m_Quantity > 1; }

    // Page checks: whether each page may be left.
    // The usage needs scenarios of its kinds in the project; a failed check
    // leaves the usage at -1.
    bool CheckUsage();
    bool CheckHeatExchanger() const;
    bool CheckSourcePump() const { return m_SourcePump.m_Quantity != 0; }
    bool CheckTransferPump() const { return m_TransferPump.m_Quantity != 0; }
    bool CheckExpansionTank() const;
    bool CheckGlycolFeed() const;
    // Before the heat-exchanger check: the primary-loop answer goes to both
    // temperature flags of the heat exchanger.
    void CopyPrimaryLoopFlag();

    CProject* m_pProject = nullptr;  // bound at each wizard start, not owned
    bool m_bHasHeatingScenario = false;
    bool m_bHasCoolingScenario = false;
    int m_Usage = HeatingOnly;
    bool m_PrimaryLoop = false;  // "Build for connecting loads to a primary generation loop"
    bool m_InletMultiplePurposeValve = true;
    bool m_InletBalancingValve = false;
    bool m_InletControlValve = true;
    CDataHeatExchanger m_HeatExchanger;
    bool m_IncludeSourcePump = false;
    CDataPump m_SourcePump;
    CDataPump m_TransferPump;
    bool m_IncludeGlycolFeed;
    CDataGlycolFeedSystem m_GlycolFeedSystem;
    CDataExpansionTank m_ExpansionTank;
    CDataAirSeparator m_AirSeparator;
};
