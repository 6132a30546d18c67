#include "assemblies/CWizardRecords.h"

#include "model/globals/COrvaneGlobals.h"

CWizardRecords& WizardRecords()
{
    std::shared_ptr<void>& slot = OrvaneGlobals().m_pWizardRecords;
    if (!slot)
        slot = std::make_shared<CWizardRecords>();
    return *static_cast<CWizardRecords*>(slot.get());
}
