#include "components/tees/CTeeWiringControl.h"

#include "components/tees/TeeKinds.h"

#define ORVANE_IMPLEMENT_WIRING_TEE(CLASS, KIND)                                 \
    IMPLEMENT_DYNAMIC(CLASS, CTee)                                               \
    CLASS::CLASS(CProjectServices* project) : CTee(project) { InitDefaults(); } \
    CLASS::CLASS(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2)           \
        : CTee(project, d0, d1, d2)                                              \
    {                                                                            \
        InitDefaults();                                                          \
    }                                                                            \
    void CLASS::InitDefaults() { ApplyKind(GetTeeKind(TeeKind::KIND)); }

ORVANE_IMPLEMENT_WIRING_TEE(CTeeWiringControlAnalog, WiringControlAnalog)
ORVANE_IMPLEMENT_WIRING_TEE(CTeeWiringControlDigital, WiringControlDigital)
ORVANE_IMPLEMENT_WIRING_TEE(CTeeWiringControlNetwork, WiringControlNetwork)
ORVANE_IMPLEMENT_WIRING_TEE(CTeeWiringControlPower, WiringControlPower)
