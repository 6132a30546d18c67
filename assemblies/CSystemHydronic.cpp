#include "assemblies/CSystemHydronic.h"

CSystemHydronic::CSystemHydronic(BYTE remainder) : m_RemainderOfLoops(remainder) {}

void CSystemHydronic::SetDocument(CProject* project)
{
    BindWizardProject(project, m_pProject, m_bHasHeatingScenario, m_bHasCoolingScenario);
}
