#include "components/tees/CTeePipePressurizedWater.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipePressurizedWater, CTee)

CTeePipePressurizedWater::CTeePipePressurizedWater(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipePressurizedWater::CTeePipePressurizedWater(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

void CTeePipePressurizedWater::InitDefaults() { ApplyKind(GetTeeKind(TeeKind::PipePressurizedWater)); }
