#include "components/tees/CTeePipeDomestic.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipeDomestic, CTee)

CTeePipeDomestic::CTeePipeDomestic(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeDomestic::CTeePipeDomestic(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

void CTeePipeDomestic::InitDefaults() { ApplyKind(GetTeeKind(TeeKind::PipeDomestic)); }
