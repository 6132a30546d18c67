#include "components/tees/CTeePipeVRF.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipeVRF, CTee)

CTeePipeVRF::CTeePipeVRF(CProjectServices* project)
    : CTee(project)
{
    InitDefaults();
}

CTeePipeVRF::CTeePipeVRF(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTee(project, d0, d1, d2)
{
    InitDefaults();
}

void CTeePipeVRF::InitDefaults() { ApplyKind(GetTeeKind(TeeKind::PipeVRF)); }
