// The four tees of control wiring, one per wiring kind (analog, digital,
// network, power). They carry nothing of their own: no calculation, no
// requests, no answers. What sets them apart is their kind row (the medium
// of their points, which decides which wiring may attach, their object-type
// code, type name and connector class), so one declaration serves all four.
#pragma once

#include "components/tees/CTee.h"

#define ORVANE_DECLARE_WIRING_TEE(CLASS)                                       \
    class CLASS : public CTee {                                                \
        DECLARE_DYNAMIC(CLASS)                                                 \
                                                                               \
    public:                                                                    \
        explicit CLASS(CProjectServices* project = nullptr);                   \
        CLASS(CProjectServices* project, BYTE d0, BYTE d1, BYTE d2);           \
        CLASS(const CLASS& other) = default;                                   \
        CLASS& operator=(const CLASS& other) = default;                        \
        CComponent* Clone() const override { return new CLASS(*this); }        \
                                                                               \
    private:                                                                   \
        void InitDefaults();                                                   \
    };

ORVANE_DECLARE_WIRING_TEE(CTeeWiringControlAnalog)
ORVANE_DECLARE_WIRING_TEE(CTeeWiringControlDigital)
ORVANE_DECLARE_WIRING_TEE(CTeeWiringControlNetwork)
ORVANE_DECLARE_WIRING_TEE(CTeeWiringControlPower)

#undef ORVANE_DECLARE_WIRING_TEE
