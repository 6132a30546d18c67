// Registry rows of the hydronic accessories, the hydraulic separator and the deaerator: each kind is built from the
// option bytes of its symbol record (the type, and for the expansion tank
// the medium first). The registry itself sets the floor-plan form.
#include "components/pumps/CDeaerator.h"
#include "components/pumps/CExpansionTank.h"
#include "components/pumps/CFlashVessel.h"
#include "components/pumps/CFluidFilter.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "components/pumps/CHydraulicSeparator.h"
#include "components/pumps/PumpFamily.h"
#include "data/symbols/ShapeRecords.h"

namespace {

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
    ok = RegisterComponentKindFromSymbols(kRowDeaerator, CreateDeaerator, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowExpansionTank, CreateExpansionTank, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowFlashVessel, CreateFlashVessel, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowFluidFilter, CreateFluidFilter, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowGlycolFeedSystem, CreateGlycolFeedSystem, ConfigureTopView) && ok;
    ok = RegisterComponentKindFromSymbols(kRowHydraulicSeparator, CreateHydraulicSeparator, ConfigureTopView) && ok;
    return ok;
}
