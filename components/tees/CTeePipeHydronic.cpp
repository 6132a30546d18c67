#include "components/tees/CTeePipeHydronic.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipeHydronic, CTee)

CTeePipeHydronic::CTeePipeHydronic(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeHydronic::CTeePipeHydronic(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

void CTeePipeHydronic::InitDefaults() { ApplyKind(GetTeeKind(TeeKind::PipeHydronic)); }
