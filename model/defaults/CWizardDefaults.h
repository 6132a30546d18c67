// The answers of the system wizards that outlive each wizard: a wizard's pages
// work on these values directly, so the next run of the same wizard starts
// from the previous run's answers until the program exits. Nothing here is
// saved.
//
// The answer records of the air-system, terminal, hydronic and generation
// wizards sit with the generators that read them (CWizardRecords); this
// object holds the plain answers of the hydronic pump component wizard and of
// the boiler floor-plan wizard.
#pragma once

#include "model/defaults/SCatalogueLookups.h"
#include "platform/CStringArray.h"
#include "platform/Types.h"


class CWizardDefaults {
public:
    static constexpr WORD kNoManufacturer = 0xFFFF;

    // The answers of a program start. Without lookups the derived answers
    // take the values the built-in catalogues give: boiler manufacturer 0
    // (the generic boiler types), neutralizer manufacturer 36, type 21 being
    // condensing.
    explicit CWizardDefaults(const SCatalogueLookups* pLookups = nullptr);
    void Reset(const SCatalogueLookups* pLookups = nullptr);

    // "Number of zones:" of the boiler floor-plan wizard: the name list takes
    // that many entries (surplus ones dropped, new ones empty) and every empty
    // name becomes "Zone %d", counted from 1. A negative count gives none.
    void SetBoilerSystemZoneCount(int nCount);

    // Hydronic component wizard for a pump, page "Options".
    BYTE m_bPumpComponentRightToLeft = 1;  // "Flow direction:" right to left
    BYTE m_bPumpComponentForLoop = 0;      // "Build for inclusion in a loop"

    // Boiler floor-plan wizard.
    BYTE m_nBoilerSystemBoilerType = 21;       // condensing, forced
    BYTE m_nBoilerSystemNeutralizerType = 3;   // standard
    BYTE m_nBoilerSystemZoneCount = 0;
    BYTE m_bBoilerSystemIncludeIndirectWaterHeater = 0;
    WORD m_nBoilerSystemBoilerManufacturer = kNoManufacturer;
    BYTE m_bBoilerSystemIncludeCondensateNeutralizer = 0;
    WORD m_nBoilerSystemNeutralizerManufacturer = kNoManufacturer;
    CStringArray m_BoilerSystemZoneNames;
};
