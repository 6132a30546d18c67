#include "components/tees/CTeePipeSteam.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipeSteam, CTee)

CTeePipeSteam::CTeePipeSteam(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeSteam::CTeePipeSteam(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

void CTeePipeSteam::InitDefaults() { ApplyKind(GetTeeKind(TeeKind::PipeSteam)); }
