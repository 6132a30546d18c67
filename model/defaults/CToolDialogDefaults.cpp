#include "model/defaults/CToolDialogDefaults.h"

CToolDialogDefaults::CToolDialogDefaults(const SCatalogueLookups* pLookups)
{
    Reset(pLookups);
}

void CToolDialogDefaults::Reset(const SCatalogueLookups* pLookups)
{
    using P = CPsychrometricData;
    m_AirPropertiesMinimum = P(0.0, P::kRelativeHumidity, 0.4);
    m_AirPropertiesMaximum = P(100.0, P::kRelativeHumidity, 0.4);
    m_bAirPropertiesRelativeHumidity = 1;
    m_dAirPropertiesIncrement = 10.0;

    m_MixedAirStreamA = P(0.0, P::kRelativeHumidity, 0.4);
    m_MixedAirStreamB = P(72.0, P::kRelativeHumidity, 0.3);
    m_bMixedAirRelativeHumidity = 1;
    m_dMixedAirAirflowA = 5000.0;
    m_dMixedAirAirflowB = 5000.0;

    m_FluidPropertiesFluid = CFluid(0, 0.0);
    m_dFluidPropertiesMinimum = 100.0;
    m_dFluidPropertiesMaximum = 200.0;
    m_dFluidPropertiesIncrement = 10.0;
    m_Water = CFluid(0, 0.0);

    m_nFanLawsGiven = m_nPumpLawsGiven = 0;
    for (int q = 0; q < 4; ++q)
        for (int state = 0; state < 2; ++state)
            m_dFanLaws[q][state] = m_dPumpLaws[q][state] = 0.0;
    for (double& d : m_dBoilerFlueDiameter)
        d = 0.0;
    m_dRoundingPrecision[0] = 0.005;
    m_dRoundingPrecision[1] = 0.1;

    m_nCondensateNeutralizerType = 3;
    m_nGlycolFeedSystemType = 2;
    m_dGlycolFeedSystemStaticHeight = 20.0;
    m_nFindEquipmentFilter = m_nManageCoordinationFilter = 513;
    m_bManageShortcutsIncludeConnectors = 0;
    m_dAnnotationMinimumSegment = 0.5;
    m_bAnnotationCombine = 1;
    for (CPoint& pt : m_ptObjectListPosition)
        pt = CPoint(-1, -1);
    // Both kinds' catalogues list manufacturer 36 first, and it offers both
    // default types.
    m_nCondensateNeutralizerManufacturer = pLookups && pLookups->condensateNeutralizerManufacturerOfType
        ? pLookups->condensateNeutralizerManufacturerOfType(m_nCondensateNeutralizerType)
        : 36;
    m_nGlycolFeedSystemManufacturer = pLookups && pLookups->glycolFeedSystemManufacturerOfType
        ? pLookups->glycolFeedSystemManufacturerOfType(m_nGlycolFeedSystemType)
        : 36;
}

CString CToolDialogDefaults::GetInstallationStatusNote(int nStatus)
{
    switch (nStatus) {
    case 0: return g_strExistingToRemainEquipment;
    case 2: return g_strFutureEquipment;
    case 3: return g_strExistingToBeDemolishedEquipment;
    default: return CString();
    }
}
