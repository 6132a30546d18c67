#include "components/pumps/CPump.h"
#include "components/pumps/CPumpCondensateMechanical.h"
#include "components/pumps/PumpFamily.h"

BOOL RegisterPumpFamilyKinds()
{
    BOOL ok = TRUE;
    ok = RegisterPumpKind() && ok;
    ok = RegisterPumpCondensateMechanicalKind() && ok;
    ok = RegisterHydronicAccessoryKinds() && ok;
    return ok;
}
