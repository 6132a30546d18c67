#include "assemblies/CSystemTerminal.h"

#include "assemblies/CDataHydronicGeneration.h"

#include <algorithm>

CSystemTerminal::CSystemTerminal(BYTE remainder) : m_bRemainder(remainder) {}

void CSystemTerminal::SetDocument(CProject* project)
{
    BindWizardProject(project, m_pProject, m_bHasHeatingScenario, m_bHasCoolingScenario);
}

void CSystemTerminal::SetSystemCount()
{
    const int count = std::clamp(m_nSystemCount, 0, kMaxSystems);
    while (m_Systems.GetSize() < count) {
        CSystem* last = m_Systems.GetSize() ? m_Systems[m_Systems.GetSize() - 1] : nullptr;
        m_Systems.Add(last ? new CSystem(*last) : new CSystem(m_bRemainder));
    }
    while (m_Systems.GetSize() > count)
        m_Systems.DeleteAt(m_Systems.GetSize() - 1);
    m_nCurrentSystem = 0;
}
