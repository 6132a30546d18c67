#include "components/tees/TeeKinds.h"

#include "components/tees/CTeeDuct.h"
#include "components/tees/CTeePipeDWV.h"
#include "components/tees/CTeePipeDomestic.h"
#include "components/tees/CTeePipeHydronic.h"
#include "components/tees/CTeePipePressurizedWater.h"
#include "components/tees/CTeePipeRefrigerant.h"
#include "components/tees/CTeePipeSteam.h"
#include "components/tees/CTeePipeVRF.h"
#include "components/tees/CTeeWiringControl.h"
#include "model/component/CComponentRegistry.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeDWV.h"
#include "model/connectors/CPipeDomestic.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipePressurizedWater.h"
#include "model/connectors/CPipeRefrigerant.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/display/CConnectPoint.h"

#include <iterator>

namespace {

template <class T>
CComponent* Make(CProjectServices* project)
{
    return new T(project);
}

#define ROW(CLASS, CODE, MEDIUM, NAME, CONNECTOR, BOM) \
    {#CLASS, CODE, MEDIUM, NAME, RUNTIME_CLASS(CONNECTOR), BOM, &Make<CLASS>}

// In the order of TeeKind.
const STeeKind kTeeKinds[] = {
    ROW(CTeeDuct, 0x100A, Medium_Air, "Tee, Duct", CDuct, 0),
    ROW(CTeePipeHydronic, 0x1010, Medium_Hydronic, "Tee, Pipe, Hydronic", CPipeHydronic, 1),
    ROW(CTeePipeSteam, 0x103E, Medium_Steam, "Tee, Pipe, Steam", CPipeSteam, 1),
    ROW(CTeeWiringControlAnalog, 0x107B, Medium_WiringAnalog, "Tee, Wiring, Control, Analog",
        CWiringControlAnalog, 1),
    ROW(CTeeWiringControlDigital, 0x107C, Medium_WiringDigital, "Tee, Wiring, Control, Digital",
        CWiringControlDigital, 1),
    ROW(CTeeWiringControlNetwork, 0x107D, Medium_WiringNetwork, "Tee, Wiring, Control, Network",
        CWiringControlNetwork, 1),
    ROW(CTeeWiringControlPower, 0x1080, Medium_WiringPower, "Tee, Wiring, Control, Power", CWiringControlPower, 1),
    ROW(CTeePipeDomestic, 0x1081, Medium_Domestic, "Tee, Pipe, Domestic", CPipeDomestic, 1),
    ROW(CTeePipeDWV, 0x1082, Medium_DrainWasteVent, "Tee, Pipe, Drain-Waste-Vent", CPipeDWV, 1),
    ROW(CTeePipeRefrigerant, 0x10A0, Medium_Refrigerant, "Tee, Pipe, Refrigerant", CPipeRefrigerant, 1),
    ROW(CTeePipeVRF, 0x10A2, Medium_VRF, "Tee, Pipe, VRF", CPipeVRF, 1),
    ROW(CTeePipePressurizedWater, 0x10B6, Medium_PressurizedWater, "Tee, Pipe, Pressurized Water",
        CPipePressurizedWater, 1),
};

#undef ROW

static_assert(std::size(kTeeKinds) == static_cast<size_t>(TeeKind::Count), "one row per tee kind");

}  // namespace

const STeeKind& GetTeeKind(TeeKind kind) { return kTeeKinds[static_cast<int>(kind)]; }

const STeeKind* FindTeeKindOfObjectType(WORD objectType)
{
    for (const STeeKind& k : kTeeKinds)
        if (k.objectType == objectType)
            return &k;
    return nullptr;
}

const STeeKind* FindTeeKindOfMedium(BYTE medium)
{
    for (const STeeKind& k : kTeeKinds)
        if (k.medium == medium)
            return &k;
    return nullptr;
}

BOOL RegisterTeeKinds()
{
    BOOL ok = TRUE;
    for (const STeeKind& k : kTeeKinds)
        ok = RegisterFreeShapeKind(k.objectType, k.className, k.create) && ok;
    return ok;
}
