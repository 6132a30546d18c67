// The answer records of the system wizards that outlive each wizard: a
// wizard's pages work on its record directly, so the next run of the same
// wizard starts from the previous run's answers, finished or cancelled.
// Nothing here is saved; a program start (ResetOrvaneGlobals) begins again
// from the values the records are built with.
//
// The plain answers of the pump component and boiler floor-plan wizards live
// beside them in CWizardDefaults.
#pragma once

#include "assemblies/CDataHydronicGeneration.h"
#include "assemblies/CDataPump.h"
#include "assemblies/CDataSteamGeneration.h"
#include "assemblies/CDataSubsystemFluidSeparation.h"
#include "assemblies/CSystemCabinet.h"
#include "assemblies/CSystemHydronic.h"
#include "assemblies/CSystemTerminal.h"

struct CWizardRecords {
    // "Air Handler System": new systems are air handlers (cabinet type 1).
    CSystemCabinet m_SystemCabinetAirHandler{1, 1, 0};
    // "Rooftop Unit System": new systems are rooftop units (cabinet type 7).
    CSystemCabinet m_SystemCabinetRooftopUnit{7, 1, 0};
    // "Airflow Terminal": new terminal systems start with the remainder box
    // cleared.
    CSystemTerminal m_SystemTerminal{0};
    CSystemHydronic m_SystemHydronicSystem{1};
    CSystemHydronic m_SystemHydronicSubloop{1};
    CDataHydronicGeneration m_DataHydronicGeneration;
    CDataSubsystemFluidSeparation m_DataSubsystemFluidSeparation;
    CDataSteamGeneration m_DataSteamGeneration;
    CDataPump m_DataPumpComponent;
};

// The program's records: made on first use inside the program-wide state, so
// that resetting that state gives the records of a program start.
CWizardRecords& WizardRecords();
