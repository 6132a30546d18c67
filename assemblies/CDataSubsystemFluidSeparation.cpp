#include "assemblies/CDataSubsystemFluidSeparation.h"

#include "assemblies/CDataHydronicGeneration.h"

namespace {

bool IsFraction(double x) { return x >= 0.0 && x <= 1.0; }

} // namespace

CDataSubsystemFluidSeparation::CDataSubsystemFluidSeparation()
{
    m_HeatExchanger.m_Quantity = 2;
    m_SourcePump.m_Quantity = 2;
    m_TransferPump.m_Quantity = 2;
    m_IncludeGlycolFeed = NeedsGlycolFeed();
}

void CDataSubsystemFluidSeparation::SetDocument(CProject* project)
{
    BindWizardProject(project, m_pProject, m_bHasHeatingScenario, m_bHasCoolingScenario);
}

bool CDataSubsystemFluidSeparation::CheckUsage()
{
    bool ok = true;
    switch (m_Usage) {
    case HeatingOnly: ok = m_bHasHeatingScenario; break;
    case CoolingOnly: ok = m_bHasCoolingScenario; break;
    case HeatingAndCooling: ok = m_bHasHeatingScenario && m_bHasCoolingScenario; break;
    case UsageFailed: return false;
    default: return true;
    }
    if (!ok)
        m_Usage = UsageFailed;
    return ok;
}

bool CDataSubsystemFluidSeparation::CheckHeatExchanger() const
{
    const CDataHeatExchanger& hx = m_HeatExchanger;
    if (hx.m_Quantity == 0)
        return false;
    if (HasHeating() && (!IsFraction(hx.m_LoadPortionHeating) || !(hx.m_EnteringHeating < hx.m_LeavingHeating)))
        return false;
    if (HasCooling() && (!IsFraction(hx.m_LoadPortionCooling) || !(hx.m_LeavingCooling < hx.m_EnteringCooling)))
        return false;
    return true;
}

bool CDataSubsystemFluidSeparation::CheckExpansionTank() const
{
    return m_ExpansionTank.m_Quantity != 0 && IsFraction(m_ExpansionTank.m_VolumePortion);
}

bool CDataSubsystemFluidSeparation::CheckGlycolFeed() const
{
    if (!m_IncludeGlycolFeed)
        return true;
    return m_GlycolFeedSystem.m_Quantity != 0 && IsFraction(m_GlycolFeedSystem.m_VolumePortion);
}

void CDataSubsystemFluidSeparation::CopyPrimaryLoopFlag()
{
    m_HeatExchanger.m_OwnTemperaturesHeating = m_PrimaryLoop;
    m_HeatExchanger.m_OwnTemperaturesCooling = m_PrimaryLoop;
}
