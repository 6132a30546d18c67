#include "components/tees/CTeePipeRefrigerant.h"

#include "components/tees/TeeKinds.h"

IMPLEMENT_DYNAMIC(CTeePipeRefrigerant, CTeeRefrigerantFamily)

namespace {

const SRefrigerantCodes kCodes = {0x0E, 0x0E020000, 0x0E030000, 0x0E040000, 0x0E070000, 0x0F030000, EPipeService::Refrigerant, 0};

}  // namespace

CTeePipeRefrigerant::CTeePipeRefrigerant(CProjectServices* project)
    : CTeeRefrigerantFamily(project, kCodes)
{
    InitFamily(GetTeeKind(TeeKind::PipeRefrigerant));
}

CTeePipeRefrigerant::CTeePipeRefrigerant(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)
    : CTeeRefrigerantFamily(project, d0, d1, d2, kCodes)
{
    InitFamily(GetTeeKind(TeeKind::PipeRefrigerant));
}
