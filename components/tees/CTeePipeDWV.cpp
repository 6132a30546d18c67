#include "components/tees/CTeePipeDWV.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipeDWV, CTee)

CTeePipeDWV::CTeePipeDWV(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeDWV::CTeePipeDWV(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

void CTeePipeDWV::InitDefaults() { ApplyKind(GetTeeKind(TeeKind::PipeDWV)); }
