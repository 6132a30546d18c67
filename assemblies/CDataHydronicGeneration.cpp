#include "assemblies/CDataHydronicGeneration.h"

#include "model/project/CProject.h"

void BindWizardProject(CProject* project, CProject*& stored, bool& hasHeating, bool& hasCooling)
{
    stored = project;
    hasHeating = hasCooling = false;
    if (!project)
        return;
    for (int i = 0; i < project->GetScenarioCount(); ++i) {
        const CScenario* scenario = project->GetScenario(i);
        if (scenario && scenario->IsHeating())
            hasHeating = true;
        else if (scenario)
            hasCooling = true;
    }
}
