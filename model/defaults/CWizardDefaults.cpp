#include "model/defaults/CWizardDefaults.h"

#include <algorithm>

CWizardDefaults::CWizardDefaults(const SCatalogueLookups* pLookups)
{
    Reset(pLookups);
}

void CWizardDefaults::Reset(const SCatalogueLookups* pLookups)
{
    m_bPumpComponentRightToLeft = 1;
    m_bPumpComponentForLoop = 0;
    m_nBoilerSystemBoilerType = 21;
    m_nBoilerSystemNeutralizerType = 3;
    m_nBoilerSystemZoneCount = 0;
    m_bBoilerSystemIncludeIndirectWaterHeater = 0;
    m_BoilerSystemZoneNames.RemoveAll();

    const bool bBoiler = pLookups && pLookups->hydronicBoilerManufacturerOfType;
    const bool bNeutralizer = pLookups && pLookups->condensateNeutralizerManufacturerOfType;
    const bool bCondensing = pLookups && pLookups->isBoilerTypeCondensing;
    m_nBoilerSystemBoilerManufacturer
        = bBoiler ? pLookups->hydronicBoilerManufacturerOfType(m_nBoilerSystemBoilerType) : 0;
    m_nBoilerSystemNeutralizerManufacturer
        = bNeutralizer ? pLookups->condensateNeutralizerManufacturerOfType(m_nBoilerSystemNeutralizerType) : 36;
    m_bBoilerSystemIncludeCondensateNeutralizer
        = (bCondensing ? pLookups->isBoilerTypeCondensing(m_nBoilerSystemBoilerType) : true) ? 1 : 0;
}

void CWizardDefaults::SetBoilerSystemZoneCount(int nCount)
{
    nCount = std::clamp(nCount, 0, 255);
    m_nBoilerSystemZoneCount = static_cast<BYTE>(nCount);
    m_BoilerSystemZoneNames.SetSize(nCount);
    for (int i = 0; i < nCount; ++i)
        if (m_BoilerSystemZoneNames[i].IsEmpty())
            m_BoilerSystemZoneNames[i].Format("Zone %d", i + 1);
}
