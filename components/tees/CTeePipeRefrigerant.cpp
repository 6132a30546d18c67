#include "components/tees/CTeePipeRefrigerant.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipeRefrigerant, CTee)

CTeePipeRefrigerant::CTeePipeRefrigerant(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeRefrigerant::CTeePipeRefrigerant(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

void CTeePipeRefrigerant::InitDefaults() { ApplyKind(GetTeeKind(TeeKind::PipeRefrigerant)); }
