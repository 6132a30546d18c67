// Registry rows of the hydronic accessories (air vents and chemical feeders among them), the hydraulic separator and
// the deaerator: each kind is built from the
// option bytes of its symbol record (the type, and for the expansion tank
// the medium first). The registry itself sets the floor-plan form.
#include "components/air-separation/CAirVent.h"
#include "components/boilers/CChemicalFeedSystem.h"
#include "components/pumps/CDeaerator.h"
#include "components/pumps/CExpansionTank.h"
#include "components/pumps/CFlashVessel.h"
#include "components/pumps/CFluidFilter.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "components/pumps/CHydraulicSeparator.h"
#include "components/pumps/PumpFamily.h"
#include "data/symbols/ShapeRecords.h"
#include "model/project/CProjectObjectFactory.h"

namespace {

constexpr int kRowAirVent = 5;
constexpr int kRowChemicalFeedSystem = 14;
constexpr int kRowDeaerator = 34;
constexpr int kRowFlashVessel = 50;
constexpr int kRowExpansionTank = 42;
constexpr int kRowFluidFilter = 53;
constexpr int kRowGlycolFeedSystem = 55;
constexpr int kRowHydraulicSeparator = 77;

void ConfigureTopView(CComponent* component, const BYTE* record)
{
    if (component && record)
        component->SetSymbolVariant2(record[3] != 0);
}

CComponent* CreateAirVent(CProjectServices* project, const BYTE* record)
{
    return record ? new CAirVent(project, record[4]) : new CAirVent(project);
}

CComponent* CreateChemicalFeedSystem(CProjectServices* project, const BYTE* record)
{
    return record ? new CChemicalFeedSystem(project, record[4]) : new CChemicalFeedSystem(project);
}

CComponent* CreateExpansionTank(CProjectServices* project, const BYTE* record)
{
    return record ? new CExpansionTank(project, record[4], record[5]) : new CExpansionTank(project);
}

CComponent* CreateDeaerator(CProjectServices* project, const BYTE* record)
{
    return record ? new CDeaerator(project, record[4]) : new CDeaerator(project);
}

CComponent* CreateFlashVessel(CProjectServices* project, const BYTE* record)
{
    return record ? new CFlashVessel(project, record[4]) : new CFlashVessel(project);
}

CComponent* CreateFluidFilter(CProjectServices* project, const BYTE* record)
{
    return record ? new CFluidFilter(project, record[4]) : new CFluidFilter(project);
}

CComponent* CreateGlycolFeedSystem(CProjectServices* project, const BYTE* record)
{
    return record ? new CGlycolFeedSystem(project, record[4]) : new CGlycolFeedSystem(project);
}

CComponent* CreateHydraulicSeparator(CProjectServices* project, const BYTE*)
{
    return new CHydraulicSeparator(project);
}

}  // namespace

BOOL RegisterHydronicAccessoryKinds()
{
    BOOL ok = TRUE;
    ok = RegisterComponentKindFromSymbols(kRowAirVent, CreateAirVent, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowChemicalFeedSystem, CreateChemicalFeedSystem, ConfigureTopView) && ok;
    // Old files kept glycol feeders as chemical feed systems.
    ok = (ProjectObjectFactory::RegisterComponentReplacement(CChemicalFeedSystem::ClassId, &ReplaceOldGlycolFeeder)
              ? TRUE
              : FALSE) &&
         ok;
    ok = RegisterComponentKindFromSymbols(kRowDeaerator, CreateDeaerator, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowExpansionTank, CreateExpansionTank, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowFlashVessel, CreateFlashVessel, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowFluidFilter, CreateFluidFilter, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowGlycolFeedSystem, CreateGlycolFeedSystem, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowHydraulicSeparator, CreateHydraulicSeparator, ConfigureTopView) && ok;
    return ok;
}
