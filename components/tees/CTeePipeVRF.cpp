#include "components/tees/CTeePipeVRF.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipeVRF, CTeeRefrigerantFamily)

namespace {

const SRefrigerantCodes kCodes = {0x10, 0x10020000, 0x10030000, 0x10040000, 0x10070000, 0x11030000, EPipeService::VRF, 1};

}  // namespace

CTeePipeVRF::CTeePipeVRF(CProjectServices* project)
    : CTeeRefrigerantFamily(project, kCodes)
{
    InitFamily(GetTeeKind(TeeKind::PipeVRF));
}

CTeePipeVRF::CTeePipeVRF(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTeeRefrigerantFamily(project, d0, d1, d2, kCodes)
{
    InitFamily(GetTeeKind(TeeKind::PipeVRF));
}
